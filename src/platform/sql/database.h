// The database of the process, and each thread's own connection to it.
#pragma once

#include <vector>

#include "platform/sql/connection.h"

namespace tq::sql {

using Connector = std::function<std::unique_ptr<Connection>()>;

/// From now on every thread connects through this.
void useDatabase(Connector connector);

/// The calling thread's connection: opened on first use, and again after the server was lost.
Connection& connection();

bool inTransaction();

/// All or nothing: what is not committed when it goes out of scope is rolled back.
///
/// On both databases one transaction writes at a time, so that what it has read stays true until
/// it commits. Never wait for the user inside one. An inner Transaction joins the outer one.
class Transaction {
 public:
  Transaction();
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();

 private:
  bool owner_;
};

/// A statement under construction, with its parameters.
class Statement {
 public:
  explicit Statement(std::string text) : text_(std::move(text)) {}

  Statement& operator<<(std::string_view text);

  /// Appends the placeholder of a new parameter.
  Statement& bind(Value value);

  /// Returns the number of rows that a write affected.
  std::size_t run(const RowSink& sink = {}) const;

 private:
  std::string text_;
  std::vector<Value> parameters_;
};

}  // namespace tq::sql
