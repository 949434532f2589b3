/*
 * Implements Connection over libpq. A statement is prepared once per connection, sent without
 * blocking and awaited against a deadline; its result is then either turned into an Error or
 * handed row by row to the sink. Plain texts skip the preparation but share the same wait and the
 * same check. A connection given up for silence is closed at once, so that alive() turns false and
 * the thread's next use outside a transaction opens another.
 */
#include <libpq-fe.h>
#include <poll.h>

#include <array>
#include <chrono>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/runtime/display.h"
#include "platform/runtime/text.h"
#include "platform/sql/drivers.h"

namespace tq::sql {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;
using Options = std::map<std::string, std::string>;

/// libpq's complaints about a malformed URL quote it, password and all, so they are never shown.
Options optionsOf(const std::string& url) {
  // The null second argument declines libpq's error text. A malformed URL yields a null list,
  // which the loop below skips.
  const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> parsed(
      PQconninfoParse(url.c_str(), nullptr), PQconninfoFree);
  Options options;
  for (const auto* option = parsed.get(); option != nullptr && option->keyword != nullptr;
       ++option) {
    if (option->val != nullptr) options[option->keyword] = option->val;
  }
  // An unescaped "@" or "/" in a password spills the rest of it into these three.
  const bool spilt = (options["host"] + options["dbname"]).find('@') != std::string::npos ||
                     options["port"].find_first_not_of("0123456789,") != std::string::npos;
  // A password "a/b" followed by "@db/x" is read as port "a" and database "b@db/x", and fails both
  // tests. Commas are allowed in the port because libpq accepts a list of hosts with their ports.
  if (!parsed || spilt) throw Error(Fault::Unreachable, "La URL de la base de datos no es válida.");
  return options;
}

// Maps SQLSTATE codes, some by their class. Class 40 covers deadlocks and serialization failures,
// which can be tried again, so it counts as Locked. A statement stopped by its timeout reports
// 57014, which is not in "57P", and so ends as Refused.
Fault faultOf(std::string_view state) {
  if (state == "23505") return Fault::DuplicateKey;
  if (state == "23503") return Fault::MissingParent;
  if (state == "55P03" || state.starts_with("40")) return Fault::Locked;
  if (state == "25006") return Fault::ReadOnly;
  if (state == "42501") return Fault::Denied;
  if (state == "53100") return Fault::Full;
  if (state == "XX001" || state == "XX002") return Fault::Corrupt;
  if (state.starts_with("08") || state.starts_with("57P")) return Fault::Unreachable;
  return Fault::Refused;
}

// A view of one row of a result that take() owns; the text it returns points into that result and
// dies with it. libpq gives an empty string for NULL.
class PostgresRow final : public Row {
 public:
  PostgresRow(const PGresult* result, int row) : result_(result), row_(row) {}

  int size() const override { return PQnfields(result_); }
  std::int64_t whole(int column) const override { return wholeNumber(text(column)); }
  double real(int column) const override { return realOf(std::string(text(column))); }

  std::string_view text(int column) const override {
    return {PQgetvalue(result_, row_, column),
        static_cast<std::size_t>(PQgetlength(result_, row_, column))};
  }

  // Results arrive in text format, so binary data comes escaped and is decoded here into a buffer
  // that libpq must free.
  std::string bytes(int column) const override {
    std::size_t size = 0;
    const std::unique_ptr<unsigned char, decltype(&PQfreemem)> data(
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(text(column).data()), &size),
        PQfreemem);
    return {data.get(), data.get() + size};
  }

 private:
  const PGresult* result_;
  int row_;
};

