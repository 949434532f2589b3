#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <unordered_map>

#include "platform/runtime/display.h"
#include "platform/runtime/file.h"
#include "platform/runtime/text.h"
#include "platform/sql/drivers.h"

namespace tq::sql {
namespace {

using Handle = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Prepared = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Extended codes are compared first, since the low byte alone cannot tell constraints apart.
// SQLITE_CONSTRAINT_UNIQUE is 2067, whose low byte 19 is plain SQLITE_CONSTRAINT and would end as
// Refused. SQLITE_BUSY_SNAPSHOT is 517, whose low byte 5 is SQLITE_BUSY, so it ends as Locked.
Fault faultOf(int code) {
  switch (code) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
      return Fault::DuplicateKey;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
      return Fault::MissingParent;
    default:
      break;
  }
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Fault::Locked;
    case SQLITE_READONLY:
      return Fault::ReadOnly;
    case SQLITE_FULL:
      return Fault::Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Fault::Corrupt;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      return Fault::Unreachable;
    default:
      return Fault::Refused;
  }
}

/// tq_searched(x): what a search compares of a column, as searched() gives it; blank for NULL.
void searchedText(sqlite3_context* context, int, sqlite3_value** arguments) {
  // The text is fetched before sqlite3_value_bytes is called, because the conversion to UTF-8 can
  // change the byte count.
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
  const std::string result =
      text == nullptr
          ? std::string()
          : searched({text, static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))});
  sqlite3_result_text(context, result.data(), static_cast<int>(result.size()), SQLITE_TRANSIENT);
}

class SqliteRow final : public Row {
 public:
  explicit SqliteRow(sqlite3_stmt* statement) : statement_(statement) {}

  int size() const override { return sqlite3_column_count(statement_); }
  std::int64_t whole(int column) const override { return sqlite3_column_int64(statement_, column); }
  double real(int column) const override { return sqlite3_column_double(statement_, column); }
  std::string bytes(int column) const override { return std::string(text(column)); }

  // The view points into SQLite's memory and ends with the next step or reset, so a sink that
  // keeps the text must copy it, as bytes() does. NULL gives an empty view, just as an empty text
  // does.
  std::string_view text(int column) const override {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
  }

 private:
  sqlite3_stmt* statement_;
};

class Sqlite final : public Connection {
 public:
  explicit Sqlite(const std::string& path) {
    // "./" keeps a name such as ":memory:" or "file:x" an ordinary file name.
    const std::string file = path.starts_with('/') ? path : "./" + path;
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(
        file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Taken over before the check, so that fail can read the error from the handle and the handle
    // is closed when the constructor throws.
    database_.reset(opened);
    if (code != SQLITE_OK) fail();
    // The journal and WAL functions need a name that SQLite itself handed out, hence main and not
    // file. For /d/a.db the list is /d/a.db, /d/a.db-journal, /d/a.db-wal and /d/a.db-shm.
    const sqlite3_filename main = sqlite3_db_filename(opened, "main");
    for (const std::string& each : {std::string(main), std::string(sqlite3_filename_journal(main)),
             std::string(sqlite3_filename_wal(main)), std::string(main) + "-shm"}) {
      kept_.emplace_back(each);
    }
    sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
    if (sqlite3_create_function_v2(opened, "tq_searched", 1,
            SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, searchedText, nullptr,
            nullptr, nullptr) != SQLITE_OK) {
      fail();
    }
    Sqlite::runText("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL", {});
  }

  Dialect dialect() const override { return Dialect::Sqlite; }
  bool alive() const override { return true; }

  std::string user() const override {
    passwd account{};
    passwd* found = nullptr;
    std::array<char, 4096> strings{};
    getpwuid_r(geteuid(), &account, strings.data(), strings.size(), &found);
    return found != nullptr ? account.pw_name : "uid" + std::to_string(geteuid());
  }

  std::size_t run(const std::string& statement, std::span<const Value> parameters,
      const RowSink& sink) override {
    sqlite3_stmt* prepared = cached(statement);
    // Resets on a throw too: a statement left in mid-step would keep its lock and refuse new
    // bindings at its next run.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> reset(prepared, sqlite3_reset);
    int index = 0;
    for (const Value& parameter : parameters) {
      if (bind(prepared, ++index, parameter) != SQLITE_OK) fail();
    }
    step(prepared, sink);
    // SQLite counts the latest INSERT, UPDATE or DELETE here, so the number says nothing about a
    // SELECT.
    return static_cast<std::size_t>(sqlite3_changes(database_.get()));
  }

  void runText(const std::string& statements, const RowSink& sink) override {
    for (const char* rest = statements.c_str(); *rest != '\0';) {
      // prepare compiles one statement and moves rest past it. Trailing blanks or a comment yield
      // a null statement, which is skipped.
      if (const Prepared prepared = prepare(rest, &rest)) step(prepared.get(), sink);
    }
  }

 private:
  [[noreturn]] void fail() const {
    throw Error::ofDriver(
        faultOf(sqlite3_extended_errcode(database_.get())), sqlite3_errmsg(database_.get()));
  }

  Prepared prepare(const char* text, const char** rest) const {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database_.get(), text, -1, &prepared, rest) != SQLITE_OK) fail();
    return {prepared, sqlite3_finalize};
  }

  sqlite3_stmt* cached(const std::string& statement) {
    if (const auto found = cache_.find(statement); found != cache_.end())
      return found->second.get();
    if (cache_.size() >= kCachedStatements) cache_.clear();
    return cache_.emplace(statement, prepare(statement.c_str(), nullptr)).first->second.get();
  }

  // The null destructor tells SQLite not to copy texts and blobs, so the parameters must outlive
  // the stepping, as they do within run.
  static int bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      return sqlite3_bind_text64(
          statement, index, text->data(), text->size(), nullptr, SQLITE_UTF8);
    }
    if (const auto* bytes = std::get_if<Bytes>(&value)) {
      return sqlite3_bind_blob64(statement, index, bytes->data.data(), bytes->data.size(), nullptr);
    }
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
      return sqlite3_bind_int64(statement, index, *whole);
    }
    if (const auto* real = std::get_if<double>(&value)) {
      return sqlite3_bind_double(statement, index, *real);
    }
    return sqlite3_bind_null(statement, index);
  }

  void step(sqlite3_stmt* statement, const RowSink& sink) const {
    // Only the first step waits for a lock, up to kLockWaitMilliseconds.
    int code = SQLITE_DONE;
    {
      const Wait wait;
      code = sqlite3_step(statement);
    }
    for (; code != SQLITE_DONE; code = sqlite3_step(statement)) {
      if (code != SQLITE_ROW) fail();
      if (sink) sink(SqliteRow(statement));
    }
  }

  /// Until the connection has closed them.
  std::deque<KeptFile> kept_;
  // Members are destroyed in reverse order: the cached statements are finalized, then the database
  // is closed, and kept_ goes last.
  Handle database_{nullptr, sqlite3_close_v2};
  std::unordered_map<std::string, Prepared> cache_;
};

}  // namespace

std::unique_ptr<Connection> connectSqlite(const std::string& path) {
  return std::make_unique<Sqlite>(path);
}

}  // namespace tq::sql
