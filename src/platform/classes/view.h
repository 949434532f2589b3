#pragma once

#include <optional>

#include "platform/classes/table.h"

namespace tq {

struct SortTerm {
  const Field* field;
  std::string expression;
  bool descending = false;
};

/// A test of a text field, without regard to case and accents. Every character of `text` stands
/// for itself.
struct Criterion {
  enum class Test { Contains, BeginsWith, Equals, Lacks };

  const Field* field;
  Test test;
  std::string text;
};
using Criteria = std::vector<Criterion>;

/// Some of a table's rows in some order, read a page at a time by key.
struct View {
  enum class From { After, AtOrAfter, Before };

  /// Up to `limit` rows, nearest first. `position` holds the sort values of the first few terms of
  /// the order; an empty one reads from the first row on, or from the last row back.
  std::vector<Record> read(From from, const Record& position, std::size_t limit) const;
  /// Up to `limit` rows from the one that has `offset` rows before it. It passes over those rows,
  /// so it is only for a jump that the user asks for.
  std::vector<Record> readAt(std::int64_t offset, std::size_t limit) const;
  /// About how many rows there are: those of a small range counted, and otherwise what the
  /// database knows without counting them.
  std::int64_t estimatedRows() const;
  /// How many rows there are, or `limit` if there are at least as many.
  std::int64_t countUpTo(std::int64_t limit) const;
  /// The row with this record's unique key as it is now, if it still belongs to the view.
  std::optional<Record> reread(const Record& record) const;

  Table& table;
  Fields rangeFields = {};
  Record rangeValues = {};
  std::string filter = {};           ///< An SQL condition, in which the table is "A".
  Criteria criteria = {};            ///< A row must meet them all.
  std::vector<SortTerm> order = {};  ///< Without the range's fields; no two rows may tie.
};

}  // namespace tq