class Postgres final : public Connection {
 public:
  explicit Postgres(const std::string& url) {
    // Called for its check alone: it throws before libpq can put a malformed URL into an error
    // message.
    optionsOf(url);
    // What follows "dbname" overrides the URL; what precedes it is a default. Both ends give up
    // on a silent peer within half a minute.
    const std::array<const char*, 9> keywords{"connect_timeout", "tcp_user_timeout",
        "keepalives_idle", "keepalives_interval", "keepalives_count", "application_name", "dbname",
        "client_encoding", nullptr};
    // Keepalives give up after 10 + 3 × 5 = 25 seconds; tcp_user_timeout is in milliseconds. UTF8
    // stands after the URL and so wins over an encoding named there.
    const std::array<const char*, 9> values{
        "10", "30000", "10", "5", "3", "tqco4", url.c_str(), "UTF8", nullptr};
    {
      const Wait wait;
      // The final 1 makes libpq expand "dbname" as a connection string; otherwise the URL would be
      // taken for a database's name.
      connection_.reset(PQconnectdbParams(keywords.data(), values.data(), 1));
    }
    if (!Postgres::alive())
      throw Error::ofDriver(Fault::Unreachable, trim(PQerrorMessage(connection_.get())));
    // Without this, libpq prints the server's notices to stderr.
    PQsetNoticeProcessor(
        connection_.get(), [](void*, const char*) {}, nullptr);
    // Between statements the connection waits for the user and holds nothing, so it stays open
    // however soon the server ends the idle sessions of other tools.
    Postgres::runText(
        "SET standard_conforming_strings = on; SET DateStyle = ISO; SET extra_float_digits = 3;"
        "SET default_transaction_isolation = 'read committed'; SET jit = off;"
        "SET idle_in_transaction_session_timeout = '30s'; SET tcp_user_timeout = 30000;"
        "SET tcp_keepalives_idle = 10; SET tcp_keepalives_interval = 5;"
        "SET tcp_keepalives_count = 3; SET idle_session_timeout = 0;"
        "SET statement_timeout = " +
            std::to_string(kStatementMilliseconds) +
            "; SET lock_timeout = " + std::to_string(kLockWaitMilliseconds),
        {});
  }

  Dialect dialect() const override { return Dialect::Postgres; }
  std::string user() const override { return PQuser(connection_.get()); }
  // Reads the state libpq has recorded and asks the server nothing, so a lost server shows only
  // after an operation has failed.
  bool alive() const override {
    return connection_ && PQstatus(connection_.get()) == CONNECTION_OK;
  }

  std::size_t run(const std::string& statement, std::span<const Value> parameters,
      const RowSink& sink) override {
    const std::string& name = cached(statement);
    std::vector<std::string> texts;
    std::vector<const char*> values;
    std::vector<int> sizes;
    std::vector<int> binary;
    // The reservation is needed for more than speed: values holds pointers into these strings, and
    // a reallocation would leave them dangling.
    texts.reserve(parameters.size());
    values.reserve(parameters.size());
    sizes.reserve(parameters.size());
    binary.reserve(parameters.size());
    for (const Value& parameter : parameters) {
      // A text goes as it is; only the other values need one made for them.
      const auto* given = std::get_if<std::string>(&parameter);
      const std::string& text = given != nullptr ? *given : texts.emplace_back(textOf(parameter));
      // A null pointer is how libpq is told NULL; an empty string would be sent as an empty text.
      values.push_back(std::holds_alternative<Null>(parameter) ? nullptr : text.c_str());
      sizes.push_back(static_cast<int>(text.size()));
      // Bytes go in binary format, where the size counts, so they may contain zero bytes.
      binary.push_back(std::holds_alternative<Bytes>(parameter) ? 1 : 0);
    }
    return take(
        answer(PQsendQueryPrepared(connection_.get(), name.c_str(), static_cast<int>(values.size()),
            values.data(), sizes.data(), binary.data(), 0)),
        sink);
  }

  void runText(const std::string& statements, const RowSink& sink) override {
    take(answer(PQsendQuery(connection_.get(), statements.c_str())), sink);
  }

