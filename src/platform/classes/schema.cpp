#include "platform/classes/schema.h"

#include <algorithm>

#include "platform/runtime/date.h"
#include "platform/runtime/text.h"

namespace tq {
namespace {

using Type = Field::Type;

/// The test that keeps a date column to the dates that the program shows and takes.
std::string usableDates(const std::string& column) {
  return column + " BETWEEN '" + sqlDate(*dayNumber(kFirstDate)) + "' AND '" +
         sqlDate(*dayNumber(kLastDate)) + "'";
}

bool isText(const Field& field) { return field.type() == Type::Code || field.type() == Type::Name; }

/// A text column on PostgreSQL has no length of its own, which would cut the blanks that run past
/// it without a word: this check refuses them, as SQLite's does.
std::string postgresWidthCheck(const Field& field) {
  return "CHECK (length(" + field.column() + ") <= " + std::to_string(field.width()) + ")";
}

std::string postgresTypeOf(const Field& field) {
  switch (field.type()) {
    case Type::Code:
    case Type::Name:
      return "VARCHAR COLLATE \"C\" DEFAULT '' " + postgresWidthCheck(field);
    case Type::Date:
      return "DATE CHECK (" + usableDates(field.column()) + ")";
    case Type::Serial:
      return "BIGINT GENERATED ALWAYS AS IDENTITY";
    case Type::Blob:
      return "BYTEA";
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

/// SQLite keeps whatever it is given. These checks refuse, even from its own shell, what the types
/// of PostgreSQL refuse, so that no row is ever read as something else. A text may hold no NUL:
/// length() stops at one, and the program would read the text cut there.
std::string sqliteTypeOf(const Field& field) {
  const std::string& name = field.column();
  const auto checked = [&](const std::string& type, const std::string& test) {
    return type + " CHECK (" + name + " IS NULL OR " + test + ")";
  };
  const auto whole = [&](const std::string& type, const char* lowest, const char* highest) {
    return checked(type,
        "typeof(" + name + ") = 'integer' AND " + name + " BETWEEN " + lowest + " AND " + highest);
  };
  switch (field.type()) {
    case Type::Code:
    case Type::Name:
      return checked("VARCHAR(" + std::to_string(field.width()) + ") DEFAULT ''",
          "typeof(" + name + ") = 'text' AND length(" + name +
              ") <= " + std::to_string(field.width()) + " AND instr(" + name + ", char(0)) = 0");
    case Type::Date:
      // A day that the calendar lacks, such as 31 February, moves on to another date.
      return checked("CHAR(8)",
          "typeof(" + name + ") = 'text' AND " + usableDates(name) +
              " AND strftime('%Y%m%d', substr(" + name + ", 1, 4) || '-' || substr(" + name +
              ", 5, 2) || '-' || substr(" + name + ", 7, 2), '+0 days') IS " + name);
    case Type::Serial:
      return whole("INTEGER", "1", "9223372036854775807");
    case Type::Blob:
      return "BLOB";
    case Type::Real:
      return checked("DOUBLE PRECISION DEFAULT 0", "typeof(" + name + ") IN ('integer', 'real')");
    case Type::Byte:
    case Type::Short:
      return whole("SMALLINT DEFAULT 0", "-32768", "32767");
    case Type::Long:
      break;
  }
  return whole("INTEGER DEFAULT 0", "-2147483648", "2147483647");
}

std::string typeOf(const Field& field, sql::Dialect dialect) {
  return dialect == sql::Dialect::Postgres ? postgresTypeOf(field) : sqliteTypeOf(field);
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

/// Every sort order ends in the table's unique key.
Fields endingInTheUniqueKey(const Table& table, Fields terms) {
  for (Field* field : table.uniqueKey().components()) {
    if (std::find(terms.begin(), terms.end(), field) == terms.end()) terms.push_back(field);
  }
  return terms;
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
    // Only a save of its own row looks for what it names, and that goes by the parent's key.
    if (relation->rule != Relation::Rule::Names && !covered(relation->fields)) {
      index("INDEX", name + "_" + parent.sqlName(),
          columnsOf(indexed.emplace_back(relation->fields)));
    }
  }
  for (const FilterIndex* filter : table.filterIndexes()) {
    index("INDEX", filter->name, "(" + filter->terms + ")");
  }
  // Not counted as covering a relation: its terms are sort expressions, not the bare columns that
  // a relation's statements test.
  for (const OrderIndex* order : table.orderIndexes()) {
    index("INDEX", order->name, termsOf(endingInTheUniqueKey(table, order->fields)));
  }
  return "CREATE TABLE " + name + " (\n  " + join(members, ",\n  ") + "\n);\n" + indexes;
}

std::string upgradeOf(const Table& table, sql::Dialect dialect) {
  // The previous version gave a text on PostgreSQL a length of its own. SQLite's tables are alike.
  std::vector<std::string> changes;
  for (const Field* field : table.fields()) {
    if (dialect != sql::Dialect::Postgres || !isText(*field)) continue;
    changes.push_back("ALTER COLUMN " + field->column() + " TYPE VARCHAR COLLATE \"C\"");
    changes.push_back("ADD " + postgresWidthCheck(*field));
  }
  if (changes.empty()) return {};
  return "ALTER TABLE " + table.sqlName() + " " + join(changes, ", ") + ";\n";
}

}  // namespace tq
