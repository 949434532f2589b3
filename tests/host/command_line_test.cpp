#include <filesystem>
#include <fstream>

#include "platform/dv55/dv55.h"
#include "support/fixtures.h"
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
    EXPECT_THAT(outcome.output, HasSubstr("no tiene el esquema de esta versión"));
  }
  sql::useDatabase({});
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
