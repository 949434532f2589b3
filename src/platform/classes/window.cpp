#include "platform/classes/window.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace tq {

thread_local Request GLOBALREQUEST = Request::None;
thread_local Response GLOBALRESPONSE = Response::None;
thread_local int VCRREQUEST = 0;

namespace {

using Node = Control::Node;

bool isTabStop(const Control& control) {
  return control.kind() >= Kind::Entry && !control.node().look.readOnly &&
         control.node().reachable();
}

bool encloses(const Node& outer, const Node& inner) {
  return &outer == &inner || (inner.parent != nullptr && encloses(outer, *inner.parent));
}

/// How many levels lie between a control and the container that it shares with another.
int distance(const Node& from, const Node& to) {
  return encloses(from, to) ? 0 : 1 + distance(*from.parent, to);
}

int indexIn(const Controls& controls, const Node& node) {
  const auto found = std::find_if(controls.begin(), controls.end(),
      [&](const Control& control) { return &control.node() == &node; });
  return static_cast<int>(found - controls.begin());
}

/// Where an arrow takes a spin's value. A blank date starts from today, and no date steps past the
/// first or the last usable one.
std::int64_t stepped(const Field& field, int step) {
  const std::int64_t shown = wholeOf(field.value());
  if (field.type() != Field::Type::Date) return shown + step;
  if (shown == 0) return today();
  const Day later = daysLater(static_cast<Day>(shown), step);
  return later != 0 ? later : shown;
}

/// What was typed, as a refusal quotes it: a value pasted by mistake may be of any length, and only
/// its beginning is shown.
std::string quotedTyped(std::string_view typed) {
  constexpr std::size_t kQuoted = 40;
  const std::string text = trim(typed);
  return length(text) > kQuoted ? cut(text, kQuoted) + "…" : text;
}

std::string titleOf(const Control& control) {
  return trim(replaced(control.node().look.prompt, ":", ""));
}

void translate(ControlState& control, const TranslatorClass& translator) {
  control.prompt = translator.translate(control.prompt);
  control.text = translator.translate(control.text);
  for (ControlState& child : control.children) translate(child, translator);
}

}  // namespace

Window::Window(WindowIdentity identity)
    : closeButton(button("?Close", "Salir", "Exits.ico")),
      helpButton(button("?Help", "Ayuda", "Ayuda.ico")),
      identity_(std::move(identity)),
      request_(std::exchange(GLOBALREQUEST, Request::None)),
      footer_{closeButton, helpButton} {
  GLOBALRESPONSE = Response::None;
  VCRREQUEST = 0;
  if (identity_.help.empty()) identity_.help = identity_.id;
  closeButton.onPress([this] { cancel(); }).ignoresTyping();
  helpButton.ignoresTyping();
}

void Window::footer(Controls buttons, std::optional<Control> byDefault) {
  footer_ = std::move(buttons);
  defaultButton_ = std::move(byDefault);
  if (defaultButton_) defaultButton_->node().look.isDefault = true;
}

Controls Window::controls() const {
  Controls all;
  for (const Controls* part : {&content_, &footer_}) {
    for (const Control& control : *part) {
      const Controls inside = control.flattened();
      all.insert(all.end(), inside.begin(), inside.end());
    }
  }
  return all;
}

std::optional<Control> Window::find(const std::string& name) const {
  for (const Control& control : controls()) {
    if (control.name() == name) return control;
  }
  return std::nullopt;
}

Control Window::operator[](const std::string& name) const {
  if (std::optional<Control> control = find(name)) return *control;
  throw std::logic_error(identity_.id + " has no control " + name);
}

Response Window::run() {
  build();
  Controls parts = content_;
  parts.emplace_back(Kind::Footer, "", footer_);
  body_ = stack(std::move(parts));

  std::string& procedureName = ErrorStatusClass::ofThisThread().procedureName;
  const std::string caller = std::exchange(procedureName, identity_.id);
  bool started = false;
  attempt("No se puede abrir la ventana.", [&] { started = start(); });
  if (started) loop();
  if (response_ == Response::None) response_ = Response::Cancelled;
  attempt("No se pudo cerrar la ventana.", [&] { finish(); });
  restoreKept();
  procedureName = caller;
  return GLOBALRESPONSE = response_;
}

bool Window::start() {
  if (!admit()) return false;
  prepare();
  for (const auto& step : openingSteps_) step();
  if (!applyRights()) return false;
  load();
  refresh();
  restoreKept();
  return true;
}

void Window::loop() {
  const ScreenSlot slot;
  slot.show(state());
  attempt("No se pudo completar la operación.", [&] { shown(); });
  while (response_ == Response::None) {
    const Input input = slot.ask(state());
    notice_.clear();
    reported_ = false;
    attempt("No se pudo completar la operación.", [&] { take(input); });
    if (std::exchange(stale_, false) && response_ == Response::None) {
      // After one report, a second failure of the same input has nothing new to tell.
      try {
        refresh();
      } catch (const sql::Error& error) {
        if (!reported_) errors_->report("No se pudo actualizar la ventana.", error);
      }
    }
    restoreKept();
  }
}

