/*
 * Runs one list over a table, from its declaration to the actions on its rows. The chained calls
 * gather columns, look-ups, range and orders; pane() builds the sheet that order() relies on, and
 * open() settles range and order before the first read. After that takeInput() turns keys, clicks
 * and typing into cursor moves, sorts or button presses, and act() does the work behind the
 * buttons. Row tests, look-ups, row steps and columns all read the tables' record buffers, so the
 * sequence in which these are restored matters. Moves and reloads are passed down to dependent
 * lists.
 */
#include "platform/classes/browse.h"

#include <algorithm>
#include <utility>

#include "platform/classes/browse_window.h"
#include "platform/classes/form_window.h"
#include "platform/runtime/text.h"

namespace tq {
namespace {

// Stands in when a key arrives without the number of visible rows; a page is then 19 rows, one
// less than this.
constexpr int kDefaultRowsInView = 20;
// The highest Unicode code point. seekText() appends it to get a place beyond the texts that share
// a beginning.
constexpr const char* kLastCharacter = "\U0010FFFF";

template <class Items, class Item>
bool contains(const Items& items, const Item& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// Matches by the field's address, so two fields with equal names remain different terms.
auto termOn(const Field* field) {
  return [field](const SortTerm& term) { return term.field == field; };
}

}  // namespace

// This and the modifiers below work on a temporary and return it by value, so they chain straight
// after column() without leaving a reference to an object that is gone.
Column Column::under(std::string title) && {
  group = std::move(title);
  return std::move(*this);
}

Column Column::rightAligned() && {
  isRightAligned = true;
  return std::move(*this);
}

Column Column::leftAligned() && {
  isRightAligned = false;
  return std::move(*this);
}

Column Column::checkBox() && {
  isCheckBox = true;
  return std::move(*this);
}

Column Column::redWhen(std::function<bool()> condition) && {
  isRed = std::move(condition);
  return std::move(*this);
}

Column column(std::string header, Field& field, Picture picture) {
  return {std::move(header), &field, std::move(picture)};
}

Control locator(std::string prompt, const Field& field, Picture picture) {
  // The field has no table, so typing in the locator leaves the record buffer alone.
  auto own = std::make_unique<Field>(nullptr, field.name(), field.type(), field.width());
  Control control = entry(std::move(prompt), *own, std::move(picture));
  // The entry was built on this field and goes on using it, so the node takes ownership; moving
  // the pointer does not move the field. A set ownField is also how tab() recognises a locator.
  control.node().ownField = std::move(own);
  return control;
}

// The declaration.

Browse::Browse(BrowseWindow& window, std::string name, Table& table)
    : control(Kind::List, std::move(name)),
      selectButton(button({}, "&Seleccionar", "select.ico")),
      insertButton(button({}, "&Insertar", "A.ICO")),
      changeButton(button({}, "&Cambiar", "c.ico")),
      deleteButton(button({}, "&Borrar", "b.ico")),
      window_(window),
      view_{table},
      cursor_(view_, {[this](const Record& record) { return present(record); },
                         [this](const Record& record) { return positionOf(record); }}) {
  // These callbacks hold the address of this list, which therefore has to stay where it is as long
  // as its controls are in use.
  control.node().takeInput = [this](const Input& input) { return takeInput(input); };
  control.node().publish = [this](ControlState& state) { publish(state.list); };
  selectButton.onPress([this] { window_.close(Response::Completed); }).enabledWhen([this] {
    return window_.request() == Request::Select && !empty();
  });
  for (const Request request : {Request::Insert, Request::Change, Request::Delete}) {
    buttonFor(request).onPress([=, this] { act(request); }).enabledWhen([=, this] {
      return allows(request);
    });
  }
}

Browse& Browse::columns(std::vector<Column> columns) {
  columns_ = std::move(columns);
  return *this;
}

Browse& Browse::status(std::string text) {
  control.status(std::move(text));
  return *this;
}

// The codes pair by position with the components of the key, and there must be at least one, since
// termFor() looks at the last.
Browse& Browse::join(const Key& key, FieldList codes) {
  joins_.push_back({&key, fieldsOf(codes), true});
  return *this;
}

Browse& Browse::lookUp(const Key& key, FieldList codes) {
  joins_.push_back({&key, fieldsOf(codes), false});
  return *this;
}

Browse& Browse::onRow(std::function<void()> step) {
  rowSteps_.push_back(std::move(step));
  return *this;
}

// Each call narrows the range by one more field, keeping fields and values paired by index. It
// does not combine with childOf(), which assigns both afresh and whose values are replaced when
// the list opens or its parent moves.
Browse& Browse::limitTo(Field& field, const Value& value) {
  view_.rangeFields.push_back(&field);
  view_.rangeValues.push_back(value);
  return *this;
}

// The codes must follow the order of the parent's unique key, because applyRange() copies that
// key's values across by position. Both lists keep plain pointers to each other, so neither may go
// while the other is in use.
Browse& Browse::childOf(Browse& parent, FieldList codes) {
  parent_ = &parent;
  parent.dependants_.push_back(this);
  view_.rangeFields = fieldsOf(codes);
  view_.rangeValues.assign(codes.size(), Null{});
  return *this;
}

Browse& Browse::childOf(const Key& owner, FieldList codes) {
  owner_ = &owner;
  view_.rangeFields = fieldsOf(codes);
  // Placeholders until open() reads the owner's values, which it does once.
  view_.rangeValues.assign(codes.size(), Null{});
  return *this;
}

Browse& Browse::filter(std::string_view condition) {
  view_.filter = clip(condition);
  return *this;
}

Browse& Browse::keepIf(std::function<bool()> test) {
  keepIf_ = std::move(test);
  return *this;
}

Browse& Browse::tab(std::string title, const Key& key, Controls onTab) {
  // The reference holds only until the next tab is added, as the vector may then move its
  // elements; the callbacks below capture the list instead.
  Order& added = orders_.emplace_back(
      Order{&key, tq::tab(std::move(title), std::move(onTab)), {}, std::nullopt, nullptr});
  // Locators may be nested inside other controls of the tab. Controls without a field of their own
  // are displays or buttons as far as the list is concerned, and keep their own input handling.
  for (const Control& inside : added.tab.flattened()) {
    if (!inside.node().ownField) continue;
    added.locators.push_back(inside.onAccept([this] { locate(); }));
    inside.node().takeInput = [this](const Input& input) { return takeLocatorKey(input); };
  }
  // Kept because fitLocators() overwrites the node's picture during some header sorts and has to
  // put this one back.
  if (!added.locators.empty()) added.locatorPicture = added.locators.front().node().picture;
  return *this;
}

Browse& Browse::headerSort() {
  sortsByHeader_ = true;
  return *this;
}

Browse& Browse::changedOnItsBox() {
  changedOnItsBox_ = true;
  return *this;
}

Browse& Browse::selectable(std::string name, bool alwaysShown) {
  selectable_ = true;
  // The request is read here, during the declaration, so visibility is fixed at this point;
  // whether the button is enabled is asked later.
  selectButton.named(std::move(name)).show(alwaysShown || window_.request() == Request::Select);
  return tool(selectButton);
}

Browse& Browse::editedBy(Procedure form, const std::string& suffix) {
  return actions(
      [this, form = std::move(form)](Request request) { return window_.call(form, request); },
      suffix);
}

Browse& Browse::actions(Action action, const std::string& suffix) {
  action_ = std::move(action);
  tool(insertButton.named("?Insert" + suffix));
  tool(changeButton.named("?Change" + suffix));
  return tool(deleteButton.named("?Delete" + suffix));
}

Browse& Browse::tool(const Control& button) {
  tools_.push_back(button);
  return *this;
}

Browse& Browse::buttonsAfterTabs() {
  // Records how many buttons exist so far. With a mark of 3 and five buttons in the end, pane()
  // puts three before the tabs and two after them.
  toolsBeforeTabs_ = tools_.size();
  return *this;
}

Control Browse::pane(std::string sheetName) {
  const auto after =
      tools_.begin() + static_cast<std::ptrdiff_t>(toolsBeforeTabs_.value_or(tools_.size()));
  Controls parts(tools_.begin(), after);
  for (const Order& each : orders_) parts.push_back(each.tab);
  parts.insert(parts.end(), after, tools_.end());
  parts.push_back(control);
  // Choosing a tab drops any header sort, as applyOrder() would otherwise go on preferring it to
  // the tab's key. The new order has to be in place before the reload.
  sheet_ = sheet(std::move(sheetName), std::move(parts)).onPress([this] {
    headerSort_.clear();
    applyOrder();
    reload();
  });
  return *sheet_;
}

// Any request other than Insert and Change gets the Delete button.
const Control& Browse::buttonFor(Request request) const {
  if (request == Request::Insert) return insertButton;
  return request == Request::Change ? changeButton : deleteButton;
}

// Rows.

const Browse::Order& Browse::order() const { return orders_.at(sheet_->node().look.chosen); }

// Gives the SQL by which a field sorts, or nothing if the view cannot sort by it. A field of a
// joined table becomes a subquery on that table: for a key column CODE named by the list's CITY,
// the test reads "J.CODE = A.CITY".
std::optional<SortTerm> Browse::termFor(const Field& field) const {
  if (field.table() == &view_.table) return SortTerm{&field, field.sortExpression("A.")};
  for (const Join& each : joins_) {
    if (!each.inView || field.table() != &each.key->table()) continue;
    std::vector<std::string> tests;
    for (std::size_t index = 0; index < each.codes.size(); ++index) {
      tests.push_back(
          "J." + each.key->components()[index]->column() + " = A." + each.codes[index]->column());
    }
    // As when the row is shown, a blank code names nothing.
    if (const Field& code = *each.codes.back(); code.isText())
      tests.push_back("rtrim(A." + code.column() + ") <> ''");
    // The aggregate gives one row even for a code that names none, as an outer join would.
    return SortTerm{&field, "(SELECT " + field.sortExpression() + " FROM (SELECT min(J." +
                                field.column() + ") AS " + field.column() + " FROM " +
                                field.table()->sqlName() + " J WHERE " + tq::join(tests, " AND ") +
                                ") K)"};
  }
  return std::nullopt;
}

void Browse::applyOrder() {
  // The header sort leads and the unique key completes it, so that rows with equal values still
  // have a definite place. Without a header sort the tab's key gives the whole order.
  view_.order = headerSort_;
  for (const Field* field :
      (headerSort_.empty() ? *order().key : view_.table.uniqueKey()).order()) {
    if (std::none_of(view_.order.begin(), view_.order.end(), termOn(field))) {
      // The result is used unchecked, so a tab's key must consist of fields that termFor() can
      // sort.
      view_.order.push_back(*termFor(*field));
    }
  }
  // A range field has one value throughout the list and orders nothing. Removing it also brings
  // the field that locators search to the front: a key of order and line, ranged by order, leaves
  // line.
  std::erase_if(
      view_.order, [&](const SortTerm& term) { return contains(view_.rangeFields, term.field); });
  // Comes last because it looks at the first remaining term.
  fitLocators();
}

/// While a header sort leads with a number or a date, the locator is an entry of that column: it
/// takes what is typed whole, and refuses what is no value of it as such an entry does. Otherwise
/// it is the text entry that it was declared.
void Browse::fitLocators() {
  const Field* sorted =
      headerSort_.empty() || view_.order.empty() ? nullptr : view_.order.front().field;
  for (Order& each : orders_) {
    if (each.locators.empty()) continue;
    const Control& first = each.locators.front();
    Control::Node& node = first.node();
    // Settled while the entry still has the field and picture under which the text was typed.
    first.settle();
    if (sorted != nullptr && !sorted->isText()) {
      each.sortedValue = std::make_unique<Field>(nullptr, node.ownField->name(), sorted->type());
      node.field = each.sortedValue.get();
      node.picture = pictureOf(*sorted);
    } else {
      node.field = node.ownField.get();
      node.picture = each.locatorPicture;
      // Released only after the node points back at its own field; the other way round the node
      // would refer to a destroyed one.
      each.sortedValue.reset();
    }
    node.look.typedOver = node.picture->type() != Picture::Type::Text;
  }
}

/// Takes the range from the parent's highlighted row. True if it has changed.
bool Browse::applyRange() {
  if (parent_ == nullptr) return false;
  const Table& parent = parent_->view_.table;
  const Record key = parent_->empty() ? Record(view_.rangeFields.size())
                                      : parent.project(parent_->cursor_.highlighted()->record,
                                            parent.uniqueKey().components());
  // Stores the new range and compares the old one with it, so a second call for the same parent
  // row returns false.
  return std::exchange(view_.rangeValues, key) != key;
}

/// A row whose key has a blank part takes no children, just as no row takes them; and a blank code
/// that a caller gives the range names no rows.
bool Browse::lacksParent() const {
  if (parent_ != nullptr && parent_->empty()) return true;
  return hasBlankPart(view_.rangeValues);
}

void Browse::fill(const Record& record) const {
  // The rows above come first and the list's own row next, because look-ups take their codes from
  // the buffers and row steps may use all of them. A look-up may in turn take a code from one
  // declared before it.
  for (const Browse* above = parent_; above != nullptr; above = above->parent_) above->restoreRow();
  view_.table.restore(record);
  for (const Join& each : joins_) readDescribed(*each.key, valuesOf(each.codes));
  for (const auto& step : rowSteps_) step();
}

// Builds what the user sees of a record, or returns null for a record that the list leaves out.
std::shared_ptr<const RowState> Browse::present(const Record& record) const {
  view_.table.restore(record);
  // Runs before fill(), so the test can count on this table's own row but not on look-ups or
  // values worked out by row steps.
  if (keepIf_ && !keepIf_()) return nullptr;
  fill(record);
  auto row = std::make_shared<RowState>();
  for (const Value& part : view_.table.project(record, view_.table.uniqueKey().components())) {
    // The separator keeps keys apart whose parts would run together: "1" with "23" and "12" with
    // "3" give different ids.
    row->id += textOf(part) + '\n';
  }
  for (const Column& each : columns_) {
    row->cells.push_back(each.picture.format(each.field->value()));
    // Every column adds an entry, false if it has no condition, so this stays parallel to the
    // cells.
    row->red.push_back(each.isRed && each.isRed());
  }
  return row;
}

Record Browse::positionOf(const Record& record) const {
  // A header sort may use a joined table's column, which needs the look-ups; a tab's key makes do
  // with the row itself. Either way the buffer is left on this record.
  headerSort_.empty() ? view_.table.restore(record) : fill(record);
  Record position;
  for (const SortTerm& term : view_.order)
    position.push_back(term.field->sortValue(term.field->value()));
  return position;
}

/// Reads the list afresh: at a record's place, or from the top.
void Browse::show(const std::optional<Record>& near) {
  window_.touch();
  // Without a parent row there is nothing to read, and rows from an earlier one must not stay.
  if (lacksParent()) return cursor_.clear();
  cursor_.goTo(near ? positionOf(*near) : Record());
}

void Browse::open(const Record& primed) {
  if (owner_ != nullptr) {
    window_.keep(owner_->table());
    view_.rangeValues = valuesOf(owner_->components());
  }
  // The range has to be known before the primed record is compared with it below.
  applyRange();
  applyOrder();
  Table& table = view_.table;
  // The primed record counts only when selecting, and only if it lies in the range of the parent's
  // highlighted row. Otherwise the list opens at the top.
  if (window_.request() != Request::Select ||
      (parent_ != nullptr && table.project(primed, view_.rangeFields) != view_.rangeValues)) {
    return show({});
  }
  // If the caller has primed a whole unique key, an order by name needs the rest of that row.
  table.restore(primed);
  // A successful fetch leaves the complete row in the buffer, from which its place in any order
  // can be worked out.
  if (table.uniqueKey().fetch()) return show(table.record());
  const bool byName =
      !view_.order.empty() && view_.order.front().field->type() == Field::Type::Name;
  // The row was not found, so its name is not known and the order offers no place for it.
  if (byName) return show({});
  // A code that is not there opens the list where a locator typed with it would go.
  if (view_.order.size() == 1 && view_.order.front().field->isText() && !lacksParent()) {
    window_.touch();
    seekText(textOf(positionOf(primed).front()));
    return;
  }
  show(primed);
}

void Browse::reload() {
  std::optional<Record> near;
  if (applyRange()) {
    // The highlighted row belonged to the former range and is no guide to a place in the new one.
    cursor_.clear();
  } else if (!empty()) {
    near = cursor_.highlighted()->record;
  }
  show(near);
  // Dependants follow last, as their range comes from the row now highlighted here.
  for (Browse* dependant : dependants_) dependant->reload();
}

void Browse::restrictTo(Criteria criteria) {
  std::swap(view_.criteria, criteria);
  try {
    reload();
  } catch (const sql::Error&) {
    // The swap left the former criteria in the parameter, so this puts them back.
    view_.criteria = std::move(criteria);
    throw;
  }
}

std::vector<Column> Browse::searchableColumns() const {
  std::vector<Column> searchable = columns_;
  std::erase_if(searchable, [this](const Column& each) {
    return each.field->table() != &view_.table || !each.field->isText();
  });
  return searchable;
}

/// Empties the lists that belong to another parent row. Should reading them again fail, none is
/// left showing the rows of the wrong parent.
void Browse::followParent() {
  for (Browse* dependant : dependants_) {
    // The stored range is already new when reload() runs later, so its own applyRange() reports no
    // change; the emptied cursor is what makes it start from the top.
    if (dependant->applyRange()) dependant->cursor_.clear();
    // Goes on down even where the range is unchanged. Below a list just emptied, the next one
    // finds no parent row and is emptied as well.
    dependant->followParent();
  }
}

void Browse::moved() {
  window_.touch();
  followParent();
  for (Browse* dependant : dependants_) {
    // A dependant whose range did not change still has its rows and is not read again.
    if (dependant->empty()) dependant->reload();
  }
}

void Browse::restoreRow() const {
  empty() ? primeRange() : view_.table.restore(cursor_.highlighted()->record);
}

/// Clears the buffer but for the range's fields.
void Browse::primeRange() const {
  // Clearing must come first, or it would wipe the range values set below.
  view_.table.clear();
  for (std::size_t index = 0; index < view_.rangeFields.size(); ++index) {
    view_.rangeFields[index]->set(view_.rangeValues[index]);
  }
}

void Browse::makeCurrent() {
  if (!empty()) return fill(cursor_.highlighted()->record);
  // With no row to show, the look-up tables are emptied, or their fields would still describe the
  // row read last. The row steps run all the same, to work out their values from blank fields.
  for (const Join& each : joins_) each.key->table().clear();
  restoreRow();
  for (const auto& step : rowSteps_) step();
}

void Browse::forEachRow(const std::function<void()>& visit) {
  if (lacksParent()) return;
  window_.touch();
  cursor_.forEach([&](const RowCursor::Row& row) {
    fill(row.record);
    visit();
  });
}

// Actions.

bool Browse::allows(Request request) const {
  if (!action_ || window_.request() == Request::View || switchedOff_.contains(request))
    return false;
  // An insert needs a complete range but no rows, so it works on an empty list; the other requests
  // need a highlighted row.
  return request == Request::Insert ? !lacksParent() : !empty();
}

/// Makes the highlighted row current as it is now. Throws if it has left the list.
void Browse::reread() const {
  Table& table = view_.table;
  // A copy, because the reload below may move the highlight, and the key of this row is still
  // needed after it.
  const Record shown = cursor_.highlighted()->record;
  const std::optional<Record> now = view_.reread(shown);
  if (now) table.restore(*now);
  if (!now || (keepIf_ && !keepIf_())) {
    window_.reload();
    // The key is looked up apart from the list's conditions. If the row is still in the table, it
    // has merely stopped meeting them, and the error says changed rather than removed.
    const bool gone =
        !table.uniqueKey().readValues(table.project(shown, table.uniqueKey().components()));
    throw sql::Error(gone ? sql::Fault::RemovedElsewhere : sql::Fault::ChangedElsewhere);
  }
}

void Browse::act(Request request) {
  Table& table = view_.table;
  window_.focus(control);
  window_.touch();
  // What the action does depends on the rows above as they are now, not as they were read.
  std::vector<const Browse*> above;
  for (const Browse* list = parent_; list != nullptr; list = list->parent_) {
    // Inserting at the front puts the outermost list first: for a list under B, itself under A,
    // the order is A, B.
    above.insert(above.begin(), list);
  }
  for (const Browse* list : above) list->reread();
  if (owner_ != nullptr && !owner_->fetch()) {
    window_.reload();
    throw sql::Error(sql::Fault::RemovedElsewhere);
  }
  if (request == Request::Insert) {
    primeRange();
  } else {
    reread();  // The form starts from the row as it is now.
  }

  // Lives until the function returns and so covers the whole action; for a change or delete it
  // gets no fields.
  const PrimedForInsert range(table, request == Request::Insert ? view_.rangeFields : Fields{});
  // Goes to the saved row first, so that the reload below keeps the highlight on it. After a
  // delete or a cancelled form the reload starts from the place of the old highlight.
  if (action_(request) == Response::Completed && request != Request::Delete) show(table.record());
  window_.reload();
}

// Input.

bool Browse::takeInput(const Input& input) {
  using Type = Input::Type;
  // Any input but a character ends the word being typed, so the next letter begins a new one.
  if (input.type != Type::Character) stepText_.clear();
  switch (input.type) {
    case Type::Key:
      return takeKey(input);
    case Type::Character:
      takeCursor();
      takeCharacter(input.text);
      return true;
    case Type::ClickRow:
      takeCursor();
      cursor_.highlight(input.number);
      // The dependants must belong to the clicked row before a button is pressed for it.
      moved();
      if (input.code == 1) window_.press(changeButton);
      if (input.code == 2 && !changedOnItsBox_) takeKey({.type = Type::Key, .code = key::Enter});
      return true;
    case Type::ClickHeader:
      takeCursor();
      takeHeaderClick(columns_[input.number], input.code);
      return true;
    case Type::More:
      window_.touch();
      cursor_.readMore(input.number > 0);
      return true;
    case Type::Seek:
      window_.touch();
      // The cast keeps the fraction: half of the full scale gives 0.5, where a division of
      // integers would give 0.
      cursor_.seek(input.number / static_cast<double>(kShareOfAll));
      return true;
    default:
      return false;
  }
}

/// A click in the list says where to go: a half-typed locator must not move it again.
void Browse::takeCursor() {
  if (const auto& cursor = window_.focused()) cursor->settle();
  window_.focus(control);
}

bool Browse::takeKey(const Input& input) {
  if (lacksParent()) return false;
  // One row of the old page stays in view: 20 visible rows move by 19. The lower limit keeps a
  // list of one row moving.
  const int page = std::max(1, (input.number > 0 ? input.number : kDefaultRowsInView) - 1);
  switch (input.code) {
    case key::Up:
    case key::Down:
      cursor_.moveBy(input.code == key::Down ? 1 : -1);
      break;
    case key::PageUp:
    case key::PageDown:
      cursor_.moveBy(input.code == key::PageDown ? page : -page);
      break;
    case key::Home:
    case key::Ctrl + key::Home:
      cursor_.goToFirst();
      break;
    case key::End:
    case key::Ctrl + key::End:
      cursor_.goToLast();
      break;
    case key::Insert:
    case key::Delete:
      // Goes through the button, like a click, instead of calling act() directly. The highlight
      // has not moved, so moved() is skipped.
      window_.press(input.code == key::Insert ? insertButton : deleteButton);
      return true;
    case key::Enter:
      window_.press(
          selectable_ && window_.request() == Request::Select ? selectButton : changeButton);
      return true;
    default:
      return false;
  }
  moved();
  return true;
}

/// Enter in a locator finds the row and goes to it; the arrows go on from there.
bool Browse::takeLocatorKey(const Input& input) {
  const bool leaves = input.code == key::Enter || input.code == key::Down ||
                      input.code == key::Up || input.code == key::PageDown ||
                      input.code == key::PageUp;
  if (input.type != Input::Type::Key || !leaves) return false;
  // Has to be noted before acceptAll(), which takes in the typed text.
  const bool typed = window_.focused()->node().typed.has_value();
  // If an entry is refused, the key counts as used and the cursor stays where it is.
  if (!window_.acceptAll()) return true;
  window_.focus(control);
  // Text that was typed has already moved the list through locate(), so an arrow must not carry it
  // a row further. With nothing typed, the arrow acts on the list.
  if (!typed && input.code != key::Enter) takeKey(input);
  return true;
}

void Browse::takeCharacter(const std::string& character) {
  // Only a space that begins the typing ticks a box; within a word it is an ordinary character, as
  // in "SAN J".
  if (character == " " && stepText_.empty()) {
    const auto isBox = [](const Column& each) { return each.isCheckBox; };
    if (std::any_of(columns_.begin(), columns_.end(), isBox)) window_.press(changeButton);
    return;
  }
  if (!order().locators.empty()) {
    const Control& first = order().locators.front();
    // The character is dropped rather than used to step through the list behind an entry that is
    // not available.
    if (!first.isAvailable()) return;
    window_.focus(first);
    Window::type(first, character);
    return;
  }
  if (view_.order.empty() || empty()) return;

  // Letters typed in a row spell one beginning; a letter that fits none starts another.
  const Field& field = *view_.order.front().field;
  // An accent typed on its own joins the letter before it.
  stepText_ = composed(stepText_ + character);
  if (field.isText()) {
    // If "MA" is followed by "X" and no row begins with "MAX", the search starts over with "X". A
    // single letter is not tried twice.
    if (!seekText(stepText_) && stepText_ != character) seekText(stepText_ = character);
  } else if (const std::optional<Value> value = pictureOf(field).parse(stepText_)) {
    cursor_.goTo({field.sortValue(*value)});
  }
  // Once the text fills the field, the next character starts another.
  if (stepText_.size() >= pictureOf(field).width()) stepText_.clear();
  moved();
}

/// Goes to the first row at or after a text. True if that row begins with it. Codes are usually
/// in capitals, so a text in small letters that begins none is tried that way too.
bool Browse::seekText(const std::string& text) {
  // Callers make sure that the order is not empty and begins with a text field.
  const SortTerm& term = view_.order.front();
  const auto sorted = [&](const std::string& start) {
    return textOf(term.field->sortValue(start));
  };
  // In a descending order the rows that begin with a text come before the text itself.
  const auto placeOf = [&](const std::string& start) {
    // Going down, "MAZ" and "MAR" come before "MA", so a search from "MA" would miss them; with
    // the last character added it begins ahead of both.
    return Record{sorted(start) + (term.descending ? kLastCharacter : "")};
  };
  const auto begins = [&](const std::string& start) {
    // Reads a single row as a trial, leaving the cursor alone. Only the final choice below moves
    // it.
    const std::vector<Record> next = view_.read(View::From::AtOrAfter, placeOf(start), 1);
    return !next.empty() && textOf(positionOf(next.front()).front()).starts_with(sorted(start));
  };
  const bool asTyped = begins(text);
  const bool inCapitals = !asTyped && upper(text) != text && begins(upper(text));
  // If neither spelling begins a row, the list still goes to where the text as typed would stand.
  cursor_.goTo(placeOf(inCapitals ? upper(text) : text));
  return asTyped || inCapitals;
}

void Browse::locate() {
  const Controls& entries = order().locators;
  if (view_.order.empty() || lacksParent()) return;

  Record values;
  if (headerSort_.empty()) {
    // Takes one value from each locator and then drops blanks from the end. A blank between two
    // filled entries stays, so that the later value keeps its position in the key.
    for (const Control& each : entries) values.push_back(each.field()->value());
    while (!values.empty() && entries[values.size() - 1].field()->blank()) values.pop_back();
  } else if (const Field& sorted = *view_.order.front().field; !sorted.isText()) {
    // The locator has taken the number or date itself, 0 included.
    values.push_back(entries.front().field()->value());
  } else if (!entries.front().field()->blank()) {
    // The entry was declared for the tab's key, so its text is read again with the picture of the
    // sorted column.
    values.push_back(*pictureOf(sorted).parse(entries.front().node().shownValue()));
  }

  // A single text takes this way for the sake of its second try in capitals.
  if (values.size() == 1 && view_.order.front().field->isText()) {
    seekText(textOf(values.front()));
  } else {
    // Each value is converted by the order term at the same position, so values beyond the last
    // term are cut off. If all entries were blank, the empty record leads to the top.
    values.resize(std::min(values.size(), view_.order.size()));
    for (std::size_t index = 0; index < values.size(); ++index) {
      values[index] = view_.order[index].field->sortValue(values[index]);
    }
    cursor_.goTo(values);
  }
  moved();
}

Picture Browse::pictureOf(const Field& field) const {
  for (const Column& each : columns_) {
    // A text field falls through to its full width, since a column may show less of it than can be
    // searched.
    if (each.field == &field && !field.isText()) return each.picture;
  }
  return Picture::text(field.width());
}

void Browse::takeHeaderClick(const Column& column, int mouseKey) {
  if (!sortsByHeader_) return;
  const std::optional<SortTerm> term = termFor(*column.field);
  const auto sorted = std::find_if(headerSort_.begin(), headerSort_.end(), termOn(column.field));
  const bool adds = mouseKey == key::Ctrl + key::MouseLeft;
  // Tested before the term, so the sort can be cleared from a column that cannot itself be sorted.
  if (mouseKey == key::Shift + key::MouseLeft) {
    headerSort_.clear();
  } else if (!term) {
    return;
  } else if (sorted != headerSort_.end() && (adds || headerSort_.size() == 1)) {
    sorted->descending = !sorted->descending;
  } else {
    if (!adds) headerSort_.clear();
    headerSort_.push_back(*term);
  }
  // The order must be set first, as reload() uses it to work out the place of the highlighted row.
  applyOrder();
  reload();
}

void Browse::publish(ListState& state) const {
  for (const Column& each : columns_) {
    // Looks in the header sort alone, so a tab's own order marks no column.
    const auto sorted = std::find_if(headerSort_.begin(), headerSort_.end(), termOn(each.field));
    state.columns.push_back({
        .header = each.header,
        .group = each.group,
        .width = each.picture.width(),
        .align = each.isRightAligned ? Align::Right : Align::Left,
        .checkBox = each.isCheckBox,
        .sort = sorted == headerSort_.end() ? 0
                : sorted->descending        ? -1
                                            : 1,
    });
  }
  cursor_.publish(state);
  for (const Control* item : {&selectButton, &insertButton, &changeButton, &deleteButton}) {
    // Buttons never added to the list, such as Select on a list that is not selectable, stay out
    // of the menu.
    if (hasMenu_ && contains(tools_, *item) && !item->isHidden())
      state.menu.push_back(item->name());
  }
}

}  // namespace tq
