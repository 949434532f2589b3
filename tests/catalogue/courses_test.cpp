/*
 * Drives the windows for courses, the competencies linked to them, their resources and their
 * programmes, checking what the user sees against the rows and audit entries left in the database.
 * The windows take data from the shared table buffers, so several tests fill CHA, CUR or HAB
 * before opening one. Many expectations lean on the fixture's two courses: both are linked to
 * COMU, but only JEFES to LIDE.
 */
#include "platform/runtime/text.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

class Courses : public WindowTest {
 protected:
  Courses() {
    // The first column of MTD groups the types, so CORTO belongs to another table than TALLER and
    // VIRTUAL. VENTAS has neither a LIDE link nor a resource, which leaves room to add them
    // without a clash.
    execute(
        "INSERT INTO MTD VALUES ('CUR:TPCurso', 'TALLER', ''), ('CUR:TPCurso', 'VIRTUAL', ''), "
        "  ('OTRA', 'CORTO', '');"
        "INSERT INTO HAB VALUES ('COMU', 'Comunicación', ''), ('LIDE', 'Liderazgo', '');"
        "INSERT INTO CUR VALUES ('JEFES', 'Escuela de jefes', '2024', 'TALLER'), "
        "  ('VENTAS', 'Arte de vender', '2023', 'VIRTUAL');"
        "INSERT INTO CHA VALUES ('JEFES', 'COMU', 30), ('JEFES', 'LIDE', 70.5), "
        "  ('VENTAS', 'COMU', 5);"
        "INSERT INTO CURR VALUES ('JEFES', 'MANUAL', 'Guía', 12)");
  }

  void openCoursesOf(const std::string& competency) {
    user.open([=] {
      CHA.HABILIDAD = competency;
      TQCO4::BRWCHA();
    });
  }

  static Lines links() { return query("SELECT * FROM CHA ORDER BY 1, 2"); }
};

TEST_F(Courses, EveryWindowPutsItsControlsUnderRightsInItsOwnOrder) {
  const std::string list = "?Select:2 ?Insert:3 ?Change:3 ?Delete:3 ";
  const std::string second = "?Insert:2 ?Change:2 ?Delete:2 ";
  const std::string locators = "?CUR:CURSO ?CUR:DESCRIPCION ";
  const std::string rest = "?Insert ?Change ?Delete ?Close ?Help";
  const std::string link = "?CHA:CURSO ?CHA:HABILIDAD ?CallLookup ?CHA:COBERTURA ?OK ?Cancel ?Help";
  const std::string linkFields = "?CHA:CURSO ?CHA:HABILIDAD ?CHA:COBERTURA";
  struct Case {
    Procedure window;
    // Left empty, fields says that the window puts no entry fields under rights, which holds here
    // for all but the two link forms.
    std::string id, controls, fields = {};
  };
  for (const Case& each : std::vector<Case>{
           {TQCO4::BRWCURS, "TqCo4:BrwCURs", list + "?CUR:CURSO ?Close ?Help"},
           {TQCO4::BRWCHACUR, "TqCo4:BrwCHACUR", list + "?CHA:HABILIDAD ?Close ?Help"},
           {TQCO4::BRWCHA, "TqCo4:BrwCHA", list + "?CHA:CURSO ?Close ?Help"},
           {TQCO4::BRWCURCHA, "TqCo4:BrwCURCHA", list + "?CUR:CURSO ?CHA:HABILIDAD " + rest},
           {TQCO4::BRWCURR, "Tqco4:BrwCURR", list + locators + rest},
           {TQCO4::BRWCURSP, "Tqco4:BrwCURsp", list + second + locators + "?CHA:HABILIDAD " + rest},
           {CO4::BRWCUR, "Co4:BrwCUR",
               list + second + locators + "?CHA:HABILIDAD " + rest +
                   " ?Insert:4 ?Change:4 ?Delete:4"},
           {CO4::FRMCUR, "Co4:FrmCUR",
               locators + "?CUR:EDICION ?CallLookup ?CUR:TPCURSO ?OK ?Cancel ?Help"},
           {TQCO4::FRMCURR, "Tqco4:FrmCURR",
               "?CURR:RECURSO ?CURR:DESCRIPCION ?CURR:CANTIDAD ?OK ?Cancel ?Help"},
           {CO4::FRMCHA, "Co4:FrmCHA", link, linkFields},
           {TQCO4::FRMCURCHA, "TqCo4:FrmCURCHA", link, linkFields},
       }) {
    user.open(each.window, Request::Insert);
    EXPECT_EQ(user.front(), each.id);
    EXPECT_EQ(join(controlsUnderRights(), " "), each.controls) << each.id;
    EXPECT_EQ(join(fieldsUnderRights(), " "), each.fields) << each.id;
    user.quit();
  }
}

