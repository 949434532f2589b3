// Lists that follow one another, tried on the course windows.

#include "support/fixtures.h"

namespace tq::test {
namespace {

constexpr const char* kCourses = "?BROWSE:1";
constexpr const char* kCompetencies = "?LIST";
// The same control name serves two windows: kResources is read in TQCO4::BRWCURSP and kProgrammes
// in CO4::BRWCUR.
constexpr const char* kResources = "?LIST:2";
constexpr const char* kProgrammes = "?LIST:2";
constexpr const char* kTimetable = "?LIST:3";

class LinkedLists : public WindowTest {
 protected:
  // Courses A and B share the codes COMU, LIDE, 1 and 2, so a row left over from the other course
  // could pass for a valid one; only the HCU codes (a1, b1) tell them apart. C has nothing under
  // it. The descriptions sort the courses the other way round: Álgebra, Oratoria, Zapatería.
  LinkedLists() {
    execute(
        "INSERT INTO HAB VALUES ('ANDA', 'ventas', ''), ('COMU', 'Ética', ''), "
        "  ('LIDE', 'Dirección', '');"
        "INSERT INTO CUR VALUES ('A', 'Zapatería', '', ''), ('B', 'Oratoria', '', ''), "
        "  ('C', 'Álgebra', '', '');"
        "INSERT INTO CHA VALUES ('A', 'ANDA', 9), ('A', 'COMU', 10), ('A', 'LIDE', 9), "
        "  ('B', 'COMU', 1), ('B', 'LIDE', 2);"
        "INSERT INTO CURR VALUES ('A', 'CASCO', '', 1), ('A', 'MANIQUI', '', 1), "
        "  ('A', 'MANUAL', '', 1), ('B', 'MAPA', '', 1);"
        "INSERT INTO PCR (CURSO, CNSPCR) VALUES ('A', '1'), ('A', '2'), ('B', '1'), ('B', '2');"
        "INSERT INTO HCU (CURSO, CNSPCR, CNSHCU) VALUES ('A', '1', 'a1'), ('A', '2', 'a2'), "
        "  ('B', '1', 'b1'), ('B', '2', 'b2'), ('B', '2', 'b3')");
  }

  Lines timetable() { return user.column(kTimetable, 3); }

  // Reads the record buffers, not the lists, in the order course, competency, its description,
  // programme, timetable row. A list without rows shows up as a blank entry.
  Lines currentRows() {
    return {user.buffer("CUR:CURSO"), user.buffer("CHA:HABILIDAD"), user.buffer("HAB:DESCRIPCION"),
        user.buffer("PCR:CNSPCR"), user.buffer("HCU:CNSHCU")};
  }

