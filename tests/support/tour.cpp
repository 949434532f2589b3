/*
 * Walks through the windows reachable from a menu entry and calls `visit` at each one not seen
 * before. explore() and pressEach() call each other: one notes a window and gathers its buttons,
 * the other presses them and explores what opens, then quits back to the depth it started from.
 * The walk ends because a window already in `seen` is not entered again.
 */
#include "support/tour.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace tq::test {
namespace {

void dismissMessages(ScriptedUser& user) {
  while (user.isOpen() && user.window().isMessage) user.key(key::Escape);
}

// Matches by prefix, so numbered names such as "?Cancel:2" count as well. Pressing these would end
// or change the current window rather than lead on from it.
bool leadsElsewhere(const ControlState& control) {
  const auto starts = [&](const char* prefix) { return control.name.starts_with(prefix); };
  const bool stays = starts("?OK") || starts("?Cancel") || starts("?Close") || starts("?Select") ||
                     starts("?Delete") || starts("?Help") || starts("?Clear");
  return control.kind == Kind::Button && !stays;
}

void explore(
    ScriptedUser& user, std::vector<std::string>& seen, const std::function<void()>& visit);

void pressEach(ScriptedUser& user, const Lines& buttons, std::vector<std::string>& seen,
    const std::function<void()>& visit) {
  const std::size_t depth = user.screen().size();
  for (const std::string& button : buttons) {
    // A press may have closed this window or changed which buttons can be used, so both are
    // checked before each one.
    if (user.screen().size() != depth || !user.canUse(button)) continue;
    user.press(button);
    dismissMessages(user);
    // The button opened nothing that is still there once its messages are gone.
    if (user.screen().size() <= depth) continue;
    explore(user, seen, visit);
    while (user.screen().size() > depth) user.send({Input::Type::Quit});
  }
}

void explore(
    ScriptedUser& user, std::vector<std::string>& seen, const std::function<void()>& visit) {
  // Windows are told apart by identifier, so the same form with another record counts as seen.
  if (std::find(seen.begin(), seen.end(), user.front()) != seen.end()) return;
  seen.push_back(user.front());
  visit();

  // Change before Insert, so that a form is first seen with a record in it.
  const std::vector<ControlState> controls = flattened(user.window().body);
  Lines buttons;
  for (const ControlState& control : controls) {
    if (leadsElsewhere(control)) buttons.push_back(control.name);
  }
  // Stable, so that apart from this the buttons keep the order of the window.
  std::stable_partition(buttons.begin(), buttons.end(),
      [](const auto& name) { return !name.starts_with("?Insert"); });
  const std::size_t depth = user.screen().size();
  // Works from copied controls and names, since each press replaces the screen they came from.
  pressEach(user, buttons, seen, visit);

  // Which list a "..." button opens may depend on a drop list.
  if (user.screen().size() != depth || user.window().id.starts_with("KVX")) return;
  for (const ControlState& control : controls) {
    for (const std::string& choice : control.choices) {
      if (!user.canUse(control.name)) continue;
      user.choose(control.name, choice);
      dismissMessages(user);
      pressEach(user, buttons, seen, visit);
    }
    // `control` is a copy from before the changes, so its `chosen` is still the first selection,
    // which is put back for the controls that follow.
    if (control.chosen >= 0 && !control.choices.empty() && user.canUse(control.name)) {
      user.choose(control.name, control.choices[control.chosen]);
    }
  }
}

}  // namespace

// The root comes first, then each child followed by all that is inside it. The copies outlast the
// screen.
std::vector<ControlState> flattened(const ControlState& root) {
  std::vector<ControlState> all{root};
  for (const ControlState& child : root.children) {
    const std::vector<ControlState> inside = flattened(child);
    all.insert(all.end(), inside.begin(), inside.end());
  }
  return all;
}

// Some entries first show other windows, such as a list to choose from. Enter is pressed on each
// until the entry's own window is in front, a message appears or all is closed. `entry` must
// outlive the open windows, since the procedure holds a reference to it.
void openEntry(ScriptedUser& user, const host::MenuEntry& entry) {
  user.open([&entry] { entry.open(); });
  while (user.isOpen() && !user.window().isMessage && !sameWord(user.front(), entry.name)) {
    const int chooser = user.window().serial;
    // If the same window, known by its serial, is still in front after Enter, the loop would not
    // end, so it throws.
    user.key(key::Enter);
    if (user.isOpen() && user.window().serial == chooser)
      throw std::logic_error("nothing to choose in " + user.front());
  }
}

// Pass the same `seen` for several entries to visit a window they share just once. The final
// quit() is needed because the next open() throws while a window remains.
void tour(ScriptedUser& user, const host::MenuEntry& entry, std::vector<std::string>& seen,
    const std::function<void()>& visit) {
  openEntry(user, entry);
  if (user.isOpen()) explore(user, seen, visit);
  user.quit();
}

}  // namespace tq::test
