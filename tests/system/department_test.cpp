// What docs/department.md has an administrator run to keep the department's data and find who holds
// it up, run as the page gives it.

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "platform/runtime/text.h"
#include "support/files.h"
#include "support/fixtures.h"
#include "support/pages.h"
#include "support/program.h"
#include "system/programme.h"

namespace tq::test {
namespace {

/// Runs commands and expects them to succeed.
void runAsAdministrator(
    const std::string& commands, const std::string& database = "", const std::string& typed = "") {
  const Outcome outcome = asAdministrator(commands, database, typed);
  // The message carries the commands with their output, since many blocks run through here and a
  // status alone would not tell which one failed. A failure does not end the calling test, so its
  // later steps still run.
  EXPECT_EQ(outcome.status, 0) << commands << outcome.output;
}

// Builds a department with one row, ANTES, takes the page's backup, adds DESPUES, then restores.
// Only ANTES may come back. The order matters: DESPUES has to be written after the backup and
// still sit in the -wal when the restore runs, or the test would not show that the restore keeps
// old -wal content out of the restored database.
TEST(DocumentedDepartment, OnSqliteGivesBackTheCopyAndNothingThatAnOldWalHeld) {
  if (dialectUnderTest != sql::Dialect::Sqlite) GTEST_SKIP() << "the SQLite commands";
  const WorkingFolder folder;
  const std::vector<std::string> blocks = commandsForDatabaseOf("department.md", "Backup");
  ASSERT_EQ(blocks.size(), 2U);  // The backup, then the restore.

  runAsAdministrator(
      "tqco4 --init --database rrhh.db\n"
      "sqlite3 rrhh.db \"INSERT INTO HABT (TIPOCOMP) VALUES ('ANTES')\"\n");
  // Runs before the backup, so that the stored variable is part of the data that gets copied.
  for (const std::string& block : commandsForDatabaseOf("department.md", "System variables")) {
    runAsAdministrator(block);
  }
  EXPECT_EQ(
      shell("sqlite3 rrhh.db \"SELECT VALOR FROM VSV WHERE VARIABLE = 'CUR:TPCurso'\"").output,
      "CUR:TPCurso\n");
  runAsAdministrator(blocks[0]);
  // A change after the backup, whose process ended without putting its -wal into the file.
  shell(
      "sqlite3 rrhh.db \"INSERT INTO HABT (TIPOCOMP) VALUES ('DESPUES')\" '.shell kill -9 $PPID'");
  // Shows that the kill did its work. The shell that sqlite3 starts has sqlite3 as its parent, so
  // $PPID ends it before a normal close could move the -wal into the file and remove it. With an
  // empty -wal the restore below would have nothing old to cope with.
  ASSERT_GT(std::filesystem::file_size("rrhh.db-wal"), 0U);

  runAsAdministrator(blocks[1]);
  // One line for each of the three statements: the rows, the integrity check and the journal mode.
  // A surviving DESPUES would add a line, and a restore that lost the write-ahead mode would
  // change the last one.
  EXPECT_EQ(shell("sqlite3 rrhh.db 'SELECT TIPOCOMP FROM HABT' 'PRAGMA integrity_check'"
                  " 'PRAGMA journal_mode'")
                .output,
      "ANTES\nok\nwal\n");
  // Without a screen the program stops only once it has the database.
  EXPECT_THAT(asAdministrator("tqco4 --database rrhh.db", "").output,
      HasSubstr("No se puede abrir la pantalla"));
}

/// A database of the test server, as a role sees it.
std::string onTestServer(const std::string& database, const std::string& role = "tester") {
  // The server comes from the host parameter, so the part before the database name stays empty.
  // TQCO4_TEST_POSTGRES must be set, because getenv gives null for a missing variable and a string
  // cannot be joined to null.
  return "postgresql:///" + database + "?host=" + std::getenv("TQCO4_TEST_POSTGRES") +
         "&user=" + role;
}

// Leaves out the user's own psql settings, the headings and the padding, so that output can be
// compared as plain text: a row of two columns reads "a|b" and a newline.
Outcome psql(const std::string& location, const std::string& statement) {
  return shell("psql -X -q -At " + shellWord(location) + " -c " + shellWord(statement));
}

TEST(DocumentedDepartment, OnPostgresGivesBackTheDataWithEveryProtectionOfTheDepartment) {
  if (dialectUnderTest != sql::Dialect::Postgres) GTEST_SKIP() << "the PostgreSQL commands";
  const WorkingFolder folder;
  const std::string server = onTestServer("postgres");
  const auto dropAll = [&] {
    psql(server,
        "DROP DATABASE IF EXISTS rrhh WITH (FORCE); DROP DATABASE IF EXISTS rrhh_copia WITH "
        "(FORCE);"
        "DROP ROLE IF EXISTS sara; DROP ROLE IF EXISTS teo; DROP ROLE IF EXISTS nadie;"
        "DROP ROLE IF EXISTS jefe");
  };
  dropAll();
  const std::string password = "secreto\nsecreto\n";  // Typed twice, when asked.
  const std::vector<std::string> database = commandsOf("department.md", "The database");
  runAsAdministrator(database.at(0), "", password);
  runAsAdministrator(database.at(1));
  const std::string owner = "postgresql://jefe@/rrhh";
  for (const char* section : {"Users and groups", "System variables"}) {
    for (const std::string& block : commandsForDatabaseOf("department.md", section)) {
      runAsAdministrator(block, owner, password);
    }
  }
  // teo belongs to the group and nadie does not, which the checks on the copy rely on. Creating
  // them as jefe also shows that the owner can add members. The status is asserted because a
  // missing role would make those later checks fail, or pass, for the wrong reason.
  ASSERT_EQ(
      psql(onTestServer("rrhh", "jefe"),
          "CREATE ROLE teo LOGIN CONNECTION LIMIT 10 IN ROLE tqco4_users; CREATE ROLE nadie LOGIN;"
          "INSERT INTO HABT (TIPOCOMP, DESCRIPCION) VALUES ('T', 'Técnica');"
          "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, F_NACE) VALUES ('E1', 'D1', '19900201')")
          .status,
      0);
  // Read through the test server's own role, since pg_authid is closed to ordinary ones. The
  // columns are login, has a password, connection limit and membership: jefe has no limit (-1) and
  // stands outside the group, while sara, whom the page's commands create, has a limit of 10 and
  // is a member.
  EXPECT_EQ(psql(server,
                "SELECT rolname, rolcanlogin, rolpassword IS NOT NULL, rolconnlimit,"
                " pg_has_role(rolname, 'tqco4_users', 'MEMBER')"
                " FROM pg_authid WHERE rolname IN ('jefe', 'sara') ORDER BY 1")
                .output,
      "jefe|t|t|-1|f\nsara|t|t|10|t\n");
  EXPECT_EQ(
      psql(onTestServer("rrhh"), "SELECT VALOR FROM VSV WHERE VARIABLE = 'CUR:TPCurso'").output,
      "CUR:TPCurso\n");

  const std::vector<std::string> blocks = commandsForDatabaseOf("department.md", "Backup");
  ASSERT_EQ(blocks.size(), 2U);  // The dump, then the restore.
  for (const std::string& block : blocks) runAsAdministrator(block, owner);

  const std::string original = onTestServer("rrhh");
  const std::string copy = onTestServer("rrhh_copia");
  // Without the key that each dump draws at random to fence its own text in.
  const auto dumped = [](const std::string& command, const std::string& location) {
    Lines lines;
    for (const std::string& line : split(shell(command + " " + shellWord(location)).output, '\n')) {
      if (!line.starts_with("\\restrict ") && !line.starts_with("\\unrestrict ")) {
        lines.push_back(line);
      }
    }
    return lines;
  };
  const auto same = [&](const std::string& command) {
    EXPECT_EQ(dumped(command, copy), dumped(command, original)) << command;
  };
  same("pg_dump --schema-only");
  same("pg_dump --data-only");
  // A dump made without --create leaves out what belongs to the database itself: who may connect
  // and the settings kept for a role in it. The two dumps above could match while these differ, so
  // they are compared by query. A setting for no particular role finds no match in pg_roles and
  // shows as '*'.
  for (const char* statement : {
           "SELECT datacl FROM pg_database WHERE datname = current_database()",
           "SELECT coalesce(rolname, '*'), setconfig FROM pg_db_role_setting LEFT JOIN pg_roles"
           " ON pg_roles.oid = setrole WHERE setdatabase = (SELECT oid FROM pg_database"
           " WHERE datname = current_database()) ORDER BY 1",
       }) {
    EXPECT_EQ(psql(copy, statement).output, psql(original, statement).output) << statement;
  }
  // Opens a session as the role in the location, because such settings are taken up at login. Each
  // SHOW prints one line, and 0 means no limit. A member gets 30 seconds for all three, the owner
  // only for an idle transaction.
  const auto limitsOf = [](const std::string& location) {
    return shell("psql -X -At " + shellWord(location) +
                 " -c 'SHOW statement_timeout' -c 'SHOW idle_in_transaction_session_timeout'"
                 " -c 'SHOW idle_session_timeout'")
        .output;
  };
  EXPECT_EQ(limitsOf(onTestServer("rrhh_copia", "teo")), "30s\n30s\n30s\n");
  EXPECT_EQ(limitsOf(onTestServer("rrhh_copia", "jefe")), "0\n30s\n0\n");
  EXPECT_THAT(
      psql(onTestServer("rrhh_copia", "nadie"), "SELECT pg_advisory_lock(hashtext('TQCO4'))")
          .output,
      HasSubstr("permission denied"));
  // A member must not be able to move itself, or others, into the ADM group.
  EXPECT_NE(psql(onTestServer("rrhh_copia", "teo"), "UPDATE KVXUSR SET GRUPO = 'ADM'").status, 0);

  // The page's second command there shuts a member out. Roles belong to the whole server, so the
  // effect is read from there and not from a department's database.
  runAsAdministrator(commandsOf("department.md", "Sessions that hold up the others").at(1), owner);
  EXPECT_EQ(psql(server, "SELECT rolcanlogin FROM pg_roles WHERE rolname = 'sara'").output, "f\n");
  dropAll();
}

class SessionsThatHoldUpTheOthers : public DatabaseTest {
 protected:
  SessionsThatHoldUpTheOthers()
      : query_(commandsOf("department.md", "Sessions that hold up the others").at(0)) {}