TEST_F(Courses, NeedATypeFromTheTableThatTheVariableNames) {
  setVariable("CUR:TPCurso", "CUR:TPCurso");
  user.open(TQCO4::BRWCURS);
  user.press("?Insert:3");
  user.enter("?CUR:CURSO", "NUEVO");
  user.press("?OK");
  EXPECT_EQ(user.window().focus, "?CUR:TPCURSO");
  // CORTO exists, but in the table OTRA, so the lookup opens with the two types of the table that
  // the variable names.
  user.enter("?CUR:TPCURSO", "CORTO");
  EXPECT_EQ(user.column("?BROWSE:1"), (Lines{"TALLER", "VIRTUAL"}));
  // Closing the lookup without a choice leaves the type unsettled, so ?OK opens it again and a
  // second ?Close is needed to get back to the form.
  user.press("?Close");
  user.press("?OK");
  user.press("?Close");
  EXPECT_EQ(user.front(), "Co4:FrmCUR");
  user.press("?Cancel");

  // The variable is changed with the list still open: the next form must go by the new value.
  setVariable("CUR:TPCurso", "OTRA");
  user.press("?Insert:3");
  user.enter("?CUR:CURSO", "NUEVO");
  user.press("?CallLookup");
  EXPECT_EQ(user.column("?BROWSE:1"), Lines{"CORTO"});
  user.press("?Select:2");
  user.press("?OK");
  EXPECT_EQ(user.rows("?BROWSE:1"), (Lines{"JEFES|Escuela de jefes|2024|TALLER", "NUEVO|||CORTO",
                                        "VENTAS|Arte de vender|2023|VIRTUAL"}));
  // Only the saved insert is in the trail; the cancelled one left nothing.
  EXPECT_EQ(auditTrail(), (Lines{"CUR|9", "CUR|1"}));
}

TEST_F(Courses, WhereTypesAreNotUsedNoneIsAskedForAndAStoredOneStays) {
  user.open(TQCO4::BRWCURS);
  // Lower case and trailing blanks must not matter to the setting.
  for (const std::string value : {"N", "n  ", ""}) {
    setVariable("CUR:TPCurso", value);
    user.press("?Change:3");
    EXPECT_TRUE(user.control("?CUR:TPCURSO").promptHidden) << value;
    EXPECT_FALSE(user.sees("?CallLookup")) << value;
    EXPECT_TRUE(user.sees("?STRING1"));
    // The value makes the edition differ in each pass, so that there is something to save.
    user.enter("?CUR:EDICION", "2025" + value);
    user.press("?OK");
  }
  user.press("?Insert:3");
  user.enter("?CUR:CURSO", "NUEVO");
  user.press("?OK");
  EXPECT_EQ(query("SELECT CURSO, EDICION, TPCURSO FROM CUR ORDER BY 1"),
      (Lines{"JEFES|2025|TALLER", "NUEVO||", "VENTAS|2023|VIRTUAL"}));
}

