/*
 * Applies the control rights first, then those of the lists.
 */
#include "skeleton/list.h"

namespace tq {

bool ListWindow::applyRights() {
  Guarded::applyRights();
  guard().applyListRights(lists());
  return true;
}

}  // namespace tq
