/*
 * Tests the window that lists institutions with the classrooms of the highlighted one. Two helpers
 * cover selection: one sets the record buffers and opens the window there, the other presses
 * Select and reads the buffers back, so they are used in that order. The remaining tests add an
 * institution with a classroom and delete institutions with and without references to them.
 */
#include "support/fixtures.h"

namespace tq::test {
namespace {

class Institutions : public WindowTest {
 protected:
  Institutions() {
    execute(
        "INSERT INTO CIU VALUES ('05001', 'Medellín', '05'), ('76001', 'Cali', '76');"
        "INSERT INTO ITT VALUES ('A', 'Zenit', '05001'), ('B', 'Élite', '76001'), ('C', 'Norte', "
        "'');"
        "INSERT INTO AUL VALUES ('A', '1', 'Salón'), ('B', '1', 'Taller'), ('B', '2', 'Patio')");
  }

  void openToSelect(const std::string& institution, const std::string& classroom) {
    // The buffers are set inside the opened procedure, just before the window runs, so that it
    // starts on the wanted pair. Capturing by value gives the closure its own copies of both
    // strings.
    user.open(
        [=] {
          ITT.INSTITUCION = institution;
          AUL.INSTITUCION = institution;
          AUL.AULA = classroom;
          CO4::BRWITT();
        },
        Request::Select);
  }

  // Returns institution, city and classroom joined by bars; a blank part means that the buffer was
  // empty.
  std::string selected() {
    user.press("?Select");
    EXPECT_EQ(user.response(), Response::Completed);
    return user.buffer("ITT:INSTITUCION") + "|" + user.buffer("ITT:CIUDAD") + "|" +
           user.buffer("AUL:AULA");
  }
};

TEST_F(Institutions, SelectHandsBackAClassroomOfTheChosenInstitutionOrNone) {
  openToSelect("B", "2");
  EXPECT_EQ(selected(), "B|76001|2");

  openToSelect("B", "2");
  // Moving up from B to A must replace the classrooms too; otherwise classroom 2 of B would be
  // handed back with A.
  user.key(key::Up);
  EXPECT_EQ(user.rows("?LIST"), Lines{"1|Salón"});
  EXPECT_EQ(selected(), "A|05001|1");

  openToSelect("B", "2");
  user.choose("?CURRENTTAB", "Por Nombre");
  EXPECT_EQ(user.column("?BROWSE:1"), (Lines{"B", "C", "A"}));
  user.enter("?ITT:NOMBRE", "n");
  // Norte has neither city nor classroom, so nothing of the earlier B may remain in the buffers.
  EXPECT_EQ(selected(), "C||");

  user.open(CO4::BRWITT);
  EXPECT_TRUE(user.sees("?Select"));
  // Without a select request the button stays visible but disabled.
  EXPECT_FALSE(user.canUse("?Select"));
}

TEST_F(Institutions, ANewOneNeedsAKnownCityAndTakesClassrooms) {
  user.open(CO4::BRWITT);
  user.key(key::Insert);
  user.enter("?ITT:INSTITUCION", "D");
  user.enter("?ITT:NOMBRE", "Delta");
  user.enter("?ITT:CIUDAD", "7");
  // Escape leaves the city lookup without a choice. The code 7 is still unknown, so OK brings the
  // lookup back.
  user.key(key::Escape);
  EXPECT_EQ(user.window().focus, "?ITT:CIUDAD");
  user.press("?OK");
  ASSERT_EQ(user.front(), "Comun:BrwCIU");
  // Choosing the city also completes the pending OK, as the row is stored without a second press.
  user.key(key::Enter);
  EXPECT_EQ(query("SELECT * FROM ITT WHERE INSTITUCION = 'D'"), Lines{"D|Delta|76001"});
  EXPECT_THAT(user.rows("?LIST"), IsEmpty());

  user.key(key::Alt + 'N');
  EXPECT_EQ(user.value("?ITT:NOMBRE"), "Delta");
  user.enter("?AUL:AULA", "7");
  user.enter("?AUL:NONMAULA", "Aula máxima");
  user.key(key::Alt + 'A');
  // The classroom form has no institution field; D comes from the highlighted institution.
  EXPECT_EQ(query("SELECT * FROM AUL WHERE AULA = '7'"), Lines{"D|7|Aula máxima"});
  EXPECT_EQ(auditTrail(), (Lines{"ITT|9", "ITT|1", "AUL|9", "AUL|1"}));
}

TEST_F(Institutions, GoWithTheirClassroomsUnlessInUse) {
  execute("INSERT INTO ESR (DOCTO_IDENT, ESTUDIO, INSTITUCION) VALUES ('1', 'E', 'A')");
  user.open(CO4::BRWITT);
  user.press("?Delete:3");
  user.answer("?Yes");
  // The ESR row refers to A, so A must stay along with its classroom.
  EXPECT_THAT(user.answer(), HasSubstr("estudios realizados"));

  user.click("?BROWSE:1", "B");
  user.press("?Delete:3");
  user.answer("?Yes");
  EXPECT_EQ(user.column("?BROWSE:1"), (Lines{"A", "C"}));
  EXPECT_EQ(query("SELECT * FROM AUL"), Lines{"A|1|Salón"});
  // Deleting B removes two classrooms, yet the trail records the institution alone.
  EXPECT_EQ(auditTrail(), (Lines{"ITT|9", "ITT|3"}));
}

}  // namespace
}  // namespace tq::test
