// The vocabulary in which a window is declared.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/classes/field.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/window_state.h"

namespace tq {

class Control;
using Controls = std::vector<Control>;

/// A handle on a control or a container of controls: copies refer to the same one.
/// The setters chain, and work both in the declaration and while the window is open.
class Control {
 public:
  struct Node;

  explicit Control(Kind kind, std::string name = {}, Controls children = {});

  const Control& named(std::string name) const;
  const Control& prompt(std::string text) const;
  const Control& text(std::string text) const;
  const Control& icon(std::string name) const;
  /// Shown in the status bar while the control has the cursor.
  const Control& status(std::string text) const;
  /// The tooltip; also the status text of a control that has none.
  const Control& tip(std::string text) const;
  /// Its share of the room among lists, sheets and side-by-side columns. 1 by default.
  const Control& weight(int share) const;

  const Control& required(bool isRequired = true) const;
  /// Cannot be typed into, and Tab passes it by.
  const Control& readOnly(bool isReadOnly = true) const;
  const Control& capitals() const;
  /// Gives a drop list other entries, which store their own text.
  const Control& offer(std::vector<std::string> entries) const;
  /// The entry of a drop list that stands for a stored value which the list does not offer.
  const Control& otherwise(int entry) const;

  /// Hiding a control hides its prompt; hiding or disabling a container reaches all inside it.
  const Control& show(bool shown) const;
  const Control& enable(bool enabled) const;
  const Control& shownWhen(std::function<bool()> condition) const;
  const Control& enabledWhen(std::function<bool()> condition) const;

  /// A user's rights outrank the window's own rules: nothing undoes these two.
  void hideByRights() const;
  void disableByRights() const;
  /// Hidden or disabled by the user's rights.
  bool isUnderRights() const;

  /// Runs when the user has changed the field and leaves it. Answering false refuses the value:
  /// the cursor goes back, and OK runs the check again. Checks run in the order they were added.
  const Control& check(std::function<bool()> rule) const;
  /// The same for a step that never refuses.
  const Control& onAccept(std::function<void()> step) const;
  const Control& onPress(std::function<void()> action) const;
  /// This button fills `entry`, so pressing it takes the typed text without checking it.
  const Control& serves(const Control& entry) const;
  /// Pressing this button leaves what is being typed as it is: neither taken nor checked.
  const Control& ignoresTyping() const;
  /// The field has been given a value known to be good: forgets what was typed or refused.
  void settle() const;

  const std::string& name() const;
  Kind kind() const;
  /// The field that the control shows, or null.
  Field* field() const;
  /// Whether this is a button that serves `entry`.
  bool fills(const Control& entry) const;
  bool isRequired() const;
  bool isHidden() const;
  /// Neither hidden nor disabled, though it may lie on a tab that is not chosen.
  bool isAvailable() const;
  /// This control and all inside it, in window order.
  Controls flattened() const;

  Node& node() const { return *node_; }
  bool operator==(const Control&) const = default;

 private:
  std::shared_ptr<Node> node_;
};

/// A control's state. Only the class library works with it directly.
struct Control::Node {
  ControlState look;  ///< The part that is not worked out when the window is published.
  Controls children;
  Node* parent = nullptr;

  Field* field = nullptr;
  std::unique_ptr<Field> ownField;  ///< A locator's text belongs to no record.
  std::optional<Picture> picture;
  std::vector<std::string> storedChoices;

  std::optional<std::string> typed;  ///< What the user has typed and not yet left.
  std::optional<Value> lastGood;     ///< Set while the field's value has not passed its checks.

  bool hiddenByRights = false;
  bool disabledByRights = false;
  std::function<bool()> shownWhen;
  std::function<bool()> enabledWhen;

  std::vector<std::function<bool()>> checks;
  std::function<void()> action;
  std::string served;  ///< Name of the entry that this button fills.
  bool ignoresTyping = false;

  /// Sees the control's input before the window does; true if it has dealt with it.
  std::function<bool(const Input&)> takeInput;
  /// Adds to the published state.
  std::function<void(ControlState&)> publish;

  bool hidden() const;
  bool disabled() const;
  /// Available, and on the chosen tab.
  bool reachable() const;
  /// The tabs of a sheet.
  Controls tabs() const;
  std::string shownValue() const;
  ControlState state() const;
};

// A control bound to a field is named after it: "?HAB:HABILIDAD".

Control entry(std::string prompt, Field& field, Picture picture);
/// An entry that the arrow keys step up and down.
Control spin(std::string prompt, Field& field, Picture picture);
Control textBox(std::string prompt, Field& field);
/// `entries` is "Uno|Dos", which stores the text, or "Uno|#1|Dos|#2", which stores the codes.
Control dropList(std::string prompt, Field& field, std::string_view entries);
/// Stores 1 when ticked and 0 when cleared.
Control checkBox(std::string text, Field& field);
Control display(Field& field, Picture picture);
Control display(std::string prompt, Field& field, Picture picture);
Control label(std::string text);
/// Running text, wrapped to the window's width.
Control paragraph(std::string text);

Control button(std::string name, std::string text, std::string icon = {});
Control lookupButton(std::string name);
Control calendarButton(std::string name);

Control row(Controls controls);
Control stack(Controls controls);
Control beside(Controls controls);
Control group(std::string title, Controls controls);
Control tab(std::string title, Controls controls);
Control sheet(std::string name, Controls tabs);

}  // namespace tq
