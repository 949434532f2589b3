/*
 * Builds the tree of controls that a window is declared from and works out the state it publishes.
 * A Control is a shared handle on a Node, so the const setters write through it and all copies see
 * the change. The constructor ties children to their container; hidden(), disabled() and
 * reachable() climb those links, while flattened() and state() go down the tree. What the setters
 * store stays in `look`, and state() lays the computed parts over a copy of it.
 */
#include "platform/classes/control.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace tq {
namespace {

// Makes a control that shows `field` and takes its name from it. The node keeps a plain pointer,
// so the field must outlive the control.
Control bound(Kind kind, std::string prompt, Field& field, Picture picture) {
  Control control(kind, "?" + field.name());
  Control::Node& node = control.node();
  node.field = &field;
  node.look.prompt = std::move(prompt);
  node.look.width = picture.width();
  if (picture.type() == Picture::Type::Number) node.look.align = Align::Right;
  node.look.typedOver = picture.type() != Picture::Type::Text;
  // Moved last, because the lines above still read the picture's width and type.
  node.picture = std::move(picture);
  return control;
}

// Finds the position of the field's value among the stored texts, not the displayed ones: with
// stored codes 1 and 2, a field holding 2 gives entry 1. Without a match it falls back on the
// entry set by otherwise().
int chosenEntry(const Control::Node& node) {
  const std::string stored = textOf(node.field->value());
  const auto found = std::find_if(node.storedChoices.begin(), node.storedChoices.end(),
      [&](const std::string& choice) { return sameWord(choice, stored); });
  if (found == node.storedChoices.end()) return node.look.chosen;
  return static_cast<int>(found - node.storedChoices.begin());
}

}  // namespace

Control::Control(Kind kind, std::string name, Controls children) : node_(std::make_shared<Node>()) {
  node_->look.kind = kind;
  node_->look.name = std::move(name);
  node_->children = std::move(children);
  // The link upwards is a raw pointer, since an owning one would form a cycle that is never freed.
  // The container must therefore outlive any use of the child that climbs to it. A control placed
  // in two containers answers to the one built last.
  for (const Control& child : node_->children) child.node_->parent = node_.get();
}

const Control& Control::named(std::string name) const {
  node_->look.name = std::move(name);
  return *this;
}

const Control& Control::prompt(std::string text) const {
  node_->look.prompt = std::move(text);
  return *this;
}

const Control& Control::text(std::string text) const {
  node_->look.text = std::move(text);
  return *this;
}

const Control& Control::icon(std::string name) const {
  node_->look.icon = std::move(name);
  return *this;
}

const Control& Control::status(std::string text) const {
  node_->look.status = std::move(text);
  return *this;
}

const Control& Control::tip(std::string text) const {
  node_->look.tip = std::move(text);
  return *this;
}

const Control& Control::weight(int share) const {
  node_->look.weight = share;
  return *this;
}

const Control& Control::required(bool isRequired) const {
  node_->look.required = isRequired;
  return *this;
}

const Control& Control::readOnly(bool isReadOnly) const {
  node_->look.readOnly = isReadOnly;
  return *this;
}

const Control& Control::capitals() const {
  node_->look.capitals = true;
  return *this;
}

// Both lists are replaced together, because chosenEntry() finds a position in one that is then
// used in the other. Codes given to dropList() are gone afterwards.
const Control& Control::offer(std::vector<std::string> entries) const {
  node_->storedChoices = entries;
  node_->look.choices = std::move(entries);
  return *this;
}

const Control& Control::otherwise(int entry) const {
  node_->look.chosen = entry;
  return *this;
}

// Sets the control's own flag only: a false shownWhen, the user's rights or a hidden container
// still keep it hidden after show(true).
const Control& Control::show(bool shown) const {
  node_->look.hidden = !shown;
  return *this;
}

const Control& Control::enable(bool enabled) const {
  node_->look.disabled = !enabled;
  return *this;
}

