/*
 * Sends statements straight through the SQLite and libpq client libraries, with connect choosing
 * between them by the form of the location. Both drivers number their prepared statements from 0,
 * so a number is good only for the driver that gave it. Results pass through a readAll that
 * touches each value and throws the database's own message on failure.
 */
#include "bare_driver.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include "platform/sql/connection.h"

namespace tq::bench {
namespace {

class BareSqlite final : public BareDriver {
 public:
  explicit BareSqlite(const std::string& path) {
    // Without the create flag the file must exist already. NOMUTEX leaves out the connection's own
    // locking, so only one thread at a time may use it.
    sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(database_, "PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL", nullptr, nullptr,
        nullptr);
  }

  ~BareSqlite() override {
    // The statements go first, because sqlite3_close refuses to close a connection that still has
    // some.
    for (sqlite3_stmt* statement : prepared_) sqlite3_finalize(statement);
    sqlite3_close(database_);
  }

  int prepare(const std::string& statement) override {
    prepared_.push_back(compile(statement));
    return static_cast<int>(prepared_.size()) - 1;
  }

  int run(int statement, const std::vector<const char*>& parameters) override {
    int index = 0;
    // SQLite counts parameters from 1 and numbers names like $1 by their first appearance, so a
    // statement must first use them in ascending order. The null destructor means that the text is
    // not copied: it must live until the rows are read. Bindings outlast a reset, so each run
    // should pass all of them.
    for (const char* text : parameters)
      sqlite3_bind_text(prepared_[statement], ++index, text, -1, nullptr);
    return readAll(prepared_[statement]);
  }

  int runText(const std::string& statement) override {
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> once(
        compile(statement), sqlite3_finalize);
    return readAll(once.get());
  }

 private:
  sqlite3_stmt* compile(const std::string& text) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database_, text.c_str(), -1, &statement, nullptr);
    // The pointer is also null when the text is empty or holds just a comment, so that throws too.
    return statement != nullptr ? statement : throw std::runtime_error(sqlite3_errmsg(database_));
  }

  int readAll(sqlite3_stmt* statement) const {
    int rows = 0;
    for (; sqlite3_step(statement) == SQLITE_ROW; ++rows) {
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
      }
    }
    // The loop ends on an error just as it does after the last row. The reset gives back the error
    // of the last step, which tells the two apart, and readies the statement for its next run.
    return sqlite3_reset(statement) == SQLITE_OK
               ? rows
               : throw std::runtime_error(sqlite3_errmsg(database_));
  }

  sqlite3* database_ = nullptr;
  std::vector<sqlite3_stmt*> prepared_;
};

class BarePostgres final : public BareDriver {
 public:
  explicit BarePostgres(const std::string& url) : connection_(PQconnectdb(url.c_str())) {}
  ~BarePostgres() override { PQfinish(connection_); }

  int prepare(const std::string& statement) override {
    // The number serves as the statement's name on the server, which works out the parameter types
    // itself. A failure throws here, before the number is used up.
    readAll(
        PQprepare(connection_, std::to_string(prepared_).c_str(), statement.c_str(), 0, nullptr));
    return prepared_++;
  }

  int run(int statement, const std::vector<const char*>& parameters) override {
    return readAll(PQexecPrepared(connection_, std::to_string(statement).c_str(),
        static_cast<int>(parameters.size()), parameters.data(), nullptr, nullptr, 0));
  }

  int runText(const std::string& statement) override {
    return readAll(PQexec(connection_, statement.c_str()));
  }

 private:
  int readAll(PGresult* received) const {
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(received, PQclear);
    // libpq reports a null result as a fatal error too, so a result that could not be made ends
    // here as well.
    if (PQresultStatus(received) == PGRES_FATAL_ERROR)
      throw std::runtime_error(PQerrorMessage(connection_));
    for (int row = 0; row < PQntuples(received); ++row) {
      for (int column = 0; column < PQnfields(received); ++column) {
        benchmark::DoNotOptimize(PQgetvalue(received, row, column));
      }
    }
    return PQntuples(received);
  }

  PGconn* connection_;
  int prepared_ = 0;
};

}  // namespace

std::unique_ptr<BareDriver> BareDriver::connect(const std::string& location) {
  if (sql::isPostgresUrl(location)) return std::make_unique<BarePostgres>(location);
  return std::make_unique<BareSqlite>(location);
}

}  // namespace tq::bench
