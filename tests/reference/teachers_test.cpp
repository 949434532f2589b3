/*
 * Seeds three teachers in PFE and checks how their list finds, returns, changes and refuses to
 * delete them. One code, P3-DE-PLANTA-2019, is wider than its column, which shows 12 of its 17
 * characters; the tests compare what is shown with the buffer and the table.
 */
#include "support/fixtures.h"

namespace tq::test {
namespace {

class Teachers : public WindowTest {
 protected:
  Teachers() {
    execute(
        "INSERT INTO PFE (PROFESOR, APELLIDOS, NOMBRES) VALUES ('P1', 'Uribe', 'Ana'),"
        " ('P2', 'Ávila', 'Luis'), ('P3-DE-PLANTA-2019', 'Patiño', 'Eva')");
  }
};

TEST_F(Teachers, AreFoundBySurnameAndHandedBackWhole) {
  user.open(CO4::BRWPFE, Request::Select);
  user.choose("?CURRENTTAB", "Por Apellido");
  EXPECT_EQ(user.column("?BROWSE:1"), (Lines{"P2", "P3-DE-PLANTA", "P1"}));
  user.enter("?PFE:APELLIDOS", "pa");
  user.key(key::Enter);
  EXPECT_EQ(user.response(), Response::Completed);
  EXPECT_EQ(user.buffer("PFE:PROFESOR"), "P3-DE-PLANTA-2019");
}

TEST_F(Teachers, KeepACodeLongerThanItsPictureWhenAnotherFieldChanges) {
  user.open(CO4::BRWPFE);
  user.click("?BROWSE:1", "Patiño");
  user.press("?Change:3");
  user.key(key::Tab);
  user.enter("?PFE:E_MAIL", "eva@example.org");
  user.press("?OK");
  // A save that wrote back the code as shown would cut it to P3-DE-PLANTA.
  EXPECT_EQ(query("SELECT PROFESOR, E_MAIL FROM PFE WHERE NOMBRES = 'Eva'"),
      Lines{"P3-DE-PLANTA-2019|eva@example.org"});
  EXPECT_EQ(auditTrail(), (Lines{"PFE|9", "PFE|2"}));
}

TEST_F(Teachers, InUseAreFollowedByTheirProgrammesAndCannotBeDeleted) {
  execute("INSERT INTO PCR (CURSO, CNSPCR, PROFESOR) VALUES ('C', '1', 'P1')");
  user.open(CO4::BRWPFE);
  user.press("?Change:3");
  // The form opens on P1. Renaming it must carry the row of PCR along, and that row then blocks
  // the deletion.
  user.enter("?PFE:PROFESOR", "P9");
  user.press("?OK");
  EXPECT_EQ(query("SELECT PROFESOR FROM PCR"), Lines{"P9"});

  user.press("?Delete:3");
  user.answer("?Yes");
  EXPECT_THAT(user.answer(), HasSubstr("programaciones de cursos"));
  EXPECT_EQ(user.highlighted("?BROWSE:1"), "P9");
}

}  // namespace
}  // namespace tq::test
