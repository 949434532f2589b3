/*
 * Drives the budget list, the budget form and the line form through a scripted user, and checks
 * both what they show and what reaches the PGC and PGH tables. The fixture seeds three budgets
 * whose lines take their unit from DTS, from DTX or from free text, and the tests lean on that
 * split. The line form needs its budget in PGC and PGH before it opens; openLine sets both, while
 * other tests reach the form through the list.
 */
#include "platform/dv55/globals.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

class Budgets : public WindowTest {
 protected:
  Budgets() {
    const std::string company = "'" + GLO::CIAUSR + "'";
    // Budget A draws its units from DTS and B from DTX, while C is general and accepts a unit
    // found in neither. Unit 20 belongs to another company than GLO::CIAUSR, so B's line for it
    // shows a blank name and the lookup leaves it out.
    execute(
        "INSERT INTO DTR VALUES ('D', 'Depto', 0), ('C', 'Ccosto', 1);"
        "INSERT INTO DTS VALUES ('D', 'LOG', 'Logística'), ('D', 'VEN', 'Ventas');"
        "INSERT INTO DTX VALUES ('C', '10', " +
        company +
        ", 'Planta'), ('C', '20', 'OTRA', 'Ajeno');"
        "INSERT INTO PGC (PRESUPUESTO, DESCRIPCION, FECHAINI, APLICAR) VALUES"
        "  ('A', 'Zonas', '20240201', 'DEPARTAMENTO'), ('B', 'Costos', '20240301', 'Ccosto'),"
        "  ('C', 'Todo', '20240101', 'general');"
        "INSERT INTO PGH (PRESUPUESTO, APLICADO) VALUES ('A', 'LOG'), ('B', '10'), ('B', '20'), "
        "('C', 'X')");
  }

  void openLine(const std::string& budget, Request request) {
    // The lambda holds its own copy of the budget's name, so it does not depend on the caller's
    // string.
    user.open(
        [=] {
          PGC.PGCLLAVE.read(budget);
          PGH.PRESUPUESTO = budget;
          CO4::FRMPGH();
        },
        request);
  }
};

TEST_F(Budgets, AreListedInThreeOrdersWithTheNamesOfTheirUnits) {
  user.open(CO4::BRWPGC);
  EXPECT_EQ(user.rows("?LIST"), Lines{"DEPARTAMENTO|LOG|Logística|0.00|0.00|0.00|0.00"});
  user.key(key::Down);
  EXPECT_EQ(user.column("?LIST", 2), (Lines{"Planta", ""}));
  user.key(key::Down);
  EXPECT_EQ(user.column("?LIST", 2), Lines{"general"});
  user.choose("?CURRENTTAB", "Por descripcion");
  EXPECT_EQ(user.column("?BROWSE:1"), (Lines{"B", "C", "A"}));
  user.choose("?CURRENTTAB", "Por Fecha Vigencia");
  EXPECT_EQ(user.column("?BROWSE:1"), (Lines{"C", "A", "B"}));
}

TEST_F(Budgets, AGeneralBudgetTakesAnyDatesAndAnyUnit) {
  user.open(CO4::BRWPGC);
  user.press("?Insert:3");
  user.enter("?PGC:PRESUPUESTO", "N");
  user.enter("?PGC:FECHAINI", "01.06.2024");
  // This opens the calendar of the last day, and the first ?OK accepts its proposal, 05.03.2024.
  // That is before the first day, 01.06.2024, yet the second ?OK stores the budget.
  user.press("?Button4");
  user.press("?OK");
  user.enter("?PGC:VLR_REAL", "-5");
  user.choose("?PGC:APLICAR", "General");
  user.press("?OK");
  EXPECT_EQ(user.rows("?BROWSE:1").back(), "N||01.06.2024|05.03.2024|0.00|-5.00|0.00|0.00|General");

  user.press("?Insert");
  EXPECT_FALSE(user.sees("?Button4"));
  user.enter("?PGH:APLICADO", "Brigadas");
  user.enter("?PGH:HRS_PRSP", "8");
  user.press("?OK");
  EXPECT_EQ(user.rows("?LIST"), Lines{"General|Brigadas|General|0.00|0.00|8.00|0.00"});
  EXPECT_EQ(auditTrail(), (Lines{"PGC|9", "PGC|1", "PGH|9", "PGH|1"}));
}

