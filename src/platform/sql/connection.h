#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"
#include "platform/sql/error.h"

namespace tq::sql {

enum class Dialect { Sqlite, Postgres };

/// One row of a result, valid during the call that receives it. NULL reads as blank or zero.
class Row {
 public:
  virtual ~Row() = default;
  virtual int size() const = 0;
  virtual std::string_view text(int column) const = 0;
  virtual std::int64_t whole(int column) const = 0;
  virtual double real(int column) const = 0;
  virtual std::string bytes(int column) const = 0;
};

/// Receives the rows of a result. It must not use the connection.
using RowSink = std::function<void(const Row&)>;

/// Every operation throws Error when it fails, and leaves no cursor open.
class Connection {
 public:
  virtual ~Connection() = default;

  virtual Dialect dialect() const = 0;

  /// Who is connected: the operating-system account, or the database role.
  virtual std::string user() const = 0;

  /// False once the server has gone away.
  virtual bool alive() const = 0;

  /// Runs a prepared statement, which is cached by its text. The parameters $1, $2, ... first
  /// appear in that order. Returns the number of rows that a write affected.
  virtual std::size_t run(
      const std::string& statement, std::span<const Value> parameters, const RowSink& sink) = 0;

  /// Runs a text of one or more statements without parameters, and does not cache it.
  virtual void runText(const std::string& statements, const RowSink& sink) = 0;
};

/// How long a statement waits for another user's lock.
inline constexpr int kLockWaitMilliseconds = 5000;

/// How long a PostgreSQL server may take over a statement before it is stopped, and how long it
/// may then stay silent before the connection is given up.
inline constexpr int kStatementMilliseconds = 15000;
inline constexpr int kAnswerWaitMilliseconds = 20000;

/// How many prepared statements a connection keeps before it starts afresh.
inline constexpr std::size_t kCachedStatements = 400;

/// True for a PostgreSQL URL; any other location is the path of an SQLite file.
bool isPostgresUrl(std::string_view location);

/// Throws Error if a location that is not a PostgreSQL URL looks like some other connection text,
/// which may hold a password: "key=value" pairs, another scheme or spelling, a blank at either end.
void refuseConnectionText(std::string_view location);

/// The database must exist.
std::unique_ptr<Connection> connect(const std::string& location);

/// The location as it may be shown: without any password.
std::string describe(const std::string& location);

}  // namespace tq::sql
