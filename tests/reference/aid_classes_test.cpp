/*
 * Opens the aid list for selection and checks which rows appear, how they are shown and what
 * choosing one hands back.
 */
#include "support/fixtures.h"

namespace tq::test {
namespace {

using AidClasses = WindowTest;

TEST_F(AidClasses, ThatPayrollOffersAreListedAndHandedBackWhole) {
  execute(
      "INSERT INTO AXT VALUES ('AL', 'Almuerzo', 1, '0412', 'S', 900.5),"
      " ('BE', 'Beca', 0, '', 'N', 0), ('ED', 'Vedado', 2, '0405', 'S', 1),"
      " ('TRANSPORTE', 'Bus', 1, '0410', 'N', 0);"
      "INSERT INTO FSV VALUES ('ADM', '0405'), ('OTRO', '0410')");
  user.open(TQCO4::SLCAXT, Request::Select);
  EXPECT_EQ(
      user.rows("?BROWSE:1"), (Lines{"AL|Almuerzo|1|0412||S|900.50",
                                  "BE|Beca|0||No Afecta Nomina|N|0.00", "TR|Bus|1|0410||N|0.00"}));

  // ED is not listed, its 0405 being the value FSV holds under ADM, so typing E moves on to TR.
  // The row shows two letters, but the buffer returns the whole code.
  user.typeOnList("E");
  EXPECT_EQ(user.value("?AXT:AUXILIO"), "TR");
  user.key(key::Enter);
  EXPECT_EQ(user.response(), Response::Completed);
  EXPECT_EQ(user.buffer("AXT:AUXILIO"), "TRANSPORTE");
}

}  // namespace
}  // namespace tq::test
