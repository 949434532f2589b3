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

/// Whether the database has a schema of ours. Throws if it is of another version.
bool hasSchema() {
  const bool marked = number(sql::connection().dialect() == sql::Dialect::Sqlite
                                 ? "SELECT count(*) FROM sqlite_master WHERE name = 'ESQUEMA'"
                                 : "SELECT count(to_regclass('esquema'))") > 0;
  if (marked && number("SELECT VERSION FROM ESQUEMA") != kSchemaVersion) {
    throw sql::Error(sql::Fault::UnknownSchema);
  }
  return marked;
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

  sql::Transaction transaction;
  if (hasSchema()) return false;  // Someone else was quicker.
  std::string definitions =
      "CREATE TABLE ESQUEMA (VERSION INTEGER NOT NULL);\n"
      "INSERT INTO ESQUEMA VALUES (" +
      std::to_string(kSchemaVersion) + ");\n";
  for (const Table* table : allTables()) {
    if (!table->isSecondView()) definitions += definitionOf(*table, sql::connection().dialect());
  }
  sql::connection().runText(definitions, {});
  addFirstRows();
  transaction.commit();
  return true;
}

ErrorClass& sharedErrors() {
  ErrorClass* errors = hostErrors;
  return errors != nullptr ? *errors : standardErrors();
}

}  // namespace tq

void DV55::INIT(tq::ErrorClass* errors, tq::IniClass* /*settings*/) { tq::hostErrors = errors; }
void DV55::KILL() { tq::hostErrors = nullptr; }