  /// Until a count is no longer 0.
  static void waitFor(const std::string& count) {
    // Gives up after 100 tries with 50 ms between them, about 5 seconds. The assertion below then
    // ends only this function; the calling test goes on.
    for (int tries = 0; tries < 100 && query(count) == Lines{"0"}; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_NE(query(count), Lines{"0"}) << count;
  }

  /// What the page's query shows now.
  std::string named() const { return asAdministrator(query_, database.location()).output; }

  WorkingFolder folder;
  std::string query_;
};

TEST_F(SessionsThatHoldUpTheOthers, NamesTheMemberWhileItHoldsAndNeverTheSaveThatWaits) {
  if (dialectUnderTest != sql::Dialect::Postgres) GTEST_SKIP() << "SQLite has no sessions";
  execute(kProgramme);
  execute(contentsOf(TQCO4_SOURCE_DIR "/deploy/grants.sql"));
  execute("DROP ROLE IF EXISTS lia; CREATE ROLE lia LOGIN CONNECTION LIMIT 10 IN ROLE tqco4_users");
  const std::string asLia = replaced(database.location(), "user=tester", "user=lia");
  // A holder has to outlast the polling, two runs of the page's query and the time that the save
  // is ready to wait. If it ended sooner, the save would go through and return "saved" in place of
  // the message that the database is busy.
  const struct {
    const char* what;
    // Each session's commands, and the statement that it runs while it holds. The last one is
    // named.
    std::vector<std::pair<std::string, std::string>> sessions;
  } holds[] = {
      // One of the short transactions that a member may run one after another.
      {"the rows",
          {{"-c 'BEGIN' -c 'UPDATE EHCU SET ASISTIO = ASISTIO' -c 'SELECT pg_sleep(8)' -c 'COMMIT'",
              "SELECT pg_sleep(8)"}}},
      {"the program's lock",
          {{"-c \"SELECT pg_advisory_lock(hashtext('TQCO4'))\" -c 'SELECT pg_sleep(8)'",
              "SELECT pg_sleep(8)"}}},
      // The second session holds the rows while it waits for a lock that the first one holds.
      {"the rows, waiting",
          {{"-c 'SELECT pg_advisory_lock(42)' -c 'SELECT pg_sleep(10)'", "SELECT pg_sleep(10)"},
              {"-c 'BEGIN' -c 'UPDATE EHCU SET ASISTIO = ASISTIO'"
               " -c 'SELECT pg_advisory_xact_lock(42)' -c 'COMMIT'",
                  "SELECT pg_advisory_xact_lock(42)"}}},
  };
  for (const auto& [what, sessions] : holds) {
    SCOPED_TRACE(what);
    std::vector<std::future<Outcome>> members;
    // Each session must be seen running its statement before the next one starts: in the last case
    // the second session can only be made to wait if the first already holds lock 42.
    for (const auto& [commands, running] : sessions) {
      members.push_back(std::async(std::launch::async, [&, commands = commands] {
        // Rows go to /dev/null, so what is left of the output is an error. The empty output
        // expected at the end therefore means that the session ran through.
        return shell("psql -X -q -o /dev/null " + shellWord(asLia) + " " + commands);
      }));
      waitFor("SELECT count(*) FROM pg_stat_activity WHERE usename = 'lia' AND query = '" +
              running + "'");
    }
    const std::string holder = "| " + sessions.back().second;
    // Exactly one row, even where two sessions of lia are open: the one that waits for lock 42 is
    // named, for it holds the rows, and the one that merely keeps that lock is not.
    EXPECT_THAT(
        named(), testing::AllOf(HasSubstr("(1 row)"), HasSubstr("| lia "), HasSubstr(holder)));

    // A save of the program waits for the member, and is not taken for the one who holds it up.
    auto save = std::async(std::launch::async, [] {
      // The outcome goes back as text, so that the test's own thread judges it, whether the save
      // went through or was refused.
      try {
        sql::Transaction transaction;
        execute("UPDATE EHCU SET ASISTIO = ASISTIO");
        transaction.commit();
        return std::string("saved");
      } catch (const sql::Error& error) {
        return std::string(error.what());
      }
    });
    waitFor("SELECT count(*) FROM pg_locks WHERE NOT granted");
    EXPECT_THAT(
        named(), testing::AllOf(HasSubstr("(1 row)"), HasSubstr("| lia "), HasSubstr(holder)));
    EXPECT_THAT(save.get(), HasSubstr("ocupada"));
    // Waits for each psql to end, which has to come before the last look: only then has nobody
    // anything left to hold.
    for (std::future<Outcome>& member : members) EXPECT_EQ(member.get().output, "");
    EXPECT_THAT(named(), HasSubstr("(0 rows)"));
  }
}

}  // namespace
}  // namespace tq::test
