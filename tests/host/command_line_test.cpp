#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "platform/classes/schema.h"
#include "platform/dv55/dv55.h"
#include "platform/runtime/text.h"
#include "support/files.h"
#include "support/fixtures.h"
#include "support/pages.h"
#include "support/program.h"

namespace tq::test {
namespace {

Outcome tqco4(const std::string& arguments) {
  return shell("env -u DISPLAY " TQCO4_PROGRAM " " + arguments);
}

TEST(CommandLine, InitCreatesTheSchemaOnceAndNeverAltersAnotherVersion) {
  const ScratchDatabase database(dialectUnderTest, ScratchDatabase::Content::Nothing);
  const std::string named = " --database " + shellWord(database.location());
  EXPECT_EQ(tqco4(named).status, 1);
  EXPECT_FALSE(std::filesystem::exists(database.location()));

  EXPECT_EQ(tqco4("--init --demo" + named).status, 0);
  openDatabase(database.location());
  EXPECT_EQ(query("SELECT USUARIO, GRUPO FROM KVXUSR"), Lines{sql::connection().user() + "|ADM"});
  EXPECT_THAT(tqco4("--init" + named).output, HasSubstr("Ya tenía el esquema"));

  const Outcome blind = shell("QT_QPA_PLATFORM=xcb DISPLAY= " TQCO4_PROGRAM + named);
  EXPECT_EQ(blind.status, 1);
  EXPECT_THAT(blind.output, HasSubstr("No se puede abrir la pantalla"));

  execute("UPDATE ESQUEMA SET VERSION = 99");
  for (const char* option : {"--init", ""}) {
    const Outcome outcome = tqco4(option + named);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output,
        HasSubstr("no tiene el esquema de esta versión del programa. Tiene el esquema 99, y esta "
                  "versión del programa necesita el 4."));
  }
  EXPECT_EQ(query("SELECT VERSION FROM ESQUEMA"), Lines{"99"});
  sql::useDatabase({});
}

/// Every table, constraint, index and grant of a database, as its own tools write them out.
std::string catalogueOf(const std::string& location) {
  if (dialectUnderTest == sql::Dialect::Sqlite) {
    return shell("sqlite3 " + shellWord(location) + " .schema").output;
  }
  std::string catalogue;
  // Without the key that each dump draws at random to fence its own text in.
  for (const std::string& line :
      split(shell("pg_dump --schema-only " + shellWord(location)).output, '\n')) {
    if (!line.starts_with("\\restrict ") && !line.starts_with("\\unrestrict ")) {
      catalogue += line + "\n";
    }
  }
  return catalogue;
}

/// A database of schema 3, as the program made it, with the demonstration's rows: the same tables,
/// save that on PostgreSQL a text had its width as its type's length, and no check.
void makeSchema3(const std::string& location) {
  if (dialectUnderTest == sql::Dialect::Sqlite) std::ofstream(location).close();
  sql::useDatabase([location] { return sql::connect(location); });
  if (dialectUnderTest == sql::Dialect::Sqlite) execute("PRAGMA journal_mode = WAL");
  std::string definitions =
      "CREATE TABLE ESQUEMA (VERSION INTEGER NOT NULL);\nINSERT INTO ESQUEMA VALUES (3);\n";
  for (const Table* table : allTables()) {
    if (!table->isSecondView()) definitions += definitionOf(*table, dialectUnderTest);
  }
  const std::regex text(R"(VARCHAR COLLATE "C" DEFAULT '' CHECK \(length\(\w+\) <= (\d+)\))");
  definitions = std::regex_replace(definitions, text, R"(VARCHAR($1) COLLATE "C" DEFAULT '')");
  std::set<std::string> demonstration;
  for (const auto& file : std::filesystem::directory_iterator(TQCO4_SOURCE_DIR "/src/host/demo")) {
    demonstration.insert(file.path());
  }
  sql::Transaction transaction;
  execute(definitions);
  for (const std::string& file : demonstration) execute(contentsOf(file));
  if (dialectUnderTest == sql::Dialect::Postgres) {
    execute(contentsOf(TQCO4_SOURCE_DIR "/deploy/grants.sql"));
  }
  transaction.commit();
}

/// The rows of every table, read without the program's own checks of the schema.
Lines rowsOf(const std::string& location) {
  sql::useDatabase([location] { return sql::connect(location); });
  Lines rows = everyRow();
  rows.push_back("ESQUEMA|" + join(query("SELECT VERSION FROM ESQUEMA"), ""));
  sql::useDatabase({});
  return rows;
}

TEST(CommandLine, BringsADatabaseOfTheLastSchemaUpToDateWithEveryRow) {
  const ScratchDatabase fresh(dialectUnderTest, ScratchDatabase::Content::Nothing);
  ASSERT_EQ(tqco4("--init --database " + shellWord(fresh.location())).status, 0);
  if (dialectUnderTest == sql::Dialect::Postgres) {
    sql::connect(fresh.location())->runText(contentsOf(TQCO4_SOURCE_DIR "/deploy/grants.sql"), {});
  }
  const std::string expected = catalogueOf(fresh.location());

  for (const char* option : {"--init", ""}) {
    SCOPED_TRACE(option);
    const ScratchDatabase database(dialectUnderTest, ScratchDatabase::Content::Nothing);
    makeSchema3(database.location());
    Lines rows = rowsOf(database.location());
    ASSERT_THAT(rows, testing::Contains("ESQUEMA|3"));
    ASSERT_GT(rows.size(), 300U);
    const std::string named = " --database " + shellWord(database.location());

    // Whoever may not change the tables is told who can, and changes nothing: on PostgreSQL a
    // member, on SQLite an account that may read the file but not write it.
    const std::string before = catalogueOf(database.location());
    Outcome refused;
    if (dialectUnderTest == sql::Dialect::Postgres) {
      // Roles are the whole server's, so this one is named by no test that may run beside it.
      sql::connect(database.location())
          ->runText(
              "DO $$ BEGIN IF to_regrole('olga') IS NULL THEN"
              " CREATE ROLE olga LOGIN IN ROLE tqco4_users; END IF; END $$",
              {});
      refused = tqco4(std::string(option) + " --database " +
                      shellWord(replaced(database.location(), "user=tester", "user=olga")));
    } else {
      // The file may not be written, its folder may, as a shared folder lets everyone make the
      // files that the database keeps beside it. The program runs without the right that lets the
      // superuser write the file all the same: the kernel checks it as it checks any account.
      namespace fs = std::filesystem;
      fs::permissions(database.location(),
          fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      const std::string file = contentsOf(database.location());
      refused =
          shell("setpriv --inh-caps=-dac_override --bounding-set=-dac_override env -u DISPLAY " +
                std::string(TQCO4_PROGRAM " ") + option + named);
      EXPECT_EQ(contentsOf(database.location()), file);
    }
    EXPECT_EQ(refused.status, 1);
    // Only the Spanish words of the program, on one line.
    EXPECT_THAT(refused.output,
        testing::EndsWith(": La base de datos no tiene el esquema de esta versión del programa. "
                          "Tiene el esquema 3, y esta versión del programa necesita el 4. El "
                          "administrador, dueño de sus tablas, tiene que abrirla una vez con esta "
                          "versión para ponerla al día.\n"))
        << refused.output;
    EXPECT_EQ(std::count(refused.output.begin(), refused.output.end(), '\n'), 1) << refused.output;
    EXPECT_EQ(rowsOf(database.location()), rows);
    EXPECT_EQ(catalogueOf(database.location()), before);

    const Outcome opened = tqco4(option + named);
    EXPECT_THAT(opened.output, testing::Not(HasSubstr("esquema 3"))) << opened.output;
    EXPECT_EQ(opened.status, *option != '\0' ? 0 : 1) << opened.output;  // No screen to open.
    std::replace(rows.begin(), rows.end(), std::string("ESQUEMA|3"), std::string("ESQUEMA|4"));
    EXPECT_EQ(rowsOf(database.location()), rows);
    EXPECT_EQ(catalogueOf(database.location()), expected);
  }
}

TEST(CommandLine, TheStepsOfTheDepartmentPageBringADatabaseUpToDateAfterABackup) {
  const WorkingFolder folder;
  const ScratchDatabase server(dialectUnderTest, ScratchDatabase::Content::Nothing);
  const bool sqlite = dialectUnderTest == sql::Dialect::Sqlite;
  const std::string location = sqlite ? folder.path() + "/rrhh.db" : server.location();
  makeSchema3(location);
  Lines rows = rowsOf(location);
  const std::vector<std::string> steps =
      commandsForDatabaseOf("department.md", "A new version of the program");
  ASSERT_EQ(steps.size(), 1U);

  const Outcome outcome = asAdministrator(steps[0], location);
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr("Ya tenía el esquema"));
  if (sqlite) {
    EXPECT_EQ(rowsOf(folder.path() + "/rrhh-antes.db"), rows);
  }
  std::replace(rows.begin(), rows.end(), std::string("ESQUEMA|3"), std::string("ESQUEMA|4"));
  EXPECT_EQ(rowsOf(location), rows);
}

TEST(CommandLine, InitLeavesWhatTheTestsStartFrom) {
  const ScratchDatabase scratch;
  const Lines expected = everyRow();
  const ScratchDatabase database(dialectUnderTest, ScratchDatabase::Content::Nothing);
  ASSERT_EQ(tqco4("--init --database " + shellWord(database.location())).status, 0);
  openDatabase(database.location());
  EXPECT_THAT(everyRow(), testing::ContainerEq(expected));
  sql::useDatabase({});
}

TEST(CommandLine, ExplainsWhatIsWrongWithoutShowingAPassword) {
  const ScratchFolder folder;
  std::ofstream(folder.path() + "/notes") << std::string(5000, 'x');
  const std::pair<std::string, const char*> cases[] = {
      {"--init --database " + folder.path() + "/notes", "dañada"},
      {"--database postgresql://ana:secreto@127.0.0.1:1/rrhh", "No se puede acceder"},
      {"--database 'postgresql://ana:secreto@[mal/rrhh'", "no es válida"},
      {"--database postgresql://ana:x@secreto@127.0.0.1/rrhh", "no es válida"},
      {"--database postgresql://ana:secreto/x@127.0.0.1/rrhh", "no es válida"},
      {"--database=postgresql://ana:secreto@127.0.0.1/rrhh", "Opción desconocida"},
      {"--open NADA", "El menú no tiene"},
      {"--database", "Falta el valor"},
  };
  for (const auto& [arguments, explanation] : cases) {
    const Outcome outcome = tqco4(arguments);
    EXPECT_NE(outcome.status, 0) << arguments;
    EXPECT_THAT(
        outcome.output, testing::AllOf(HasSubstr(explanation), testing::Not(HasSubstr("secreto"))));
  }

  // The folder of the program's own file cannot be made under a file.
  const std::string underAFile = folder.path() + "/notes/datos";
  const Outcome homeless =
      shell("XDG_DATA_HOME=" + shellWord(underAFile) + " env -u DISPLAY " TQCO4_PROGRAM " --init");
  EXPECT_EQ(homeless.status, 1);
  EXPECT_THAT(
      homeless.output, HasSubstr(underAFile + "/tqco4: Una parte del camino no es una carpeta."));
}

// Each location in turn: the text of the window that shows up, selected as a person selects it,
// then the program's status once that window is answered.
constexpr const char* kReadTheRefusal = R"sh(
  program=$0
  for location in "$@"; do
    "$program" --database "$location" & started=$!
    until window=$(xdotool search --onlyvisible --name '^TQCO4' 2>/dev/null); do sleep 0.1; done
    xdotool mousemove --window "$window" 80 25 click --repeat 3 --delay 50 1
    until shown=$(xclip -o -selection primary 2>/dev/null) && [ -n "$shown" ]; do sleep 0.1; done
    echo "shown: $shown"
    xdotool key Return
    wait $started && echo "status: 0" || echo "status: $?"
  done
)sh";

