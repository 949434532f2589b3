// Someone who presses and types at random meets no crash, no hang and no stop message, and leaves
// no row out of step with the rows it hangs from. TQCO4_RANDOM_SEED tries other paths.

#include <algorithm>
#include <random>
#include <thread>

#include "platform/dv55/tables.h"
#include "platform/runtime/text.h"
#include "support/fixtures.h"
#include "support/tour.h"

namespace tq::test {
namespace {

class RandomUser {
 public:
  RandomUser() = default;
  /// One who never keeps attendance that a question offers to erase or rebuild, and so may
  /// leave none out of step.
  struct AgreesToLoseMarks {};
  explicit RandomUser(AgreesToLoseMarks /*agrees*/) : agreesToLoseMarks_(true) {}

  /// Works through the section's entries, and fails at a window that shows `failure`.
  void workIn(const host::MenuSection& section, std::size_t steps, const std::string& failure) {
    for (const host::MenuEntry& entry : section.entries) {
      for (std::size_t step = 0; step < steps / section.entries.size(); ++step) {
        if (!user_.isOpen()) user_.open([&] { entry.open(); });
        ASSERT_THAT(user_.front(), testing::Not(testing::ContainsRegex(failure)))
            << entry.name << ", step " << step;
        doAnything();
      }
      leave();
    }
  }

 private:
  template <class Items>
  auto anyOf(const Items& items) {
    return *std::next(std::begin(items), static_cast<long>(random_() % std::size(items)));
  }

  int below(std::size_t count) { return static_cast<int>(random_() % count); }

  Input anyKey() {
    constexpr int kKeys[] = {key::Tab, key::Tab, key::Shift + key::Tab, key::Enter, key::Enter,
        key::Insert, key::Delete, key::Up, key::Down, key::Home, key::End, key::PageDown,
        key::PageUp, key::Escape, key::Ctrl + key::Tab, 704, 734, 584, key::Alt + 'I',
        key::Alt + 'C', key::Alt + 'A', key::Alt + 'S'};
    return {.type = Input::Type::Key, .number = ScriptedUser::kRowsInView, .code = anyOf(kKeys)};
  }

  std::string anyText() {
    const std::string texts[] = {"", " ", "0", "7", "-3", "12,5", "999", "01.02.2027", "28.02.2027",
        "31.02.2027", "09:30", "ALTURAS", "PREV", "CFA", "P001", "05", "TALLER", "1102003400",
        "O'Neil; --", "ñandú 😀", "%_\\", std::string(300, 'x')};
    return anyOf(texts);
  }

  Input anyInputFor(const ControlState& control) {
    using Type = Input::Type;
    if (control.kind == Kind::Button || control.kind == Kind::CheckBox)
      return {Type::Press, control.name};
    if (control.kind == Kind::DropList)
      return {Type::Choose, control.name, {}, below(control.choices.size())};
    if (control.kind == Kind::Calendar)
      return {Type::Edit, control.name, sqlDate(*dayNumber({2026, 12, 1}) + below(90))};
    if (control.kind != Kind::List) return {Type::Edit, control.name, anyText()};
    switch (below(4)) {
      case 0:
        return {Type::ClickHeader, control.name, {}, below(control.list.columns.size()),
            anyOf(std::array{1, 257, 513})};
      case 1:
        return {Type::Character, control.name, anyOf(std::array{" ", "a", "0", "ñ", "'"})};
      default:
        return {Type::ClickRow, control.name, {}, below(control.list.rows.size() + 1)};
    }
  }

  bool answeredAboutMarks() {
    const bool asked = agreesToLoseMarks_ &&
                       user_.front().find("Existe Control de Asistencia") != std::string::npos;
    if (asked) user_.answer();
    return asked;
  }

  /// As the end of the program would.
  void leave() {
    while (user_.isOpen()) {
      if (!answeredAboutMarks()) user_.send({.type = Input::Type::Quit});
    }
  }

  void doAnything() {
    if (answeredAboutMarks()) return;
    std::vector<ControlState> usable = flattened(user_.window().body);
    std::erase_if(usable, [&](const ControlState& control) {
      return control.kind < Kind::Entry || control.readOnly || !user_.canUse(control.name);
    });
    user_.send(below(3) == 0 ? anyKey() : anyInputFor(anyOf(usable)));
  }

  static unsigned seed() {
    const char* given = std::getenv("TQCO4_RANDOM_SEED");
    return given != nullptr ? static_cast<unsigned>(wholeNumber(given)) : 1;
  }

  std::mt19937 random_{seed()};
  ScriptedUser user_;
  bool agreesToLoseMarks_ = false;
};

class RandomWork : public DatabaseTest, public testing::WithParamInterface<std::size_t> {
 protected:
  RandomWork() : DatabaseTest(ScratchDatabase::Content::Sample) {
    setClock([] { return Moment{*dayNumber({2026, 12, 15}), 1}; });
  }

