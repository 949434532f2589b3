#pragma once

#include "platform/classes/browse_window.h"

namespace tq {

/// A list window of one of the sibling libraries: behind the rights gate, and with help.
class SiblingList : public BrowseWindow {
 public:
  explicit SiblingList(WindowIdentity identity);

 protected:
  bool admit() override;
};

}  // namespace tq
