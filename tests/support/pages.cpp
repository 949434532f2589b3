/*
 * Turns the documentation into something a test can run: it cuts the shell blocks out of a page,
 * keeps those that suit the database under test, and runs them through a script. That script
 * defines shell functions and variables that stand in for the installed program, sudo and the
 * server.
 */
#include "support/pages.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/runtime/text.h"
#include "support/files.h"
#include "support/scratch_database.h"

namespace tq::test {

std::vector<std::string> commandsOf(const std::string& page, const std::string& section) {
  std::istringstream lines(contentsOf(TQCO4_SOURCE_DIR "/docs/" + page));
  std::vector<std::string> blocks;
  bool inSection = false;
  bool inBlock = false;
  for (std::string line; std::getline(lines, line);) {
    // Being in a block is checked first, so a shell line that starts with "## " stays part of the
    // block.
    if (inBlock) {
      if (line == "```") {
        inBlock = false;
      } else {
        blocks.back() += line + "\n";
      }
    } else if (line.starts_with("## ")) {
      // A "### " heading does not start with "## ", so subsections belong to the section above
      // them.
      inSection = line == "## " + section;
    } else if (inSection && line == "```sh") {
      inBlock = true;
      blocks.emplace_back();
    }
  }
  // A renamed heading thus fails the test instead of leaving it with nothing to run.
  if (blocks.empty()) throw std::runtime_error(page + " has no commands under " + section);
  return blocks;
}

std::vector<std::string> commandsForDatabaseOf(
    const std::string& page, const std::string& section) {
  std::vector<std::string> chosen;
  for (const std::string& block : commandsOf(page, section)) {
    const bool sqlite = block.find("sqlite3 ") != std::string::npos || block.starts_with("tqco4 ");
    const bool postgres =
        block.find("psql ") != std::string::npos || block.find("pg_") != std::string::npos;
    // Equal flags mean that a block names neither database or both, and it is kept. A `psql` block
    // under SQLite has false and true, and false differs from the dialect test, so it is dropped.
    if (sqlite == postgres || sqlite == (dialectUnderTest == sql::Dialect::Sqlite)) {
      chosen.push_back(block);
    }
  }
  return chosen;
}

Outcome asAdministrator(
    const std::string& commands, const std::string& database, const std::string& typed) {
  const char* server = std::getenv("TQCO4_TEST_POSTGRES");
  // The stream is a temporary that closes at the end of the statement, so the script is complete
  // before bash reads it. Shell functions take precedence over programs on the path; `sudo -u
  // postgres psql` runs `psql` as tester. With the host gone from a URL, PGHOST decides the
  // server.
  std::ofstream("commands.sh")
      << "tqco4() { " TQCO4_PROGRAM " \"$@\"; }\n"
      << "sudo() { [ \"$1\" = -u ] && shift 2; PGUSER=tester PGDATABASE=postgres \"$@\"; }\n"
      << "export PGHOST=" << shellWord(server != nullptr ? server : "") << "\n"
      << "export DB=" << shellWord(database) << "\n"
      << replaced(replaced(commands, "@localhost/", "@/"), "/usr/local/share/tqco4/",
             TQCO4_SOURCE_DIR "/deploy/");
  std::ofstream("typed") << typed;
  // Without a terminal of its own, a prompt reads what was typed.
  return shell("env -u DISPLAY QT_QPA_PLATFORM=xcb setsid --wait bash commands.sh < typed");
}

}  // namespace tq::test
