#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace tq {

/// How a value is shown and typed.
///
///   @s20     a text of 20 characters         @d6.   05.03.2024
///   @n10.2   10 positions, 2 decimals        @D06   05/03/2024
///   @n-7.2   one position kept for the sign  @D12   20240305
///   @n04     filled up with zeros            @t1    08:00
class Picture {
 public:
  enum class Type { Text, Number, Date, Time };

  /// Throws std::invalid_argument for any other notation.
  Picture(const char* notation);  // NOLINT(google-explicit-constructor): written as a literal

  /// A text of `width` characters.
  static Picture text(std::size_t width);

  Type type() const { return type_; }
  std::size_t width() const { return width_; }

  /// A text is cut to the width. A number that is too wide is shown whole.
  std::string format(const Value& value) const;

  /// Nothing when what was typed is no value of this picture.
  std::optional<Value> parse(std::string_view typed) const;

  /// Tells the user what `parse` accepts.
  std::string expectation() const;

 private:
  Picture() = default;

  std::string formatNumber(double number) const;
  std::optional<Value> parseNumber(const std::string& typed) const;
  std::size_t wholeDigits() const;

  Type type_ = Type::Text;
  std::size_t width_ = 0;
  std::size_t decimals_ = 0;
  bool signPosition_ = false;
  bool zeroFilled_ = false;
  std::string dateSeparator_;  ///< Empty for yyyymmdd.
};

}  // namespace tq
