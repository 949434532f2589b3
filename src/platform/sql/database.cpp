/*
 * Gives each thread its own connection, opened on demand through one connector that the process
 * shares, and runs transactions and statements over it. A generation counter tells a thread that
 * the connector has changed since it connected. Transactions keep their state beside the
 * connection, so nested ones can see that they are not the outermost. When a COMMIT gets no
 * answer, a second connection is used to find out what became of it.
 */
#include "platform/sql/database.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/runtime/text.h"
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
  /// On PostgreSQL, the open transaction's number and the server process that runs it.
  std::string transactionNumber;
  std::string serverProcess;
};
thread_local ThreadConnection mine;

// The generation is noted under the same lock as the connector is copied, so the two belong
// together. The copy lets the caller connect after the lock is released.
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

bool looksLikeConnectionText(std::string_view location) {
  if (isPostgresUrl(location)) return false;
  // Finds a leading "word:" without slashes: in "file:data.db" the first character outside the set
  // is the colon at 4, so it is refused; in "./a:b.db" it is the slash at 1, so this test lets it
  // pass.
  const std::size_t scheme = location.find_first_not_of(
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+.-");
  return location.empty() || trim(location) != location ||
         location.find_first_of("=;") != std::string_view::npos ||
         location.find("://") != std::string_view::npos ||
         (scheme > 0 && scheme != std::string_view::npos && location[scheme] == ':');
}

/// What a new connection says of the transaction whose COMMIT went unanswered: "committed",
/// "aborted", "in progress", or blank if it cannot say.
std::string fateOfLostTransaction() {
  try {
    const std::vector<Value> number{mine.transactionNumber};
    std::string fate;
    connection().run("SELECT pg_xact_status($1::xid8)", number,
        [&](const Row& row) { fate = std::string(row.text(0)); });
    if (fate == "in progress") {
      // Only the network may have failed, and the old session lives on: ending it settles it.
      const std::vector<Value> session{mine.serverProcess, mine.transactionNumber};
      // Matching the transaction as well as the pid spares a session that has since been given the
      // same pid. The call waits up to 5000 ms for the session to end, so the second query can see
      // a final state.
      connection().run(
          "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity"
          " WHERE pid = $1::integer AND backend_xid = $2::xid8::xid",
          session, {});
      connection().run("SELECT pg_xact_status($1::xid8)", number,
          [&](const Row& row) { fate = std::string(row.text(0)); });
    }
    return fate;
  } catch (const Error&) {
    return {};
  }
}

/// The connection was lost at COMMIT: the change may or may not have been kept.
void settleLostCommit() {
  mine.open.reset();
  const std::string fate = fateOfLostTransaction();
  if (fate == "committed") return;
  if (fate == "aborted") throw Error(Fault::Unreachable, "Se perdió la conexión antes de guardar.");
  // Reached for a blank fate, and for one still "in progress" after the attempt to end the
  // session.
  throw Error(Fault::OutcomeUnknown);
}

}  // namespace

bool isPostgresUrl(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

void refuseConnectionText(std::string_view location) {
  if (looksLikeConnectionText(location)) {
    throw Error(Fault::Unreachable,
        "La ubicación de la base de datos no es una URL postgresql:// ni el nombre de un archivo.");
  }
}

std::unique_ptr<Connection> connect(const std::string& location) {
  if (isPostgresUrl(location)) return connectPostgres(location);
  refuseConnectionText(location);
  return connectSqlite(location);
}

std::string describe(const std::string& location) {
  if (isPostgresUrl(location)) return describePostgres(location);
  return looksLikeConnectionText(location) ? "--database" : location;
}

void useDatabase(Connector connector) {
  // Closes only the calling thread's connection; other threads find their generation outdated at
  // their next connection() and replace theirs then.
  mine.open.reset();
  const std::lock_guard lock(connectorMutex);
  processConnector = std::move(connector);
  ++processGeneration;
}

Connection& connection() {
  ThreadConnection& thread = mine;
  const bool usable = thread.open && thread.generation == processGeneration && thread.open->alive();
  // Inside a transaction a lost connection is not replaced: a new one would run the remaining
  // statements outside that transaction.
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
  mine.transactionNumber.clear();
  try {
    // Both forms take the writers' lock at the start, before anything is read. SQLite's BEGIN
    // returns no row, so there the transaction number stays blank, which commit() relies on. On
    // PostgreSQL column 0 is the lock call's empty result, hence columns 1 and 2.
    database.runText(database.dialect() == Dialect::Sqlite
                         ? "BEGIN IMMEDIATE"
                         : "BEGIN; SELECT pg_advisory_xact_lock(hashtext('TQCO4')), "
                           "pg_current_xact_id(), pg_backend_pid()",
        [](const Row& row) {
          mine.transactionNumber = row.text(1);
          mine.serverProcess = row.text(2);
        });
  } catch (const Error&) {
    // BEGIN may have succeeded before the wait for the lock failed, which would leave a
    // transaction open on the connection.
    rollBack();
    throw;
  }
  mine.inTransaction = true;
}

Transaction::~Transaction() {
  if (owner_) rollBack();
}

void Transaction::commit() {
  // An inner commit does nothing: the outer transaction decides for both.
  if (!owner_) return;
  try {
    connection().runText("COMMIT", {});
  } catch (const Error&) {
    // A refused COMMIT leaves nothing behind, and the destructor rolls back.
    if (mine.transactionNumber.empty() || (mine.open && mine.open->alive())) throw;
    // Both flags are cleared first: connection() opens a new connection only outside a
    // transaction, and the destructor must not roll back on it.
    owner_ = false;
    mine.inTransaction = false;
    settleLostCommit();
  }
  owner_ = false;
  mine.inTransaction = false;
}

Statement& Statement::operator<<(std::string_view text) {
  text_ += text;
  return *this;
}

Statement& Statement::bind(Value value) {
  // Stored before numbering, so the first parameter is "$1" and the second "$2".
  parameters_.push_back(std::move(value));
  return *this << "$" << std::to_string(parameters_.size());
}

std::size_t Statement::run(const RowSink& sink) const {
  return connection().run(text_, parameters_, sink);
}

}  // namespace tq::sql
