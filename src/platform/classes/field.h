#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/date.h"
#include "platform/runtime/value.h"

namespace tq {

namespace sql {
class Row;
}
class Table;

/// A field of a table's record buffer, or a window's local value.
/// Assigning one field to another copies the value.
class Field {
 public:
  enum class Type {
    Code,  ///< Text that compares exactly and sorts by code point.
    Name,  ///< Text that sorts and locates without regard to case and accents.
    Byte,
    Short,
    Long,
    Serial,  ///< A number that the database gives each new row.
    Real,
    Date,
    Blob,
  };

  /// A field of `table`; or, without one, a local value named in full ("LOC:NOMBRE").
  Field(Table* table, std::string name, Type type, std::size_t width = 0);
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  Table* table() const { return table_; }
  const std::string& column() const { return name_; }
  /// "HAB:HABILIDAD".
  std::string name() const;
  Type type() const { return type_; }
  bool isText() const { return type_ == Type::Code || type_ == Type::Name; }
  std::size_t width() const { return width_; }

  const Value& value() const { return value_; }
  /// Converts to the field's type, and cuts a text to the field's width.
  void set(const Value& value);
  void clear() { set(Null{}); }
  /// Blank text, zero, or no date.
  bool blank() const;

  /// The field's bytes in a record image.
  std::string image() const;

  /// A value of this field as the database stores it.
  Value stored(const Value& value) const;
  /// A column of a result as this field would hold it.
  Value read(const sql::Row& row, int column) const;

  /// The SQL expression by which the field sorts and is searched; never NULL. `prefix` is "A."
  std::string sortExpression(std::string_view prefix = {}) const;
  /// The SQL expression that gives for a text field what folded() gives for its value.
  std::string foldedExpression(std::string_view prefix = {}) const;
  /// The same for searched(): what a search compares with the text typed.
  std::string searchedExpression(std::string_view prefix = {}) const;
  /// What the sort expression gives for a value.
  Value sortValue(const Value& value) const;
  /// Keys are searched by these columns as they stand, so the database keeps NULL out of them.
  bool neverNull() const { return inKey_ && type_ != Type::Name && type_ != Type::Date; }

 private:
  friend class Table;
  friend class Key;

  Table* table_;
  std::string name_;
  Type type_;
  std::size_t width_;
  bool inKey_ = false;
  Value value_;
};

/// A text of up to `width` characters.
class Text : public Field {
 public:
  Text(Table* table, std::string name, std::size_t width, Type type = Type::Code)
      : Field(table, std::move(name), type, width) {}
  Text(std::string name, std::size_t width) : Text(nullptr, std::move(name), width) {}

  Text& operator=(std::string_view text) {
    set(std::string(text));
    return *this;
  }
  Text& operator=(const Text& other) { return *this = other.text(); }

  const std::string& text() const { return std::get<std::string>(value()); }
  operator std::string_view() const { return text(); }  // NOLINT(google-explicit-constructor)
  bool operator==(std::string_view other) const { return text() == other; }
  bool operator==(const Text& other) const { return text() == other.text(); }
};

/// A whole number, a time of day, or a date as a day number.
class Whole : public Field {
 public:
  Whole(Table* table, std::string name, Type type) : Field(table, std::move(name), type) {}
  Whole(std::string name, Type type) : Whole(nullptr, std::move(name), type) {}

  Whole& operator=(std::int32_t number) {
    set(std::int64_t{number});
    return *this;
  }
  Whole& operator=(const Whole& other) { return *this = static_cast<std::int32_t>(other); }

  operator std::int32_t() const {  // NOLINT(google-explicit-constructor)
    return static_cast<std::int32_t>(std::get<std::int64_t>(value()));
  }
};

class Real : public Field {
 public:
  Real(Table* table, std::string name) : Field(table, std::move(name), Type::Real) {}

  Real& operator=(double number) {
    set(number);
    return *this;
  }
  Real& operator=(const Real& other) { return *this = static_cast<double>(other); }

  operator double() const {
    return std::get<double>(value());
  }  // NOLINT(google-explicit-constructor)
};

inline Value valueOf(const Field& field) { return field.value(); }
inline Value valueOf(std::string_view text) { return std::string(text); }

}  // namespace tq
