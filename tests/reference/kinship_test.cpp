/*
 * Checks the kinship list, where records are edited beside a table of beneficiaries that refers to
 * them by code.
 */
#include "support/fixtures.h"

namespace tq::test {
namespace {

class Kinship : public WindowTest {
 protected:
  Kinship() {
    execute(
        "INSERT INTO RFM VALUES ('CO', 'Pareja'), ('HI', 'Hijo');"
        "INSERT INTO DEE (EMPLEADO, DOCTO_IDENT, PARENTESCO) VALUES ('E1', '1', 'CO')");
    user.open(TQCO4::BRWRFM);
  }
};

TEST_F(Kinship, OpensInItsLocatorAndIsKeptWithoutAnAudit) {
  EXPECT_EQ(user.window().focus, "?RFM:PARENTESCO");
  user.key(key::Alt + 'I');
  user.enter("?RFM:PARENTESCO", "MA");
  user.type("?RFM:DESCRIPCION", "Madre");
  user.key(key::Enter);
  user.key(key::Alt + 'D');
  // After Alt+D the rows follow the description, so CO, shown as Pareja, comes last.
  EXPECT_EQ(user.rows("?BROWSE:1"), (Lines{"HI|Hijo", "MA|Madre", "CO|Pareja"}));
  EXPECT_THAT(auditTrail(), IsEmpty());
}

TEST_F(Kinship, ThatABeneficiaryHasKeepsItsCode) {
  // The window starts on CO, which a DEE row uses. Renaming it would leave that row without its
  // kinship, so the save is refused.
  user.press("?Change:3");
  user.enter("?RFM:PARENTESCO", "PA");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("beneficiarios"));
  EXPECT_EQ(query("SELECT PARENTESCO FROM RFM ORDER BY 1"), (Lines{"CO", "HI"}));
}

}  // namespace
}  // namespace tq::test
