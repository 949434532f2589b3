/*
 * Holds one typed value and converts it between the forms the program needs: the record image,
 * what the database stores, and what SQL sorts and searches by. set() brings a value to the
 * field's type; stored() and read() translate to and from the database. sortExpression() and
 * sortValue() are two sides of one comparison, so a change to either must be matched in the other.
 */
#include "platform/classes/field.h"

#include <bit>

#include "platform/classes/table.h"
#include "platform/runtime/text.h"
#include "platform/sql/database.h"

namespace tq {
namespace {

// Lowest byte first, dropping what lies above `size`: 258 in two bytes gives 02 01, and -1 gives
// FF FF.
std::string littleEndian(std::uint64_t number, int size) {
  std::string bytes;
  for (int index = 0; index < size; ++index) bytes += static_cast<char>(number >> (8 * index));
  return bytes;
}

}  // namespace

Field::Field(Table* table, std::string name, Type type, std::size_t width)
    : table_(table), name_(std::move(name)), type_(type), width_(width) {
  // Clearing comes before declaring, so that the value already has the field's type: the std::get
  // calls in Text, Whole and Real throw on any other.
  clear();
  if (table != nullptr) table->declare(*this);
}

std::string Field::name() const {
  return table_ != nullptr ? table_->label() + ":" + name_ : name_;
}

void Field::set(const Value& value) {
  if (isText()) {
    const std::string text = textOf(value);
    // Text ends at its first zero character; without one, find() gives npos and substr() keeps it
    // all.
    value_ = cut(std::string_view(text).substr(0, text.find('\0')), width_);
  } else if (type_ == Type::Blob) {
    value_ = Bytes{textOf(value)};
  } else if (type_ == Type::Real) {
    value_ = realOf(value);
  } else {
    value_ = wholeOf(value);
  }
}

bool Field::blank() const { return isText() ? isBlank(textOf(value_)) : realOf(value_) == 0; }

std::string Field::image() const {
  switch (type_) {
    case Type::Byte:
      return littleEndian(wholeOf(value_), 1);
    case Type::Short:
      return littleEndian(wholeOf(value_), 2);
    case Type::Long:
    case Type::Serial:
      return littleEndian(wholeOf(value_), 4);
    case Type::Real:
      return littleEndian(std::bit_cast<std::uint64_t>(realOf(value_)), 8);
    case Type::Date:
      return littleEndian(packedDate(static_cast<Day>(wholeOf(value_))), 4);
    case Type::Blob:
      return textOf(value_);
    case Type::Code:
    case Type::Name:
      break;
  }
  // Fixed length, padded with zeros: "AB" in a field of width 5 gives 41 42 and four zero bytes.
  std::string bytes = toWindows1252(cut(textOf(value_), width_));
  bytes.resize(width_ + 1, '\0');
  return bytes;
}

Value Field::stored(const Value& value) const {
  if (type_ != Type::Date) return value;
  const auto day = static_cast<Day>(wholeOf(value));
  // The databases would refuse it in words of their own, or keep what reads back as blank.
  if (!isUsableDate(day)) throw sql::Error(sql::Fault::DateOutOfRange, name());
  // Day 0 means no date and is stored as a default Value; other days go out as SQL date text.
  return day == 0 ? Value() : sortValue(value);
}

Value Field::read(const sql::Row& row, int column) const {
  if (isText()) return std::string(row.text(column));
  if (type_ == Type::Date) return std::int64_t{fromSqlDate(row.text(column))};
  if (type_ == Type::Real) return row.real(column);
  if (type_ == Type::Blob) return Bytes{row.bytes(column)};
  return row.whole(column);
}

std::string Field::sortExpression(std::string_view prefix) const {
  if (type_ == Type::Name) return foldedExpression(prefix);
  std::string expression = std::string(prefix) + name_;
  // Elsewhere NULL is replaced by the type's blank, because a comparison with NULL is never true
  // and would lose the row. A nullable number X with prefix "A." becomes coalesce(A.X, 0).
  if (neverNull()) return expression;
  const std::string blank = isText() ? "''" : type_ == Type::Date ? "'" + sqlDate(0) + "'" : "0";
  return "coalesce(" + expression + ", " + blank + ")";
}

std::string Field::foldedExpression(std::string_view prefix) const {
  std::string expression = "upper(coalesce(" + std::string(prefix) + name_ + ", ''))";
  for (const auto& [letter, plain] : kFoldedLetters) {
    // Each pass wraps the whole expression so far, so upper() runs first and the first pair in the
    // table is replaced next.
    expression.insert(0, "replace(").append(", '").append(letter);
    expression.append("', '").append(plain).append("')");
  }
  return expression;
}

// SQLite's parser cannot nest a replace() for each of the letters that a search makes plain, and
// it has no translate(): the connection gives it searched() itself.
std::string Field::searchedExpression(std::string_view prefix) const {
  const std::string column = std::string(prefix) + name_;
  if (sql::connection().dialect() == sql::Dialect::Sqlite) return "tq_searched(" + column + ")";
  std::string letters;
  std::string plain;
  // translate() pairs characters by position, so both strings must grow in step.
  for (const auto& [letter, each] : kSearchedLetters) {
    letters += letter;
    plain += each;
  }
  return "translate(upper(coalesce(" + column + ", '')), '" + letters + "', '" + plain + "')";
}

// Day 0 gives the same text that sortExpression() substitutes for a NULL date, so the two compare
// equal.
Value Field::sortValue(const Value& value) const {
  if (type_ == Type::Name) return folded(textOf(value));
  if (type_ == Type::Date) return sqlDate(static_cast<Day>(wholeOf(value)));
  if (type_ == Type::Code) return textOf(value);
  return type_ == Type::Real ? Value(realOf(value)) : Value(wholeOf(value));
}

}  // namespace tq
