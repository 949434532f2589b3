#pragma once

#include <set>

#include "platform/classes/row_cursor.h"
#include "platform/classes/window.h"

namespace tq {

class BrowseWindow;

struct Column {
  std::string header;
  Field* field;
  Picture picture;
  std::string group = {};
  bool isRightAligned = picture.type() == Picture::Type::Number;
  bool isCheckBox = false;
  std::function<bool()> isRed = {};

  /// Under a common header with its neighbours of the same group.
  Column under(std::string title) &&;
  Column rightAligned() &&;
  /// A number column whose list's format sets it to the left.
  Column leftAligned() &&;
  /// Drawn as a box; Space or a click on it presses the list's Change button.
  Column checkBox() &&;
  /// On a red background in the rows for which `condition` holds.
  Column redWhen(std::function<bool()> condition) &&;
};

/// Numbers are aligned to the right, all else to the left, unless the column says otherwise.
Column column(std::string header, Field& field, Picture picture);

/// An entry in which the user types where a list should go. It is named after `field`, but never
/// writes to it.
Control locator(std::string prompt, const Field& field, Picture picture);

/// One list of a window: its rows, orders, locators and buttons. The highlighted row is current in
/// the table's buffer whenever a rule of the window runs.
class Browse {
 public:
  /// Inserts, changes or deletes; the row to work on, or a primed new one, is in the buffer.
  /// After an insert or a change it leaves the saved row there.
  using Action = std::function<Response(Request)>;

  Browse(BrowseWindow& window, std::string name, Table& table);
  Browse(const Browse&) = delete;
  Browse& operator=(const Browse&) = delete;

  const Control control;
  const Control selectButton;
  const Control insertButton;
  const Control changeButton;
  const Control deleteButton;

  // Rows and columns.

  Browse& columns(std::vector<Column> columns);
  /// Shown in the status bar while the list has the cursor.
  Browse& status(std::string text);
  /// Reads, for each row, the row of another table that these fields name. A header click can sort
  /// by that table's columns.
  Browse& join(const Key& key, FieldList codes);
  /// The same, outside the list's view: its columns do not sort.
  Browse& lookUp(const Key& key, FieldList codes);
  /// Works out the local values that a row shows; the row and its look-ups are current.
  Browse& onRow(std::function<void()> step);
  /// Only the rows whose field has this value. A new row gets it too. A blank code names no rows,
  /// so with a blank value, as with a blank part of a parent's key below, the list is empty and
  /// takes no insert.
  Browse& limitTo(Field& field, const Value& value);
  /// Only the rows whose `codes` hold the unique key of the row highlighted in `parent`.
  Browse& childOf(Browse& parent, FieldList codes);
  /// The same for a key of the row that is current once the opening steps have run; the window
  /// keeps it current.
  Browse& childOf(const Key& owner, FieldList codes);
  /// Only the rows that meet an SQL condition, in which the table is "A". Its literals must come
  /// from FNSQLFMT. While the window is open, follow it with reload().
  Browse& filter(std::string_view condition);
  /// Only the rows that pass a test which SQL cannot make.
  Browse& keepIf(std::function<bool()> test);

  // Orders.

  /// Adds a tab that orders by `key`. Its locators search the key's fields that follow the range,
  /// one each; without any, typing on the list steps through it.
  Browse& tab(std::string title, const Key& key, Controls onTab = {});
  /// A click on a header sorts by it, Ctrl+click adds it to the sort, Shift+click clears the sort.
  Browse& headerSort();
  /// A change ticks the check box in the row: a double click elsewhere in the row changes nothing.
  Browse& changedOnItsBox();

  // Buttons.

  /// The list answers the select request. Outside it the button is hidden, or else `alwaysShown`.
  Browse& selectable(std::string name = "?Select:2", bool alwaysShown = false);
  /// Adds "?Insert", "?Change" and "?Delete", each followed by `suffix`, which call a form.
  Browse& editedBy(Procedure form, const std::string& suffix);
  /// The same for a window that does more than call the form.
  Browse& actions(Action action, const std::string& suffix);
  /// Adds a button of the window's own beside the others, or a display beside the tabs.
  Browse& tool(const Control& button);
  /// The buttons added after this one come after the list's locators in the window's order, and
  /// so in its Tab order, though they stand beside its tabs as the others do.
  Browse& buttonsAfterTabs();

  /// The list with its tabs and buttons, for a window that lays itself out. Take it last.
  Control pane(std::string sheetName = "?CURRENTTAB");

  // While the window is open.

  bool empty() const { return !cursor_.highlighted(); }
  /// The highlighted row as the user sees it; an action finds it in the buffer as it is now.
  Record asShown() const { return cursor_.highlighted()->record; }
  /// Reads this list and its dependants again, keeping their highlighted rows where they remain.
  void reload();
  /// Reads the list again with only the rows that meet these. If that fails, it stays as it was.
  void restrictTo(Criteria criteria);
  const Criteria& criteria() const { return view_.criteria; }
  /// The columns that show a text field of the list's own table.
  std::vector<Column> searchableColumns() const;
  /// Makes each row of the list current in turn, however many there are.
  void forEachRow(const std::function<void()>& visit);

  bool hasActions() const { return static_cast<bool>(action_); }
  const Control& buttonFor(Request request) const;
  void switchOff(Request request) { switchedOff_.insert(request); }
  void removeMenu() { hasMenu_ = false; }

 private:
  friend class BrowseWindow;

  struct Join {
    const Key* key;
    Fields codes;
    bool inView;
  };

  struct Order {
    const Key* key;
    Control tab;
    Controls locators;
    /// The first locator's own picture, and what it holds instead while a header sort leads with a
    /// number or a date.
    std::optional<Picture> locatorPicture;
    std::unique_ptr<Field> sortedValue;
  };

  void open(const Record& primed);
  void makeCurrent();
  void restoreRow() const;
  void primeRange() const;

  bool allows(Request request) const;
  void act(Request request);
  void reread() const;

  void applyOrder();
  void fitLocators();
  bool applyRange();
  bool lacksParent() const;
  std::optional<SortTerm> termFor(const Field& field) const;
  void followParent();
  void moved();
  void show(const std::optional<Record>& near);
  void fill(const Record& record) const;
  std::shared_ptr<const RowState> present(const Record& record) const;
  Record positionOf(const Record& record) const;

  const Order& order() const;
  bool takeInput(const Input& input);
  bool takeKey(const Input& input);
  bool takeLocatorKey(const Input& input);
  void takeCharacter(const std::string& character);
  void takeHeaderClick(const Column& column, int mouseKey);
  void takeCursor();
  void locate();
  bool seekText(const std::string& text);
  Picture pictureOf(const Field& field) const;
  void publish(ListState& state) const;

  BrowseWindow& window_;
  View view_;
  RowCursor cursor_;
  std::vector<Column> columns_;
  std::vector<Join> joins_;
  std::vector<std::function<void()>> rowSteps_;
  std::function<bool()> keepIf_;
  std::vector<Order> orders_;
  Controls tools_;
  std::optional<std::size_t> toolsBeforeTabs_;
  std::optional<Control> sheet_;
  Browse* parent_ = nullptr;
  const Key* owner_ = nullptr;
  std::vector<Browse*> dependants_;
  Action action_;
  std::set<Request> switchedOff_;
  bool selectable_ = false;
  bool hasMenu_ = true;
  bool sortsByHeader_ = false;
  bool changedOnItsBox_ = false;
  std::vector<SortTerm> headerSort_;
  std::string stepText_;  ///< What has been typed on a list without a locator entry.
};

}  // namespace tq