const Control& Control::shownWhen(std::function<bool()> condition) const {
  node_->shownWhen = std::move(condition);
  return *this;
}

const Control& Control::enabledWhen(std::function<bool()> condition) const {
  node_->enabledWhen = std::move(condition);
  return *this;
}

// Rights have flags of their own, apart from those that show() and enable() write, so a later
// show(true) cannot lift them.
void Control::hideByRights() const { node_->hiddenByRights = true; }
void Control::disableByRights() const { node_->disabledByRights = true; }
bool Control::isUnderRights() const { return node_->hiddenByRights || node_->disabledByRights; }

const Control& Control::check(std::function<bool()> rule) const {
  node_->checks.push_back(std::move(rule));
  return *this;
}

// Wraps the step as a check that answers true, so it keeps its place in order among the real
// checks.
const Control& Control::onAccept(std::function<void()> step) const {
  return check([step = std::move(step)] {
    step();
    return true;
  });
}

const Control& Control::onPress(std::function<void()> action) const {
  node_->action = std::move(action);
  return *this;
}

// Keeps the entry's name, not a handle. Give the entry its final name first, or fills() will no
// longer match it.
const Control& Control::serves(const Control& entry) const {
  node_->served = entry.name();
  return *this;
}

const Control& Control::ignoresTyping() const {
  node_->ignoresTyping = true;
  return *this;
}

// Both must go: shownValue() prefers typed text to the field, so a leftover would mask the new
// value.
void Control::settle() const {
  node_->typed.reset();
  node_->lastGood.reset();
}

const std::string& Control::name() const { return node_->look.name; }
Kind Control::kind() const { return node_->look.kind; }
Field* Control::field() const { return node_->field; }
bool Control::fills(const Control& entry) const { return node_->served == entry.name(); }
bool Control::isRequired() const { return node_->look.required; }
bool Control::isHidden() const { return node_->hidden(); }
bool Control::isAvailable() const { return !node_->hidden() && !node_->disabled(); }

// Depth first, each container before its contents: a sheet, its first tab, that tab's controls,
// then the second tab.
Controls Control::flattened() const {
  Controls all{*this};
  for (const Control& child : node_->children) {
    const Controls inside = child.flattened();
    all.insert(all.end(), inside.begin(), inside.end());
  }
  return all;
}

// The flags are tested first, so shownWhen runs only if they leave the question open. It runs anew
// on each call, and state() calls it again for the prompt, so the condition should be cheap and
// change nothing.
bool Control::Node::hidden() const {
  return look.hidden || hiddenByRights || (shownWhen && !shownWhen()) ||
         (parent != nullptr && parent->hidden());
}

bool Control::Node::disabled() const {
  return look.disabled || disabledByRights || (enabledWhen && !enabledWhen()) ||
         (parent != nullptr && parent->disabled());
}

bool Control::Node::reachable() const {
  for (const Node* inner = this; inner->parent != nullptr; inner = inner->parent) {
    const Node& outer = *inner->parent;
    // `chosen` counts tabs only and must be a valid index into them. tabs() returns a temporary
    // list, but its handles share the nodes held in `children`, so comparing addresses works. The
    // climb goes on to the top, since a sheet may itself lie on a tab of another.
    if (inner->look.kind == Kind::Tab && &outer.tabs()[outer.look.chosen].node() != inner) {
      return false;
    }
  }
  return !hidden() && !disabled();
}

Controls Control::Node::tabs() const {
  Controls found = children;
  std::erase_if(found, [](const Control& child) { return child.kind() != Kind::Tab; });
  return found;
}

// The order matters: unfinished typing wins over the field, and a control without a field shows
// its fixed value. A control with a field needs a picture too, which bound() supplies.
std::string Control::Node::shownValue() const {
  if (typed) return *typed;
  if (field == nullptr) return look.value;
  if (look.kind == Kind::CheckBox) return wholeOf(field->value()) != 0 ? "1" : "0";
  // A locator that searches a number or a date column and holds nothing shows nothing.
  if (ownField && field != ownField.get() && field->blank()) return {};
  return picture->format(field->value());
}

