#include "platform/runtime/display.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/runtime/date.h"
#include "platform/runtime/text.h"

namespace tq {
namespace {

using Type = Input::Type;

std::mutex turnMutex;
thread_local int turnsHeld = 0;

std::function<std::function<void()>()>& saver() {
  static std::function<std::function<void()>()> save;
  return save;
}

}  // namespace

struct TurnTaking {
  /// The thread that last gave up the turn to wait, while nobody has taken it since.
  static inline Wait* lastWaiting = nullptr;

  /// If another thread gave up the turn to wait, what it left is what it must find again: it is
  /// kept for it before anything changes.
  static void take(const Wait* self = nullptr) {
    turnMutex.lock();
    if (lastWaiting != nullptr && lastWaiting != self && saver()) {
      lastWaiting->putBack_ = saver()();
    }
    lastWaiting = nullptr;
  }
};

namespace {

thread_local Display* attached = nullptr;
thread_local Screen screen;
thread_local int lastSerial = 0;

/// Whether a control lies inside `root` without being on a tab that is not chosen.
bool isInView(const ControlState& root, const ControlState& control) {
  if (&root == &control) return true;
  int tab = 0;
  return std::any_of(root.children.begin(), root.children.end(), [&](const ControlState& child) {
    return (child.kind != Kind::Tab || tab++ == root.chosen) && isInView(child, control);
  });
}

/// Why no user could give the input to a control of that kind, in any state; blank if one could.
std::string misfit(const Input& input, Kind kind, const std::string& quoted) {
  const auto isAnyOf = [kind](std::initializer_list<Kind> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
  };
  switch (input.type) {
    case Type::Edit:
      if (isAnyOf({Kind::Entry, Kind::Spin, Kind::TextBox, Kind::Calendar})) return {};
      return "En " + quoted + " no se puede escribir.";
    case Type::Press:
      return isAnyOf({Kind::Button, Kind::CheckBox}) ? "" : quoted + " no se puede pulsar.";
    case Type::Choose:
      if (isAnyOf({Kind::DropList, Kind::Sheet})) return {};
      return "En " + quoted + " no se puede elegir.";
    case Type::Focus:
      return kind >= Kind::Entry ? "" : quoted + " no recibe el cursor.";
    case Type::Character:
    case Type::ClickRow:
    case Type::ClickHeader:
    case Type::More:
    case Type::Seek:
      return kind == Kind::List ? "" : quoted + " no es una lista.";
    default:
      return {};
  }
}

bool isWithin(int number, std::size_t count) {
  return number >= 0 && static_cast<std::size_t>(number) < count;
}

/// Why the row, column, end or place of a list that the input names is not one of the list's, or
/// why no click gives its code.
std::string beyondList(const Input& input, const ListState& list, const std::string& quoted) {
  const std::string number = std::to_string(input.number);
  const auto click = [&] {
    return quoted + " no admite un clic de código " + std::to_string(input.code) + ".";
  };
  switch (input.type) {
    case Type::ClickRow:
      if (!isWithin(input.number, list.rows.size()))
        return quoted + " no tiene la fila " + number + ".";
      if (input.code < 0 || input.code > 2) return click();
      if (input.code == 1 && std::none_of(list.columns.begin(), list.columns.end(),
                                 [](const ColumnState& column) { return column.checkBox; }))
        return quoted + " no tiene casillas.";
      return {};
    case Type::ClickHeader:
      if (!isWithin(input.number, list.columns.size()))
        return quoted + " no tiene la columna " + number + ".";
      // The mouse's key, held with any of the keyboard's modifiers.
      return (input.code & ~(key::Shift | key::Ctrl | key::Alt)) == key::MouseLeft ? "" : click();
    case Type::More:
      return input.number == 1 || input.number == -1
                 ? ""
                 : quoted + " no tiene el extremo " + number + ".";
    case Type::Seek:
      if (input.number >= 0 && input.number <= kShareOfAll) return {};
      return quoted + " no tiene la posición " + number + ".";
    default:
      return {};
  }
}

/// Why the entry, tab, day, row, column or place that the input names is not one of the control's.
std::string beyond(const Input& input, const ControlState& control, const std::string& quoted) {
  switch (input.type) {
    case Type::Choose:
      if (isWithin(input.number,
              control.kind == Kind::DropList
                  ? control.choices.size()
                  : std::count_if(control.children.begin(), control.children.end(),
                        [](const ControlState& child) { return child.kind == Kind::Tab; })))
        return {};
      return quoted + " no tiene la opción " + std::to_string(input.number) + ".";
    case Type::Edit:
      // A calendar shows a day of its range, and a click marks another: none is blank.
      if (control.kind != Kind::Calendar) return {};
      if (const Day day = fromSqlDate(input.text);
          day != 0 && isUsableDate(day) && sqlDate(day) == input.text)
        return {};
      return quoted + " no tiene el día «" + input.text + "».";
    default:
      return beyondList(input, control.list, quoted);
  }
}

/// A key is pressed where the cursor is, and on a list it comes with how many rows are in view.
std::string misplaced(const WindowState& window, const Input& input) {
  if (const std::string& name = input.control; !name.empty()) {
    const std::string quoted = "«" + name + "»";
    if (findControl(window.body, name) == nullptr)
      return "La ventana no tiene el control " + quoted + ".";
    if (name != window.focus) return "El cursor no está en " + quoted + ".";
  }
  const ControlState* focused = findControl(window.body, window.focus);
  if (focused == nullptr || focused->kind != Kind::List || input.number > 0) return {};
  return "«" + window.focus + "» no puede mostrar " + std::to_string(input.number) + " filas.";
}

/// Why no user could have given the input to the window as it is shown; blank if one could.
std::string refusal(const WindowState& window, const Input& input) {
  if (input.type == Type::Close || input.type == Type::Quit) return {};
  if (input.type == Type::Key) return misplaced(window, input);
  const std::string& name = input.control;
  if (name.empty()) return "La entrada no nombra ningún control.";
  const ControlState* control = findControl(window.body, name);
  const std::string quoted = "«" + name + "»";
  if (control == nullptr) return "La ventana no tiene el control " + quoted + ".";
  if (std::string why = misfit(input, control->kind, quoted); !why.empty()) return why;
  if (control->hidden) return quoted + " no está a la vista.";
  if (control->disabled) return quoted + " está desactivado.";
  if (!isInView(window.body, *control)) return quoted + " está en otra pestaña.";
  const bool changes =
      input.type == Type::Edit || input.type == Type::Press || input.type == Type::Choose;
  if (control->readOnly && changes) return quoted + " es de solo lectura.";
  const bool typed = input.type == Type::Edit || input.type == Type::Character;
  if (typed && !isUtf8(input.text)) return "El texto enviado a " + quoted + " no es UTF-8 válido.";
  // A key types something that can be seen; the others move, or are the window's.
  if (input.type == Type::Character && (input.text.empty() || hasControls(input.text)))
    return "Lo enviado a " + quoted + " no es un carácter que se pueda escribir.";
  return beyond(input, *control, quoted);
}

}  // namespace

const ControlState* findControl(const ControlState& root, const std::string& name) {
  if (root.name == name) return &root;
  for (const ControlState& child : root.children) {
    if (const ControlState* found = findControl(child, name)) return found;
  }
  return nullptr;
}

void attachDisplay(Display* display) { attached = display; }

Display& currentDisplay() {
  static NoDisplay none;
  return attached != nullptr ? *attached : none;
}

Turn::Turn() {
  if (turnsHeld++ == 0) TurnTaking::take();
}

Turn::~Turn() {
  if (--turnsHeld == 0) turnMutex.unlock();
}

Pause::Pause() : held_(std::exchange(turnsHeld, 0)) {
  if (held_ > 0) turnMutex.unlock();
}

Pause::~Pause() {
  if (held_ > 0) TurnTaking::take();
  turnsHeld = held_;
}

Wait::Wait() : held_(std::exchange(turnsHeld, 0)) {
  if (held_ == 0) return;
  TurnTaking::lastWaiting = this;
  turnMutex.unlock();
}

Wait::~Wait() {
  if (held_ == 0) return;
  TurnTaking::take(this);
  turnsHeld = held_;
  if (putBack_) std::exchange(putBack_, nullptr)();
}

void keepAcrossWaits(std::function<std::function<void()>()> save) { saver() = std::move(save); }

ScreenSlot::ScreenSlot() : serial_(++lastSerial), depth_(screen.size()) {}

ScreenSlot::~ScreenSlot() {
  screen.resize(depth_);
  if (screen.empty()) currentDisplay().clear();
}

void ScreenSlot::show(WindowState state) const {
  state.serial = serial_;
  screen.resize(depth_);
  screen.push_back(std::make_shared<const WindowState>(std::move(state)));
}

Input ScreenSlot::ask(WindowState state) const {
  for (;;) {
    show(std::move(state));
    const std::shared_ptr<const WindowState> shown = screen.back();
    Input input;
    {
      const Pause pause;
      input = currentDisplay().waitForInput(screen);
    }
    // The display may be a host's own: what no user could have done in the window as it was
    // shown is its mistake, and changes nothing.
    std::string why = refusal(*shown, input);
    if (why.empty()) return input;
    state = *shown;
    state.notice = std::move(why);
  }
}

}  // namespace tq
