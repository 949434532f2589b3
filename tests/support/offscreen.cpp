#include "support/offscreen.h"

#include <cerrno>

#include "desktop/file_dialogs.h"
#include "desktop/theme.h"

namespace tq::test {

Offscreen::Offscreen() : programName_(program_invocation_name) {
  setenv(
      "QT_QPA_PLATFORM", "offscreen:configfile=" TQCO4_SOURCE_DIR "/tests/support/screen.json", 1);
  // It would otherwise list everything that an invisible screen cannot do.
  setenv("QT_LOGGING_RULES", "default.warning=false", 1);
  application_.emplace(argumentCount_, &programName_);
  unsetenv("QT_QPA_PLATFORM");
  desktop::applyTheme();
  desktop::listFilesByName();
}

}  // namespace tq::test
