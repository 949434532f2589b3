/*
 * Makes databases that live as long as an object, and reads them in a form that is alike on both
 * dialects. The first request for a dialect and content builds an original, which is kept until
 * the process ends; each scratch database with content is a copy of one, by file copy or by
 * PostgreSQL template. The constructor then opens the copy and signs in, which execute() and
 * query() rely on.
 */
#include "support/scratch_database.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "host/sample_data.h"
#include "platform/dv55/dv55.h"
#include "platform/dv55/tables.h"
#include "platform/kvx55/security.h"
#include "platform/runtime/text.h"

namespace tq::test {
namespace {

std::string postgresUrl(const std::string& database) {
  const char* socket = std::getenv("TQCO4_TEST_POSTGRES");
  if (socket == nullptr) throw std::runtime_error("run this under scripts/with-postgres");
  return "postgresql:///" + database + "?host=" + socket + "&user=tester";
}

void onServer(const std::string& statement) {
  // CREATE and DROP DATABASE cannot run from within the database concerned, hence a short
  // connection to "postgres".
  sql::connect(postgresUrl("postgres"))->runText(statement, {});
}

/// Copying a finished database is much quicker than creating one.
const ScratchDatabase& original(sql::Dialect dialect, ScratchDatabase::Content content) {
  static std::map<std::pair<sql::Dialect, ScratchDatabase::Content>, ScratchDatabase> originals;
  // An original is built with Content::Nothing, or its constructor would come back here for an
  // original of its own. Map entries stay in place, so the returned reference remains good when
  // others are added.
  const auto [place, isNew] =
      originals.try_emplace({dialect, content}, dialect, ScratchDatabase::Content::Nothing);
  if (isNew) {
    host::initDatabase(place->second.location(), content == ScratchDatabase::Content::Sample);
    // PostgreSQL refuses to copy a template while another session is connected to it.
    sql::useDatabase({});
  }
  return place->second;
}

}  // namespace

sql::Dialect dialectUnderTest = sql::Dialect::Sqlite;

ScratchFolder::ScratchFolder()
    : path_(std::filesystem::temp_directory_path() / "tqco4-test.XXXXXX") {
  // mkdtemp writes the final name over the X's in `path_` itself.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot create " + path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

WorkingFolder::WorkingFolder() : former_(std::filesystem::current_path()) {
  std::filesystem::current_path(path());
}

// Runs before the base class removes the folder, so the process has left it by then.
WorkingFolder::~WorkingFolder() {
  std::error_code ignored;
  std::filesystem::current_path(former_, ignored);
}

ScratchDatabase::ScratchDatabase(sql::Dialect dialect, Content content) {
  const ScratchDatabase* source =
      content != Content::Nothing ? &original(dialect, content) : nullptr;
  if (dialect == sql::Dialect::Sqlite) {
    location_ = folder_.path() + "/test.db";
    if (source != nullptr) std::filesystem::copy_file(source->location_, location_);
  } else {
    static int count = 0;
    // The process id keeps test programs that share a server apart, and the count keeps databases
    // within one program apart, as in test_4711_2.
    postgresName_ = "test_" + std::to_string(getpid()) + "_" + std::to_string(++count);
    location_ = postgresUrl(postgresName_);
    onServer("CREATE DATABASE " + postgresName_ + " STRATEGY FILE_COPY TEMPLATE " +
             (source != nullptr ? source->postgresName_ : "template0"));
  }
  if (source == nullptr) return;
  openDatabase(location_);
  signIn();
}

ScratchDatabase::~ScratchDatabase() {
  // SQLite has no name here; its file goes with `folder_`.
  if (postgresName_.empty()) return;
  try {
    // FORCE ends sessions that are still connected, which would otherwise block the drop.
    onServer("DROP DATABASE " + postgresName_ + " WITH (FORCE)");
  } catch (const std::runtime_error&) {
    // It will go with the server.
  }
}

void execute(const std::string& statements) { sql::connection().runText(statements, {}); }

Lines query(const std::string& statement) {
  Lines lines;
  sql::connection().runText(statement, [&](const sql::Row& row) {
    Lines cells;
    for (int column = 0; column < row.size(); ++column) {
      std::string cell(row.text(column));
      // "2024-03-05" becomes "20240305" and "12.0" becomes "12". The shape of the text decides,
      // not the column's type.
      if (cell.size() == 10 && cell[4] == '-' && cell[7] == '-') std::erase(cell, '-');
      if (cell.ends_with(".0")) cell.resize(cell.size() - 2);
      cells.push_back(cell);
    }
    lines.push_back(join(cells, "|"));
  });
  return lines;
}

Lines everyRow() {
  Lines rows;
  for (const Table* table : allTables()) {
    if (table == &KVXLOG || table->isSecondView()) continue;
    for (const std::string& row : query(table->select()))
      rows.push_back(table->label() + "|" + row);
  }
  // Sorting lets two snapshots be compared whatever order the rows came in.
  std::sort(rows.begin(), rows.end());
  return rows;
}

}  // namespace tq::test
