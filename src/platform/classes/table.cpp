/*
 * Turns tables, keys and relations into SQL and moves rows between the database and a table's
 * current-record buffer. Keys, relations and indexes register their own addresses with their table
 * as they are built, and the position of a field in fields_ ties together select lists, records
 * and bound values. Key reads load a row straight into the buffer, while passThrough() queues rows
 * that next() hands out. update() and remove() compare the row with the record as it was read,
 * write it, then let related rows follow, all in one transaction.
 */
#include "platform/classes/table.h"

#include <algorithm>
#include <optional>

#include "platform/classes/relations.h"
#include "platform/runtime/text.h"
#include "platform/sql/database.h"

namespace tq {
namespace {

// Each row binds one parameter per written column, so a full batch of a 20-column table binds
// 4000.
constexpr std::size_t kRowsPerInsert = 200;

/// Runs database work and names the table in its failure.
template <class Work>
auto on(const Table& table, const Work& work) {
  try {
    return work();
  } catch (sql::Error& error) {
    // Calls nest, and the innermost one names the table first; outer ones leave that name alone.
    if (error.table.empty()) error.table = table.label();
    throw;
  }
}

// insert() holds one transaction while add() opens another, so sql::Transaction objects nest. A
// throw from the work skips the commit.
template <class Work>
void inOneTransaction(const Table& table, const Work& work) {
  on(table, [&] {
    sql::Transaction transaction;
    work();
    transaction.commit();
  });
}

// Numbers the parameters row by row: two fields and two rows give "VALUES ($1, $2), ($3, $4)".
// Callers must bind the values in that order.
std::string insertText(const Table& table, const Fields& fields, std::size_t rows) {
  std::vector<std::string> columns;
  for (const Field* field : fields) columns.push_back(field->column());
  std::string text = "INSERT INTO " + table.sqlName() + " (" + join(columns, ", ") + ") VALUES (";
  for (std::size_t index = 0; index < rows * fields.size(); ++index) {
    if (index > 0) text += index % fields.size() == 0 ? "), (" : ", ";
    text.append("$").append(std::to_string(index + 1));
  }
  return text + ")";
}

}  // namespace

Fields fieldsOf(FieldList list) {
  Fields fields;
  for (Field& field : list) fields.push_back(&field);
  return fields;
}

Record valuesOf(const Fields& fields) {
  Record values;
  values.reserve(fields.size());
  for (const Field* field : fields) values.push_back(field->value());
  return values;
}

// An empty key counts as naming nothing here, yet hasBlankPart() is false for it.
bool namesNothing(const Record& key) {
  return std::all_of(
      key.begin(), key.end(), [](const Value& part) { return isBlank(textOf(part)); });
}

bool hasBlankPart(const Record& key) {
  return std::any_of(
      key.begin(), key.end(), [](const Value& part) { return isBlank(textOf(part)); });
}

Key::Key(Table* table, std::string name, FieldList components, bool unique)
    : table_(table),
      name_(std::move(name)),
      components_(fieldsOf(components)),
      unique_(unique || table->keys_.empty()) {
  // The flag is set on the shared field, so it holds for whichever key names the field.
  for (Field* field : components_) field->inKey_ = true;
  // Comes after unique_ is set: the list is still empty for the table's first key, which makes
  // that key unique whatever the caller passed.
  table->keys_.push_back(this);
}

Fields Key::order() const {
  Fields order = components_;
  if (unique_) return order;
  // With components (Name) and unique key (Id) the order is Name, Id. A field already present is
  // not repeated.
  for (Field* field : table_->uniqueKey().components()) {
    if (std::find(order.begin(), order.end(), field) == order.end()) order.push_back(field);
  }
  return order;
}

bool Key::fetch() const {
  // The text depends only on the declarations, so it is built at the first fetch and kept.
  if (select_.empty()) {
    std::vector<std::string> tests;
    std::vector<std::string> ties;
    for (const Field* field : order()) {
      // order() puts the components first, so the first components_.size() fields become tests and
      // the rest only break ties.
      if (tests.size() < components_.size()) {
        tests.push_back(field->sortExpression() + " = $" + std::to_string(tests.size() + 1));
      } else {
        ties.push_back(field->sortExpression());
      }
    }
    select_ = table_->select() + " WHERE " + join(tests, " AND ");
    // Several rows may share a non-unique key; the one that comes first by the unique key is
    // taken.
    if (!ties.empty()) select_ += " ORDER BY " + join(ties, ", ") + " LIMIT 1";
  }

  Record wanted;
  // Converted to match the sortExpression() on the other side of each test.
  for (const Field* field : components_) wanted.push_back(field->sortValue(field->value()));
  bool found = false;
  on(*table_, [&] {
    return sql::connection().run(select_, wanted, [this, &found](const sql::Row& row) {
      table_->load(row);
      found = true;
    });
  });
  return found;
}

// Goes through the buffer, because fetch() takes its values from there. Too few components throw
// std::out_of_range; extra ones are ignored.
bool Key::readValues(const Record& components) const {
  table_->clear();
  for (std::size_t index = 0; index < components_.size(); ++index) {
    components_[index]->set(components.at(index));
  }
  if (fetch()) return true;
  table_->clear();
  return false;
}

bool readDescribed(const Key& key, const Record& components) {
  if (!components.empty() && !isBlank(textOf(components.back()))) return key.readValues(components);
  key.table().clear();
  return false;
}

bool isThere(const Key& key, const Record& components) {
  if (hasBlankPart(components)) return false;
  // Restores the buffer after the result is known, and also when the read throws.
  const KeptRecord kept(key.table());
  return key.readValues(components);
}

Relation::Relation(Table* childTable, Table& parentTable, Rule relationRule, FieldList childFields)
    : Relation(childTable, parentTable.uniqueKey(), relationRule, childFields) {}

Relation::Relation(Table* childTable, const Key& parentKey, Rule relationRule,
    FieldList childFields, std::function<bool()> holds, Terms agreement)
    : child(*childTable),
      parent(parentKey.table()),
      key(parentKey),
      rule(relationRule),
      fields(fieldsOf(childFields)),
      appliesWhen(std::move(holds)),
      terms(std::move(agreement)) {
  child.parents_.push_back(this);
  parent.children_.push_back(this);
}

// Belongs to the field declared last, so at least one must exist. Gaps of 4 and 2 in a row add up
// to 6 bytes.
Gap::Gap(Table* table, std::size_t size) { table->gapAfter_.back() += size; }

FilterIndex::FilterIndex(Table* table, std::string indexName, std::string indexTerms)
    : name(std::move(indexName)), terms(std::move(indexTerms)) {
  table->filterIndexes_.push_back(this);
}

OrderIndex::OrderIndex(Table* table, std::string indexName, FieldList indexFields)
    : name(std::move(indexName)), fields(fieldsOf(indexFields)) {
  table->orderIndexes_.push_back(this);
}

// Both lists grow together, so one index serves a field, its gap and its value in a record.
void Table::declare(Field& field) {
  fields_.push_back(&field);
  gapAfter_.push_back(0);
}

void Table::clear() {
  for (Field* field : fields_) field->clear();
}

// Writes the values directly, not through set(). The record must hold a value for each field, as
// the index is unchecked.
void Table::restore(const Record& record) {
  for (std::size_t index = 0; index < fields_.size(); ++index)
    fields_[index]->value_ = record[index];
}

Record Table::project(const Record& record, const Fields& some) const {
  Record values;
  for (const Field* field : some) {
    values.push_back(record.at(std::find(fields_.begin(), fields_.end(), field) - fields_.begin()));
  }
  return values;
}

std::string Table::image() const {
  std::string image;
  for (std::size_t index = 0; index < fields_.size(); ++index) {
    image.append(fields_[index]->image()).append(gapAfter_[index], '\0');
  }
  // Pads but does not cut: with an imageSize of 100, 90 bytes gain 10 zeros and 120 stay as they
  // are.
  image.resize(std::max(image.size(), identity_.imageSize), '\0');
  return image;
}

std::string Table::select() const {
  std::vector<std::string> columns;
  for (const Field* field : fields_) columns.push_back(field->column());
  return "SELECT " + join(columns, ", ") + " FROM " + sqlName() + " A";
}

Record Table::recordOf(const sql::Row& row) const {
  // Starts from the buffer, so when a pass-through query returns 3 columns for 5 fields, the last
  // two keep the buffer's values.
  Record record = this->record();
  const int columns = std::min(row.size(), static_cast<int>(fields_.size()));
  for (int column = 0; column < columns; ++column)
    record[column] = fields_[column]->read(row, column);
  return record;
}

void Table::load(const sql::Row& row) {
  int column = 0;
  for (Field* field : fields_) field->value_ = field->read(row, column++);
}

// Takes the key from the given record, not from the buffer, which during an update may already
// hold a new key.
sql::Statement& Table::whereKey(sql::Statement& statement, const Record& record) const {
  const Fields& key = uniqueKey().components();
  const Record values = project(record, key);
  for (std::size_t index = 0; index < key.size(); ++index) {
    statement << (index == 0 ? " WHERE " : " AND ") << key[index]->sortExpression() << " = ";
    statement.bind(key[index]->sortValue(values[index]));
  }
  return statement;
}

void Table::requireAsRead(const Record& asRead) const {
  sql::Statement query(select());
  whereKey(query, asRead);
  // Locks the row until the transaction ends, so nobody changes it between this comparison and the
  // write.
  if (sql::connection().dialect() == sql::Dialect::Postgres) query << " FOR UPDATE";
  std::optional<Record> present;
  query.run([&](const sql::Row& row) { present = recordOf(row); });
  if (!present) throw sql::Error(sql::Fault::RemovedElsewhere);
  if (*present != asRead) throw sql::Error(sql::Fault::ChangedElsewhere);
}

void Table::insert() {
  inOneTransaction(*this, [&] {
    requireParents(*this);
    prepareInsert();
    add();
  });
}

void Table::update(const Record& asRead) {
  inOneTransaction(*this, [&] {
    requireAsRead(asRead);
    // Leaves only the lambda, so the transaction still commits. Without it an unchanged record
    // would give an UPDATE with no SET list.
    if (record() == asRead) return;
    requireParents(*this, &asRead);
    const Record from = project(asRead, uniqueKey().components());
    const Record to = valuesOf(uniqueKey().components());
    if (from != to) refuseWhileNamed(from);
    refuseRename(*this, from, to);

    sql::Statement change("UPDATE " + sqlName());
    // Yields " SET " for the first changed field and ", " for the later ones.
    const char* separator = " SET ";
    for (std::size_t index = 0; index < fields_.size(); ++index) {
      const Field& field = *fields_[index];
      if (field.value() == asRead[index]) continue;
      change << std::exchange(separator, ", ") << field.column() << " = ";
      change.bind(field.stored(field.value()));
    }
    whereKey(change, asRead).run();
    followRename(*this, from, to);
  });
}

void Table::remove(const Record& asRead) {
  inOneTransaction(*this, [&] {
    requireAsRead(asRead);
    // Read from asRead, since the buffer may have been edited since, and followDelete() needs the
    // key once the row is gone.
    const Record key = project(asRead, uniqueKey().components());
    refuseWhileNamed(key);
    erase(asRead);
    followDelete(*this, key);
  });
}

void Table::add() { add({record()}); }

void Table::add(const std::vector<Record>& records) {
  // Serial columns are left out, so the database numbers them.
  const auto written = [](const Field* field) { return field->type() != Field::Type::Serial; };
  Fields columns;
  std::copy_if(fields_.begin(), fields_.end(), std::back_inserter(columns), written);

  inOneTransaction(*this, [&] {
    std::string text;
    Record parameters;
    for (std::size_t first = 0; first < records.size(); first += kRowsPerInsert) {
      const std::size_t rows = std::min(kRowsPerInsert, records.size() - first);
      // The text is rebuilt only when the row count changes: 450 records run as 200, 200 and 50,
      // with two texts.
      if (first == 0 || rows < kRowsPerInsert) text = insertText(*this, columns, rows);
      parameters.clear();
      for (const Record& record : std::span(records).subspan(first, rows)) {
        // Must skip the same fields as the column list, or the values would shift against their
        // parameters.
        for (std::size_t index = 0; index < fields_.size(); ++index) {
          if (written(fields_[index])) parameters.push_back(fields_[index]->stored(record[index]));
        }
      }
      sql::connection().run(text, parameters, {});
    }
  });
}

void Table::erase() {
  inOneTransaction(*this, [&] { erase(record()); });
}

void Table::erase(const Record& record) const {
  sql::Statement statement("DELETE FROM " + sqlName());
  whereKey(statement, record).run();
}

void Table::passThrough(const std::string& statement) {
  // Rows left from an earlier statement are dropped. All new ones are held in memory until next()
  // takes them.
  unread_.clear();
  try {
    sql::connection().runText(
        statement, [&](const sql::Row& row) { unread_.push_back(recordOf(row)); });
  } catch (sql::Error& error) {
    // Rows that arrived before the failure must not be handed out by next().
    unread_.clear();
    error.table = label();
    error.statement = clip(statement);
    throw;
  }
}

bool Table::passThroughFirst(const std::string& query) {
  // The query must therefore not end with a LIMIT of its own.
  passThrough(query + " LIMIT 1");
  return next();
}

bool Table::next() {
  if (unread_.empty()) return false;
  restore(unread_.front());
  unread_.pop_front();
  return true;
}

// With 41 as the highest value the result is 42; if row 42 is later deleted, 42 is given again.
std::int32_t Table::nextNumber(const Field& field) const {
  std::int64_t highest = 0;
  sql::Statement("SELECT max(" + field.column() + ") FROM " + sqlName())
      .run([&](const sql::Row& row) { highest = row.whole(0); });
  return static_cast<std::int32_t>(highest + 1);
}

}  // namespace tq
