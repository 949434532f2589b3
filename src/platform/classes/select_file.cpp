/*
 * Asks for a file through the display's dialog and enters its path in a control, or tells the user
 * why it was refused.
 */
#include "platform/classes/select_file.h"

#include "platform/runtime/file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace tq {

void SelectFileClass::ask(Window& window, const Control& entry) const {
  // The lambda ends the Pause when the dialog returns, before a message can be shown.
  const std::optional<std::string> path = [this] {
    const Pause pause;
    return currentDisplay().chooseFile(filters_);
  }();
  if (!path) return;

  try {
    refuseChosen(*path);
  } catch (const std::runtime_error& refused) {
    message(refused.what(), window.identity().caption, Icon::Exclamation);
    return;
  }
  const std::size_t room = entry.field()->width();
  // A path exactly as long as the field still fits.
  if (length(*path) <= room) {
    window.enter(entry, *path);
  } else {
    message(
        "La ruta del archivo es demasiado larga.|Caben " + std::to_string(room) + " caracteres.",
        window.identity().caption, Icon::Exclamation);
  }
}

}  // namespace tq
