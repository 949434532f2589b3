#include "skeleton/list.h"

namespace tq {

// The action buttons of a window are judged together: one that is hidden, for whatever reason,
// switches its action off in every list, and takes every right-click menu with it.
bool ListWindow::applyRights() {
  Guarded::applyRights();
  for (const Request request : {Request::Insert, Request::Change, Request::Delete}) {
    bool anyHidden = false;
    for (const Browse& list : lists()) {
      if (!list.hasActions()) continue;
      if (rights().any() && !rights().allows(request)) list.buttonFor(request).hideByRights();
      anyHidden = anyHidden || list.buttonFor(request).isHidden();
    }
    for (Browse& list : lists()) {
      if (!list.hasActions()) continue;
      if (anyHidden) list.switchOff(request);
      if (anyHidden || !rights().allows(request)) list.removeMenu();
    }
  }
  return true;
}

}  // namespace tq