TEST(CommandLine, ARefusalAtStartUpIsShownOnTheDisplayToo) {
  const WorkingFolder folder;
  const ScratchDatabase otherVersion;
  execute("UPDATE ESQUEMA SET VERSION = 99");
  const std::string missing =
      dialectUnderTest == sql::Dialect::Sqlite
          ? folder.path() + "/nada.db"
          : "postgresql:///tqco4_nada?host=" + std::string(std::getenv("TQCO4_TEST_POSTGRES")) +
                "&user=tester";
  const std::pair<std::string, const char*> cases[] = {
      {otherVersion.location(), "Tiene el esquema 99, y esta versión del programa necesita el 4."},
      {missing, "No se puede acceder a la base de datos."},
      {"host=srv password=secreto dbname=rrhh", "no es una URL postgresql://"},
  };
  std::string locations;
  std::string expected;
  for (const auto& [location, refusal] : cases) {
    // Without a display, or where Qt finds none, the terminal alone has it.
    const std::string named = " --database " + shellWord(location);
    const Outcome blind = tqco4(named);
    EXPECT_THAT(blind.output, testing::AllOf(testing::StartsWith("tqco4: "), HasSubstr(refusal),
                                  testing::Not(HasSubstr("secreto"))));
    EXPECT_EQ(std::count(blind.output.begin(), blind.output.end(), '\n'), 1) << blind.output;
    EXPECT_EQ(blind.status, 1);
    const Outcome unreachable = shell("QT_QPA_PLATFORM=xcb DISPLAY=:65000 " TQCO4_PROGRAM + named);
    EXPECT_EQ(unreachable.output, blind.output);
    EXPECT_EQ(unreachable.status, 1);

    locations += " " + shellWord(location);
    expected += blind.output + "shown: " + blind.output.substr(7) + "status: 1\n";
  }
  const Outcome shown =
      shell("xvfb-run --auto-servernum --server-num=" + std::to_string(300 + getpid() % 30000) +
            " -s '-screen 0 1024x768x24' timeout 60 sh -ec " + shellWord(kReadTheRefusal) +
            " " TQCO4_PROGRAM + locations);
  EXPECT_EQ(shown.output, expected);
  EXPECT_EQ(shown.status, 0);
}