bool Window::confirmsDelete() const {
  return agreesTo("¿Desea borrar este registro?", identity_.caption);
}

bool Window::attempt(
    const std::string& outcome, const std::function<void()>& work, const Table* table) {
  try {
    work();
    return true;
  } catch (const std::runtime_error& error) {
    ErrorClass* handler = table != nullptr ? table->errorHandler() : nullptr;
    (handler != nullptr ? handler : errors_)->report(outcome, error);
    reported_ = true;
    return false;
  }
}

void Window::restoreKept() const {
  for (const auto& [table, record] : kept_) table->restore(record);
}

Response Window::call(const Procedure& procedure, Request request) {
  if (request_ == Request::View) return Response::Cancelled;
  touch();
  const Response answer = callWith(request, procedure);
  restoreKept();
  return answer;
}

WindowState Window::state() {
  if (!focus_ || !focus_->node().reachable()) moveCursor(+1);
  WindowState state;
  state.id = identity_.id;
  state.caption = identity_.caption;
  state.status = status_;
  state.notice = notice_;
  state.focus = focus_ ? focus_->name() : "";
  state.caretAtEnd = focus_ && focus_->node().typed;
  state.unsaved = hasUnsavedWork();
  state.body = body_->node().state();
  if (translator_ != nullptr) translate(state.body, *translator_);
  return state;
}

void Window::take(const Input& given) {
  using Type = Input::Type;
  // What is typed or pasted is taken composed, so that an accent and its letter are one character
  // to every width, search and comparison.
  Input input = given;
  if (input.type == Type::Edit || input.type == Type::Character) input.text = composed(input.text);
  if (input.type == Type::Quit) return close(Response::Cancelled);
  if (input.type == Type::Close) return cancel();
  if (input.type == Type::Key) {
    if (focus_ && focus_->node().takeInput && focus_->node().takeInput(input)) return;
    if (!takeKey(input.code)) takeStandardKey(input.code);
    return;
  }

  // The screen has let through only what a user could do with the control, as it was shown.
  const Control control = (*this)[input.control];
  Node& node = control.node();
  if (node.takeInput && node.takeInput(input)) return;
  if (input.type == Type::Press) {
    press(control);
  } else if (input.type == Type::Choose) {
    choose(control, input.number);
  } else if (leaveFor(control) && input.type == Type::Edit) {
    type(control, input.text);
  }
}

void Window::type(const Control& control, std::string_view text) {
  Node& node = control.node();
  // Only a text box keeps lines: what is pasted into an entry has blanks for its breaks and tabs.
  const std::string kept = control.kind() == Kind::TextBox ? withoutControls(text) : oneLine(text);
  const std::string typed = node.look.capitals ? upper(kept) : kept;
  // A number, date or time is taken whole or refused when it is accepted: no room drops the
  // blanks around it or the digits after them, which would make it another value.
  node.typed = node.picture->type() == Picture::Type::Text ? cut(typed, node.look.width) : typed;
}

void Window::takeStandardKey(int code) {
  switch (code) {
    case key::Tab:
      return moveCursor(+1);
    case key::Shift + key::Tab:
      return moveCursor(-1);
    case key::Ctrl + key::Tab:
    case key::Ctrl + key::PageDown:
      return turnSheet(+1);
    case key::Ctrl + key::Shift + key::Tab:
    case key::Ctrl + key::PageUp:
      return turnSheet(-1);
    case key::Escape:
      return cancel();
    case key::F1:
      return press(helpButton);
    case key::Enter:
      if (focus_ && focus_->kind() == Kind::Button) return press(Control(*focus_));
      if (defaultButton_) press(*defaultButton_);
      return;
    case key::Up:
    case key::Down:
      if (focus_ && focus_->kind() == Kind::Spin && store(*focus_)) {
        enter(Control(*focus_), stepped(*focus_->field(), code == key::Up ? 1 : -1));
      }
      return;
    default:
      if ((code & ~0xFF) == key::Alt) takeMnemonic(static_cast<char>(code));
  }
}

/// Moves what was typed into the field, unchecked. False if it is no value of the picture.
bool Window::store(const Control& control) {
  Node& node = control.node();
  if (!node.typed) return true;
  const std::optional<Value> value = node.picture->parse(*node.typed);
  if (!value) return false;
  if (!node.lastGood) node.lastGood = node.field->value();
  node.field->set(*value);
  node.typed.reset();
  return true;
}

bool Window::accept(const Control& control) {
  Node& node = control.node();
  focus(control);
  touch();
  if (!store(control)) {
    message(
        "«" + quotedTyped(*node.typed) + "» no es un valor válido.|" + node.picture->expectation(),
        titleOf(control), Icon::Exclamation);
    return false;
  }
  if (!std::all_of(
          node.checks.begin(), node.checks.end(), [](const auto& rule) { return rule(); })) {
    return false;
  }
  control.settle();
  return true;
}