TEST_F(Budgets, ALinesUnitMustExistInItsOwnBudgetsDescriptor) {
  openLine("A", Request::Insert);
  ScriptedUser colleague;
  colleague.open(CO4::BRWPGC);
  // The second user's list rests on B, then moves to C and back, while this form belongs to A. The
  // name and the lookup must still come from A's values.
  colleague.key(key::Down);
  user.enter("?PGH:APLICADO", "LOG");
  EXPECT_EQ(user.value("?LOC:NOMBRE"), "Logística");

  colleague.key(key::Down);
  colleague.key(key::Up);
  user.press("?Button4");
  EXPECT_EQ(user.column("?BROWSE:1"), (Lines{"LOG", "VEN"}));
  user.press("?Close");
  EXPECT_EQ(user.value("?LOC:NOMBRE"), "Logística");

  user.enter("?PGH:APLICADO", "");
  // "V" is no complete value, so the lookup opens, and closing it returns the focus to the field.
  // ?OK then opens it again, and this time the choice also completes the form: VEN is stored
  // without another ?OK.
  user.enter("?PGH:APLICADO", "V");
  user.press("?Close");
  EXPECT_EQ(user.window().focus, "?PGH:APLICADO");
  user.press("?OK");
  user.press("?Select:2");
  EXPECT_EQ(
      query("SELECT APLICADO FROM PGH WHERE PRESUPUESTO = 'A' ORDER BY 1"), (Lines{"LOG", "VEN"}));
}

TEST_F(Budgets, ChoosingAUnitNeedsNoRightsAndDoesNotCompleteTheForm) {
  setRights("Co4:FrmPGH", "");
  openLine("B", Request::Insert);
  user.press("?Button4");
  EXPECT_EQ(user.rows("?BROWSE:1"), Lines{"10|Planta"});
  user.press("?Select:2");
  EXPECT_EQ(user.value("?LOC:NOMBRE"), "Planta");
  // The form is still open after the choice, because the lookup came from the button and not from
  // ?OK. Closing it therefore cancels the line.
  user.send({Input::Type::Close});
  EXPECT_EQ(user.response(), Response::Cancelled);
}

// A line's unit comes by lookup in the values of its budget's descriptor; another workstation may
// take it away before OK.
TEST_F(Budgets, ALinesUnitTakenAwayMeanwhileIsNotStored) {
  const struct {
    const char* approach;
    std::function<void()> open;
    const char* unit;
    const char* elsewhere;
    const char* named;
  } cases[] = {
      {"the form of a department's line", [&] { openLine("A", Request::Insert); }, "VEN",
          "DELETE FROM DTS WHERE VALOR = 'VEN'", "valores de descriptores «VEN»"},
      {"the form of a cost centre's line", [&] { openLine("B", Request::Insert); }, "10",
          "DELETE FROM DTX WHERE VALOR = '10'", "valores de descriptores por compañía «10»"},
      {"the list's insert",
          [&] {
            // The list opens on A, the first budget by key, so VEN is a valid unit here too.
            user.open(CO4::BRWPGC);
            user.press("?Insert");
          },
          "VEN", "DELETE FROM DTS WHERE VALOR = 'VEN'", "valores de descriptores «VEN»"},
  };
  const Lines lines = query("SELECT PRESUPUESTO, APLICADO FROM PGH ORDER BY 1, 2");
  for (const auto& each : cases) {
    SCOPED_TRACE(each.approach);
    each.open();
    user.enter("?PGH:APLICADO", each.unit);
    // The unit still exists when it is typed and goes only now, so the refusal has to come from a
    // check made at ?OK.
    execute(each.elsewhere);
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr(std::string("ya no existe: ") + each.named));
    EXPECT_EQ(query("SELECT PRESUPUESTO, APLICADO FROM PGH ORDER BY 1, 2"), lines);
    user.quit();
    // Puts back the values that the case deleted, since the next case starts from them.
    execute(
        "DELETE FROM DTS; DELETE FROM DTX;"
        "INSERT INTO DTS VALUES ('D', 'LOG', 'Logística'), ('D', 'VEN', 'Ventas');"
        "INSERT INTO DTX VALUES ('C', '10', '" +
        GLO::CIAUSR + "', 'Planta'), ('C', '20', 'OTRA', 'Ajeno')");
  }
}

}  // namespace
}  // namespace tq::test
