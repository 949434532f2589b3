#pragma once

#include <string>
#include <vector>

#include "platform/sql/database.h"

namespace tq::test {

extern sql::Dialect dialectUnderTest;

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// A scratch folder that is the process's current directory while it lives.
class WorkingFolder : public ScratchFolder {
 public:
  WorkingFolder();
  ~WorkingFolder();

 private:
  std::string former_;
};

/// A database that is removed when this goes out of scope.
class ScratchDatabase {
 public:
  enum class Content {
    Nothing,  ///< Not even a schema; for SQLite, not even a file.
    Schema,   ///< As `tqco4 --init` leaves it. It is opened, and its administrator signed in.
    Sample,   ///< As `tqco4 --init --demo` leaves it, opened and signed in alike.
  };

  explicit ScratchDatabase(
      sql::Dialect dialect = dialectUnderTest, Content content = Content::Schema);
  ~ScratchDatabase();
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;

  const std::string& location() const { return location_; }

 private:
  ScratchFolder folder_;
  std::string postgresName_;
  std::string location_;
};

/// Runs SQL statements on the calling thread's connection.
void execute(const std::string& statements);

using Lines = std::vector<std::string>;

/// A query's rows with "|" between the columns, alike on both databases: dates as yyyymmdd, whole
/// reals without decimals, NULL as blank.
Lines query(const std::string& statement);

/// Every row of every table but the audit log, each after its table's label, sorted.
Lines everyRow();

}  // namespace tq::test
