// The entry windows that the program offers.
#pragma once

#include <string>
#include <vector>

namespace tq::host {

struct MenuEntry {
  std::string name;  ///< The exported procedure, as --open takes it.
  std::string title;
  void (*procedure)();
  /// Has the user choose the row that the window expects to be current. False if none is chosen.
  bool (*prepare)() = nullptr;

  /// Returns when the window has closed.
  void open() const;
};

struct MenuSection {
  std::string title;
  std::vector<MenuEntry> entries;
};

const std::vector<MenuSection>& menu();

/// Null if no entry has that name, in whatever case.
const MenuEntry* findMenuEntry(const std::string& name);

}  // namespace tq::host
