/*
 * Drives the windows for competency types and for competencies through a simulated user, then
 * checks the lists, the stored rows and the audit trail. Each test starts from the rows that the
 * fixture inserts and opens its own window.
 */
#include "support/fixtures.h"

namespace tq::test {
namespace {

class Competencies : public WindowTest {
 protected:
  Competencies() {
    // ZETA names a type that HABT does not have, so the list must show it with a blank
    // description.
    execute(
        "INSERT INTO HABT VALUES ('DIR', 'Directivas', 25), ('TEC', 'Técnicas', 10.5);"
        "INSERT INTO HAB VALUES ('ANDA', 'Ética', 'TEC'), ('LIDE', 'Dirección', 'DIR'), ('ZETA', "
        "'ventas', 'YA-NO')");
  }
};

TEST_F(Competencies, TypesAreKeptWithoutAnAudit) {
  user.open(TQCO4::BRWHABT);
  EXPECT_EQ(controlsUnderRights(), (Lines{"?Select:2", "?Insert:3", "?Change:3", "?Delete:3",
                                       "?HABT:TIPOCOMP", "?Close", "?Help"}));
  // The new row is typed in the list itself: no form opens, and Enter saves it.
  user.press("?Insert:3");
  EXPECT_THAT(fieldsUnderRights(), IsEmpty());
  user.enter("?HABT:TIPOCOMP", "PER");
  user.type("?HABT:PONDERADOR", "7,25");
  user.key(key::Enter);
  EXPECT_EQ(
      user.rows("?BROWSE:1"), (Lines{"DIR|Directivas|25.00", "PER||7.25", "TEC|Técnicas|10.50"}));
  EXPECT_EQ(user.highlighted("?BROWSE:1"), "PER");

  // PER, which nothing uses, goes at once; TEC is kept because ANDA names it.
  user.key(key::Delete);
  user.answer("?Yes");
  EXPECT_EQ(user.highlighted("?BROWSE:1"), "TEC");
  user.key(key::Delete);
  user.answer("?Yes");
  EXPECT_EQ(user.answer(),
      "Error en Tqco4:FrmHABT: No se borró el registro.\nEl registro está en uso en: "
      "competencias.");
  EXPECT_EQ(query("SELECT TIPOCOMP FROM HABT ORDER BY 1"), (Lines{"DIR", "TEC"}));
  EXPECT_THAT(auditTrail(), IsEmpty());
}

TEST_F(Competencies, AreListedWithTheirTypeByCodeOrDescription) {
  user.open(CO4::BRWHAB);
  EXPECT_EQ(user.rows("?BROWSE:1"),
      (Lines{"ANDA|Ética|TEC|Técnicas", "LIDE|Dirección|DIR|Directivas", "ZETA|ventas|YA-NO|"}));
  user.choose("?CURRENTTAB", "Por Descripción");
  // Neither accent nor case counts in this order: Ética stands among the E's, before ventas, and V
  // finds ventas.
  EXPECT_EQ(user.column("?BROWSE:1"), (Lines{"LIDE", "ANDA", "ZETA"}));
  user.enter("?HAB:DESCRIPCION", "V");
  EXPECT_EQ(user.highlighted("?BROWSE:1"), "ZETA");

  user.press("?Change:3");
  EXPECT_EQ(controlsUnderRights(), (Lines{"?HAB:HABILIDAD", "?HAB:DESCRIPCION", "?HAB:TIPOCOMP",
                                       "?CallLookup", "?OK", "?Cancel", "?Help"}));
  EXPECT_EQ(fieldsUnderRights(), (Lines{"?HAB:HABILIDAD", "?HAB:DESCRIPCION", "?HAB:TIPOCOMP"}));
}

TEST_F(Competencies, AnAccentTypedApartIsOneCharacterWithItsLetter) {
  user.open(CO4::BRWHAB);
  user.press("?Insert:3");
  // Each accent is a combining mark after its letter. The stored text must equal the
  // single-character form, and the locator must find Ética from the same two-part spelling.
  user.type("?HAB:HABILIDAD", "abce\u0301");
  user.type("?HAB:DESCRIPCION", "Disen\u0303o");
  user.enter("?HAB:TIPOCOMP", "TEC");
  user.press("?OK");
  EXPECT_EQ(query("SELECT * FROM HAB WHERE TIPOCOMP = 'TEC' ORDER BY 1"),
      (Lines{"ANDA|Ética|TEC", "abcé|Diseño|TEC"}));
  user.choose("?CURRENTTAB", "Por Descripción");
  user.enter("?HAB:DESCRIPCION", "E\u0301");
  EXPECT_EQ(user.highlighted("?BROWSE:1"), "ANDA");
}

}  // namespace
}  // namespace tq::test
