/*
 * Lays a window out from a tree of control states, then keeps the widgets in step with later
 * states and turns the user's actions into Input values. The constructor walks the tree once
 * through build, which returns a tree of Parts of the same shape. Each apply stores the new state
 * and walks both trees together by index, so a later state must keep the controls and their order.
 * Input takes the other way: keys, clicks and composed text go out through send_ or into the
 * focused editor, and pages and cursor follow when a new state arrives.
 */
#include "desktop/window_view.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <algorithm>

#include "desktop/theme.h"
#include "platform/runtime/text.h"

namespace tq::desktop {
namespace {

using Type = Input::Type;

/// What a screen of 1366 by 768 leaves for a window once the desktop has taken its share.
constexpr QSize kLargestOpening(1340, 690);

/// A row lines up on its first control with a prompt: that prompt stands with those above and
/// below it, and the control beside it, though a lookup button or a fixed text may come before it
/// in the window's order.
std::size_t leadOf(const ControlState& row) {
  // An empty row gives 0 as well, which is why buildStack checks for children before it uses the
  // result as an index.
  const auto lead = std::find_if(row.children.begin(), row.children.end(),
      [](const ControlState& child) { return !child.prompt.empty(); });
  return lead == row.children.end() ? 0 : static_cast<std::size_t>(lead - row.children.begin());
}

/// Whether a control has use for more height.
bool grows(const ControlState& control) {
  // Looks down the whole tree, so a row or group that holds a list somewhere inside grows too.
  return control.kind == Kind::List || control.kind == Kind::TextBox ||
         std::any_of(control.children.begin(), control.children.end(), grows);
}

template <class Layout>
Layout* tightLayout(QWidget* widget, int spacing) {
  // Without a widget the layout has no owner yet: the caller must nest it in another layout, as
  // place does with addLayout.
  auto* layout = widget != nullptr ? new Layout(widget) : new Layout;
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

// A widget of fixed width does not expand, whatever its size policy says, because its minimum
// equals its maximum.
bool expands(const QWidget& widget) {
  return widget.sizePolicy().expandingDirections().testFlag(Qt::Horizontal) &&
         widget.minimumWidth() < widget.maximumWidth();
}

/// One line of a stack: prompts go in the first column, and what they name in the second.
void place(
    QGridLayout& grid, int line, const ControlState& control, QLabel* prompt, QWidget* widget) {
  // Beside a control that gets extra height, a centred prompt would drift away from the first
  // line, so it stays at the top.
  if (prompt != nullptr) {
    grid.addWidget(
        prompt, line, 0, Qt::AlignRight | (grows(control) ? Qt::AlignTop : Qt::AlignVCenter));
  }
  // The cell lets the widget keep its natural width: unless it gets a stretch of 1, the empty
  // stretch behind it takes the spare room. A check box goes here without a prompt, to stand in
  // the column of the other editors.
  if (prompt != nullptr || control.kind == Kind::CheckBox) {
    auto* cell = tightLayout<QHBoxLayout>(nullptr, 0);
    cell->addWidget(widget, control.kind == Kind::Row || expands(*widget) ? 1 : 0);
    cell->addStretch(0);
    grid.addLayout(cell, line, 1);
  } else {
    grid.addWidget(widget, line, 0, 1, 2);
  }
  // A weight on a line that does not grow is ignored, so spare height goes to lists and text
  // boxes.
  grid.setRowStretch(line, grows(control) ? control.weight : 0);
}

/// The head of a sheet: its tabs, with what stands beside them, and its buttons. They share a line
/// where they fit; in a narrow sheet the buttons take a line of their own below the tabs.
///
/// Which it is follows from the width that the sheet is given, and the height follows from that;
/// it is told as a new size rather than as a height for each width, which would leave the lists
/// of a window without the shares of the height that they are given.
class SheetHead final : public QLayout {
 public:
  static constexpr int kGap = 4;

  // Both widgets must already be children of the parent, since wrapping them in a QWidgetItem does
  // not reparent them.
  SheetHead(QWidget* parent, QWidget* tabs, QWidget* buttons)
      : QLayout(parent), items_{new QWidgetItem(tabs), new QWidgetItem(buttons)} {
    setContentsMargins(0, 0, 0, 0);
  }
  ~SheetHead() override { qDeleteAll(items_); }
  SheetHead(const SheetHead&) = delete;
  SheetHead& operator=(const SheetHead&) = delete;

  // The two items are fixed at construction. A layout owns what it is handed, so anything added
  // later is deleted rather than leaked.
  void addItem(QLayoutItem* item) override { delete item; }
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override {
    return index >= 0 && index < count() ? items_[index] : nullptr;
  }
  // Passes ownership of the item to the caller. Qt calls this when a laid-out widget goes away, so
  // the other methods check that both items are still there.
  QLayoutItem* takeAt(int index) override {
    return index >= 0 && index < count() ? items_.takeAt(index) : nullptr;
  }
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

  // Asks for the width of a single line even while the buttons stand below, so that the head can
  // return to one line when there is room.
  QSize sizeHint() const override { return {oneLine(), height()}; }
  // The minimum width is that of the wider part alone, not of both together; this is what lets a
  // sheet become narrow enough for two lines.
  QSize minimumSize() const override {
    if (items_.size() < 2) return {};
    return {std::max(items_[0]->minimumSize().width(), buttons().width()), height()};
  }

  void setGeometry(const QRect& rect) override {
    QLayout::setGeometry(rect);
    if (items_.size() < 2) return;
    // With tabs 300 wide, buttons 100 and the gap of 4, one line needs 404: a sheet of 400 puts
    // the buttons below, one of 404 does not.
    if (std::exchange(below_, oneLine() > rect.width()) != below_) invalidate();
    const QSize wanted = buttons();
    const int line = std::max(tabs().height(), wanted.height());
    if (below_) {
      items_[0]->setGeometry({rect.topLeft(), QSize(rect.width(), tabs().height())});
      // QRect::right() is the last column inside the rectangle, hence the 1: in a rectangle from 0
      // to 399, buttons 100 wide start at 300. The double gap above them must match the one in
      // height().
      items_[1]->setGeometry({rect.right() + 1 - wanted.width(),
          rect.top() + tabs().height() + 2 * kGap, wanted.width(), wanted.height()});
    } else {
      items_[0]->setGeometry(
          {rect.left(), rect.top(), rect.width() - gap() - wanted.width(), line});
      items_[1]->setGeometry({rect.right() + 1 - wanted.width(), rect.top(), wanted.width(), line});
    }
  }

 private:
  QSize tabs() const { return items_[0]->sizeHint(); }
  QSize buttons() const { return items_[1]->isEmpty() ? QSize() : items_[1]->sizeHint(); }
  // Without buttons there is nothing to keep apart, and the tabs may use the full width.
  int gap() const { return buttons().isEmpty() ? 0 : kGap; }
  int oneLine() const { return items_.size() < 2 ? 0 : tabs().width() + gap() + buttons().width(); }
  // Must add up to what setGeometry lays out for the same value of below_.
  int height() const {
    if (items_.size() < 2) return 0;
    return below_ ? tabs().height() + 2 * kGap + buttons().height()
                  : std::max(tabs().height(), buttons().height());
  }

  QList<QLayoutItem*> items_;
  // Set by setGeometry and read by the size functions, which therefore describe the latest
  // arrangement.
  bool below_ = false;
};

// Returns 0 for a key that has no counterpart. Qt reports Shift+Tab as a key of its own, Backtab;
// it maps to plain Tab here, and keyCode adds the Shift.
int virtualKey(const QKeyEvent& event) {
  static const std::map<int, int> kKeys{{Qt::Key_Tab, key::Tab}, {Qt::Key_Backtab, key::Tab},
      {Qt::Key_Return, key::Enter}, {Qt::Key_Enter, key::Enter}, {Qt::Key_Escape, key::Escape},
      {Qt::Key_PageUp, key::PageUp}, {Qt::Key_PageDown, key::PageDown}, {Qt::Key_Home, key::Home},
      {Qt::Key_End, key::End}, {Qt::Key_Up, key::Up}, {Qt::Key_Down, key::Down},
      {Qt::Key_Insert, key::Insert}, {Qt::Key_Delete, key::Delete}, {Qt::Key_F1, key::F1},
      {Qt::Key_F11, key::F11}, {Qt::Key_F12, key::F12},
      // The history keys, where English and Spanish keyboards have them.
      {Qt::Key_QuoteLeft, key::Grave}, {Qt::Key_Ntilde, key::Grave},
      {Qt::Key_Apostrophe, key::Quote}, {Qt::Key_Dead_Acute, key::Quote}};
  const int pressed = event.key();
  // Qt's codes for letters and digits are their ASCII values, with letters in upper case, so they
  // pass unchanged.
  if ((pressed >= 'A' && pressed <= 'Z') || (pressed >= '0' && pressed <= '9')) return pressed;
  const auto found = kKeys.find(pressed);
  return found == kKeys.end() ? 0 : found->second;
}

// The key sits in the low byte and the modifiers above it, so a code can be taken apart again with
// 0xFF. A modifier pressed alone leaves the low byte 0.
int keyCode(const QKeyEvent& event) {
  const auto bit = [&](Qt::KeyboardModifier modifier, int value) {
    return event.modifiers().testFlag(modifier) ? value : 0;
  };
  return virtualKey(event) + bit(Qt::ShiftModifier, key::Shift) +
         bit(Qt::ControlModifier, key::Ctrl) + bit(Qt::AltModifier, key::Alt);
}

bool isAnyOf(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

/// Whether a key is the window's business, given the kind of control that has the cursor.
bool isForProcedure(int code, Kind focus) {
  const int plain = code & 0xFF;
  // These count with any modifiers, so Shift+Tab is included.
  if (isAnyOf(plain, {key::Tab, key::Escape, key::F1, key::F11, key::F12})) return true;
  // Subtracting the plain key leaves the modifiers, so this asks for Alt and nothing else:
  // Ctrl+Alt+A does not match.
  if (code - plain == key::Alt) return plain >= '0' && plain <= 'Z';
  if (code - plain == key::Ctrl)
    return isAnyOf(plain, {key::Grave, key::Quote, 'H', key::PageUp, key::PageDown});
  // In a text box Enter belongs to the editor, where it starts a new line.
  if (code == key::Enter) return focus != Kind::TextBox;
  return (focus == Kind::Entry || focus == Kind::Spin) &&
         isAnyOf(code, {key::Up, key::Down, key::PageUp, key::PageDown});
}

/// Tabs that only report a click: the procedure may refuse to turn the page.
class Tabs final : public QTabBar {
  // The base class is not called, as it would turn the page at once. The current tab changes in
  // the sheet's update, when a state with another choice arrives.
  void mousePressEvent(QMouseEvent* event) override { Q_EMIT tabBarClicked(tabAt(event->pos())); }
  // By default the wheel over a tab bar changes the current tab, which would bypass the procedure.
  void wheelEvent(QWheelEvent* /*event*/) override {}
};

}  // namespace

WindowView::WindowView(std::shared_ptr<const WindowState> state, Send send, QWidget* caller)
    : QWidget(caller, caller != nullptr ? Qt::Dialog : Qt::Window),
      state_(state),
      send_(std::move(send)),
      status_(new ElidingLabel("note", 1)) {
  setObjectName(qt(state->isMessage ? "message" : state->id));
  // Needs state_ to be set already, as buildFooter reads it while building.
  root_ = build(state->body);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(root_.widget);
  // Has to come before the two steps below: the prompts get their text in update, and both the
  // alignment and the size are measured from that text.
  apply(std::move(state));
  alignPrompts(root_, state_->body);
  takeSize();
}

WindowView::~WindowView() { releaseStyle(*this); }

// Layout.

WindowView::Part WindowView::build(const ControlState& control) {
  Part part;
  if (control.kind == Kind::Stack || control.kind == Kind::Group || control.kind == Kind::Tab) {
    part = buildStack(control);
  } else if (control.kind == Kind::Row) {
    part = buildRow(control);
  } else if (control.kind == Kind::Beside) {
    part = buildBeside(control);
  } else if (control.kind == Kind::Sheet) {
    part = buildSheet(control);
  } else if (control.kind == Kind::Footer) {
    part = buildFooter(control);
  } else if (control.kind == Kind::List) {
    part = buildList(control);
  } else {
    // The prompt label starts out empty; update writes its text from each state.
    const Editor editor = makeEditor(control, send_);
    part = {editor.widget, control.prompt.empty() ? nullptr : makeLabel("prompt"), editor.update};
  }
  if (!control.name.empty()) part.widget->setObjectName(qt(control.name));
  // Relies on the order of the Kind enumeration: whatever comes at or after Entry can be given the
  // cursor by name. A new kind must be put on the right side of it.
  if (control.kind >= Kind::Entry) focusable_[control.name] = part.widget;
  part.widget->setToolTip(qt(control.tip));
  return part;
}

WindowView::Part WindowView::buildStack(const ControlState& control) {
  Part stack{new QWidget};
  auto* grid = tightLayout<QGridLayout>(stack.widget, 8);
  grid->setVerticalSpacing(grows(control) && control.kind == Kind::Stack ? 8 : 6);
  grid->setColumnStretch(1, 1);
  int line = 0;
  if (control.kind == Kind::Group)
    grid->addWidget(makeLabel("section", qt(control.text).trimmed()), line++, 0, 1, 2);

  for (const ControlState& child : control.children) {
    const Part& part = stack.children.emplace_back(build(child));
    // The prompt of a row belongs to its lead child. It goes into the stack's prompt column, and
    // buildRow leaves it out for that reason.
    QLabel* prompt = child.kind == Kind::Row && !part.children.empty()
                         ? part.children[leadOf(child)].prompt
                         : part.prompt;
    place(*grid, line++, child, prompt, part.widget);
  }
  if (!grows(control)) {
    // Spare height goes above the window's buttons, and below anything else.
    const bool hasFooter =
        !control.children.empty() && control.children.back().kind == Kind::Footer;
    grid->setRowStretch(hasFooter ? std::max(0, line - 2) : line, 1);
  }
  return stack;
}

WindowView::Part WindowView::buildRow(const ControlState& control) {
  Part row{new QWidget};
  auto* layout = tightLayout<QHBoxLayout>(row.widget, 6);
  // Children are built in the window's order, whatever order they are drawn in, so that update can
  // pair them with their states by index.
  for (const ControlState& child : control.children) row.children.push_back(build(child));
  const std::size_t lead = leadOf(control);
  // The lead is drawn first, next to its prompt. For a button, a prompted entry and a fixed text
  // the lead is 1, and the drawing order is 1, 0, 2.
  std::vector<std::size_t> drawn{lead};
  for (std::size_t index = 0; index < control.children.size(); ++index) {
    if (index != lead) drawn.push_back(index);
  }
  for (const std::size_t index : drawn) {
    const Part& part = row.children[index];
    // A button stays close to its neighbour; a further prompt gets more room, so that it does not
    // read as part of the control before it.
    if (index != lead && control.children[index].kind != Kind::Button)
      layout->addSpacing(part.prompt != nullptr ? 12 : 4);
    if (index != lead && part.prompt != nullptr) layout->addWidget(part.prompt);
    layout->addWidget(part.widget, expands(*part.widget) ? 1 : 0);
  }
  layout->addStretch(0);
  return row;
}

WindowView::Part WindowView::buildBeside(const ControlState& control) {
  Part beside{new QWidget};
  auto* layout = tightLayout<QHBoxLayout>(beside.widget, grows(control) ? 8 : 24);
  for (const ControlState& child : control.children) {
    layout->addWidget(
        beside.children.emplace_back(build(child)).widget, grows(control) ? child.weight : 0);
  }
  return beside;
}

WindowView::Part WindowView::buildSheet(const ControlState& control) {
  auto* card = new QFrame;
  card->setProperty("card", true);
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(8);
  auto* head = new QWidget;
  auto* lead = new QWidget(head);
  auto* tools = new QWidget(head);
  new SheetHead(head, lead, tools);
  auto* top = tightLayout<QHBoxLayout>(lead, SheetHead::kGap);
  auto* buttons = tightLayout<QHBoxLayout>(tools, SheetHead::kGap);
  auto* tabs = new Tabs;
  tabs->setDrawBase(false);
  tabs->setUsesScrollButtons(false);
  tabs->setExpanding(false);
  tabs->setFocusPolicy(Qt::NoFocus);
  top->addWidget(tabs);
  top->addStretch(1);
  layout->addWidget(head);
  auto* pages = new QStackedWidget;
  layout->addWidget(pages, 1);

  Part sheet{card};
  bool anyOnTabs = false;
  for (const ControlState& child : control.children) {
    QWidget* widget = sheet.children.emplace_back(build(child)).widget;
    // Tab and page are added together, so one index serves for both.
    if (child.kind == Kind::Tab) {
      tabs->addTab(qt(child.text).trimmed());
      pages->addWidget(widget);
      anyOnTabs = anyOnTabs || !child.children.empty();
    } else if (child.kind == Kind::Button) {
      widget->setProperty("compact", true);
      buttons->addWidget(widget);
    } else if (child.kind == Kind::Display) {
      // Both insertions are at position 1, directly after the tabs, so the spacing made second
      // ends up before the widget.
      top->insertWidget(1, widget, 2);
      top->insertSpacing(1, 64);  // Any nearer, it would look like one more tab.
    } else {
      // A control outside the pages takes over the spare height from them.
      layout->setStretchFactor(pages, 0);
      layout->addWidget(widget, 1);
    }
  }
  // If no tab has controls of its own, the tabs only make a choice and the page area would be an
  // empty gap.
  if (!anyOnTabs) pages->hide();
  if (layout->stretch(1) > 0) pages->setContentsMargins(4, 4, 4, 2);

  // Copies the name, since a later apply may release the state that the control belongs to. A
  // click beside the tabs reports -1 and is dropped.
  connect(tabs, &QTabBar::tabBarClicked, [this, name = control.name](int tab) {
    if (tab >= 0) send_({Type::Choose, name, {}, tab});
  });
  sheet.update = [tabs, pages](const ControlState& state) {
    tabs->setCurrentIndex(state.chosen);
    pages->setCurrentIndex(state.chosen);
  };
  return sheet;
}

WindowView::Part WindowView::buildFooter(const ControlState& control) {
  Part footer{new QWidget};
  auto* layout = tightLayout<QHBoxLayout>(footer.widget, 6);
  layout->setContentsMargins(2, 4, 0, 0);
  status_->setObjectName("status");
  // A notice that is too long for one line goes on to a second.
  status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Room for two lines is held from the start, so a long notice does not shift the layout.
  status_->setMinimumHeight(2 * status_->fontMetrics().lineSpacing());
  if (!state_->isMessage) status_->setMinimumWidth(240);
  layout->addWidget(status_, 1);
  for (const ControlState& child : control.children) {
    QWidget* button = footer.children.emplace_back(build(child)).widget;
    button->setProperty("role", "footer");
    layout->addWidget(button);
  }
  return footer;
}

// The lookup goes through this to state_ at the time of the call, so it finds the control as it is
// now and not as it was built.
WindowView::Part WindowView::buildList(const ControlState& control) {
  auto* list = new ListView(
      control, send_, [this](const std::string& name) { return findControl(state_->body, name); });
  return {list, nullptr, [this, list](const ControlState& state) {
            list->apply(state.list, state_->focus == state.name);
          }};
}

// Prompts of 40, 70 and 55 all get a minimum of 70 and end at the same right edge. Runs once, from
// the constructor.
void WindowView::alignPrompts(const Part& column, const ControlState& control) {
  std::vector<QLabel*> prompts;
  gatherPrompts(column, control, prompts);
  int widest = 0;
  for (const QLabel* prompt : prompts) widest = std::max(widest, prompt->sizeHint().width());
  for (QLabel* prompt : prompts) {
    prompt->setMinimumWidth(widest);
    prompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
}

void WindowView::gatherPrompts(
    const Part& part, const ControlState& control, std::vector<QLabel*>& prompts) {
  if (part.prompt != nullptr) prompts.push_back(part.prompt);
  const bool sideBySide = control.kind == Kind::Row || control.kind == Kind::Beside;
  const std::size_t lead = control.kind == Kind::Row ? leadOf(control) : 0;
  for (std::size_t index = 0; index < part.children.size(); ++index) {
    // What stands beside the lead, and each child of a sheet, starts a column of its own; all else
    // joins the column of its parent.
    if (control.kind == Kind::Sheet || (sideBySide && index != lead)) {
      alignPrompts(part.children[index], control.children[index]);
    } else {
      gatherPrompts(part.children[index], control.children[index], prompts);
    }
  }
}

void WindowView::takeSize() {
  // The style must be in force before measuring, or the hints would be based on the wrong fonts
  // and margins.
  ensurePolished();
  const QSize largest = kLargestOpening.boundedTo(screen()->availableSize());
  QSize size = sizeHint().boundedTo(largest);
  if (hasHeightForWidth()) size.setHeight(std::min(heightForWidth(size.width()), largest.height()));
  resize(size);
  if (parentWidget() == nullptr) return;

  // In the middle of its caller, and wholly on the screen.
  QRect place(QPoint(), size);
  place.moveCenter(parentWidget()->geometry().center());
  const QRect room = parentWidget()->screen()->availableGeometry();
  // A dialog 400 wide that would start at 1100 on a screen from 0 to 1365 moves back to 965. The
  // maximum is applied last, so a window too large for the room keeps its top left corner in view.
  move(std::max(room.left(), std::min(place.left(), room.right() - size.width())),
      std::max(room.top(), std::min(place.top(), room.bottom() - size.height())));
}

// State.

void WindowView::apply(std::shared_ptr<const WindowState> state) {
  // Comes first, because the update of a list, showStatus and placeCursor all read state_.
  state_ = std::move(state);
  setWindowTitle(qt(state_->caption));
  update(root_, state_->body);
  showStatus();
  placeCursor();
}

void WindowView::update(const Part& part, const ControlState& control) {
  if (part.update) part.update(control);
  // A tab's page is shown and hidden by its sheet.
  if (control.kind != Kind::Tab && part.widget->isHidden() != control.hidden)
    part.widget->setHidden(control.hidden);
  // Qt keeps a child disabled while its parent is, even if the child's own state is enabled.
  part.widget->setEnabled(!control.disabled);
  if (part.prompt != nullptr) {
    part.prompt->setText(qt(control.prompt).trimmed());
    part.prompt->setHidden(control.promptHidden);
    part.prompt->setEnabled(!control.disabled);
  }
  for (std::size_t index = 0; index < part.children.size(); ++index) {
    update(part.children[index], control.children[index]);
  }
}

void WindowView::showStatus() {
  const ControlState* control = focusedControl();
  std::vector<std::string> usual{state_->status, control != nullptr ? control->status : ""};
  // Drops empty parts so that no separator is left dangling. A notice replaces the usual text
  // altogether.
  std::erase(usual, "");
  restyle(*status_, "role", state_->notice.empty() ? "note" : "notice");
  status_->setText(qt(state_->notice.empty() ? join(usual, " · ") : state_->notice));
}

void WindowView::placeCursor() {
  QWidget* widget = focusedWidget();
  if (widget == nullptr) return;
  widget->setFocus(Qt::OtherFocusReason);
  // The caret is set only when the cursor has moved to another control; otherwise each new state
  // would select the text again while the user types.
  if (std::exchange(cursorOn_, state_->focus) == state_->focus) return;
  if (auto* edit = qobject_cast<QLineEdit*>(widget))
    state_->caretAtEnd ? edit->end(false) : edit->selectAll();
}

const ControlState* WindowView::focusedControl() const {
  return state_->focus.empty() ? nullptr : findControl(state_->body, state_->focus);
}

QWidget* WindowView::focusedWidget() const {
  const auto found = focusable_.find(state_->focus);
  return found == focusable_.end() ? nullptr : found->second;
}

// Input.

void WindowView::takeKey(QKeyEvent& event) {
  const int code = keyCode(event);
  const ControlState* control = focusedControl();
  // Label stands for no focus: it matches none of the special cases below.
  const Kind focus = control != nullptr ? control->kind : Kind::Label;
  const bool isSwitch = focus == Kind::Button || focus == Kind::CheckBox;
  if (focus == Kind::List && takeListKey(event, code)) return;

  if (isSwitch && event.key() == Qt::Key_Space) {
    send_({Type::Press, state_->focus});
  } else if (isSwitch &&
             isAnyOf(event.key(), {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})) {
    const bool back = isAnyOf(event.key(), {Qt::Key_Left, Qt::Key_Up});
    // Arrows move between buttons and check boxes by being sent as Tab, or Shift+Tab for left and
    // up.
    send_({.type = Type::Key, .code = key::Tab + (back ? key::Shift : 0)});
  } else if (state_->isMessage || isForProcedure(code, focus)) {
    // In a message every key that gets this far goes to the procedure, not to an editor.
    send_({.type = Type::Key, .code = code});
  } else if (QWidget* widget = focusedWidget(); widget != nullptr && focus != Kind::List) {
    // An editor made of several widgets names the one that takes typing as its focus proxy, and
    // the event has to reach that one.
    QApplication::sendEvent(
        widget->focusProxy() != nullptr ? widget->focusProxy() : widget, &event);
  }
}

bool WindowView::takeListKey(const QKeyEvent& event, int code) {
  // The cast holds because takeKey comes here only when the focused control is a List.
  auto* list = static_cast<ListView*>(focusedWidget());
  const bool typed = !event.text().isEmpty() && event.text().front().isPrint() &&
                     (code & (key::Ctrl | key::Alt)) == 0;
  if (typed) {
    send_({Type::Character, state_->focus, event.text().toStdString()});
  } else if (event.key() == Qt::Key_Left || event.key() == Qt::Key_Right) {
    QScrollBar& bar = *list->horizontalScrollBar();
    // Scrolls by a quarter of the visible width, 200 in a list 800 wide; the scroll bar itself
    // stops at its ends.
    bar.setValue(bar.value() + (event.key() == Qt::Key_Left ? -1 : 1) * list->width() / 4);
  } else if (event.key() == Qt::Key_Menu) {
    list->openMenu(list->mapToGlobal(list->rect().center()));
  } else if ((code & 0xFF) != 0) {
    // The number of visible rows goes along with the key, as only the view knows it. Bare
    // modifiers and unknown keys have a low byte of 0 and are dropped.
    send_({.type = Type::Key, .number = list->rowsInView(), .code = code});
  }
  return true;
}

void WindowView::takeComposedText(QInputMethodEvent& event) {
  const ControlState* control = focusedControl();
  if (control == nullptr) return;
  if (control->kind != Kind::List) {
    // An editor gets the whole event, unfinished composition included; a list gets only the
    // committed text.
    QApplication::sendEvent(focusedWidget(), &event);
  } else if (!event.commitString().isEmpty()) {
    send_({Type::Character, state_->focus, event.commitString().toStdString()});
  }
}

void WindowView::noteClick(QWidget& target) {
  for (const auto& [name, widget] : focusable_) {
    // The click may land on an inner part of an editor, so a registered ancestor counts as well.
    if (widget != &target && !widget->isAncestorOf(&target)) continue;
    const ControlState& control = *findControl(state_->body, name);
    const Kind kind = control.kind;
    if (kind != Kind::Entry && kind != Kind::Spin && kind != Kind::TextBox) return;
    // Qt lets this filter see a click on a greyed control, which takes no click.
    if (!widget->isEnabled()) return;
    if (name == state_->focus) {
      // A caret in a full number or date would leave no room to type: once the click has placed
      // it, the value is selected whole.
      auto* edit = qobject_cast<QLineEdit*>(widget);
      // The zero timer waits until the click has been handled, since the click would otherwise
      // undo the selection.
      if (edit != nullptr && control.typedOver) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
      return;
    }
    // In a text the click places the caret; a number or a date is selected whole, to be typed over.
    if (!control.typedOver) cursorOn_ = name;
    // Only reports the click. For a text, cursorOn_ already holds the name, so placeCursor will
    // leave the caret where the click put it.
    send_({Type::Focus, name});
  }
}

void WindowView::closeEvent(QCloseEvent* event) {
  // The window stays open until the procedure has dealt with the request.
  event->ignore();
  send_({Type::Close});
}

}  // namespace tq::desktop
