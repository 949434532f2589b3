/*
 * Converts a Value to text, a whole number or a real one; a form without a direct conversion goes
 * through textOf, and its text is then parsed.
 */
#include "platform/runtime/value.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/runtime/text.h"

namespace tq {

std::string textOf(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
  if (const auto* bytes = std::get_if<Bytes>(&value)) return bytes->data;
  if (const auto* real = std::get_if<double>(&value)) {
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // at most 24 characters: 0.1 gives "0.1".
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), *real).ptr};
  }
  return {};
}

std::int64_t wholeOf(const Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  // Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
  if (const auto* real = std::get_if<double>(&value)) return std::llround(*real);
  return wholeNumber(textOf(value));
}

double realOf(const Value& value) {
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
  const std::string digits = trim(textOf(value));
  // from_chars leaves this 0 when no number starts the text, as for Null; "12abc" gives 12.
  double real = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), real);
  return real;
}

}  // namespace tq
