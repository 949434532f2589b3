// Whichever database operation fails, the user is told, and the data is as before or complete.

#include "platform/dv55/dv55.h"
#include "platform/kvx55/security.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "system/programme.h"

namespace tq::test {
namespace {

// Checks what becomes of the data when the database fails under the program. Each scenario runs
// once undisturbed, to count its operations and record the finished rows, then once per operation
// with that one refused; the rows must then equal the starting state or the finished one. The
// Crash tests go further: they kill a regeneration at successive statements, stop a PostgreSQL
// server under an open form, and cut the connection at COMMIT.
struct Scenario {
  const char* name;
  /// Brings the user to the last step, while the database still works.
  std::function<void(ScriptedUser&)> approach;
  std::function<void(ScriptedUser&)> act;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName makes its output the test's
// suffix, so names must be unique and hold nothing but letters, digits and underscores.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

auto pressing(const char* button) {
  return [=](ScriptedUser& user) { user.press(button); };
}

// Takes a plain function pointer, so a generator with arguments is wrapped in a lambda that
// captures nothing. The records are read in the approach, before faults are installed, so those
// reads are neither counted nor refused.
Scenario generator(const char* name, void (*generate)()) {
  const auto readProgramme = [](ScriptedUser& user) {
    user.open([] {
      CUR.CURLLAVE.read("C");
      PCR.PCRLLAVE.read("C", "1");
      POHA.POHALLAVE.read("PLAN");
    });
  };
  return {name, readProgramme, [=](ScriptedUser& user) { user.open(generate); }};
}

const Scenario kScenarios[] = {
    {"Save",
        [](ScriptedUser& user) {
          user.open(CO4::BRWHAB);
          user.press("?Insert:3");
          user.enter("?HAB:HABILIDAD", "NUEV");
          user.type("?HAB:TIPOCOMP", "T");
        },
        pressing("?OK")},
    {"CascadingDelete",
        [](ScriptedUser& user) {
          user.open(TQCO4::BRWCURSP);
          user.click("?BROWSE:1", "LIBRE");
        },
        pressing("?Delete:3")},
    {"Rename",
        [](ScriptedUser& user) {
          user.open(TQCO4::BRWCURS);
          user.press("?Change:3");
          user.type("?CUR:CURSO", "OTRO");
        },
        pressing("?OK")},
    {"DeleteProgramme", [](ScriptedUser& user) { user.open(TQCO4::BRWPCR); },
        pressing("?Button17")},
    generator("Timetable", [] { O_CREAHCU(); }),
    generator("Resources", O_CREAPCRR),
    generator("Attendance", [] { O_CREAEHCU(2, 1); }),
    generator("CourseAnswers", [] { O_CREAEOHVEHCV("C", "G"); }),
    generator("ProgrammeAnswers", [] { O_CREAEOHVEHCV("P", "G"); }),
};

// Empties and refills in one transaction. Tables whose label begins with KVX keep their rows.
void startAfresh() {
  std::string statements;
  for (const Table* table : allTables()) {
    if (!table->label().starts_with("KVX")) statements += "DELETE FROM " + table->sqlName() + ";";
  }
  sql::Transaction transaction;
  execute(statements + kProgramme);
  transaction.commit();
}

class FailingOperation : public WindowTest, public testing::WithParamInterface<Scenario> {
 protected:
  struct Run {
    int operations = 0;
    bool told = false;
  };

