// Several processes on one database.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "platform/dv55/dv55.h"
#include "platform/dv55/globals.h"
#include "platform/kvx55/security.h"
#include "platform/runtime/text.h"
#include "support/files.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "system/programme.h"

namespace tq::test {
namespace {

class Workstations : public WindowTest {
 protected:
  // Each test of this fixture begins with the rows of `kProgramme` already in the database.
  Workstations() { execute(kProgramme); }

  /// Starts another process; the result is whatever it had to complain of.
  std::future<std::string> start(const std::string& task) const {
    // `task` is copied because the caller's string may be gone before the thread reads it. `this`
    // is only a pointer, so the fixture has to outlive the future.
    return std::async(std::launch::async, [=, this] {
      const Outcome outcome =
          shell("timeout 300 " TQCO4_WORKSTATION " " + shellWord(database.location()) + " " + task);
      // The prefix keeps a process that fails without a word from passing as one with no
      // complaint, since callers compare the result with an empty string.
      return outcome.status == 0 ? outcome.output : "failed: " + outcome.output;
    });
  }

  // Both processes are started before either is waited for, otherwise they would run one after the
  // other and never compete.
  void onTwoAtOnce(const std::string& task) const {
    auto one = start(task);
    auto other = start(task);
    EXPECT_EQ(one.get() + other.get(), "");
  }
};

TEST_F(Workstations, ChangingTheSameRowLoseNoUpdate) {
  onTwoAtOnce("raise-weight-25-times");
  // Two processes of 25 raises each make the 50. A raise worked out from a weight that the other
  // had since changed would be lost and leave less.
  EXPECT_EQ(query("SELECT PONDERADOR FROM HABT"), Lines{"50"});
}

TEST_F(Workstations, RegeneratingTheSameProgrammeDoubleNoRow) {
  execute("UPDATE PCR SET FECHAFINAL = '20241017'");
  onTwoAtOnce("regenerate-10-times");
  // The programme is regenerated twenty times in all, yet the three counts, read as one row joined
  // by bars, must be those of a single programme.
  EXPECT_EQ(query("SELECT (SELECT count(*) FROM HCU), (SELECT count(*) FROM PCRR), (SELECT "
                  "count(*) FROM EHCU)"),
      Lines{"200|2|400"});
}

// One window changes a child row and another adds one, both filled in before the parent goes. The
// two saves meet different refusals: the first finds its own row gone, the second finds its parent
// gone.
TEST_F(Workstations, DeletingAParentUnderAnOpenFormLeavesNoOrphan) {
  ScriptedUser changing;
  changing.open(CO4::BRWITT);
  changing.press("?Change");
  changing.enter("?AUL:NONMAULA", "Grande");
  user.open(CO4::BRWITT);
  user.press("?Insert");
  user.enter("?AUL:AULA", "B");

  // `get()` waits for the other process to end, so the deletion is complete before either form
  // saves.
  EXPECT_EQ(start("delete-institution").get(), "");
  changing.press("?OK");
  EXPECT_THAT(changing.answer(), HasSubstr("Otra estación de trabajo borró"));
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("del que este depende ya no existe"));
  EXPECT_THAT(query("SELECT * FROM AUL"), IsEmpty());
}

// The programme window counts when the form opens; a hard limit is counted again when it saves.
TEST_F(Workstations, AHardParticipantLimitHoldsWhenAnotherTakesTheLastPlace) {
  // With D1 and D2 enrolled, a limit of three leaves one place, which the other process and this
  // window will both want.
  execute(
      "UPDATE PCR SET MAXPARTCPTES = 3;"
      "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT) VALUES ('E3', 'D3'), ('E4', 'D4')");
  // In both modes D4 would be the fourth of at most three. Mode F refuses it and three remain;
  // mode S lets it in and four are enrolled. An empty `refusal` means that the save goes through.
  const struct {
    const char* mode;
    std::string refusal;
    Lines enrolled;
  } cases[] = {
      {"F", "No se permite grabacion: Va ha exceder el Maximo de Participantes",
          {"D1", "D2", "D3"}},
      {"S", "", {"D1", "D2", "D3", "D4"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.mode);
    setVariable("Tqco4:EHCCtlMax", each.mode);
    // Puts the programme back to two participants, as the previous case leaves D3 or D4 behind.
    execute("DELETE FROM EHC WHERE DOCTO_IDENT IN ('D3', 'D4')");
    user.open(TQCO4::BRWPCR);
    user.press("?Insert:4");
    user.enter("?EHC:DOCTO_IDENT", "D4");
    // Falls between the opening of the form, when a place was still free, and its saving, when
    // none is.
    EXPECT_EQ(start("enrol-participant").get(), "");
    user.press("?OK");
    if (!each.refusal.empty()) {
      EXPECT_EQ(user.answer(), each.refusal);
      // The refused form stays open with what was typed, so it must be cancelled before the list
      // is in front again.
      EXPECT_EQ(user.value("?EHC:DOCTO_IDENT"), "D4");
      user.press("?Cancel");
    }
    while (user.isOpen() && user.window().isMessage) user.answer();
    EXPECT_EQ(user.front(), "Tqco4:BrwPCR");
    user.quit();
    EXPECT_EQ(query("SELECT DOCTO_IDENT FROM EHC ORDER BY 1"), each.enrolled);
  }
}

// The role gets its rights on the server from `tqco4_users`, while the row in `KVXUSR` puts the
// same user in the program's ADM group. The test shows that the second does not widen the first.
TEST_F(Workstations, AnOrdinaryRoleWorksButCannotTouchRightsOrTheAudit) {
  if (dialectUnderTest != sql::Dialect::Postgres) GTEST_SKIP() << "SQLite has no roles";
  execute(contentsOf(TQCO4_SOURCE_DIR "/deploy/grants.sql"));
  execute(
      "DROP ROLE IF EXISTS ana; CREATE ROLE ana LOGIN CONNECTION LIMIT 10 IN ROLE tqco4_users;"
      "INSERT INTO KVXUSR VALUES ('ana', 'ADM', '01')");
  const std::string asAna = replaced(database.location(), "user=tester", "user=ana");
  // From here the program's statements, `execute` and `query` included, run as ana, until the
  // owner's connection is opened again below.
  openDatabase(asAna);
  ASSERT_TRUE(signIn());

  // Ordinary work has to succeed first, or the refusals that follow could come from a role that
  // can do nothing at all.
  user.open(TQCO4::BRWCURS);
  user.press("?Change:3");
  user.enter("?CUR:CURSO", "OTRO");
  user.press("?OK");
  EXPECT_EQ(user.highlighted("?BROWSE:1"), "OTRO");

  // Not even a user whom the program takes for an administrator gets past the database.
  user.key(key::Alt + key::F12);
  user.answer("?Yes");
  user.press("?Insert:1");
  user.enter("?KVXPRO:GRUPO", "MIO");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("no le da permiso"));

  // Each statement goes straight to the database, past the forms. Among them are an entry in
  // another user's name and one that brings its own number, so an insert into the log is refused
  // too when it forges either.
  for (const char* statement : {"UPDATE KVXUSR SET GRUPO = 'X'", "DELETE FROM KVXPRO",
           "DELETE FROM KVXCTL", "DELETE FROM KVXCMP", "UPDATE KVXARC SET ETIQUETA = ''",
           "UPDATE KVXLOG SET USUARIO = 'x'", "DELETE FROM KVXLOG", "TRUNCATE KVXLOG",
           "INSERT INTO KVXLOG (USUARIO) VALUES ('tester')", "DROP TABLE KVXLOG",
           "INSERT INTO KVXLOG (CNSLOG, USUARIO) OVERRIDING SYSTEM VALUE VALUES (99, 'ana')",
           "UPDATE EMP SET RETIRO = 'R'"}) {
    EXPECT_THAT([=] { execute(statement); },
        testing::Throws<sql::Error>(testing::Field(&sql::Error::fault, sql::Fault::Denied)))
        << statement;
  }
  // An entry of ana's own is dated by the server, whatever the workstation or the session says.
  execute(
      "SET TimeZone = 'Pacific/Kiritimati';"
      "INSERT INTO KVXLOG (USUARIO, FECHA, HORA) VALUES ('ana', '20010101', 1)");

  // The owner reads the log, since the checks are about what was stored and not about what ana may
  // see.
  openDatabase(database.location());
  // The change of the course left two entries, the row before and the row after. The third is the
  // insert above, which named neither file nor action. None of the refused statements left one.
  EXPECT_EQ(query("SELECT USUARIO, ARCHIVO, ACCION FROM KVXLOG ORDER BY CNSLOG"),
      (Lines{"ana|CUR|9", "ana|CUR|2", "ana||0"}));
  // `HORA` counts hundredths of a second from midnight, hence the division by 100 to compare it
  // with the seconds of `localtime`. At noon that is 43200 seconds, or about 4320000 in `HORA`.
  // The forged time of 1 would be caught by `HORA < 2`, the forged day by the comparison with
  // `current_date`.
  EXPECT_EQ(query("SELECT count(*) FROM KVXLOG WHERE FECHA <> current_date OR HORA < 2"
                  " OR abs(HORA / 100 - extract(epoch FROM localtime)) > 60"),
      Lines{"0"});

  // A role outside `tqco4_users` may log in to the server but not connect to this database.
  execute("DROP ROLE IF EXISTS luis; CREATE ROLE luis LOGIN");
  EXPECT_THAT([&] { sql::connect(replaced(database.location(), "user=tester", "user=luis")); },
      testing::Throws<sql::Error>(testing::Field(&sql::Error::detail, HasSubstr("CONNECT"))));
}

TEST_F(Workstations, AFrozenSessionThatHoldsTheWriteLockIsEndedWithinHalfAMinute) {
  if (dialectUnderTest != sql::Dialect::Postgres) GTEST_SKIP() << "SQLite has no sessions";
  execute(contentsOf(TQCO4_SOURCE_DIR "/deploy/grants.sql"));
  execute("DROP ROLE IF EXISTS eva; CREATE ROLE eva LOGIN CONNECTION LIMIT 10 IN ROLE tqco4_users");

  // A client of its own, which takes the lock and stops, as a laptop that is put to sleep.
  const std::string asEva = replaced(database.location(), "user=tester", "user=eva");
  // psql runs the commands in order in one session. `BEGIN` keeps the transaction open, so the
  // advisory lock lasts beyond its own command, and the shell started by the last one stops its
  // parent, which is psql itself.
  const std::vector<std::string> words{"psql", "-X", "-q", "-o", "/dev/null", asEva, "-c", "BEGIN",
      "-c", "SELECT pg_advisory_xact_lock(hashtext('TQCO4'))", "-c", "\\! kill -STOP $PPID"};
  std::vector<char*> arguments;
  // `posix_spawnp` wants pointers to non-const characters. They point into `words`, which
  // therefore has to outlive the call.
  for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  pid_t frozen = 0;
  ASSERT_EQ(posix_spawnp(&frozen, "psql", nullptr, nullptr, arguments.data(), environ), 0);
  int status = 0;
  // With `WUNTRACED` the wait returns when the child stops, not only when it ends. As stopping is
  // its last command, the lock has been asked for by then.
  ASSERT_EQ(waitpid(frozen, &status, WUNTRACED), frozen);
  // Tells a stopped psql from one that ended early, for instance because it could not connect.
  ASSERT_TRUE(WIFSTOPPED(status));

  const auto start = std::chrono::steady_clock::now();
  bool locked = true;
  // Each attempt may itself wait and then fail as locked, which is the one fault that leads to
  // another try. The minute bounds the loop if the server never ends the session.
  while (locked && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
    try {
      sql::Transaction transaction;
      transaction.commit();
      locked = false;
    } catch (const sql::Error& error) {
      ASSERT_EQ(error.fault, sql::Fault::Locked) << error.what() << " " << error.detail;
    }
  }
  const auto waited = std::chrono::steady_clock::now() - start;
  // SIGKILL also ends a stopped process, and the second `waitpid` collects it so that no zombie
  // remains.
  kill(frozen, SIGKILL);
  waitpid(frozen, &status, 0);
  EXPECT_FALSE(locked);
  EXPECT_GT(waited, std::chrono::seconds(20));  // It did hold the lock.
  // The server ends a session left idle in a transaction after 30 seconds, so the lock should come
  // free between the two bounds.
  EXPECT_LT(waited, std::chrono::seconds(40));
}

TEST(OrdinaryRole, IsHeldToTheServersLimitsWhileTheProgramKeepsItsOwn) {
  if (dialectUnderTest != sql::Dialect::Postgres) GTEST_SKIP() << "SQLite has no sessions";
  const ScratchDatabase database;
  execute(contentsOf(TQCO4_SOURCE_DIR "/deploy/grants.sql"));
  // A member made before the grants were run again.
  execute("DROP ROLE IF EXISTS rita; CREATE ROLE rita LOGIN IN ROLE tqco4_users");
  execute(contentsOf(TQCO4_SOURCE_DIR "/deploy/grants.sql"));
  const std::string asRita = replaced(database.location(), "user=tester", "user=rita");

  // Asks through psql, not through the program, and so sees the limits that the server gives to
  // any client of that role. `-X` skips the user's start-up file and `-At` prints bare values, one
  // to a line.
  const auto limitsOf = [](const std::string& location) {
    return shell("psql -X -At " + shellWord(location) +
                 " -c 'SHOW statement_timeout' -c 'SHOW idle_in_transaction_session_timeout'"
                 " -c 'SHOW idle_session_timeout'")
        .output;
  };
  EXPECT_EQ(limitsOf(asRita), "30s\n30s\n30s\n");
  // Zero means no limit: the owner may run long statements and stay idle, but not inside an open
  // transaction.
  EXPECT_EQ(limitsOf(database.location()), "0\n30s\n0\n");  // The owner's.

  std::vector<std::unique_ptr<sql::Connection>> program;
  program.push_back(sql::connect(asRita));
  std::string limits;
  program.back()->runText(
      "SELECT current_setting('statement_timeout'),"
      " current_setting('idle_in_transaction_session_timeout'),"
      " current_setting('idle_session_timeout')",
      [&](const sql::Row& row) {
        limits = join(
            {std::string(row.text(0)), std::string(row.text(1)), std::string(row.text(2))}, " ");
      });
  // The program's own connection has a shorter statement limit than the role's 30 seconds and no
  // idle limit, so a window may be left open. The limit inside a transaction stays as it was.
  EXPECT_EQ(limits, "15s 30s 0");

  while (program.size() < 10) program.push_back(sql::connect(asRita));
  // The vector keeps ten connections open, and the eleventh is refused. Rita was created without a
  // connection limit, so the second run of the grants must have set it.
  EXPECT_THAT([&] { sql::connect(asRita); },
      testing::Throws<sql::Error>(
          testing::Field(&sql::Error::detail, HasSubstr("too many connections"))));
}

/// A key that no sample row has, in the place of the last component of the unique key that does
/// not name a person: the people are the wider system's, and no form writes them. A row that the
/// new code names is copied under it first, unless an earlier table made it, for a write refuses
/// to name a row that is not there.
void giveNewKey(Table& table, int round) {
  const Fields& key = table.uniqueKey().components();
  const auto namesAPerson = [&](const Field* field) {
    return std::any_of(table.parents().begin(), table.parents().end(), [&](const Relation* each) {
      const bool person = &each->parent == &EMP || &each->parent == &SOL || &each->parent == &DEE;
      return person &&
             std::find(each->fields.begin(), each->fields.end(), field) != each->fields.end();
    });
  };
  // Searching from the back finds the last component that names no person. The key must have one,
  // as the result is dereferenced unchecked.
  Field& code = **std::find_if(key.rbegin(), key.rend(), std::not_fn(namesAPerson));
  const bool namesAParent =
      std::any_of(table.parents().begin(), table.parents().end(), [&](const Relation* each) {
        return std::find(each->fields.begin(), each->fields.end(), &code) != each->fields.end();
      });
  // Unlike the new keys that the parent's own table is given in its turn.
  const std::string mark = namesAParent ? "Y" : "Z";
  // For a text four wide, round 1 gives Z1ZZ, or Y1ZZ where the code names a parent. A number adds
  // to its present value: 5 becomes 7006 in round 1, and 14008 when round 2 follows on the same
  // record.
  const Value value =
      code.isText() ? Value(cut(mark + std::to_string(round) + "ZZZZZZZZZZZZZZZZ", code.width()))
                    : Value(wholeOf(code.value()) + 7000 + round);
  for (const Relation* relation : table.parents()) {
    const auto place = std::find(relation->fields.begin(), relation->fields.end(), &code);
    if (place == relation->fields.end() || !relation->applies()) continue;
    // Reads the parent under the old code, so its record holds a whole row to copy. This is why
    // `code` itself is set only at the end.
    ASSERT_TRUE(relation->key.readValues(valuesOf(relation->fields))) << relation->parent.label();
    // A relation's fields and its key's components run in the same order, so the place found in
    // one serves for the other.
    relation->key.components()[place - relation->fields.begin()]->set(value);
    if (!relation->key.fetch()) relation->parent.insert();
  }
  code.set(value);
}

/// What a form does to its table's rows, and how an audit form logs it.
void writeLogged(Table& table, const std::function<void()>& write, std::uint8_t action) {
  sql::Transaction transaction;
  const std::string before = table.image();
  write();
  const Moment moment = now();
  MAKELOG(
      table.label(), table.label(), before, kBeforeImage, KVX::USUARIO, moment.day, moment.time);
  MAKELOG(
      table.label(), table.label(), table.image(), action, KVX::USUARIO, moment.day, moment.time);
  transaction.commit();
}

TEST(OrdinaryRole, InsertsChangesRenamesAndDeletesTheRowsOfEveryForm) {
  if (dialectUnderTest != sql::Dialect::Postgres) GTEST_SKIP() << "SQLite has no roles";
  const ScratchDatabase database(dialectUnderTest, ScratchDatabase::Content::Sample);
  execute(contentsOf(TQCO4_SOURCE_DIR "/deploy/grants.sql"));
  execute(
      "DROP ROLE IF EXISTS ines; CREATE ROLE ines LOGIN CONNECTION LIMIT 10 IN ROLE tqco4_users;"
      "INSERT INTO KVXUSR VALUES ('ines', 'ADM', '01')");
  openDatabase(replaced(database.location(), "user=tester", "user=ines"));
  ASSERT_TRUE(signIn());

  // The forms' tables, each taken through the four steps in turn. The row that is changed, renamed
  // and deleted is the copy made by the insert, never the sample row itself.
  const char* const formTables[] = {"HABT", "HAB", "CUR", "CHA", "CURR", "PGC", "PGH", "PCR",
      "PCRR", "HCU", "EHC", "EHCU", "EHA", "ESR", "ESRC", "CURN", "EPR", "EPRX", "PFE", "ITT",
      "AUL", "TET", "MND", "MNDC", "RFM", "IDD", "CEVO", "CEVP", "CEVV", "HEVQ"};
  const auto tables = allTables();
  for (const char* label : formTables) {
    Table& table = **std::find_if(
        tables.begin(), tables.end(), [&](const Table* each) { return each->label() == label; });
    std::vector<std::string> order;
    for (const Field* field : table.uniqueKey().components()) order.push_back(field->column());
    // Ordering by the whole unique key makes the first row the same on every run. It stays in the
    // table's record, from which the insert makes its copy.
    ASSERT_TRUE(table.passThroughFirst(table.select() + " ORDER BY " + join(order, ", ")))
        << label << " has no sample row";
    // Looks for a name outside the unique key, so that the change step leaves the key alone. A
    // table without one is updated with its values as they are.
    const auto firstUnkeyed =
        std::find_if(table.fields().begin(), table.fields().end(), [&](const Field* field) {
          return field->type() == Field::Type::Name &&
                 std::find(order.begin(), order.end(), field->column()) == order.end();
        });

    // Names the step under way, so that a failure tells which of the four the role was denied.
    std::string step = "insert";
    try {
      giveNewKey(table, 1);
      writeLogged(
          table, [&] { table.insert(); }, 1);
      step = "change";
      Record asRead = table.record();
      if (firstUnkeyed != table.fields().end()) (*firstUnkeyed)->set(std::string("Otro"));
      writeLogged(
          table, [&] { table.update(asRead); }, 2);
      step = "rename";
      // Taken before the new key is given, so `asRead` still has the key under which the row is
      // stored.
      asRead = table.record();
      giveNewKey(table, 2);
      writeLogged(
          table, [&] { table.update(asRead); }, 2);
      step = "delete";
      writeLogged(
          table, [&] { table.remove(table.record()); }, 3);
    } catch (const sql::Error& error) {
      // Records the failure without ending the test, so the remaining tables are tried as well.
      ADD_FAILURE() << label << " " << step << ": " << error.what() << " " << error.detail;
    }
  }
}

}  // namespace
}  // namespace tq::test