  // Filters its own copy of the names and keeps their order, so the result compares directly with
  // an expected list.
  Lines usable(Lines buttons) {
    std::erase_if(buttons, [this](const std::string& name) { return !user.canUse(name); });
    return buttons;
  }
};

TEST_F(LinkedLists, FollowTheirParentHoweverItMoves) {
  user.open(CO4::BRWCUR);
  EXPECT_EQ(timetable(), Lines{"a1"});
  // The timetable hangs from the programme, not straight from the course, so moving within the
  // second level must reload the third.
  user.click(kProgrammes, "2");
  EXPECT_EQ(timetable(), Lines{"a2"});
  user.click(kCompetencies, "LIDE");
  EXPECT_EQ(user.value("?CHA:HABILIDAD"), "LIDE");

  // The same course in another order keeps its dependent rows.
  user.choose("?CURRENTTAB", "Por Descripción");
  EXPECT_EQ(user.column(kCourses), (Lines{"C", "B", "A"}));
  EXPECT_EQ(currentRows(), (Lines{"A", "LIDE", "Dirección", "2", "a2"}));

  // Another course starts them from the top, though it has rows with the same codes.
  user.enter("?CUR:DESCRIPCION", "ora");
  EXPECT_EQ(currentRows(), (Lines{"B", "COMU", "Ética", "1", "b1"}));
  EXPECT_EQ(timetable(), Lines{"b1"});

  // In description order C stands just above B.
  user.key(key::Up);
  EXPECT_EQ(currentRows(), (Lines{"C", "", "", "", ""}));
  EXPECT_THAT(timetable(), IsEmpty());
  // The lists straight under the course still take a new row. Changing and deleting need a row,
  // and ?Insert:4 belongs to the timetable, which has no programme to hang from.
  EXPECT_EQ(usable({"?Insert", "?Change", "?Insert:2", "?Delete:2", "?Insert:4"}),
      (Lines{"?Insert", "?Insert:2"}));
}

TEST_F(LinkedLists, AFailedReadNeverLeavesTheRowsOfAnotherParent) {
  user.open(CO4::BRWCUR);
  {
    // Only the read of the programmes fails. The block ends the faults before the next key, so
    // that moving back to A can read again.
    const Faults faults(database.location(), "FROM PCR");
    user.key(key::Down);
    user.answer();
    // The highlight has already moved to B, so the programmes of A, or the timetable under them,
    // would now be shown under the wrong course.
    EXPECT_EQ(user.highlighted(kCourses), "B");
    EXPECT_THAT(user.rows(kProgrammes), IsEmpty());
    EXPECT_THAT(timetable(), IsEmpty());
  }
  user.key(key::Up);
  EXPECT_EQ(timetable(), Lines{"a1"});
}

TEST_F(LinkedLists, WithoutAParentTheyAreEmptyAndTakeNoInsert) {
  // The row with a blank course is bait: it would appear if the list were read with the blank code
  // that remains once the last course is gone.
  execute(
      "DELETE FROM PCR; DELETE FROM CUR WHERE CURSO <> 'A';"
      "INSERT INTO CHA VALUES ('', 'ANDA', 1), ('B', '', 1)");
  user.open(TQCO4::BRWCURSP);
  user.key(key::Delete);
  user.answer("?Yes");
  EXPECT_THAT(user.rows(kCompetencies), IsEmpty());
  EXPECT_THAT(user.rows(kResources), IsEmpty());
  // Only the button of the list that needs no parent stays usable.
  EXPECT_EQ(usable({"?Insert:3", "?Insert:2", "?Insert"}), Lines{"?Insert:3"});
  // A locator and Home read the list again by other ways than the opening does, and must find no
  // rows either.
  user.enter("?CHA:HABILIDAD", "A");
  user.key(key::Home);
  EXPECT_THAT(user.rows(kCompetencies), IsEmpty());
  user.quit();

  // A parent that the caller should have left current. Rows with a blank code belong to nobody.
  for (const Procedure window : {TQCO4::BRWCHACUR, TQCO4::BRWCHA}) {
    // The callable plays the caller: it blanks the course and leaves a competency code that no row
    // has, then opens the window on those buffers.
    user.open([=] {
      CUR.clear();
      CHA.HABILIDAD = "NADA";
      window();
    });
    user.key(key::End);
    EXPECT_THAT(user.rows("?BROWSE:1"), IsEmpty()) << user.front();
    EXPECT_FALSE(user.canUse("?Insert:3")) << user.front();
    user.quit();
  }
}

// A blank code names nothing: a row whose key has a blank part is no parent, and a caller's blank
// code names no rows, however many rows share that blank.
TEST_F(LinkedLists, ABlankPartOfAKeyHasNoRowsUnderItAndTakesNone) {
  // Each statement plants rows that share a blank code with their would-be parent: programme '' of
  // C with c1 below it, question '' of TC with value A, and R0 with a blank course.
  execute(
      "INSERT INTO PCR (CURSO, CNSPCR) VALUES ('C', '');"
      "INSERT INTO HCU (CURSO, CNSPCR, CNSHCU) VALUES ('C', '', 'c1');"
      "INSERT INTO CEVO (ORDINAL) VALUES ('TC');"
      "INSERT INTO CEVP (ORDINAL, PREGUNTA) VALUES ('TC', '');"
      "INSERT INTO CEVV (ORDINAL, PREGUNTA, COD_VALOR) VALUES ('TC', '', 'A');"
      "INSERT INTO CURN (CNSCURN, CURSO, DOCTO_IDENT) VALUES ('R0', '', '10')");
  const struct {
    Procedure window;
    // Course to click first; blank where the row highlighted on opening will do.
    std::string under;
    const char* list;
    // Null where the case has no insert button to check.
    const char* insert;
  } cases[] = {
      {CO4::BRWCUR, "C", kTimetable, "?Insert:4"},
      {TQCO4::BRWCEVO, "", "?BROWSE:3", "?Insert:3"},
      {[] {
         PCR.clear();
         TQCO4::SLCCURNCUR();
       },
          "", "?BROWSE:1", nullptr},
  };
  for (const auto& [window, under, list, insert] : cases) {
    user.open(window);
    if (!under.empty()) user.click(kCourses, under);
    EXPECT_THAT(user.rows(list), IsEmpty()) << user.front();
    if (insert != nullptr) {
      EXPECT_FALSE(user.canUse(insert)) << user.front();
    }
    user.quit();
  }
}

TEST_F(LinkedLists, ASelectionOpensOnThePrimedRowsAndHandsBackThoseHighlighted) {
  struct Case {
    // The course and the parent of the dependent rows are primed apart, so that they can disagree.
    const char *course, *dependantsOf, *competency, *programme;
    Lines chosen;
  };
  // A primed code that is missing gives way to the next one, or to the last if none follows: AZ
  // opens on B, and Z on C. The dependent codes count only if their parent is the course found, so
  // AZ, primed with LIDE and 2 of A, starts B at COMU and 1. A missing competency B under A
  // likewise leads to COMU.
  for (const Case& each : {
           Case{"B", "B", "LIDE", "2", {"B", "LIDE", "Dirección", "2", "b2"}},
           Case{"A", "A", "B", "", {"A", "COMU", "Ética", "1", "a1"}},
           Case{"AZ", "A", "LIDE", "2", {"B", "COMU", "Ética", "1", "b1"}},
           Case{"Z", "A", "LIDE", "2", {"C", "", "", "", ""}},
       }) {
    user.open(
        [&] {
          CUR.CURSO = each.course;
          CHA.CURSO = PCR.CURSO = each.dependantsOf;
          CHA.HABILIDAD = each.competency;
          PCR.CNSPCR = each.programme;
          CO4::BRWCUR();
        },
        Request::Select);
    user.key(key::Enter);
    EXPECT_EQ(user.response(), Response::Completed);
    EXPECT_EQ(currentRows(), each.chosen) << each.course;
  }

  user.open(CO4::BRWCUR, Request::Select);
  user.click(kCourses, "B");
  user.click(kProgrammes, "2");
  user.click(kTimetable, "b3");
  // Clicking a competency last must leave programme 2 and b3 alone, since these lists are
  // siblings. Alt+S then selects from a dependent list.
  user.click(kCompetencies, "LIDE");
  user.key(key::Alt + 'S');
  EXPECT_EQ(currentRows(), (Lines{"B", "LIDE", "Dirección", "2", "b3"}));
}

TEST_F(LinkedLists, LocatorsStayWithinTheParent) {
  user.open(TQCO4::BRWCURSP);
  // No competency of A starts with B, so the next one, COMU, is taken; Z lies past them all and
  // stops at the last, LIDE.
  user.enter("?CHA:HABILIDAD", "B");
  EXPECT_EQ(user.highlighted(kCompetencies), "COMU");
  user.enter("?CHA:HABILIDAD", "Z");
  EXPECT_EQ(user.highlighted(kCompetencies), "LIDE");

  user.focus(kResources);
  // The second text goes on from the first: "manu" leads to MANUAL, whereas "anu" alone would sort
  // before CASCO. The "c" then starts afresh.
  for (const auto& [typed, found] :
      {std::pair{"m", "MANIQUI"}, {"anu", "MANUAL"}, {"c", "CASCO"}, {"Z", "MANUAL"}}) {
    user.typeOnList(typed);
    EXPECT_EQ(user.highlighted(kResources), found) << typed;
  }
  EXPECT_EQ(user.highlighted(kCourses), "A");
}

TEST_F(LinkedLists, AHeaderSortByAJoinedColumnOutlastsItsParentAndPagesThroughEveryRow) {
  user.open(TQCO4::BRWCURCHA);
  user.clickHeader(kCompetencies, "Descripcion");
  // By description: Dirección, Ética, ventas. Accents and case do not count, or Ética would not
  // fall between the other two.
  EXPECT_EQ(user.column(kCompetencies), (Lines{"LIDE", "COMU", "ANDA"}));
  // ANDA was first and is now last, yet it stays highlighted.
  EXPECT_EQ(user.highlighted(kCompetencies), "ANDA");
  user.typeOnList("et");
  EXPECT_EQ(user.highlighted(kCompetencies), "COMU");
  user.click(kCourses, "B");
  // The sort chosen under A still holds under B, where code order would give COMU first.
  EXPECT_EQ(user.column(kCompetencies), (Lines{"LIDE", "COMU"}));

  // Every other link names no competency, so a page ends among rows that tie.
  Lines described, undescribed;
  std::string rows;
  for (int number = 100; number < 250; ++number) {
    const std::string code = std::to_string(number);
    rows += "INSERT INTO CHA VALUES ('C', '" + code + "', 0);";
    // Descriptions fall as codes rise: 100 gets 899 and 248 gets 751. Odd codes get no competency
    // row.
    if (number % 2 == 0) {
      rows +=
          "INSERT INTO HAB VALUES ('" + code + "', '" + std::to_string(999 - number) + "', '');";
    }
    (number % 2 == 0 ? described : undescribed).push_back(code);
  }
  execute(rows);
  user.click(kCourses, "C");
  // The list is already sorted by this column, so the click turns it round: 100 (899) comes first
  // and 248 (751) last of the described. The undescribed follow, tied, in code order.
  user.clickHeader(kCompetencies, "Descripcion");
  user.key(key::Home);
  for (int page = 0; page < 10; ++page) user.key(key::PageDown);
  described.insert(described.end(), undescribed.begin(), undescribed.end());
  EXPECT_EQ(user.column(kCompetencies), described);
}

TEST_F(LinkedLists, ALocatorFindsTheBeginningOfATextInADescendingSort) {
  user.open(TQCO4::BRWCURCHA);
  user.clickHeader(kCourses, "Descripcion");
  user.clickHeader(kCourses, "Descripcion");
  EXPECT_EQ(user.column(kCourses), (Lines{"A", "B", "C"}));
  // The text is sought in the sorted column, the description. Going down from Zapatería, Oratoria
  // still sorts after "or", so a plain comparison would pass it by and stop at Álgebra; its
  // beginning has to count as a match.
  user.enter("?CUR:CURSO", "or");
  EXPECT_EQ(user.highlighted(kCourses), "B");
  EXPECT_EQ(user.column(kCompetencies), (Lines{"COMU", "LIDE"}));
}

TEST_F(LinkedLists, KeysAndMnemonicsActOnTheListThatHasTheCursor) {
  user.open(TQCO4::BRWCURSP);
  for (const auto& [list, form] : {std::pair{kCourses, "Co4:FrmCUR"}, {kCompetencies, "Co4:FrmCHA"},
           {kResources, "Tqco4:FrmCURR"}}) {
    user.focus(list);
    // Inserting and changing open the same form, so one expected name serves all four keys.
    for (const int code : {key::Insert, key::Enter, key::Alt + 'I', key::Alt + 'C'}) {
      user.key(code);
      EXPECT_EQ(user.front(), form);
      user.key(key::Escape);
    }
  }
}

TEST_F(LinkedLists, OneHiddenButtonSwitchesItsActionOffInEveryListAndTakesEveryMenu) {
  const Lines buttons{"?Insert:3", "?Insert", "?Insert:2", "?Change:3", "?Delete", "?Delete:4"};
  user.open(CO4::BRWCUR);
  // The menu is full before the restriction, which gives the empty menus below their meaning.
  EXPECT_EQ(user.control(kTimetable).list.menu, (Lines{"?Insert:4", "?Change:4", "?Delete:4"}));
  user.quit();

  restrictControl("Co4:BrwCUR", "?Insert:4", "1O");
  restrictControl("Co4:BrwCUR", "?Delete", "1D");  // A disabled button concerns its own list only.
  user.open(CO4::BRWCUR);
  // The hidden button is that of the timetable; the course list still shows its own, but it can no
  // longer be used.
  EXPECT_TRUE(user.sees("?Insert:3"));
  // All three inserts are off because of ?Insert:4, while ?Delete is off alone and ?Delete:4 still
  // works.
  EXPECT_EQ(usable(buttons), (Lines{"?Change:3", "?Delete:4"}));
  for (const char* list : {kCourses, kCompetencies, kProgrammes, kTimetable}) {
    EXPECT_THAT(user.control(list).list.menu, IsEmpty()) << list;
    user.focus(list);
    user.key(key::Insert);
    EXPECT_EQ(user.front(), "Co4:BrwCUR") << list;
  }
}

}  // namespace
}  // namespace tq::test
