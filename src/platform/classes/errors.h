#pragma once

#include <string>

#include "platform/sql/error.h"

namespace tq {

/// What the error manager knows about one thread.
struct ErrorStatusClass {
  std::string procedureName;

  static ErrorStatusClass& ofThisThread();
};

/// The error manager. A host may derive its own and hand it to TQCO4::INIT.
class ErrorClass {
 public:
  virtual ~ErrorClass() = default;

  /// Tells the user, naming the thread's current procedure. `outcome` says what did not happen.
  virtual void report(const std::string& outcome, const std::exception& error);
};

/// The manager of a library that was started without one.
ErrorClass& standardErrors();

}  // namespace tq
