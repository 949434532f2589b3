/*
 * Compares a programme list in which one row in a hundred is open with one that holds open rows
 * only. Both databases have the same 1,000 open programmes, so the ratio shows what passing over
 * the closed ones costs. Opening the list is timed first, then turning to its other tab.
 */
#include "platform/dv55/tables.h"
#include "platform/runtime/text.h"
#include "targets.h"
#include "tqco4/programming.h"

namespace tq::bench {
namespace {

using test::ScriptedUser;

constexpr int kOpenProgrammes = 1'000;
constexpr int kCourses = 100;

std::string courseOf(int number) { return "CURSO" + zeroFilled(number % kCourses, 3); }

/// In both orders, every open programme comes after `closedPerOpen` closed ones.
void addProgrammes(int closedPerOpen) {
  for (int number = 0; number < kCourses; ++number) {
    CUR.CURSO = courseOf(number);
    CUR.add();
  }
  std::vector<Record> rows;
  for (int open = 0; open < kOpenProgrammes; ++open) {
    // The last edition is the open one: with 99, editions 0 to 98 are closed and 99 is open; with
    // 0, the single edition is open.
    for (int edition = 0; edition <= closedPerOpen; ++edition) {
      PCR.CURSO = courseOf(open);
      PCR.CNSPCR = zeroFilled(open, 8) + zeroFilled(edition, 8);
      PCR.ESTADO = edition == closedPerOpen ? "A" : "C";
      rows.push_back(PCR.record());
    }
  }
  PCR.add(rows);
}

const Targets programmes("programmes", [](sql::Dialect dialect, const Report& report) {
  LargeAndSmall sites(
      dialect, [] { addProgrammes(99); }, [] { addProgrammes(0); });
  const std::string name = "100k programmes, 1% open / 1k open: ";
  const auto open = [](ScriptedUser& user) { user.open(TQCO4::BRWPCR); };
  const auto turnTo = [](const char* tab) {
    return [tab](ScriptedUser& user) { user.choose("?CURRENTTAB", tab); };
  };
  report(name + "by course", sites.ratio(open, &ScriptedUser::quit), 2);

  sites.onBoth(&ScriptedUser::quit);
  sites.onBoth(open);
  // The reset goes back to the first tab, so that each timed turn really changes the order.
  report(name + "by number", sites.ratio(turnTo("Por Programacion"), turnTo("Por Curso")), 2);
});

}  // namespace
}  // namespace tq::bench
