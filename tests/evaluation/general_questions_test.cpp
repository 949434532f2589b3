/*
 * Drives the HEVQ question list and its form as a user would, then compares the stored rows and
 * what the screen shows. Each test starts with two seeded questions and the list already open, and
 * each step acts on the window that the previous one left in front.
 */
#include "platform/dv55/globals.h"
#include "platform/runtime/text.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

class GeneralQuestions : public WindowTest {
 protected:
  GeneralQuestions() {
    execute(
        "INSERT INTO HAB VALUES ('COMU', 'Comunicación', ''), ('LIDE', 'Liderazgo', '');"
        "INSERT INTO HEVQ VALUES ('G1', 'Resumen propio', '¿Dirige?', 10, 'A', '20200131', 'eva', "
        "'LIDE'), ('G2', 'Ánimo', '¿Anima?', 5, 'I', '20200131', 'eva', '')");
    user.open(TQCO4::BRWHEVQ);
  }

  // The code is spliced into the statement, so it must hold no quote. A row whose ESTADO is NULL
  // yields no line, so an empty field has to be stored as an empty string.
  static Lines stored(const std::string& code) {
    return query("SELECT * FROM HEVQ WHERE ESTADO IS NOT NULL AND CODPREGUNTA = '" + code + "'");
  }
};

TEST_F(GeneralQuestions, ANewOneNeedsATextAndAFactorAndIsStoredWhole) {
  const std::string text = replaced(std::string(2400, 'n'), "n", "ñ");
  user.press("?Insert:3");
  user.enter("?HEVQ:CODPREGUNTA", "G3");
  user.press("?OK");
  EXPECT_EQ(user.window().focus, "?HEVQ:DESCRIPCION");
  user.type("?HEVQ:PREGUNTA", text);
  user.press("?OK");
  EXPECT_EQ(user.window().focus, "?HEVQ:FACTOR");
  user.type("?HEVQ:FACTOR", "2,5");
  user.press("?OK");
  EXPECT_EQ(stored("G3"),
      Lines{"G3|" + cut(text, 60) + "|" + text + "|2.5||20240305|" + GLO::USUARIO + "|"});
  EXPECT_EQ(user.highlighted("?BROWSE:1", 3), cut(text, 255));

  // Accented letters sort beside their plain forms: Ánimo, ñ, Resumen. In byte order G1 would come
  // first.
  user.choose("?CURRENTTAB", "Por Descripcion");
  EXPECT_EQ(user.column("?BROWSE:1", 1), (Lines{"G2", "G3", "G1"}));
}

TEST_F(GeneralQuestions, TheDescriptionChangesOnlyWithTheText) {
  user.press("?Change:3");
  // Visiting the text without altering it must keep a description that differs from it.
  user.focus("?HEVQ:PREGUNTA");
  user.enter("?HEVQ:FACTOR", "11");
  user.press("?OK");
  EXPECT_EQ(stored("G1"), Lines{"G1|Resumen propio|¿Dirige?|11|A|20200131|eva|LIDE"});

  user.press("?Change:3");
  // The trailing blanks are dropped on saving, the inner line break is kept.
  user.type("?HEVQ:PREGUNTA", "¿Guía\ny delega?   ");
  user.press("?OK");
  EXPECT_EQ(stored("G1"), Lines{"G1|¿Guía\ny delega?|¿Guía\ny delega?|11|A|20200131|eva|LIDE"});
}

TEST_F(GeneralQuestions, AnUnknownCompetencyHasToBeChosenFromTheList) {
  user.press("?Change:3");
  user.enter("?HEVQ:HABILIDAD", "COMU");
  EXPECT_EQ(user.front(), "Tqco4:FrmHEVQ");
  user.enter("?HEVQ:HABILIDAD", "L");
  user.press("?Close");
  EXPECT_EQ(user.window().focus, "?HEVQ:HABILIDAD");
  user.press("?CallLookup");
  EXPECT_EQ(user.front(), "co4:BrwHAB");
  // Nothing moves the highlight first, so the list has to open on LIDE, not on COMU.
  user.press("?Select:2");
  EXPECT_EQ(user.value("?HEVQ:HABILIDAD"), "LIDE");
}

}  // namespace
}  // namespace tq::test
