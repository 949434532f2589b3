/*
 * Joins a browse window to its guard: procedure calls go on with the rights the guard passes on,
 * and applying rights covers the controls first, then the lists.
 */
#include "platform/kvx55/sibling_list.h"

#include "platform/dv55/dv55.h"
#include "platform/kvx55/help.h"

namespace tq {

SiblingList::SiblingList(WindowIdentity identity)
    : BrowseWindow(std::move(identity)), guard_(*this) {
  setErrors(sharedErrors());
  helpButton.onPress([this] { showHelp(this->identity()); });
}

Response SiblingList::call(const Procedure& procedure, Request request) {
  return BrowseWindow::call(procedure, guard_.rights().passedOn(request));
}

bool SiblingList::applyRights() {
  guard_.applyControlRights();
  guard_.applyListRights(lists());
  return true;
}

}  // namespace tq
