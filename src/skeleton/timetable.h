// A programme's daily timetable, which its generator makes and its class form goes on from.
#pragma once

#include <string_view>

#include "platform/runtime/date.h"
#include "skeleton/set_work.h"

namespace tq {

// Classes are numbered 00001, 00006, 00011... as far as five digits go.
constexpr int kFirstClassNumber = 1;
constexpr int kClassNumberStep = 5;

constexpr const char* kInDayOrder = " ORDER BY HCU.FECHAINI";

/// Fills the buffer with a class of the programme in PCR.
void primeClass(std::string_view course, std::int64_t number, Day day);

/// The classes of the programme in PCR, whose course is in CUR, as its generator replaces them.
GeneratedRows timetableOfProgramme();

/// Whether the dates of the programme in PCR can give it a timetable: both days, the last not
/// before the first, and no more days than class numbers. If not, the user is told why, before
/// anything is asked, so that its timetable and attendance stay as they are.
bool datesGiveATimetable();

/// A class on every day of the programme in PCR, for the course in CUR.
void addDailyClasses();

}  // namespace tq
