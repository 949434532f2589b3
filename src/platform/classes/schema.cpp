#include "platform/classes/schema.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace tq {
namespace {

using Type = Field::Type;

std::string typeOf(const Field& field, sql::Dialect dialect) {
  const bool postgres = dialect == sql::Dialect::Postgres;
  switch (field.type()) {
    case Type::Code:
    case Type::Name:
      return "VARCHAR(" + std::to_string(field.width()) + ")" + (postgres ? " COLLATE \"C\"" : "") +
             " DEFAULT ''";
    case Type::Date:
      return postgres ? "DATE"
                      : "CHAR(8) CHECK (" + field.column() +
                            " GLOB '[0-9][0-9][0-9][0-9][01][0-9][0-3][0-9]')";
    case Type::Serial:
      return postgres ? "BIGINT GENERATED ALWAYS AS IDENTITY" : "INTEGER";
    case Type::Blob:
      return postgres ? "BYTEA" : "BLOB";
    case Type::Real:
      return "DOUBLE PRECISION DEFAULT 0";
    case Type::Byte:
    case Type::Short:
      return "SMALLINT DEFAULT 0";
    case Type::Long:
      break;
  }
  return "INTEGER DEFAULT 0";
}

std::string columnsOf(const Fields& fields) {
  std::vector<std::string> columns;
  for (const Field* field : fields) columns.push_back(field->column());
  return "(" + join(columns, ", ") + ")";
}

std::string termsOf(const Fields& fields) {
  std::vector<std::string> terms;
  for (const Field* field : fields) {
    terms.push_back(field->neverNull() ? field->column() : "(" + field->sortExpression() + ")");
  }
  return "(" + join(terms, ", ") + ")";
}

bool beginsWith(const Fields& index, const Fields& fields) {
  return index.size() >= fields.size() && std::equal(fields.begin(), fields.end(), index.begin());
}

}  // namespace

std::string definitionOf(const Table& table, sql::Dialect dialect) {
  const std::string& name = table.sqlName();
  std::vector<std::string> members;
  std::string indexes;
  std::vector<Fields> indexed;
  const auto index = [&](const char* kind, const std::string& title, const std::string& terms) {
    indexes += std::string("CREATE ") + kind + " " + title + " ON " + name + " " + terms + ";\n";
  };
  const auto covered = [&](const Fields& fields) {
    return std::any_of(indexed.begin(), indexed.end(),
        [&](const Fields& other) { return beginsWith(other, fields); });
  };

  for (const Field* field : table.fields()) {
    members.push_back(
        field->column() + " " + typeOf(*field, dialect) + (field->neverNull() ? " NOT NULL" : ""));
  }
  for (const Key* key : table.keys()) {
    if (covered(key->order())) continue;
    const Fields& order = indexed.emplace_back(key->order());
    if (key == &table.uniqueKey() && termsOf(order) == columnsOf(order)) {
      members.push_back("CONSTRAINT " + key->name() + " PRIMARY KEY " + columnsOf(order));
    } else {
      index(key->isUnique() ? "UNIQUE INDEX" : "INDEX", key->name(), termsOf(order));
    }
  }
  for (const Relation* relation : table.parents()) {
    const Table& parent = relation->parent;
    if (relation->rule == Relation::Rule::Owned) {
      members.push_back("FOREIGN KEY " + columnsOf(relation->fields) + " REFERENCES " +
                        parent.sqlName() + " " + columnsOf(parent.uniqueKey().components()) +
                        " ON DELETE CASCADE ON UPDATE CASCADE");
    }
    if (!covered(relation->fields)) {
      index("INDEX", name + "_" + parent.sqlName(),
          columnsOf(indexed.emplace_back(relation->fields)));
    }
  }
  for (const FilterIndex* filter : table.filterIndexes()) {
    index("INDEX", filter->name, "(" + filter->terms + ")");
  }
  return "CREATE TABLE " + name + " (\n  " + join(members, ",\n  ") + "\n);\n" + indexes;
}

}  // namespace tq
