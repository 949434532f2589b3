#include "support/faults.h"

#include "platform/sql/database.h"

namespace tq::test {
namespace {

class FaultyConnection final : public sql::Connection {
 public:
  FaultyConnection(std::unique_ptr<sql::Connection> real, Faults::Picker fails)
      : real_(std::move(real)), fails_(std::move(fails)) {}

  sql::Dialect dialect() const override { return real_->dialect(); }
  std::string user() const override { return real_->user(); }
  bool alive() const override { return real_->alive(); }

  std::size_t run(const std::string& statement, std::span<const Value> parameters,
      const sql::RowSink& sink) override {
    inspect(statement);
    return real_->run(statement, parameters, sink);
  }

  void runText(const std::string& statements, const sql::RowSink& sink) override {
    inspect(statements);
    real_->runText(statements, sink);
  }

 private:
  void inspect(const std::string& statement) const {
    if (statement != "ROLLBACK" && fails_(statement))
      throw sql::Error(sql::Fault::Refused, "injected fault");
  }

  std::unique_ptr<sql::Connection> real_;
  Faults::Picker fails_;
};

}  // namespace

Faults::Faults(std::string location, Picker fails) : location_(std::move(location)) {
  sql::useDatabase([location = location_, fails = std::move(fails)] {
    return std::make_unique<FaultyConnection>(sql::connect(location), fails);
  });
}

Faults::Faults(std::string location, const std::string& containing)
    : Faults(std::move(location), [containing](const std::string& statement) {
        return statement.find(containing) != std::string::npos;
      }) {}

Faults::~Faults() {
  sql::useDatabase([location = location_] { return sql::connect(location); });
}

}  // namespace tq::test
