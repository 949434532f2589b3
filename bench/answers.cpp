// The answer generator against the statements that it sends, through the bare driver.

#include <algorithm>
#include <map>

#include "bare_driver.h"
#include "platform/dv55/tables.h"
#include "platform/runtime/text.h"
#include "targets.h"
#include "tqco4/participants.h"

namespace tq::bench {
namespace {

// 1'000 participants with 50 questions each make the 50,000 answers that the report names below
// spell out, so a change here needs the same change there.
constexpr int kParticipants = 1'000;
constexpr int kQuestions = 50;

struct Sent {
  std::string statement;
  bool isPrepared;
  std::vector<std::string> parameters;
};

/// Notes what goes through a connection, so that the baseline cannot drift from the generator.
class Recorder final : public sql::Connection {
 public:
  Recorder(const std::string& location, std::vector<Sent>& sent)
      : real_(sql::connect(location)), sent_(sent) {}

  sql::Dialect dialect() const override { return real_->dialect(); }
  std::string user() const override { return real_->user(); }
  bool alive() const override { return real_->alive(); }

  std::size_t run(const std::string& statement, std::span<const Value> parameters,
      const sql::RowSink& sink) override {
    // The statement is noted before it is sent, and its parameters are kept as text, the form in
    // which BareDriver::run takes them.
    sent_.push_back({statement, true, {}});
    for (const Value& parameter : parameters) sent_.back().parameters.push_back(textOf(parameter));
    return real_->run(statement, parameters, sink);
  }

  void runText(const std::string& statements, const sql::RowSink& sink) override {
    sent_.push_back({statements, false, {}});
    real_->runText(statements, sink);
  }

 private:
  std::unique_ptr<sql::Connection> real_;
  // Borrowed, not owned: the vector must outlive every recorder that writes to it.
  std::vector<Sent>& sent_;
};

// The work runs for real, so the rows that it writes stay in the database. The second useDatabase
// replaces the recording factory, which refers to the local `sent`, before that list is handed
// over.
std::vector<Sent> statementsOf(const Work& work, const std::string& location) {
  std::vector<Sent> sent;
  sql::useDatabase([&] { return std::make_unique<Recorder>(location, sent); });
  work();
  sql::useDatabase([location] { return sql::connect(location); });
  return sent;
}

/// Everything is prepared here, so that only the sending is timed.
Work replay(const std::vector<Sent>& sent, BareDriver& bare) {
  std::map<std::string, int> prepared;
  std::vector<Work> steps;
  for (const Sent& each : sent) {
    if (!each.isPrepared) {
      steps.emplace_back([&] { bare.runText(each.statement); });
      continue;
    }
    // Equal statements share one prepared number: with a fresh driver the list A, B, A is replayed
    // as 0, 1, 0.
    if (!prepared.contains(each.statement)) prepared[each.statement] = bare.prepare(each.statement);
    // These pointers lead into the strings of `sent`. The work given back copies the pointers but
    // not the strings, so `sent` must stay alive and unchanged, and `bare` open, for as long as
    // the work is run.
    std::vector<const char*> texts;
    for (const std::string& parameter : each.parameters) texts.push_back(parameter.c_str());
    steps.emplace_back(
        [&bare, number = prepared[each.statement], texts] { bare.run(number, texts); });
  }
  return [steps] {
    for (const Work& step : steps) step();
  };
}

void addPlan() {
  sql::Transaction transaction;
  test::execute("INSERT INTO CEVO (ORDINAL, TPEVALUACION) VALUES ('C', 'C'), ('P', 'P')");
  for (int number = 0; number < kQuestions; ++number) {
    // Two digits give the codes 00 to 49, and are enough for no more than 100 questions.
    const std::string code = zeroFilled(number, 2);
    CEVP.add({{"C", code, "Del curso"}, {"P", code, "Del programa"}});
  }
  EHC.clear();
  EHC.CURSO = "LIDERES";
  EHC.CNSPCR = "2024030503780001";
  EOH.CNSPOHA = EHC.CNSPOHA = POHA.CNSPOHA = "PLAN2024";
  EOH.PROGRAMA = EHC.PROGRAMA = POHA.PROGRAMA = "JEFES";
  POHA.add();
  for (int number = 0; number < kParticipants; ++number) {
    // One document number goes into both participant tables: number 7 becomes 0000000007 in EHC
    // and in EOH.
    EOH.DOCTO_IDENT = EHC.DOCTO_IDENT = zeroFilled(number, 10);
    EHC.add();
    EOH.add();
  }
  transaction.commit();
}

const Targets answers("answers", [](sql::Dialect dialect, const Report& report) {
  const test::ScratchDatabase database(dialect);
  addPlan();
  const auto bare = BareDriver::connect(database.location());
  const int rounds = 7;
  for (const auto& [type, table] : {std::pair{"C", "EHCV"}, std::pair{"P", "EOHV"}}) {
    const std::string answers = table;
    const Work generate = [type = type] { O_CREAEOHVEHCV(type, "G"); };
    // Every timed run starts from an empty table, as the recorded run did, so the replayed
    // statements meet the state that they were recorded in. SQLite has no TRUNCATE.
    const Work empty = [&] {
      test::execute((dialect == sql::Dialect::Sqlite ? "DELETE FROM " : "TRUNCATE ") + answers);
    };
    const std::vector<Sent> sent = statementsOf(generate, database.location());
    // The query gives one row for each answer, and runText counts them. This has to come before
    // the timing, whose first reset empties the table.
    if (bare->runText("SELECT 1 FROM " + answers) != kParticipants * kQuestions)
      throw std::runtime_error("the generator left answers out of " + answers);
    report("50,000 answers in " + answers + " / bare driver",
        ratio(generate, replay(sent, *bare), rounds, empty), 1.5);
    // The generator holds the write lock from start to end: it may take little longer than
    // writing the rows alone does, whatever it reads to find which are missing.
    std::vector<Sent> writes;
    // The reads are left out and the transaction is kept around the inserts. BEGIN is matched by
    // its start, so that one with a mode after it passes too.
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(writes), [](const Sent& each) {
      return each.statement.starts_with("BEGIN") || each.statement.starts_with("INSERT") ||
             each.statement == "COMMIT";
    });
    report("Lock held for 50,000 answers in " + answers + " / bare inserts",
        ratio(generate, replay(writes, *bare), rounds, empty), 1.5);
  }
});

}  // namespace
}  // namespace tq::bench
