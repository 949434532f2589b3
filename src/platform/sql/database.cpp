#include "platform/sql/database.h"

#include <atomic>
#include <mutex>

#include "platform/sql/drivers.h"

namespace tq::sql {
namespace {

std::mutex connectorMutex;
Connector processConnector;
std::atomic<int> processGeneration = 0;

struct ThreadConnection {
  std::unique_ptr<Connection> open;
  int generation = 0;
  bool inTransaction = false;
};
thread_local ThreadConnection mine;

Connector currentConnector() {
  const std::lock_guard lock(connectorMutex);
  mine.generation = processGeneration;
  return processConnector;
}

void rollBack() noexcept {
  mine.inTransaction = false;
  try {
    mine.open->runText("ROLLBACK", {});
  } catch (const Error&) {
    mine.open.reset();  // Closing the connection rolls back whatever is left.
  }
}

}  // namespace

bool isPostgresUrl(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::unique_ptr<Connection> connect(const std::string& location) {
  return isPostgresUrl(location) ? connectPostgres(location) : connectSqlite(location);
}

std::string describe(const std::string& location) {
  return isPostgresUrl(location) ? describePostgres(location) : location;
}

void useDatabase(Connector connector) {
  mine.open.reset();
  const std::lock_guard lock(connectorMutex);
  processConnector = std::move(connector);
  ++processGeneration;
}

Connection& connection() {
  ThreadConnection& thread = mine;
  const bool usable = thread.open && thread.generation == processGeneration && thread.open->alive();
  if (!usable && !thread.inTransaction) {
    thread.open.reset();
    const Connector connector = currentConnector();
    if (!connector) throw Error(Fault::Unreachable, "No se ha abierto ninguna base de datos.");
    thread.open = connector();
  }
  return *thread.open;
}

bool inTransaction() { return mine.inTransaction; }

Transaction::Transaction() : owner_(!mine.inTransaction) {
  if (!owner_) return;
  Connection& database = connection();
  try {
    database.runText(database.dialect() == Dialect::Sqlite
                         ? "BEGIN IMMEDIATE"
                         : "BEGIN; SELECT pg_advisory_xact_lock(hashtext('TQCO4'))",
        {});
  } catch (const Error&) {
    rollBack();
    throw;
  }
  mine.inTransaction = true;
}

Transaction::~Transaction() {
  if (owner_) rollBack();
}

void Transaction::commit() {
  if (!owner_) return;
  connection().runText("COMMIT", {});
  owner_ = false;
  mine.inTransaction = false;
}

Statement& Statement::operator<<(std::string_view text) {
  text_ += text;
  return *this;
}

Statement& Statement::bind(Value value) {
  parameters_.push_back(std::move(value));
  return *this << "$" << std::to_string(parameters_.size());
}

std::size_t Statement::run(const RowSink& sink) const {
  return connection().run(text_, parameters_, sink);
}

}  // namespace tq::sql
