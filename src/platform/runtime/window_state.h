// What a window procedure publishes and what a display sends back. Plain data, no behaviour.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tq {

enum class Kind {
  // Containers.
  Stack,   ///< Children one below the other, their prompts aligned.
  Row,     ///< Children on one line.
  Beside,  ///< Children side by side, sharing the width by weight.
  Group,   ///< A titled stack.
  Sheet,   ///< Tabs, the buttons beside them, and what is shown under every tab.
  Tab,     ///< A titled stack, shown while it is the sheet's choice.
  Footer,  ///< The window's own buttons.
  // Shown only.
  Label,
  Paragraph,
  Display,
  // Worked by the user.
  Entry,
  Spin,
  TextBox,
  DropList,
  CheckBox,
  Calendar,
  Button,
  List,
};

enum class Align { Left, Right };

struct ColumnState {
  std::string header;
  std::string group;
  std::size_t width = 0;  ///< In characters.
  Align align = Align::Left;
  bool checkBox = false;  ///< The cell "1" is drawn as a ticked box.
  int sort = 0;           ///< 1 ascending, -1 descending, by a click on the header.
  bool operator==(const ColumnState&) const = default;
};

struct RowState {
  std::string id;  ///< Tells the row from the others across reloads.
  std::vector<std::string> cells;
  std::vector<bool> red;  ///< Per cell.
};

/// The stretch of a list that has been read: never the whole of a large table.
struct ListState {
  std::vector<ColumnState> columns;
  std::vector<std::shared_ptr<const RowState>> rows;
  int highlighted = -1;  ///< -1 when the list is empty or has been scrolled far from that row.
  int moves = 0;         ///< Changes whenever the highlighted row should be brought into view.
  bool moreBefore = false;
  bool moreAfter = false;
  std::int64_t rowsBefore = 0;  ///< About how many rows come before those held: none are counted.
  std::int64_t rowsAfter = 0;
  std::vector<std::string> menu;  ///< Names of the buttons that the right-click menu offers.
  bool operator==(const ListState&) const = default;
};

struct ControlState {
  Kind kind = Kind::Stack;
  std::string name;
  std::string prompt;  ///< Stands before the control.
  std::string text;    ///< Of a button, check box, label, tab or group. "&" marks the mnemonic.
  std::string status;
  std::string tip;
  std::string icon;
  std::string value;      ///< As shown; "1" for a ticked box, yyyymmdd for a calendar.
  std::size_t width = 0;  ///< In characters.
  Align align = Align::Left;
  int weight = 1;  ///< Its share of the room, among siblings that can grow.
  bool hidden = false;
  bool promptHidden = false;
  bool disabled = false;
  bool readOnly = false;
  bool required = false;
  bool capitals = false;
  bool typedOver = false;  ///< A number, date or time: a click selects it whole.
  bool isDefault = false;  ///< The button that Enter presses.
  std::vector<std::string> choices;
  int chosen = -1;  ///< Entry of a drop list, tab of a sheet.
  ListState list;
  std::vector<ControlState> children;
};

struct WindowState {
  int serial = 0;  ///< Tells this window from every other of its thread.
  std::string id;  ///< The procedure identifier.
  std::string caption;
  std::string status;  ///< Shown while the focused control has no status text.
  std::string notice;  ///< Why the last input came to nothing; takes the place of any status text.
  std::string focus;   ///< Name of the control with the cursor.
  bool caretAtEnd = false;  ///< The cursor came into the entry by typing: select nothing.
  bool isMessage = false;
  bool unsaved = false;  ///< Closing now would lose typed work.
  ControlState body;
};

/// The open windows of one thread. Only the last takes input.
using Screen = std::vector<std::shared_ptr<const WindowState>>;

/// A virtual-key code plus modifier bits. Letters and digits are their capital's ASCII code.
namespace key {
inline constexpr int Shift = 0x100, Ctrl = 0x200, Alt = 0x400;
inline constexpr int MouseLeft = 0x01, Tab = 0x09, Enter = 0x0D, Escape = 0x1B;
inline constexpr int PageUp = 0x21, PageDown = 0x22, End = 0x23, Home = 0x24;
inline constexpr int Up = 0x26, Down = 0x28, Insert = 0x2D, Delete = 0x2E;
inline constexpr int F1 = 0x70, F11 = 0x7A, F12 = 0x7B, Grave = 0xC0, Quote = 0xDE;
}  // namespace key

/// What a share of a list's rows is given in: the whole is a million parts.
constexpr int kShareOfAll = 1'000'000;

struct Input {
  enum class Type {
    Key,          ///< `code`; on a list, `number` is how many rows are in view.
    Edit,         ///< The text of `control` is now `text`.
    Character,    ///< `text` was typed on the list `control`.
    Focus,        ///< A click moved the cursor to `control`.
    Press,        ///< A button or a check box.
    Choose,       ///< Entry `number` of a drop list, tab `number` of a sheet.
    ClickRow,     ///< Row `number`; `code` is 1 on its check box, 2 for a double click elsewhere.
    ClickHeader,  ///< Column `number`; `code` is the mouse key code.
    More,         ///< A list was scrolled to its last row (`number` 1) or first (-1).
    Seek,         ///< A list's scroll bar was dropped `number` parts in `kShareOfAll` down.
    Close,        ///< The window's close box.
    Quit,         ///< The program is ending: close without a question.
  };

  Type type = Type::Quit;
  std::string control = {};
  std::string text = {};
  int number = 0;
  int code = 0;
};

/// The control of that name, or null.
const ControlState* findControl(const ControlState& root, const std::string& name);

}  // namespace tq
