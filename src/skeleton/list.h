// All that a file of list windows needs.
#pragma once

#include "platform/classes/browse_window.h"
#include "platform/dv55/tables.h"
#include "skeleton/guarded.h"

namespace tq {

/// A window of one or more lists, with or without action buttons.
class ListWindow : public Guarded<BrowseWindow> {
 public:
  explicit ListWindow(const WindowIdentity& identity) : Guarded(identity) {}

  /// With a rights sum of 0, or under the view request, no window called from here may write.
  bool mayWrite() const { return rights().any() && request() != Request::View; }

 protected:
  bool applyRights() override;
};

}  // namespace tq