 private:
  // Names run from "s0" to "s399". At 400 entries the server's statements are dropped before the
  // map is cleared, so numbering can restart at "s0" without a clash. An entry is added only after
  // the server has accepted the statement, so a failed one leaves its name free.
  const std::string& cached(const std::string& statement) {
    if (const auto found = cache_.find(statement); found != cache_.end()) return found->second;
    if (cache_.size() >= kCachedStatements) {
      runText("DEALLOCATE ALL", {});
      cache_.clear();
    }
    const std::string name = "s" + std::to_string(cache_.size());
    take(answer(PQsendPrepare(connection_.get(), name.c_str(), statement.c_str(), 0, nullptr)), {});
    return cache_.emplace(statement, name).first->second;
  }

  /// Waits for what was sent, without the turn and not past kAnswerWaitMilliseconds: a server that
  /// says nothing for so long is given up. Of several statements, the answer is the first that
  /// failed, or else the last.
  PGresult* answer(int sent) {
    // take() treats a null result as a failure, because PQresultStatus reports a fatal error for
    // it.
    if (sent == 0) return nullptr;
    const Wait wait;
    // One deadline covers the whole answer: if 8 seconds have passed, the next poll waits at most
    // 12.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMilliseconds);
    PGconn* connection = connection_.get();
    Result kept(nullptr, PQclear);
    for (;;) {
      while (PQisBusy(connection) != 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd socket{.fd = PQsocket(connection), .events = POLLIN, .revents = 0};
        // Only a return of 0 means that time ran out. A poll interrupted by a signal returns -1
        // and simply goes round again.
        if (left.count() <= 0 || poll(&socket, 1, static_cast<int>(left.count())) == 0) {
          connection_.reset();
          throw Error(Fault::Unreachable, "La base de datos no contesta.");
        }
        // Leaves only the inner loop; PQgetResult then delivers the error as a result.
        if (PQconsumeInput(connection) == 0) break;
      }
      // Results must be read until null, or libpq refuses the next command.
      Result next(PQgetResult(connection), PQclear);
      if (!next) break;
      // For "BEGIN; SELECT ..." the SELECT's result replaces that of BEGIN, but nothing replaces a
      // failed one.
      if (!kept || !failed(kept.get())) kept = std::move(next);
      if (PQstatus(connection) != CONNECTION_OK) break;
    }
    return kept.release();
  }

  static bool failed(const PGresult* result) {
    const ExecStatusType status = PQresultStatus(result);
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY;
  }

  // Takes ownership of the result, so it is freed even if the sink throws.
  std::size_t take(PGresult* received, const RowSink& sink) const {
    const Result result(received, PQclear);
    if (failed(received)) {
      const char* state = PQresultErrorField(received, PG_DIAG_SQLSTATE);
      const char* text = PQresultErrorField(received, PG_DIAG_MESSAGE_PRIMARY);
      // On a dead connection any SQLSTATE is ignored: the fault is that the server is gone.
      throw Error::ofDriver(alive() && state != nullptr ? faultOf(state) : Fault::Unreachable,
          trim(text != nullptr ? text : PQerrorMessage(connection_.get())));
    }
    for (int row = 0; sink && row < PQntuples(received); ++row) sink(PostgresRow(received, row));
    return static_cast<std::size_t>(wholeNumber(PQcmdTuples(received)));
  }

  // Prepared statements belong to the server session, so the cache lives and dies with this
  // connection.
  std::unique_ptr<PGconn, decltype(&PQfinish)> connection_{nullptr, PQfinish};
  std::unordered_map<std::string, std::string> cache_;
};

}  // namespace

std::unique_ptr<Connection> connectPostgres(const std::string& url) {
  return std::make_unique<Postgres>(url);
}

// Rebuilt from host, port and database name alone, so neither user nor password can appear. Port
// 5433 adds ":5433", none adds nothing; an unusable URL is reduced to its scheme.
std::string describePostgres(const std::string& url) {
  try {
    Options options = optionsOf(url);
    const std::string port = options["port"].empty() ? "" : ":" + options["port"];
    return "postgresql://" + options["host"] + port + "/" + options["dbname"];
  } catch (const Error&) {
    return "postgresql://";
  }
}

}  // namespace tq::sql
