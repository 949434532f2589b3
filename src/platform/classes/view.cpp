#include "platform/classes/view.h"

#include <utility>

#include "platform/runtime/text.h"
#include "platform/sql/database.h"

namespace tq {
namespace {

void append(sql::Statement& query, const Criterion& criterion) {
  using Test = Criterion::Test;
  std::string pattern;
  for (const char each : searched(criterion.text)) {
    if (each == '!' || each == '%' || each == '_') pattern += '!';
    pattern += each;
  }
  if (criterion.test != Test::Equals) pattern += '%';
  if (criterion.test == Test::Contains || criterion.test == Test::Lacks) pattern.insert(0, 1, '%');

  query << criterion.field->searchedExpression("A.")
        << (criterion.test == Test::Lacks ? " NOT LIKE " : " LIKE ");
  query.bind(pattern) << " ESCAPE '!'";
}

/// Starts each condition of a query: "WHERE" the first, "AND" the others.
class Conditions {
 public:
  explicit Conditions(sql::Statement& query) : query_(query) {}
  sql::Statement& operator()() { return query_ << std::exchange(conjunction_, " AND "); }

 private:
  sql::Statement& query_;
  const char* conjunction_ = " WHERE ";
};

/// The rows of the view, in no order.
void limitToView(const View& view, Conditions& condition) {
  for (std::size_t index = 0; index < view.rangeFields.size(); ++index) {
    const Field& field = *view.rangeFields[index];
    (condition() << field.sortExpression() << " = ").bind(field.sortValue(view.rangeValues[index]));
  }
  if (!view.filter.empty()) condition() << "(" << view.filter << ")";
  for (const Criterion& criterion : view.criteria) append(condition(), criterion);
}

/// The rows that share the position's first `shared` terms and lie beyond it in the next.
sql::Statement stretch(const View& view, const Record& position, std::size_t shared, bool forwards,
    bool inclusive, const std::string& prefix = {}) {
  sql::Statement query(prefix + view.table.select());
  Conditions condition(query);
  limitToView(view, condition);
  for (std::size_t index = 0; index < shared; ++index) {
    (condition() << view.order[index].expression << " = ").bind(position[index]);
  }
  if (shared < position.size()) {
    const SortTerm& term = view.order[shared];
    condition() << term.expression << (term.descending == forwards ? " <" : " >");
    (query << (inclusive ? "= " : " ")).bind(position[shared]);
  }
  for (std::size_t index = shared; index < view.order.size(); ++index) {
    const SortTerm& term = view.order[index];
    query << (index == shared ? " ORDER BY " : ", ") << term.expression
          << (term.descending == forwards ? " DESC" : "");
  }
  return query;
}

}  // namespace

std::optional<Record> View::reread(const Record& record) const {
  sql::Statement query(table.select());
  Conditions condition(query);
  limitToView(*this, condition);
  const Fields& key = table.uniqueKey().components();
  const Record values = table.project(record, key);
  for (std::size_t index = 0; index < key.size(); ++index) {
    (condition() << key[index]->sortExpression() << " = ")
        .bind(key[index]->sortValue(values[index]));
  }
  std::optional<Record> found;
  query.run([&](const sql::Row& row) { found = table.recordOf(row); });
  return found;
}

// "(a, b) > (x, y)" is read as "a = x AND b > y", then "a > x". Unlike a row comparison, each of
// these is a plain index seek on both databases, whatever the expressions and their directions.
std::vector<Record> View::read(From from, const Record& position, std::size_t limit) const {
  std::vector<Record> rows;
  bool inclusive = from == From::AtOrAfter;
  for (std::size_t depth = std::max<std::size_t>(position.size(), 1); depth > 0; --depth) {
    sql::Statement query =
        stretch(*this, position, depth - 1, from != From::Before, std::exchange(inclusive, false));
    (query << " LIMIT " << std::to_string(limit)).run([&](const sql::Row& row) {
      if (rows.size() < limit) rows.push_back(table.recordOf(row));
    });
    if (rows.size() == limit) break;
  }
  return rows;
}

std::vector<Record> View::readAt(std::int64_t offset, std::size_t limit) const {
  std::vector<Record> rows;
  sql::Statement query = stretch(*this, {}, 0, true, false);
  (query << " LIMIT " << std::to_string(limit) << " OFFSET " << std::to_string(offset))
      .run([&](const sql::Row& row) { rows.push_back(table.recordOf(row)); });
  return rows;
}

std::int64_t View::countUpTo(std::int64_t limit) const {
  std::int64_t count = 0;
  sql::Statement query = stretch(*this, {}, 0, true, false, "SELECT count(*) FROM (");
  (query << " LIMIT " << std::to_string(limit) << ") AS counted").run([&](const sql::Row& row) {
    count = row.whole(0);
  });
  return count;
}

// The rows of a range lie together in the key, so as many as a dependent list usually has are
// counted. Beyond that, PostgreSQL's planner knows about how many rows meet the conditions, and
// SQLite only the highest row number, which is about how many rows the table has.
std::int64_t View::estimatedRows() const {
  constexpr std::int64_t kCountedRange = 5'000;
  if (!rangeFields.empty() && filter.empty() && criteria.empty()) {
    const std::int64_t counted = countUpTo(kCountedRange);
    if (counted < kCountedRange) return counted;
  }
  std::int64_t estimate = 0;
  if (sql::connection().dialect() == sql::Dialect::Postgres) {
    stretch(*this, {}, 0, true, false, "EXPLAIN ").run([&](const sql::Row& row) {
      const std::string_view line = row.text(0);
      const std::size_t rows = line.find("rows=");
      if (estimate == 0 && rows != std::string_view::npos)
        estimate = wholeNumber(line.substr(rows + 5));
    });
  } else {
    sql::Statement("SELECT max(rowid) FROM " + table.sqlName()).run([&](const sql::Row& row) {
      estimate = row.whole(0);
    });
  }
  return estimate;
}

}  // namespace tq
