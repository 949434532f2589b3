// The page for another host's developers, followed as written: its programs and its commands.

#include <fstream>
#include <regex>

#include "platform/dv55/dv55.h"
#include "support/files.h"
#include "support/fixtures.h"
#include "support/program.h"

namespace tq::test {
namespace {

Lines blocksIn(const std::string& page, const std::string& language) {
  const std::string text = contentsOf(page);
  const std::regex fenced("```" + language + "\n([^`]*)```");
  Lines blocks;
  for (auto found = std::sregex_iterator(text.begin(), text.end(), fenced);
       found != std::sregex_iterator(); ++found) {
    blocks.push_back((*found)[1]);
  }
  return blocks;
}

/// The program of the page that begins with this line.
std::string programStarting(const Lines& programs, const std::string& firstLine) {
  for (const std::string& program : programs) {
    if (program.starts_with(firstLine + "\n")) return program;
  }
  throw std::logic_error("the page has no program that starts with " + firstLine);
}

TEST(AnotherHost, BuildsAndRunsThePagesProgramsWithItsCommands) {
  if (dialectUnderTest != sql::Dialect::Sqlite) GTEST_SKIP() << "The page makes an SQLite file.";
  if (!std::string(TQCO4_SANITIZE).empty()) GTEST_SKIP() << "The page builds hosts unsanitized.";
  const WorkingFolder folder;
  const std::string page = TQCO4_SOURCE_DIR "/docs/another-host.md";
  const Lines programs = blocksIn(page, "cpp");
  const Lines commands = blocksIn(page, "sh");
  ASSERT_EQ(commands.size(), 2);
  std::ofstream("host.cpp") << programStarting(programs, "#include <iostream>");
  std::ofstream("myhost.cpp") << programStarting(programs, "#include <QApplication>");
  const std::string prefix = folder.path() + "/prefix";
  const std::string environment =
      "export PREFIX=" + shellWord(prefix) + " TREE=" + shellWord(TQCO4_SOURCE_DIR) + "; ";

  const Outcome installed =
      shell("cmake --install " + shellWord(TQCO4_BUILD_DIR) + " --prefix " + shellWord(prefix));
  ASSERT_EQ(installed.status, 0) << installed.output;
  const Outcome console = shell(environment + "sh -e -c " + shellWord(commands[0]));
  ASSERT_EQ(console.status, 0) << console.output;
  EXPECT_THAT(console.output, HasSubstr("Cursos \nÉtica en los negocios\n"));

  // Refused, the programme window closes as it opens, and the host ends with it.
  openDatabase("ejemplo.db");
  execute("UPDATE KVXPRO SET ACCESO = 0");
  sql::useDatabase({});
  const Outcome screen = shell(
      environment + "QT_QPA_PLATFORM=offscreen timeout 600 sh -e -c " + shellWord(commands[1]));
  EXPECT_EQ(screen.status, 0) << screen.output;
}

}  // namespace
}  // namespace tq::test