TEST_F(Courses, ARenamedOneTakesItsRowsAlongAndOneInUseIsNotDeleted) {
  execute("INSERT INTO PCR (CURSO, CNSPCR) VALUES ('JEFES', '1')");
  user.open(TQCO4::BRWCURSP);
  user.press("?Change:3");
  // The quote exercises the quoting of the code in the statements that carry the rename to other
  // tables. The new code also sorts after VENTAS, so the highlight has to follow it.
  user.enter("?CUR:CURSO", "Z'JEFES");
  user.press("?OK");
  EXPECT_EQ(user.highlighted("?BROWSE:1"), "Z'JEFES");
  EXPECT_EQ(user.rows("?LIST"), (Lines{"COMU|Comunicación|30.00", "LIDE|Liderazgo|70.50"}));
  EXPECT_EQ(user.rows("?LIST:2"), Lines{"MANUAL|Guía|12"});

  user.press("?Delete:3");
  user.answer("?Yes");
  // The programme was renamed along with its course, so it still blocks the delete, and all three
  // links stay.
  EXPECT_THAT(user.answer(), HasSubstr("en uso en: programaciones"));
  EXPECT_EQ(links().size(), 3U);

  execute("DELETE FROM PCR WHERE CURSO = 'Z''JEFES'");
  user.press("?Delete:3");
  user.answer("?Yes");
  EXPECT_EQ(user.column("?LIST", 2), Lines{"5.00"});
  EXPECT_EQ(links(), Lines{"VENTAS|COMU|5"});
  EXPECT_THAT(query("SELECT * FROM CURR"), IsEmpty());
  // The delete that was refused adds no entry.
  EXPECT_EQ(auditTrail(), (Lines{"CUR|9", "CUR|2", "CUR|9", "CUR|3"}));
}

TEST_F(Courses, ACompetencyIsLinkedFromTheCourseSide) {
  user.open(TQCO4::BRWCURCHA);
  user.key(key::Down);
  user.press("?Insert");
  EXPECT_EQ(user.value("?CHA:CURSO"), "VENTAS");
  EXPECT_TRUE(user.control("?CHA:CURSO").readOnly);
  EXPECT_EQ(user.value("?CUR:DESCRIPCION"), "Arte de vender");
  EXPECT_EQ(user.value("?HAB:DESCRIPCION"), "");

  user.enter("?CHA:HABILIDAD", "COMU");
  EXPECT_EQ(user.value("?HAB:DESCRIPCION"), "Comunicación");
  // VENTAS already has COMU: the save is refused, and the form stays open for another code.
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("Ya existe"));
  user.enter("?CHA:HABILIDAD", "L");
  user.press("?Select:2");
  EXPECT_EQ(user.value("?HAB:DESCRIPCION"), "Liderazgo");
  user.enter("?CHA:COBERTURA", "-2,5");
  user.press("?OK");
  EXPECT_EQ(user.rows("?LIST"), (Lines{"COMU|Comunicación|5.00", "LIDE|Liderazgo|-2.50"}));
  EXPECT_EQ(user.value("?CHA:HABILIDAD"), "LIDE");
  EXPECT_EQ(auditTrail(), (Lines{"CHA|9", "CHA|1"}));
}

TEST_F(Courses, ACourseIsLinkedFromTheCompetencySide) {
  openCoursesOf("LIDE");
  user.press("?Insert:3");
  EXPECT_TRUE(user.control("?CHA:HABILIDAD").readOnly);
  EXPECT_EQ(user.value("?HAB:DESCRIPCION"), "Liderazgo");
  EXPECT_EQ(user.value("?CUR:DESCRIPCION"), "");
  // V is no course code, so the list of courses comes up, already at VENTAS.
  user.enter("?CHA:CURSO", "V");
  EXPECT_EQ(user.front(), "TqCo4:BrwCURs");
  user.press("?Select:2");
  user.press("?OK");
  EXPECT_EQ(user.rows("?BROWSE:1"),
      (Lines{"JEFES|Escuela de jefes|70.50", "VENTAS|Arte de vender|0.00"}));
  EXPECT_EQ(user.highlighted("?BROWSE:1"), "VENTAS");
  EXPECT_EQ(user.value("?HAB:DESCRIPCION"), "Liderazgo");
}