// Publishes this control and, recursively, its children. A hidden control's value is left out. Its
// prompt survives only when the rights are set on the control itself; a container hidden by rights
// takes the prompt away too. `publish` runs last, so it sees the finished state and can alter any
// of it.
ControlState Control::Node::state() const {
  ControlState state = look;
  state.hidden = hidden();
  // Rights may rename a field that they hide, so its prompt stays.
  state.promptHidden =
      look.hidden || (shownWhen && !shownWhen()) || (parent != nullptr && parent->hidden());
  state.disabled = disabled();
  state.value = state.hidden ? "" : shownValue();
  if (state.status.empty()) state.status = look.tip;
  if (look.kind == Kind::DropList) state.chosen = chosenEntry(*this);
  for (const Control& child : children) state.children.push_back(child.node().state());
  if (publish) publish(state);
  return state;
}

Control entry(std::string prompt, Field& field, Picture picture) {
  return bound(Kind::Entry, std::move(prompt), field, std::move(picture));
}

Control spin(std::string prompt, Field& field, Picture picture) {
  return bound(Kind::Spin, std::move(prompt), field, std::move(picture));
}

Control textBox(std::string prompt, Field& field) {
  return bound(Kind::TextBox, std::move(prompt), field, Picture::text(field.width()));
}

// A piece that starts with # replaces the stored text of the entry before it: "Uno|#1|Dos|#2"
// displays Uno and Dos and stores 1 and 2. With no entry before it, such a piece is an ordinary
// entry.
Control dropList(std::string prompt, Field& field, std::string_view entries) {
  Control control = bound(Kind::DropList, std::move(prompt), field, Picture::text(field.width()));
  Control::Node& node = control.node();
  for (const std::string& piece : split(entries, '|')) {
    if (piece.starts_with('#') && !node.storedChoices.empty()) {
      node.storedChoices.back() = piece.substr(1);
    } else {
      node.look.choices.push_back(piece);
      // Cut to the field's width as Field::set() cuts, or a long entry would not be recognised
      // once stored.
      node.storedChoices.push_back(cut(piece, field.width()));
    }
  }
  return control;
}

Control checkBox(std::string text, Field& field) {
  return bound(Kind::CheckBox, {}, field, "@n1").text(std::move(text));
}

Control display(Field& field, Picture picture) { return display({}, field, std::move(picture)); }

Control display(std::string prompt, Field& field, Picture picture) {
  return bound(Kind::Display, std::move(prompt), field, std::move(picture));
}

Control label(std::string text) { return Control(Kind::Label).text(std::move(text)); }

// The text goes into `value`, which shownValue() returns for a control without a field.
Control paragraph(std::string text) {
  Control control(Kind::Paragraph);
  control.node().look.value = std::move(text);
  return control;
}

Control button(std::string name, std::string text, std::string icon) {
  return Control(Kind::Button, std::move(name)).text(std::move(text)).icon(std::move(icon));
}

Control lookupButton(std::string name) { return button(std::move(name), "..."); }
Control calendarButton(std::string name) { return button(std::move(name), {}, "calendar"); }

Control row(Controls controls) { return Control(Kind::Row, {}, std::move(controls)); }
Control stack(Controls controls) { return Control(Kind::Stack, {}, std::move(controls)); }
Control beside(Controls controls) { return Control(Kind::Beside, {}, std::move(controls)); }

Control group(std::string title, Controls controls) {
  return Control(Kind::Group, {}, std::move(controls)).text(std::move(title));
}

Control tab(std::string title, Controls controls) {
  return Control(Kind::Tab, {}, std::move(controls)).text(std::move(title));
}

Control sheet(std::string name, Controls tabs) {
  Control control(Kind::Sheet, std::move(name), std::move(tabs));
  // reachable() indexes the tabs with this, so a sheet starts on its first tab.
  control.node().look.chosen = 0;
  return control;
}

}  // namespace tq
