#pragma once

#include <string>

namespace tq {

/// The 16 digits that number a programme, a request or (after an "M") an enrolment without a
/// programme: yyyymmdd and the time of day. The process never gets the same number twice.
std::string madeUpNumber();

}  // namespace tq