// The competency read into HAB wins over a code left in the links; a caller may also name it there
// alone, and one that names no row shows nothing.
TEST_F(Courses, ThoseOfACompetencyAreThoseOfTheOneLeftCurrent) {
  const struct {
    std::string competency, link, heading;
    Lines courses;
  } cases[] = {
      {"LIDE", "COMU", "Liderazgo", {"JEFES"}},
      {"", "COMU", "Comunicación", {"JEFES", "VENTAS"}},
      {"ZZZ", "COMU", "", {}},
  };
  for (const auto& each : cases) {
    user.open([&] {
      HAB.clear();
      // A miss leaves HAB clear, so the code is put there by hand: for ZZZ the list then has a
      // competency without a row.
      if (!HAB.HABLLAVE.read(each.competency)) HAB.HABILIDAD = each.competency;
      CHA.clear();
      CHA.HABILIDAD = each.link;
      TQCO4::BRWCHA();
    });
    EXPECT_EQ(user.value("?HAB:DESCRIPCION"), each.heading) << each.competency;
    EXPECT_EQ(user.column("?BROWSE:1"), each.courses) << each.competency;
    EXPECT_EQ(user.canUse("?Insert:3"), !each.courses.empty()) << each.competency;
    user.quit();
  }
}

TEST_F(Courses, ThoseOfACompetencySortByTheirOwnColumnsOnly) {
  execute("INSERT INTO CHA VALUES ('PERDIDO', 'COMU', 5)");
  openCoursesOf("COMU");
  const Lines byCode{"JEFES", "PERDIDO", "VENTAS"};
  EXPECT_EQ(user.column("?BROWSE:1", 1), (Lines{"Escuela de jefes", "", "Arte de vender"}));
  user.clickHeader("?BROWSE:1", "Descripcion");
  // By description the order would be PERDIDO, VENTAS, JEFES; a click on that header changes
  // nothing.
  EXPECT_EQ(user.column("?BROWSE:1"), byCode);
  user.clickHeader("?BROWSE:1", "Cobertura");
  // PERDIDO and VENTAS tie at 5 and fall back on the code; JEFES has 30.
  EXPECT_EQ(user.column("?BROWSE:1"), (Lines{"PERDIDO", "VENTAS", "JEFES"}));
  user.clickHeader("?BROWSE:1", "Cobertura", key::Shift + key::MouseLeft);
  EXPECT_EQ(user.column("?BROWSE:1"), byCode);
}

TEST_F(Courses, UnderTheCoverageSortTheLocatorTakesACoverageWholeOrRefusesIt) {
  openCoursesOf("COMU");
  user.clickHeader("?BROWSE:1", "Cobertura");
  // COMU has coverages 5 and 30, so 5,5 lands on JEFES. The leading blanks make the entry 21
  // characters long; if its end were cut off it would read as 5 and land on VENTAS. The refused
  // entry leaves the highlight where it was.
  const struct {
    std::string typed;
    bool refused;
  } cases[] = {{std::string(18, ' ') + "5,5", false}, {"1.1.1", true}};
  for (const auto& each : cases) {
    user.type("?CHA:CURSO", each.typed);
    user.key(key::Enter);
    if (each.refused) {
      EXPECT_THAT(user.answer(), HasSubstr("«" + each.typed + "» no es un valor válido"));
    }
    EXPECT_EQ(user.highlighted("?BROWSE:1"), "JEFES") << each.typed;
  }
}

TEST_F(Courses, TheCompetenciesOfTheCallersCourseAreOfferedForSelection) {
  user.open(
      [] {
        // The caller leaves the course in both CUR and CHA. D is no code, so the highlight goes to
        // the first one after it, LIDE.
        CUR.CURLLAVE.read("JEFES");
        CHA.CURSO = "JEFES";
        CHA.HABILIDAD = "D";
        TQCO4::BRWCHACUR();
      },
      Request::Select);
  EXPECT_EQ(user.column("?BROWSE:1"), (Lines{"COMU", "LIDE"}));
  EXPECT_EQ(user.highlighted("?BROWSE:1"), "LIDE");

  // The list reads the course again before it inserts under it, and does not find it.
  execute("DELETE FROM CUR WHERE CURSO = 'JEFES'");
  user.press("?Insert:3");
  EXPECT_THAT(user.answer(), HasSubstr("borró este registro"));
  EXPECT_EQ(user.front(), "TqCo4:BrwCHACUR");

  user.key(key::Enter);
  EXPECT_EQ(user.response(), Response::Completed);
  EXPECT_EQ(user.buffer("CHA:HABILIDAD"), "LIDE");
}

