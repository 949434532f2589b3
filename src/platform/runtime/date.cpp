/*
 * Converts between day numbers, calendar dates and their packed and SQL text forms, and reads the
 * clock. Conversions count from kDayZero through dayNumber and civilDate, and text that is no date
 * ends as day 0, the blank date. The clock is shared by the whole process: a mutex guards the
 * replacement, and without one the system's local time is used.
 */
#include "platform/runtime/date.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include "platform/runtime/text.h"

namespace tq {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero = chrono::year(1) / 1 / 1;

std::mutex clockMutex;
std::function<Moment()> replacedClock;

Moment systemClock() {
  const auto sinceEpoch = chrono::system_clock::now().time_since_epoch();
  const std::time_t seconds = chrono::duration_cast<chrono::seconds>(sinceEpoch).count();
  const auto milliseconds = chrono::duration_cast<chrono::milliseconds>(sinceEpoch).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  // For 14:05:30.250 the time is 5070001 + 3000 + 25 = 5073026; timeOfDay has already added the
  // one that keeps midnight apart from the blank time.
  return {dayNumber({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}).value_or(0),
      timeOfDay(local.tm_hour, local.tm_min) + local.tm_sec * 100 +
          static_cast<TimeOfDay>(milliseconds / 10)};
}

}  // namespace

std::optional<Day> dayNumber(CivilDate date) {
  if (date.year < 1 || date.year > 9999 || date.month > 12 || date.day > 31) return std::nullopt;
  const auto civil = chrono::year(date.year) / date.month / date.day;
  if (!civil.ok()) return std::nullopt;
  return static_cast<Day>((chrono::sys_days(civil) - kDayZero).count());
}

CivilDate civilDate(Day day) {
  const chrono::year_month_day civil = kDayZero + chrono::days(day);
  return {static_cast<int>(civil.year()), static_cast<int>(static_cast<unsigned>(civil.month())),
      static_cast<int>(static_cast<unsigned>(civil.day()))};
}

std::uint32_t packedDate(Day day) {
  // Without this, the blank date would be packed as 1 January of the year 1. As an example of the
  // rest, 15.03.2024 gives 0x07E8030F.
  if (day == 0) return 0;
  const CivilDate date = civilDate(day);
  return static_cast<std::uint32_t>(date.year << 16 | date.month << 8 | date.day);
}

std::string sqlDate(Day day) {
  const CivilDate date = civilDate(day);
  return zeroFilled(date.year * 10000 + date.month * 100 + date.day, 8);
}

Day fromSqlDate(std::string_view text) {
  const std::string digits = replaced(text, "-", "");
  if (digits.size() != 8) return 0;
  // 20240315 splits into 2024, 202403 % 100 = 3 and 15.
  const auto number = static_cast<int>(wholeNumber(digits));
  return dayNumber({number / 10000, number / 100 % 100, number % 100}).value_or(0);
}

bool isUsableDate(Day day) {
  static const Day first = *dayNumber(kFirstDate);
  static const Day last = *dayNumber(kLastDate);
  return day == 0 || (day >= first && day <= last);
}

std::string unusableDateText() {
  const auto shown = [](CivilDate date) {
    return zeroFilled(date.day, 2) + "." + zeroFilled(date.month, 2) + "." +
           zeroFilled(date.year, 4);
  };
  return "Una fecha debe estar entre el " + shown(kFirstDate) + " y el " + shown(kLastDate) + ".";
}

// Thirty days after the blank date is day 30, long before 1800, so the result is blank again.
Day daysLater(Day day, int days) {
  const Day later = day + days;
  return later != 0 && isUsableDate(later) ? later : 0;
}

Moment now() {
  const std::lock_guard lock(clockMutex);
  // The replacement runs with the lock held, so it must not call now() or setClock() itself.
  return replacedClock ? replacedClock() : systemClock();
}

void setClock(std::function<Moment()> clock) {
  const std::lock_guard lock(clockMutex);
  replacedClock = std::move(clock);
}

}  // namespace tq