bool Window::enter(const Control& control, const Value& value) {
  Node& node = control.node();
  if (!node.lastGood) node.lastGood = node.field->value();
  node.typed.reset();
  node.field->set(value);
  return accept(control);
}

bool Window::acceptAll() {
  const Controls all = controls();
  for (const Control& control : all) {
    Node& node = control.node();
    if (!node.typed && !node.lastGood) continue;
    if (control.isAvailable()) {
      if (!accept(control)) return false;
    } else {
      // The user can no longer mend this value, and it must not be saved unchecked.
      if (node.lastGood) node.field->set(*node.lastGood);
      control.settle();
    }
  }
  const auto missing = std::find_if(all.begin(), all.end(), [](const Control& control) {
    return control.isRequired() && control.isAvailable() && control.field()->blank();
  });
  if (missing == all.end()) return true;
  // A value that the caller gave, and the user cannot type, leaves the cursor where it is.
  if (missing->kind() >= Kind::Entry) focus(*missing);
  notice_ = "Falta un dato obligatorio: " + titleOf(*missing);
  return false;
}

/// Accepts what was typed where the cursor is, if anything. False if it is refused.
bool Window::acceptTyped() { return !focus_ || !focus_->node().typed || accept(Control(*focus_)); }

/// The same before a button acts. A half-typed locator is a search not yet made: it is dropped,
/// and the button acts on the row that is shown.
bool Window::acceptTypedBeforeAction() {
  if (!focus_ || !focus_->node().ownField) return acceptTyped();
  focus_->settle();
  return true;
}

/// Moves the cursor. False if what was typed makes it stay.
bool Window::leaveFor(const Control& control) {
  if (focus_ == control) return true;
  if (!acceptTyped()) return false;
  focus(control);
  return true;
}

void Window::focus(const Control& control) {
  focus_ = control;
  for (Node* inner = &control.node(); inner->parent != nullptr; inner = inner->parent) {
    if (inner->look.kind == Kind::Tab)
      inner->parent->look.chosen = indexIn(inner->parent->tabs(), *inner);
  }
}

void Window::press(const Control& button) {
  const Node& node = button.node();
  if (!button.isAvailable()) return;
  if (button.kind() == Kind::CheckBox) {
    if (leaveFor(button)) enter(button, std::int64_t{node.shownValue() == "1" ? 0 : 1});
    return;
  }

  if (!node.served.empty()) {
    const Control entry = (*this)[node.served];
    if (!leaveFor(entry)) return;
    store(entry);
  } else if (!node.ignoresTyping && !acceptTypedBeforeAction()) {
    return;
  }
  if (!node.action) return;
  if (!node.ignoresTyping) {
    if (std::exchange(stale_, false)) refresh();
    restoreKept();
  }
  node.action();
}

void Window::choose(const Control& control, int entry) {
  Node& node = control.node();
  if (control.kind() == Kind::DropList) {
    if (leaveFor(control)) enter(control, node.storedChoices.at(entry));
    return;
  }
  if (!acceptTyped()) return;
  node.look.chosen = entry;
  touch();
  if (node.action) node.action();
  const Controls inside = node.tabs().at(entry).flattened();
  const auto first = std::find_if(inside.begin(), inside.end(), isTabStop);
  if (first != inside.end()) focus(*first);
}

void Window::moveCursor(int step) {
  // Accepting a value may show or hide what comes next, so that goes first.
  if (focus_ && focus_->node().reachable() && !acceptTyped()) return;
  const Controls all = controls();
  const int count = static_cast<int>(all.size());
  const int from = focus_ ? indexIn(all, focus_->node()) : -1;
  for (int offset = 1; offset <= count; ++offset) {
    const Control& candidate = all[(from + step * offset + 2 * count) % count];
    if (isTabStop(candidate)) return focus(candidate);
  }
  focus_.reset();
}

void Window::turnSheet(int step) {
  std::optional<Control> nearest;
  for (const Control& control : controls()) {
    if (control.node().tabs().size() < 2) continue;
    if (!nearest || (focus_ && encloses(control.node(), focus_->node()))) nearest = control;
  }
  if (!nearest) return;
  const int tabs = static_cast<int>(nearest->node().tabs().size());
  choose(*nearest, (nearest->node().look.chosen + step + tabs) % tabs);
}

/// Where several lists have an "&Insertar", the one nearest to the cursor is meant.
void Window::takeMnemonic(char letter) {
  const Node& cursor = focus_ ? focus_->node() : body_->node();
  std::optional<Control> nearest;
  for (const Control& control : controls()) {
    const Node& node = control.node();
    if (node.hidden() || upper(node.look.text).find(std::string{'&', letter}) == std::string::npos)
      continue;
    if (!nearest || distance(cursor, node) < distance(cursor, nearest->node())) nearest = control;
  }
  if (!nearest) return;
  if (nearest->kind() != Kind::Tab) {
    if (nearest->node().reachable()) press(*nearest);
    return;
  }
  for (const Control& control : controls()) {
    const Node& tab = nearest->node();
    if (&control.node() == tab.parent) choose(control, indexIn(tab.parent->tabs(), tab));
  }
}

}  // namespace tq
