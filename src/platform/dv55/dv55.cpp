#include "platform/dv55/dv55.h"

#include <atomic>
#include <fstream>
#include <optional>

#include "platform/classes/errors.h"
#include "platform/classes/schema.h"
#include "platform/dv55/tables.h"
#include "platform/sql/database.h"

namespace tq {
namespace {

std::atomic<ErrorClass*> hostErrors = nullptr;

std::int64_t number(const std::string& query) {
  std::int64_t result = 0;
  sql::connection().runText(query, [&](const sql::Row& row) { result = row.whole(0); });
  return result;
}

sql::Dialect dialect() { return sql::connection().dialect(); }

/// The version of the database's schema, or none if it has no schema of ours.
std::optional<std::int64_t> versionOnFile() {
  const bool marked = number(dialect() == sql::Dialect::Sqlite
                                 ? "SELECT count(*) FROM sqlite_master WHERE name = 'ESQUEMA'"
                                 : "SELECT count(to_regclass('esquema'))") > 0;
  if (!marked) return std::nullopt;
  return number("SELECT VERSION FROM ESQUEMA");
}

sql::Error otherSchema(std::int64_t version, const std::string& remedy = {}) {
  return sql::Error(sql::Fault::UnknownSchema, "Tiene el esquema " + std::to_string(version) +
                                                   ", y esta versión del programa necesita el " +
                                                   std::to_string(kSchemaVersion) + "." + remedy);
}

/// What whoever may not change the tables is told.
sql::Error onlyTheAdministrator() {
  return otherSchema(kSchemaVersion - 1,
      " El administrador, dueño de sus tablas, tiene que abrirla una vez con esta versión para "
      "ponerla al día.");
}

/// Whoever may change the tables: on PostgreSQL, their owner. On SQLite, an account that may write
/// the file, as its first write shows.
bool mayChangeTables() {
  return dialect() == sql::Dialect::Sqlite ||
         number(
             "SELECT count(*) FROM pg_tables WHERE schemaname = current_schema()"
             " AND tablename = 'esquema' AND pg_has_role(tableowner, 'USAGE')") > 0;
}

/// A policy that names a column keeps its type from changing: the changes run with every policy of
/// the tables set aside, and then made again as it was.
std::string aroundThePolicies(const std::string& changes) {
  std::string dropped;
  std::string madeAgain;
  sql::connection().runText(
      "SELECT format('DROP POLICY %I ON %I;', policyname, tablename),"
      " format('CREATE POLICY %I ON %I AS %s FOR %s TO %s', policyname, tablename, permissive, cmd,"
      " array_to_string(ARRAY(SELECT quote_ident(role) FROM unnest(roles) AS role), ', '))"
      " || coalesce(' USING (' || qual || ')', '')"
      " || coalesce(' WITH CHECK (' || with_check || ')', '') || ';'"
      " FROM pg_policies WHERE schemaname = current_schema()",
      [&](const sql::Row& row) {
        dropped += std::string(row.text(0)) + "\n";
        madeAgain += std::string(row.text(1)) + "\n";
      });
  return dropped + changes + madeAgain;
}

/// Brings a schema of the previous version to this one, every row kept, in one transaction.
void upgrade() {
  if (!mayChangeTables()) throw onlyTheAdministrator();
  try {
    sql::Transaction transaction;
    const std::int64_t version = versionOnFile().value_or(0);
    if (version == kSchemaVersion) return;  // Someone else was quicker.
    if (version != kSchemaVersion - 1) throw otherSchema(version);
    std::string changes;
    for (const Table* table : allTables()) {
      if (!table->isSecondView()) changes += upgradeOf(*table, dialect());
    }
    // Each new check reads its whole table, which may take longer than the program lets a
    // statement.
    if (!changes.empty()) {
      changes = "SET LOCAL statement_timeout = 0;\n" + aroundThePolicies(changes);
    }
    sql::connection().runText(
        changes + "UPDATE ESQUEMA SET VERSION = " + std::to_string(kSchemaVersion), {});
    transaction.commit();
  } catch (const sql::Error& error) {
    if (error.fault == sql::Fault::ReadOnly && dialect() == sql::Dialect::Sqlite) {
      throw onlyTheAdministrator();
    }
    throw;
  }
}

/// Whether the database has a schema of ours, brought to this version if it had the previous one.
/// Throws if it is of another version, which it leaves as it is.
bool hasSchema() {
  const std::optional<std::int64_t> version = versionOnFile();
  if (!version) return false;
  if (*version == kSchemaVersion - 1) {
    upgrade();
  } else if (*version != kSchemaVersion) {
    throw otherSchema(*version);
  }
  return true;
}

/// Gives a database without a schema this version's, and its first rows.
void create(const std::function<void()>& addFirstRows) {
  std::string definitions =
      "CREATE TABLE ESQUEMA (VERSION INTEGER NOT NULL);\n"
      "INSERT INTO ESQUEMA VALUES (" +
      std::to_string(kSchemaVersion) + ");\n";
  for (const Table* table : allTables()) {
    if (!table->isSecondView()) definitions += definitionOf(*table, dialect());
  }
  sql::connection().runText(definitions, {});
  addFirstRows();
}

void use(const std::string& location) {
  sql::useDatabase([location] { return sql::connect(location); });
}

}  // namespace

void openDatabase(const std::string& location) {
  use(location);
  if (!hasSchema()) throw sql::Error(sql::Fault::UnknownSchema);
}

bool createDatabase(const std::string& location, const std::function<void()>& addFirstRows) {
  const bool sqlite = !sql::isPostgresUrl(location);
  if (sqlite) {
    sql::refuseConnectionText(location);
    std::ofstream(location, std::ios::app).close();
  }
  use(location);
  if (hasSchema()) return false;
  if (sqlite) sql::connection().runText("PRAGMA journal_mode = WAL", {});

  {
    sql::Transaction transaction;
    if (!versionOnFile()) {
      create(addFirstRows);
      transaction.commit();
      return true;
    }
  }
  hasSchema();  // Someone else was quicker.
  return false;
}

ErrorClass& sharedErrors() {
  ErrorClass* errors = hostErrors;
  return errors != nullptr ? *errors : standardErrors();
}

}  // namespace tq

void DV55::INIT(tq::ErrorClass* errors, tq::IniClass* /*settings*/) { tq::hostErrors = errors; }
void DV55::KILL() { tq::hostErrors = nullptr; }
