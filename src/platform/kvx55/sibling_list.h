#pragma once

#include "platform/classes/browse_window.h"
#include "platform/kvx55/guard.h"

namespace tq {

/// A list window of one of the sibling libraries: behind the rights gate, with its lists' actions
/// under the rights that the gate found, and with help.
class SiblingList : public BrowseWindow {
 public:
  explicit SiblingList(WindowIdentity identity);

  Response call(const Procedure& procedure, Request request) override;

 protected:
  bool admit() override { return guard_.admit(); }
  bool applyRights() override;

 private:
  Guard guard_;
};

}  // namespace tq
