// A programme's daily timetable, which its generator makes and its class form goes on from.
#pragma once

#include <functional>
#include <string_view>

#include "platform/runtime/date.h"

namespace tq {

// Classes are numbered 00001, 00006, 00011... as far as five digits go.
constexpr int kFirstClassNumber = 1;
constexpr int kClassNumberStep = 5;

constexpr const char* kInDayOrder = " ORDER BY HCU.FECHAINI";

/// Fills the buffer with a class of the programme in PCR.
void primeClass(std::string_view course, std::int64_t number, Day day);

/// Asks before it replaces the timetable of the programme in PCR, whose course is in CUR, and
/// answers what makes it anew: a class on every day. Empty if the user keeps the old one, or if
/// the programme's dates cannot give one.
std::function<void()> timetableRegeneration();

}  // namespace tq
