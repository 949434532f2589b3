#pragma once

#include "platform/runtime/date.h"

namespace tq {

/// Lets the user pick a date. Closing the calendar gives back the date it was given.
Day O_CALENDAR(Day date);

}  // namespace tq
