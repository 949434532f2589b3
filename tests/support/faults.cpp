/*
 * Wraps each new connection of the process in one that inspects every statement before passing it
 * on. Depending on the picker and on a watched text, the statement is sent, refused, or made the
 * point where the connection goes down. A constructor of Faults installs the factory that builds
 * these wrappers, and its destructor installs one for plain connections to the same location.
 */
#include "support/faults.h"

#include "platform/sql/database.h"

namespace tq::test {
namespace {

/// Where the connection of the process goes down, once.
struct Breakdown {
  std::string containing;
  Faults::Loss loss;
  // Shared by all connections from one Faults, so that the one opened after the loss works
  // normally.
  bool happened = false;
};

class FaultyConnection final : public sql::Connection {
 public:
  FaultyConnection(std::unique_ptr<sql::Connection> real, Faults::Picker fails,
      std::shared_ptr<Breakdown> breakdown)
      : real_(std::move(real)),
        dialect_(real_->dialect()),
        user_(real_->user()),
        fails_(std::move(fails)),
        breakdown_(std::move(breakdown)) {}

  sql::Dialect dialect() const override { return dialect_; }
  std::string user() const override { return user_; }
  bool alive() const override { return real_ && real_->alive(); }

  std::size_t run(const std::string& statement, std::span<const Value> parameters,
      const sql::RowSink& sink) override {
    const bool breaks = inspect(statement);
    const std::size_t changed = real_->run(statement, parameters, sink);
    // The database has already run the statement; only the caller never learns of it.
    if (breaks) goDown();
    return changed;
  }

  void runText(const std::string& statements, const sql::RowSink& sink) override {
    const bool breaks = inspect(statements);
    real_->runText(statements, sink);
    if (breaks) goDown();
  }

 private:
  /// Throws if the statement is not to be sent; true if the connection goes down with its answer.
  bool inspect(const std::string& statement) {
    if (!real_) throw sql::Error(sql::Fault::Unreachable, "connection lost");
    // Comes before the picker, so a rollback can neither be refused nor trigger the breakdown.
    if (statement == "ROLLBACK") return false;
    if (fails_ && fails_(statement)) throw sql::Error(sql::Fault::Refused, "injected fault");
    if (!breakdown_ || breakdown_->happened ||
        statement.find(breakdown_->containing) == std::string::npos) {
      return false;
    }
    // Marked before the throw, since goDown does not return.
    breakdown_->happened = true;
    if (breakdown_->loss == Faults::Loss::Answer) return true;
    goDown();
    return false;
  }

  [[noreturn]] void goDown() {
    real_.reset();
    throw sql::Error(sql::Fault::Unreachable, "connection lost");
  }

  std::unique_ptr<sql::Connection> real_;
  sql::Dialect dialect_;
  std::string user_;
  Faults::Picker fails_;
  std::shared_ptr<Breakdown> breakdown_;
};

}  // namespace

Faults::Faults(std::string location, Picker fails) : location_(std::move(location)) {
  // The picker is copied into every connection, so any state it should share among them must be
  // held by reference or pointer.
  sql::useDatabase([location = location_, fails = std::move(fails)] {
    return std::make_unique<FaultyConnection>(sql::connect(location), fails, nullptr);
  });
}

Faults::Faults(std::string location, const std::string& containing, Loss loss, Picker fails)
    : location_(std::move(location)) {
  auto breakdown = std::make_shared<Breakdown>(Breakdown{containing, loss});
  sql::useDatabase([location = location_, fails = std::move(fails), breakdown] {
    return std::make_unique<FaultyConnection>(sql::connect(location), fails, breakdown);
  });
}

Faults::Faults(std::string location, const std::string& containing)
    : Faults(std::move(location), [containing](const std::string& statement) {
        return statement.find(containing) != std::string::npos;
      }) {}

// Needs location_, which the constructors therefore keep as well as handing a copy to their
// factory.
Faults::~Faults() {
  sql::useDatabase([location = location_] { return sql::connect(location); });
}

}  // namespace tq::test
