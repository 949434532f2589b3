#include "platform/classes/errors.h"

#include "platform/runtime/file.h"
#include "platform/runtime/message.h"

namespace tq {

ErrorStatusClass& ErrorStatusClass::ofThisThread() {
  thread_local ErrorStatusClass status;
  return status;
}

void ErrorClass::report(const std::string& outcome, const std::exception& error) {
  const auto* failure = dynamic_cast<const sql::Error*>(&error);
  // When the outcome is unknown, the error says so, and nothing else may be claimed.
  const bool unknown = failure != nullptr && failure->fault == sql::Fault::OutcomeUnknown;
  std::string text = unknown ? error.what() : outcome + "|" + reasonOf(error);
  // For the usual refusals the driver's wording would add nothing but noise.
  if (failure != nullptr &&
      (failure->fault == sql::Fault::Refused || failure->fault == sql::Fault::Unreachable)) {
    text += "||" + failure->detail;
  }
  const std::string& procedure = ErrorStatusClass::ofThisThread().procedureName;
  message(text, procedure.empty() ? "Error" : "Error en " + procedure, Icon::Exclamation);
}

ErrorClass& standardErrors() {
  static ErrorClass errors;
  return errors;
}

}  // namespace tq