// Whatever keeps the program from starting is told in its own words: the database's driver and the
// screen's library speak English, and may say it over several lines.
TEST(CommandLine, ARefusalAtStartUpIsToldInTheProgramsOwnWordsAlone) {
  const WorkingFolder folder;
  namespace fs = std::filesystem;
  const std::string unreachable = "No se puede acceder a la base de datos.";
  // The program runs without the right that lets the superuser write where nobody else may.
  const std::string asAnyone = "setpriv --inh-caps=-dac_override --bounding-set=-dac_override ";
  std::vector<std::pair<std::string, std::string>> cases;  // Arguments, and the line told.
  if (dialectUnderTest == sql::Dialect::Sqlite) {
    fs::create_directory("sin-wal");
    ASSERT_EQ(tqco4("--init --database sin-wal/rrhh.db").status, 0);
    fs::create_directories("datos/tqco4");
    fs::permissions("sin-wal", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions("datos/tqco4", fs::perms::owner_read | fs::perms::owner_exec);
    std::ofstream("notas.db") << std::string(5000, 'x');
    for (const char* init : {"", "--init "}) {
      for (const std::string& missing : {std::string("nada/rrhh.db"), folder.path()}) {
        cases.push_back(
            {init + std::string("--database ") + missing, missing + ": " + unreachable});
      }
      cases.push_back({init + std::string("--database sin-wal/rrhh.db"),
          "sin-wal/rrhh.db: La base de datos es de solo lectura."});
      cases.push_back({init + std::string("--database notas.db"),
          "notas.db: La base de datos está dañada o el archivo no es una base de datos."});
      cases.push_back(
          {init + std::string("--demo"), folder.path() + "/datos/tqco4/demo.db: " + unreachable});
    }
    // A database that opens, and no screen.
    ASSERT_EQ(tqco4("--init --database rrhh.db").status, 0);
    cases.push_back({"--database rrhh.db",
        "No se puede abrir la pantalla. Hace falta un escritorio gráfico (DISPLAY)."});
  } else {
    const std::string server = std::getenv("TQCO4_TEST_POSTGRES");
    const ScratchDatabase database;
    sql::connect(database.location())
        ->runText(
            "DO $$ BEGIN IF to_regrole('lucia') IS NULL THEN CREATE ROLE lucia LOGIN; END IF; END "
            "$$",
            {});
    // A role that the server does not know, one outside the department's group, and a server that
    // is not there.
    for (const std::string& location :
        {replaced(database.location(), "user=tester", "user=tqco4_nadie"),
            replaced(database.location(), "user=tester", "user=lucia"),
            std::string("postgresql://tester@127.0.0.1:1/rrhh")}) {
      cases.push_back(
          {"--database " + shellWord(location), sql::describe(location) + ": " + unreachable});
    }
  }
  for (const auto& [arguments, told] : cases) {
    SCOPED_TRACE(arguments);
    for (const char* display : {"env -u DISPLAY ", "QT_QPA_PLATFORM=xcb DISPLAY=:65000 "}) {
      const Outcome outcome = shell(asAnyone + "env XDG_DATA_HOME=" + shellWord(folder.path()) +
                                    "/datos " + display + TQCO4_PROGRAM " " + arguments);
      EXPECT_EQ(outcome.output, "tqco4: " + told + "\n");
      EXPECT_EQ(outcome.status, 1);
    }
  }
}

TEST(CommandLine, RefusesAnyOtherConnectionTextWithoutRepeatingIt) {
  const WorkingFolder folder;
  for (const char* location : {"host=srv user=ana password=secreto dbname=rrhh",
           "PostgreSQL://ana:secreto@srv/rrhh", "postgresql:/ana:secreto@srv/rrhh",
           " postgresql://ana:secreto@srv/rrhh", "jdbc:postgresql://srv/rrhh?password=secreto",
           "/rrhh&password=secreto", "rrhh?password=secreto", "ana:secreto@srv/rrhh"}) {
    for (const char* init : {"--init ", ""}) {
      const Outcome outcome = tqco4(init + std::string("--database ") + shellWord(location));
      EXPECT_EQ(outcome.status, 1) << location;
      EXPECT_THAT(outcome.output, testing::AllOf(HasSubstr("no es una URL postgresql://"),
                                      testing::Not(HasSubstr("secreto"))));
    }
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 0);
}

}  // namespace
}  // namespace tq::test