 private:
  const WorkingFolder exportsGoHere_;
};

TEST_P(RandomWork, MeetsNoFailureInAnyEntryWindow) {
  RandomUser().workIn(host::menu().at(GetParam()), 3000, "Proceso detenido|rechazó la operación");
}

INSTANTIATE_TEST_SUITE_P(
    MenuSection, RandomWork, testing::Range<std::size_t>(0, host::menu().size()));

// A generator may rightly stop here, when another window has just removed its programme.
TEST_F(RandomWork, GoesOnInSeveralWindowsAtOnce) {
  std::vector<std::jthread> hands;
  for (const host::MenuSection& section : host::menu())
    hands.emplace_back([&] { RandomUser().workIn(section, 600, "rechazó la operación"); });
}

/// Rows that name a course or a programme which is not there, as "child>parent|key of the row".
/// An enrolment without a programme has an "M" number.
Lines orphans() {
  Lines found;
  for (const Table* table : allTables()) {
    for (const Relation* relation : table->parents()) {
      if (&relation->parent != &CUR && &relation->parent != &PCR) continue;
      const Fields& parentKey = relation->parent.uniqueKey().components();
      std::string names = "(", matches;
      for (std::size_t index = 0; index < relation->fields.size(); ++index) {
        const std::string column = "C." + relation->fields[index]->column();
        names += (index == 0 ? "coalesce(" : " OR coalesce(") + column + ", '') <> ''";
        matches += (index == 0 ? " P." : " AND P.") + parentKey[index]->column() + " = " + column;
      }
      std::string key = "'" + table->label() + ">" + relation->parent.label() + "'";
      for (const Field* field : table->uniqueKey().components())
        key += " || '|' || C." + field->column();
      std::string statement = "SELECT " + key + " FROM " + table->sqlName() + " C WHERE " + names +
                              ") AND NOT EXISTS (SELECT 1 FROM " + relation->parent.sqlName() +
                              " P WHERE" + matches + ")";
      if (&relation->parent == &PCR && table == &EHC) statement += " AND C.CNSPCR NOT LIKE 'M%'";
      const Lines rows = query(statement);
      found.insert(found.end(), rows.begin(), rows.end());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

/// Attendance whose participant or class is not there, or that is on another day than its class.
Lines attendanceOutOfStep() {
  const std::string participant =
      "E.CURSO = U.CURSO AND E.CNSPCR = U.CNSPCR AND E.DOCTO_IDENT = U.DOCTO_IDENT";
  const std::string ofClass = "H.CURSO = U.CURSO AND H.CNSPCR = U.CNSPCR AND H.CNSHCU = U.CNSHCU";
  const std::string row = "U.CURSO || '|' || U.CNSPCR || '|' || U.DOCTO_IDENT || '|' || U.CNSHCU";
  return query("SELECT 'sin participante ' || " + row +
               " FROM EHCU U WHERE NOT EXISTS (SELECT 1 FROM EHC E WHERE " + participant +
               ") UNION ALL SELECT 'sin clase ' || " + row +
               " FROM EHCU U WHERE NOT EXISTS (SELECT 1 FROM HCU H WHERE " + ofClass +
               ") UNION ALL SELECT 'otro dia ' || " + row + " FROM EHCU U JOIN HCU H ON " +
               ofClass + " WHERE U.FECHAINI IS DISTINCT FROM H.FECHAINI ORDER BY 1");
}

// Two people work on the same programmes, each in one window and then in the other. A user who
// declines to rebuild attendance may rightly leave it on the days of an older timetable.
TEST_F(RandomWork, TwoWindowsOverTheSameRowsLeaveNoOrphanAndNoMarkOnAnotherDay) {
  const Lines orphansBefore = orphans();
  ASSERT_THAT(attendanceOutOfStep(), IsEmpty());
  const auto entry = [](const char* name) { return *host::findMenuEntry(name); };
  const host::MenuSection sections[] = {
      {"", {entry("TQCO4:BRWPCR"), entry("CO4:BRWCUR")}},
      {"", {entry("CO4:BRWCUR"), entry("TQCO4:BRWPCR")}},
  };
  {
    std::vector<std::jthread> hands;
    for (const host::MenuSection& section : sections) {
      hands.emplace_back([&] {
        RandomUser(RandomUser::AgreesToLoseMarks{}).workIn(section, 2400, "rechazó la operación");
      });
    }
  }
  const Lines orphansAfter = orphans();
  Lines newOrphans;
  std::set_difference(orphansAfter.begin(), orphansAfter.end(), orphansBefore.begin(),
      orphansBefore.end(), std::back_inserter(newOrphans));
  EXPECT_THAT(newOrphans, IsEmpty());
  EXPECT_THAT(attendanceOutOfStep(), IsEmpty());
}

}  // namespace
}  // namespace tq::test
