/*
 * Measures reading by key, browsing and memory, in four groups that each fill databases of their
 * own. Fetching is held against the bare driver, and browsing against the same steps on a small or
 * unmixed table. A browsing step is timed after a reset that brings both users back to one
 * starting place. The last group starts the whole program on a virtual screen and reads its peak
 * memory from the system.
 */
#include <malloc.h>

#include "bare_driver.h"
#include "platform/dv55/tables.h"
#include "platform/runtime/text.h"
#include "support/program.h"
#include "targets.h"
#include "tqco4/catalogue.h"
#include "tqco4/evaluation.h"

namespace tq::bench {
namespace {

using test::ScriptedUser;

// Four digits in base 32, highest first, so codes sort in byte order as their numbers do. 1000 is
// 31 * 32 + 8 and gives 00V8. There are 1,048,576 codes, after which they repeat.
std::string codeOf(int number) {
  constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
  return {kDigits[number >> 15 & 31], kDigits[number >> 10 & 31], kDigits[number >> 5 & 31],
      kDigits[number & 31]};
}

/// Spread over the same codes and ten descriptions, however many they are.
void addCompetencies(int count) {
  test::execute("INSERT INTO HABT VALUES ('TECNICA', 'Conocimientos del oficio', 1)");
  std::vector<Record> rows;
  for (int number = 0; number < count; ++number) {
    // The step spreads any count over the same range: row 1 of 1,000 has the code 00V8, as row
    // 1,000 of a million has. The count may not exceed a million, or the step becomes zero.
    rows.push_back({codeOf(number * (1'000'000 / count)),
        "Técnica número " + std::to_string(number % 10), "TECNICA"});
  }
  HAB.add(rows);
}

/// Topics for course evaluation, and as many more for programmes as `others`, added later; their
/// codes and descriptions interleave.
void addTopics(int forCourses, int others) {
  const int count = forCourses + others;
  for (const bool courses : {true, false}) {
    std::vector<Record> rows;
    for (int number = 0; number < count; ++number) {
      // With 1,000 and 100,000 the divisor is 101, so topics 0, 101, 202 and so on are for
      // courses. Without others it is 1: all topics are for courses, and the second pass adds an
      // empty list. `others` should be a multiple of `forCourses` to keep the counts exact.
      if ((number % (count / forCourses) == 0) != courses) continue;
      rows.push_back({zeroFilled(number, 8), "Tópico de evaluación " + codeOf(number), "01", "J",
          courses ? "C" : "P", 1.0});
    }
    CEVO.add(rows);
  }
}

double megabytesInUse() {
  // Large blocks that malloc maps on their own are counted apart from the rest, so both figures
  // are needed. Memory already freed is in neither.
  return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6;
}

const Targets fetch("fetch", [](sql::Dialect dialect, const Report& report) {
  const test::ScratchDatabase database(dialect);
  addCompetencies(10'000);
  const auto bare = BareDriver::connect(database.location());
  // The statement is built from the table's own select, so both sides read the same columns.
  const int statement = bare->prepare(HAB.select() + " WHERE HABILIDAD = $1");
  std::vector<std::string> codes;
  // The table holds every hundredth code and this takes every thousandth, so all 1,000 look-ups
  // find a row.
  for (int number = 0; number < 1'000'000; number += 1'000) codes.push_back(codeOf(number));

  const auto throughTable = [&] {
    for (const std::string& code : codes) {
      HAB.HABILIDAD = code;
      HAB.HABLLAVE.fetch();
    }
  };
  const auto throughDriver = [&] {
    for (const std::string& code : codes) bare->run(statement, {code.c_str()});
  };
  report("fetch by key / bare driver", ratio(throughTable, throughDriver, 31), 2);
});

const Targets list("list", [](sql::Dialect dialect, const Report& report) {
  LargeAndSmall sites(
      dialect, [] { addCompetencies(1'000'000); }, [] { addCompetencies(1'000); });
  const auto open = [](ScriptedUser& user) { user.open(CO4::BRWHAB); };
  const auto home = [](ScriptedUser& user) {
    user.focus("?BROWSE:1");
    user.key(key::Home);
  };
  // Ten pages, so that some of them have to be read.
  const auto pageDown = [](ScriptedUser& user) {
    for (int page = 0; page < 10; ++page) user.key(key::PageDown);
  };

  // Read before the list is opened, so the figure includes the open list itself. 200 steps of ten
  // pages make the 2,000 in the name.
  const double before = megabytesInUse();
  open(sites.large());
  for (int step = 0; step < 200; ++step) pageDown(sites.large());
  report("list of 1M rows: memory after 2,000 pages (MB)", megabytesInUse() - before, 5);
  report("list of 1M / 1k rows: open", sites.ratio(open, &ScriptedUser::quit), 1.5);

  // The last timed open leaves only the small database's list open, so both users start afresh.
  sites.onBoth(&ScriptedUser::quit);
  sites.onBoth(open);
  for (const bool byName : {false, true}) {
    const std::string name =
        byName ? "list of 1M / 1k rows by name: " : "list of 1M / 1k rows by code: ";
    sites.onBoth([&](ScriptedUser& user) {
      user.choose("?CURRENTTAB", byName ? "Por Descripción" : "Por Competencia");
    });
    const auto locate = [&](ScriptedUser& user) {
      // The name is typed without accents or capitals, while the rows have them. One row in ten
      // has this description: 100,000 on the large database and 100 on the small one. The code G
      // falls just past the middle of the range at both sizes.
      byName ? user.enter("?HAB:DESCRIPCION", "tecnica numero 5")
             : user.enter("?HAB:HABILIDAD", "G");
    };
    report(name + "page down", sites.ratio(pageDown, home), 1.5);
    report(name + "locator", sites.ratio(locate, home), 1.5);
    report(name + "End", sites.ratio([](ScriptedUser& user) { user.key(key::End); }, home), 1.5);
  }

  sites.onBoth([](ScriptedUser& user) { user.choose("?CURRENTTAB", "Por Competencia"); });
  const auto byType = [](ScriptedUser& user) { user.clickHeader("?BROWSE:1", "Tipo"); };
  const auto unsorted = [](ScriptedUser& user) {
    user.clickHeader("?BROWSE:1", "Tipo", key::Shift + key::MouseLeft);
  };
  // Every row has the type TECNICA, so this order is a single run of equal values.
  report("list of 1M / 1k rows by type: header sort", sites.ratio(byType, unsorted), 1.5);
  sites.onBoth(byType);
  report("list of 1M / 1k rows by type: End",
      sites.ratio([](ScriptedUser& user) { user.key(key::End); }, home), 1.5);
});

// The topics of one kind among 100 times as many of the other.
const Targets topics("topics", [](sql::Dialect dialect, const Report& report) {
  LargeAndSmall sites(
      dialect, [] { addTopics(1'000, 100'000); }, [] { addTopics(1'000, 0); });
  const auto byCode = [](ScriptedUser& user) { user.choose("?CURRENTTAB", "Por Topico"); };
  const auto byDescription = [](ScriptedUser& user) {
    user.choose("?CURRENTTAB", "Por Descripcion");
  };
  const auto end = [](ScriptedUser& user) {
    user.focus("?BROWSE:1");
    user.key(key::End);
  };
  const auto home = [](ScriptedUser& user) {
    user.focus("?BROWSE:1");
    user.key(key::Home);
  };

  sites.onBoth([](ScriptedUser& user) { user.open(TQCO4::SLCCEVOC); });
  const std::string name = "1k of 101k / 1k topics by description: ";
  report(name + "tab", sites.ratio(byDescription, byCode), 1.5);
  // The last reset left the large list on the code tab, so both are turned to the description
  // before its ends are timed.
  sites.onBoth(byDescription);
  report(name + "End", sites.ratio(end, home), 1.5);
  report(name + "Home", sites.ratio(home, end), 1.5);
});

const Targets program("program", [](sql::Dialect dialect, const Report& report) {
  const test::ScratchDatabase database(dialect);
  addCompetencies(100'000);
  // The inner shell starts the program in the background and keeps its process number in $!. Once
  // the window appears, within 60 seconds, and a second has passed, awk prints the peak resident
  // memory. Without a window awk is skipped and the output has no figure, but the kill still runs.
  const test::Outcome peak = test::shell(
      "xvfb-run -a -s '-screen 0 1366x768x24' sh -c " +
      test::shellWord(TQCO4_PROGRAM " --open CO4:BRWHAB --database " +
                      test::shellWord(database.location()) +
                      " 2>/dev/null & timeout 60 xdotool search --sync --name 'Competencias "
                      "Generales' >/dev/null"
                      " && sleep 1 && awk '/VmHWM/ { print $2 }' /proc/$!/status; kill $!"));
  if (wholeNumber(peak.output) == 0)
    throw std::runtime_error("the program did not open: " + peak.output);
  // The system counts in units of 1024 bytes, so the limit of 80 MB is reached at 78,125.
  report("the program with one list open (MB)",
      static_cast<double>(wholeNumber(peak.output)) * 1024 / 1e6, 80);
});

}  // namespace
}  // namespace tq::bench
