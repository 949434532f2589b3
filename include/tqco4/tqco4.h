// The personnel-training library.
//
// A window procedure takes its request from GLOBALREQUEST, returns when its window has closed and
// leaves its answer in GLOBALRESPONSE. Rows go in and out through the tables' record buffers.
#pragma once

#include "tqco4/catalogue.h"
#include "tqco4/evaluation.h"
#include "tqco4/participants.h"
#include "tqco4/programming.h"
#include "tqco4/reference.h"

namespace tq {
class ErrorClass;
class IniClass;
}  // namespace tq

namespace TQCO4 {

/// Starts the library and its siblings, once. A manager that is not null replaces the library's
/// own, and stays the caller's.
TQCO4_API void INIT(tq::ErrorClass* errors, tq::IniClass* settings);

/// Stops the sibling libraries, once.
TQCO4_API void KILL();

}  // namespace TQCO4
