/*
 * Turns values into the text that a field shows, and typed text back into values, by the rules of
 * a picture notation. The constructor reads the notation once into type, width, decimals and
 * flags; format() and parse() then branch on the type and hand dates, times and numbers to their
 * helpers. For dates and times 0 is the blank value, shown as empty text and returned for empty
 * input. Refused input comes back as an empty optional, and expectation() has the sentence that
 * tells the user why.
 */
#include "platform/runtime/picture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "platform/runtime/date.h"
#include "platform/runtime/text.h"

namespace tq {
namespace {

// True for an empty text as well, so callers check for that themselves.
bool allDigits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// The numbers of a text such as "5/3/2024", or none if it holds anything else.
std::vector<std::string> numbersOf(std::string text, std::string_view separators) {
  // Every separator becomes a point, so a point is accepted too and marks may be mixed: "5/3-2024"
  // gives 5, 3 and 2024.
  std::replace_if(
      text.begin(), text.end(),
      [&](char mark) { return separators.find(mark) != std::string_view::npos; }, '.');
  std::vector<std::string> numbers = split(text, '.');
  // An empty piece, as in "5//2024", voids the whole text. The limit of 8 digits keeps each number
  // within the int that toInt() returns.
  const bool valid = std::all_of(numbers.begin(), numbers.end(), [](const std::string& number) {
    return !number.empty() && number.size() <= 8 && allDigits(number);
  });
  return valid ? numbers : std::vector<std::string>{};
}

int toInt(std::string_view digits) { return static_cast<int>(wholeNumber(digits)); }

/// A year of two digits lies between 80 years ago and 19 years from now.
int fullYear(std::string_view digits) {
  if (digits.size() != 2) return toInt(digits);
  const int earliest = civilDate(today()).year - 80;
  // If the current year is 2024, earliest is 1944: "44" gives 1944 + 0 = 1944, and "43" gives 1944
  // + 99 = 2043. Adding 100 keeps the remainder from being negative.
  return earliest + (toInt(digits) - earliest % 100 + 100) % 100;
}

std::optional<Value> parseDate(const std::string& typed, bool yearFirst) {
  std::vector<std::string> numbers = numbersOf(typed, "/- ");
  // Eight digits without separators are read as the picture shows them: "20240305" becomes 05, 03,
  // 2024.
  if (numbers.size() == 1 && yearFirst && typed.size() == 8) {
    numbers = {typed.substr(6), typed.substr(4, 2), typed.substr(0, 4)};
  } else if (numbers.size() == 1 && (typed.size() == 6 || typed.size() == 8)) {
    // Here the day comes first: "050324" and "05032024" are both 5 March 2024. Six digits are read
    // this way even where the picture puts the year first.
    numbers = {typed.substr(0, 2), typed.substr(2, 2), typed.substr(4)};
  }
  if (numbers.size() != 3) return std::nullopt;
  const CivilDate date{fullYear(numbers[2]), toInt(numbers[1]), toInt(numbers[0])};
  const std::optional<Day> day = dayNumber(date);
  // Day 0, the blank date, is also the first of January of the year 1, which is no usable date.
  if (!day || *day == 0 || !isUsableDate(*day)) return std::nullopt;
  return std::int64_t{*day};
}

std::optional<Value> parseTime(const std::string& typed) {
  std::vector<std::string> numbers = numbersOf(typed, ":");
  // Hours alone mean the full hour: "8" is 08:00.
  if (numbers.size() == 1 && typed.size() <= 2) {
    numbers.emplace_back("00");
  } else if (numbers.size() == 1 && typed.size() <= 4) {
    // The last two digits are the minutes: "830" is 8:30 and "1745" is 17:45.
    numbers = {typed.substr(0, typed.size() - 2), typed.substr(typed.size() - 2)};
  }
  // Minutes need both digits, so "8:5" is refused rather than taken for 8:05 or 8:50.
  if (numbers.size() != 2 || numbers[1].size() != 2) return std::nullopt;
  const int hour = toInt(numbers[0]);
  const int minute = toInt(numbers[1]);
  if (hour > 23 || minute > 59) return std::nullopt;
  return std::int64_t{timeOfDay(hour, minute)};
}

std::string formatDate(Day day, const std::string& separator) {
  if (day == 0) return {};
  if (separator.empty()) return sqlDate(day);
  const CivilDate date = civilDate(day);
  return join(
      {zeroFilled(date.day, 2), zeroFilled(date.month, 2), zeroFilled(date.year, 4)}, separator);
}

/// A class that ends after midnight shows as 26:00 rather than as an earlier hour.
std::string formatTime(TimeOfDay time) {
  if (time == 0) return {};
  // Times count from 1, since 0 is the blank: the value 1 shows as 00:00. Hours are not wrapped at
  // 24.
  const std::int64_t minutes = std::abs(std::int64_t{time} - 1) / kMinute;
  return (time < 0 ? "-" : "") + zeroFilled(minutes / 60, 2) + ":" + zeroFilled(minutes % 60, 2);
}

}  // namespace

Picture::Picture(const char* notation) {
  const std::string code = upper(notation);
  if (code == "@D6." || code == "@D06" || code == "@D12") {
    type_ = Type::Date;
    dateSeparator_ = code == "@D6." ? "." : code == "@D06" ? "/" : "";
    // Eight digits and two separators: 10 positions, or 8 for "@D12".
    width_ = 8 + 2 * dateSeparator_.size();
  } else if (code == "@T1") {
    type_ = Type::Time;
    width_ = 5;
  } else if (code.starts_with("@S") || code.starts_with("@N")) {
    type_ = code[1] == 'S' ? Type::Text : Type::Number;
    signPosition_ = code.starts_with("@N-");
    zeroFilled_ = code.starts_with("@N0");
    // The sign is skipped because numbersOf() would refuse it: "@N-7.2" leaves "7.2", width 7 and
    // 2 decimals. In "@N04" the zero stays and does not alter the width, 4.
    const std::vector<std::string> sizes = numbersOf(code.substr(signPosition_ ? 3 : 2), "");
    width_ = sizes.empty() ? 0 : toInt(sizes[0]);
    decimals_ = sizes.size() < 2 ? 0 : toInt(sizes[1]);
  }
  // An unknown or malformed notation leaves the width at 0 and ends here. The limit on decimals
  // also keeps formatNumber() within its array: sign, 309 digits, point and 9 decimals take 320 of
  // 330 places.
  if (width_ == 0 || decimals_ > 9) throw std::invalid_argument("unknown picture " + code);
}

Picture Picture::text(std::size_t width) {
  Picture picture;
  picture.width_ = width;
  return picture;
}

std::string Picture::format(const Value& value) const {
  switch (type_) {
    case Type::Number:
      return formatNumber(realOf(value));
    case Type::Date:
      return formatDate(static_cast<Day>(wholeOf(value)), dateSeparator_);
    case Type::Time:
      return formatTime(static_cast<TimeOfDay>(wholeOf(value)));
    case Type::Text:
      break;
  }
  return clip(cut(textOf(value), width_));
}

std::optional<Value> Picture::parse(std::string_view typed) const {
  // Handled before trimming, so a text keeps its leading blanks; trailing ones go, as in format().
  if (type_ == Type::Text) return clip(cut(typed, width_));
  const std::string trimmed = trim(typed);
  if (trimmed.empty()) return std::int64_t{0};
  if (type_ == Type::Number) return parseNumber(trimmed);
  return type_ == Type::Date ? parseDate(trimmed, dateSeparator_.empty()) : parseTime(trimmed);
}

std::string Picture::expectation() const {
  if (type_ == Type::Date) {
    return "Escriba una fecha válida: día, mes y año (31.12.2024). " + unusableDateText();
  }
  if (type_ == Type::Time) return "Escriba una hora válida, entre 00:00 y 23:59.";
  const std::string digits = "de hasta " + std::to_string(wholeDigits()) + " cifras";
  if (decimals_ == 0) return "Escriba un número entero " + digits + ".";
  return "Escriba un número " + digits + " enteras y " + std::to_string(decimals_) +
         " decimales, sin separador de miles.";
}

std::size_t Picture::wholeDigits() const {
  // The point and the sign take positions of the width: "@N10.2" leaves 7 whole digits, "@N-7.2"
  // leaves 3.
  const std::size_t taken = (decimals_ > 0 ? decimals_ + 1 : 0) + (signPosition_ ? 1 : 0);
  // The minimum keeps the unsigned difference from wrapping: "@N2.2" leaves 0, not a huge number.
  return width_ - std::min(width_, taken);
}

std::string Picture::formatNumber(double number) const {
  std::array<char, 330> digits{};  // Room for the largest double with its decimals.
  std::string text(digits.data(), std::to_chars(digits.begin(), digits.end(), number,
                                      std::chars_format::fixed, static_cast<int>(decimals_))
                                      .ptr);
  // A small negative may round to zero: -0.004 with 2 decimals would otherwise show as "-0.00".
  if (text.find_first_not_of("-0.") == std::string::npos) std::erase(text, '-');
  if (zeroFilled_ && text.size() < width_) {
    // Zeros go in behind the minus: -5 in "@N04" is "-005".
    text.insert(text.starts_with('-') ? 1 : 0, width_ - text.size(), '0');
  }
  return text;
}

std::optional<Value> Picture::parseNumber(const std::string& typed) const {
  const bool negative = typed.starts_with('-');
  const bool hasSign = negative || typed.starts_with('+');
  // Comma and point both mark the decimals, so "1.234,5" falls into three parts and is refused.
  std::vector<std::string> parts = split(replaced(typed.substr(hasSign ? 1 : 0), ",", "."), '.');
  if (parts.size() == 1) parts.emplace_back();
  // Joined, so that "5." and ".5" pass while a lone "." does not.
  const std::string digits = parts[0] + parts[1];
  if (parts.size() != 2 || digits.empty() || !allDigits(digits)) return std::nullopt;

  // "1.000" may mean a thousand, so surplus decimals are refused even when they are zeros.
  parts[0].erase(0, parts[0].find_first_not_of('0'));
  // Leading zeros are gone by now and take no room: "007" counts as one digit.
  if (parts[0].size() > wholeDigits() || parts[1].size() > decimals_) return std::nullopt;
  // The "0" in front stands in for a whole part that is empty, as in ".5" or after "0" lost its
  // zero.
  const double number = realOf("0" + parts[0] + "." + parts[1]);
  // "-0" gives a plain zero, not the negative zero of a double.
  return negative && number != 0 ? -number : number;
}

}  // namespace tq
