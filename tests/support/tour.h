#pragma once

#include <functional>

#include "host/menu.h"
#include "support/scripted_user.h"

namespace tq::test {

/// Opens an entry of the menu. Where it first has something chosen, takes the highlighted row.
void openEntry(ScriptedUser& user, const host::MenuEntry& entry);

/// Opens an entry and goes through every button that leads to another window, saving nothing.
/// `visit` is called once for each window that `seen` does not hold yet, while it is in front.
void tour(ScriptedUser& user, const host::MenuEntry& entry, std::vector<std::string>& seen,
    const std::function<void()>& visit);

/// A control and all inside it.
std::vector<ControlState> flattened(const ControlState& root);

}  // namespace tq::test
