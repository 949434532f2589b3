#pragma once

#include <list>

#include "platform/classes/browse.h"

namespace tq {

/// A window of one or more lists. Unless it is given a layout, they stand one below the other.
class BrowseWindow : public Window {
 public:
  using Window::Window;

  /// Adds a list. Declare a parent before its dependants.
  Browse& list(std::string name, Table& table) {
    return lists_.emplace_back(*this, std::move(name), table);
  }
  /// Controls above the lists of a window without a layout of its own.
  void heading(Controls controls) { heading_ = std::move(controls); }

  /// Reads every list again, keeping the highlighted rows where they remain.
  void reload();

 protected:
  void build() override;
  void load() override;
  void refresh() override;

  std::list<Browse>& lists() { return lists_; }

 private:
  friend class Browse;

  std::list<Browse> lists_;
  Controls heading_;
};

}  // namespace tq