  /// Runs the scenario with operation number `failing` refused, agreeing to every question.
  Run run(int failing) {
    startAfresh();
    GetParam().approach(user);
    Run run;
    // Installed after the approach and in force until the function returns, so operations made
    // while messages are dismissed count too. The count rises before it is compared: with failing
    // at 0, the first operation compares 1 with 0, and nothing is refused.
    const Faults faults(
        database.location(), [&](const std::string&) { return ++run.operations == failing; });
    GetParam().act(user);
    while (user.isOpen() && user.window().isMessage) {
      const bool isQuestion = user.front().ends_with('?');
      // Stays true once one message in a chain has carried the fault's text.
      run.told = run.told || user.front().find("injected fault") != std::string::npos;
      user.key(isQuestion && findControl(user.window().body, "?Yes") != nullptr ? 'S' : key::Enter);
    }
    user.quit();
    return run;
  }
};

TEST_P(FailingOperation, IsReportedAndLeavesTheDataAsBeforeOrComplete) {
  startAfresh();
  const Lines before = everyRow();
  const int operations = run(0).operations;
  const Lines complete = everyRow();
  // Were the two states equal, the loop below would also accept a scenario that did nothing.
  ASSERT_NE(before, complete);

  for (int failing = 1; failing <= operations; ++failing) {
    EXPECT_TRUE(run(failing).told) << "operation " << failing;
    // The complete state is right as well, since the refused operation may come after the commit.
    EXPECT_THAT(everyRow(), testing::AnyOf(before, complete)) << "operation " << failing;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Each, FailingOperation, testing::ValuesIn(kScenarios), testing::PrintToStringParamName());

using Crash = WindowTest;

TEST_F(Crash, DuringALargeRegenerationLeavesTheOldRowsOrTheNew) {
  execute(kProgramme);
  execute("UPDATE PCR SET FECHAFINAL = '20261226'");  // A thousand days.
  const std::string counts =
      "SELECT (SELECT count(*) FROM HCU), (SELECT count(*) FROM PCRR), (SELECT count(*) FROM EHCU)";
  Lines states;
  // Status starts at -1 to enter the loop, which ends with the first run that exits with 0, having
  // finished without being killed.
  for (int statement = 1, status = -1; status != 0; ++statement) {
    ASSERT_LT(statement, 200);
    // Each run starts where the last was killed, so later ones replace a thousand rows as well.
    status = shell("exec " TQCO4_WORKSTATION " " + shellWord(database.location()) + " regenerate " +
                   std::to_string(statement))
                 .status;
    const std::string state = query(counts).front();
    // Equal neighbours are kept once, so a half-finished state or a step back would show as an
    // extra entry.
    if (states.empty() || states.back() != state) states.push_back(state);
  }
  // HCU and EHCU go from 2 and 1 to 1000 and 2000 in one step. PCRR follows in another, so a kill
  // between them leaves 1000|1|2000.
  EXPECT_EQ(states, (Lines{"2|1|1", "1000|1|2000", "1000|2|2000"}));
}

TEST_F(Crash, OfTheServerUnderAnOpenFormCostsNoTypedWork) {
  if (dialectUnderTest != sql::Dialect::Postgres) GTEST_SKIP() << "SQLite has no server";
  struct Server {
    Server() { tell("create"); }
    // The folder is a member, so it outlives this body and still exists while the server stops,
    // even when an assertion ends the test early.
    ~Server() { tell("stop"); }
    Outcome tell(const std::string& verb) const {
      return shell(TQCO4_SOURCE_DIR "/scripts/postgres " + verb + " " + folder.path());
    }
    ScratchFolder folder;
  } server;
  ASSERT_EQ(server.tell("start").status, 0);
  createDatabase("postgresql:///postgres?user=tester&host=" + server.folder.path(), foundSecurity);

  user.open(CO4::FRMHAB, Request::Insert);
  user.enter("?HAB:HABILIDAD", "LIDE");
  user.type("?HAB:DESCRIPCION", "Liderazgo");
  ASSERT_EQ(server.tell("stop").status, 0);
  // The second failure shows that the first left the form open and able to try again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    user.press("?OK");
    EXPECT_THAT(user.answer(),
        HasSubstr("No se guardó el registro.\nNo se puede acceder a la base de datos."));
  }
  ASSERT_EQ(server.tell("start").status, 0);
  user.press("?OK");
  EXPECT_EQ(user.response(), Response::Completed);

  sql::useDatabase([&] {
    return sql::connect("postgresql:///postgres?user=tester&host=" + server.folder.path());
  });
  EXPECT_EQ(query("SELECT HABILIDAD, DESCRIPCION FROM HAB"), Lines{"LIDE|Liderazgo"});
}

TEST_F(Crash, OfTheConnectionAtCommitIsFoundOutOnANewOne) {
  if (dialectUnderTest != sql::Dialect::Postgres) GTEST_SKIP() << "SQLite has no connection";
  struct Case {
    const char* name;
    Faults::Loss loss;
    bool answered;  ///< Whether the new connection can say what became of the transaction.
    // Empty when the form should complete as if nothing had happened.
    const char* told;
    Lines saved;
  };
  const Case cases[] = {
      {"reply lost", Faults::Loss::Answer, true, "", {"A|Liderazgo"}},
      {"commit lost", Faults::Loss::Statement, true, "No se guardó el registro", {}},
      {"nobody knows", Faults::Loss::Answer, false, "no se sabe si el cambio quedó guardado",
          {"C|Liderazgo"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    execute("DELETE FROM HAB; DELETE FROM KVXLOG");
    // The index picks the letter: the third case, at 2, gives C, the code in its expected row.
    const std::string code = std::string(1, static_cast<char>('A' + (&each - cases)));
    user.open(CO4::FRMHAB, Request::Insert);
    user.enter("?HAB:HABILIDAD", code);
    user.type("?HAB:DESCRIPCION", "Liderazgo");
    {
      // PostgreSQL's pg_xact_status tells whether a transaction committed. Refusing that query too
      // leaves the outcome unknown.
      const Faults faults(database.location(), "COMMIT", each.loss, [&](const std::string& text) {
        return !each.answered && text.find("pg_xact_status") != std::string::npos;
      });
      user.press("?OK");
      if (*each.told == '\0') {
        EXPECT_EQ(user.response(), Response::Completed);
      } else {
        const std::string told = user.answer();
        EXPECT_THAT(told, HasSubstr(each.told));
        EXPECT_THAT(told, testing::Not(HasSubstr("injected")));
        // The row is in fact stored in this case, so a message that it was not saved would be
        // false.
        if (!each.answered) {
          EXPECT_THAT(told, testing::Not(HasSubstr("No se guardó")));
        }
        EXPECT_TRUE(user.isOpen());
        user.quit();
      }
    }
    EXPECT_EQ(query("SELECT HABILIDAD, DESCRIPCION FROM HAB"), each.saved);
    // A saved row leaves two audit entries and a lost one none, which is why the log is emptied
    // before each case.
    EXPECT_EQ(auditTrail().size(), 2 * each.saved.size());
  }
}

}  // namespace
}  // namespace tq::test
