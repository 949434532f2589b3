#include "platform/kvx55/sibling_list.h"

#include "platform/dv55/dv55.h"
#include "platform/dv55/globals.h"
#include "platform/kvx55/help.h"
#include "platform/kvx55/security.h"

namespace tq {

SiblingList::SiblingList(WindowIdentity identity) : BrowseWindow(std::move(identity)) {
  setErrors(sharedErrors());
  helpButton.onPress([this] { showHelp(this->identity()); });
}

bool SiblingList::admit() { return O_VERIFI(KVX::USUARIO, KVX::APLICACION, identity().id); }

}  // namespace tq