TEST_F(Courses, AResourceBelongsToTheHighlightedCourseAndIsAudited) {
  user.open(TQCO4::BRWCURR);
  user.choose("?CURRENTTAB", "Por Descripción");
  user.click("?BROWSE:1", "VENTAS");
  EXPECT_EQ(
      user.rows("?BROWSE:1"), (Lines{"VENTAS|Arte de vender|2023", "JEFES|Escuela de jefes|2024"}));
  user.press("?Insert");
  EXPECT_EQ(user.value("?CUR:DESCRIPCION"), "Arte de vender");
  user.enter("?CURR:RECURSO", "MANUAL");
  user.enter("?CURR:CANTIDAD", "3");
  user.press("?OK");
  // Saved without an edit, the change adds nothing to the audit trail.
  user.press("?Change");
  user.press("?OK");
  EXPECT_EQ(
      query("SELECT * FROM CURR ORDER BY 1"), (Lines{"JEFES|MANUAL|Guía|12", "VENTAS|MANUAL||3"}));
  // MANUAL is a resource of both courses; only that of VENTAS may go.
  user.press("?Delete");
  user.answer("?Yes");
  EXPECT_EQ(query("SELECT CURSO FROM CURR"), Lines{"JEFES"});
  EXPECT_EQ(auditTrail(), (Lines{"CURR|9", "CURR|1", "CURR|9", "CURR|3"}));
}

TEST_F(Courses, OnlyASavedProgrammeGetsItsTimetable) {
  const auto days = [this] { return user.column("?LIST:3"); };
  execute("INSERT INTO PCR (CURSO, CNSPCR, ESTADO) VALUES ('VENTAS', '1', 'C')");
  user.open(CO4::BRWCUR);
  user.key(key::Down);
  user.press("?Change:2");
  user.press("?Cancel");
  EXPECT_EQ(user.column("?LIST:2", 10), Lines{"C"});

  user.press("?Insert:2");
  user.enter("?PCR:FECHAINI", "01.04.2024");
  user.enter("?PCR:FECHAFINAL", "02.04.2024");
  user.press("?OK");
  // The highlight goes to the new programme, so the class list shows its two days, first and last
  // included.
  EXPECT_EQ(user.highlighted("?LIST:2"), "01.04.2024");
  EXPECT_EQ(days(), (Lines{"01.04.2024", "02.04.2024"}));

  // A change asks before it replaces the rows.
  for (const auto& [button, rows] : {std::pair{"?No", 2U}, {"?OK", 3U}}) {
    // No keeps the two classes; OK replaces them with three, 1 to 3 April.
    user.press("?Change:2");
    user.enter("?PCR:FECHAFINAL", "03.04.2024");
    user.press("?OK");
    user.answer(button);
    // After No, a second message tells that nothing was regenerated and has to be dismissed.
    if (user.window().isMessage) user.answer();
    EXPECT_EQ(days().size(), rows) << button;
  }

  // One class is deleted by hand, so the programme goes with a timetable that no longer matches
  // its dates.
  user.press("?Delete:4");
  user.answer("?Yes");
  EXPECT_EQ(days(), (Lines{"02.04.2024", "03.04.2024"}));

  user.press("?Delete:2");
  user.answer("?Yes");
  // No further question is waiting: the one answer covered the programme and its classes.
  EXPECT_EQ(user.front(), "Co4:BrwCUR");
  EXPECT_THAT(days(), IsEmpty());
  EXPECT_THAT(query("SELECT * FROM HCU"), IsEmpty());
}

}  // namespace
}  // namespace tq::test
