// Dates, times of day and the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tq {

/// Days since 1 January of the year 1, which is day 0 and stands for the blank date.
using Day = std::int32_t;

/// Hundredths of a second since midnight, plus one. 0 is the blank time.
using TimeOfDay = std::int32_t;

inline constexpr TimeOfDay kMinute = 6000;
inline constexpr TimeOfDay kHour = 60 * kMinute;

constexpr TimeOfDay timeOfDay(int hour, int minute) { return hour * kHour + minute * kMinute + 1; }

struct CivilDate {
  int year = 1;
  int month = 1;
  int day = 1;
};

/// Nothing for a date that the calendar does not have.
std::optional<Day> dayNumber(CivilDate date);
CivilDate civilDate(Day day);

/// The dates that a picture takes and shows in full and that both databases keep: from 01.01.1800
/// to 31.12.9999. No other is proposed, taken or stored.
inline constexpr CivilDate kFirstDate{1800, 1, 1};
inline constexpr CivilDate kLastDate{9999, 12, 31};
/// The blank date, or one of those.
bool isUsableDate(Day day);
/// What `isUsableDate` refuses, said to the user.
std::string unusableDateText();
/// The day that many days after `day`; blank if it would fall outside those dates.
Day daysLater(Day day, int days);

/// The form that a date takes in a record image: day, month and a 16-bit year. Blank is 0.
std::uint32_t packedDate(Day day);

/// "yyyymmdd", the form in which SQL text receives a date.
std::string sqlDate(Day day);

/// Reads "yyyymmdd" or "yyyy-mm-dd"; anything else is the blank date.
Day fromSqlDate(std::string_view text);

struct Moment {
  Day day = 0;
  TimeOfDay time = 0;
};

/// The local date and time, read together so that they agree around midnight.
Moment now();
inline Day today() { return now().day; }

/// Replaces the clock of the whole process. An empty function brings back the system's.
void setClock(std::function<Moment()> clock);

}  // namespace tq
