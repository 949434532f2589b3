#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace tq {

/// Binary data, as opposed to text.
struct Bytes {
  std::string data;
  bool operator==(const Bytes&) const = default;
};

/// SQL's NULL. No field ever holds it.
using Null = std::monostate;

/// What a field holds and a statement binds. Dates and times are whole numbers.
using Value = std::variant<Null, std::string, std::int64_t, double, Bytes>;

std::string textOf(const Value& value);
std::int64_t wholeOf(const Value& value);
double realOf(const Value& value);

}  // namespace tq
