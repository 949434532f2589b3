/*
 * Checks the cheque list against a small payroll in which some cheques lack an employee or a
 * payment date. The fixture fills the tables before a window opens; the tests then read the rows,
 * search them under both tabs and look at the record handed back.
 */
#include "support/fixtures.h"

namespace tq::test {
namespace {

// Column positions count from zero in a row of the list, so 400 in the first expected row is at 5.
constexpr std::size_t kNumber = 5;
constexpr std::size_t kName = 7;
constexpr std::size_t kPaidOn = 10;

class Cheques : public WindowTest {
 protected:
  Cheques() {
    execute(
        "INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE) VALUES ('E1', 'Peña  ', 'Luz'),"
        " ('E2', 'Álvarez de la Concepción', 'María de los Ángeles');"
        "INSERT INTO CPR VALUES ('01', '01', '2024', '02', '1', '20240215'),"
        " ('02', '01', '2024', '02', '1', '20240220');"
        "INSERT INTO CHQ VALUES"
        " (1, '02', '03', '2024', '02', '1', 'E9', 10, '', '', '', '100', ''),"
        " (2, '01', '01', '2024', '02', '1', 'E1', 1500, '07', '12', '44-1', '400', 'CC'),"
        " (3, '02', '01', '2024', '02', '1', 'E2', 30, '', '', '', '200', ''),"
        " (4, '01', '03', '2024', '02', '1', 'E1', 40, '', '', '', '300', '')");
  }
};

TEST_F(Cheques, ShowTheirOwnPayeeAndPaymentDateOrNone) {
  user.open(CO4::SLCCHQ);
  EXPECT_EQ(user.rows("?BROWSE:1").front(),
      "01|01|2024|2|1|400|E1|Peña Luz|CC|1500|15.02.2024|07|12|44-1");
  // Rows run by payroll type and class, giving cheques 400, 300, 200, 100. The last belongs to E9,
  // who is not in EMP, so its name is blank. The blanks after Peña are dropped, and the long name
  // is cut at 35 characters.
  EXPECT_EQ(user.column("?BROWSE:1", kName),
      (Lines{"Peña Luz", "Peña Luz", "Álvarez de la Concepción María de l", ""}));
  // A date needs a CPR row with the same type and class: 01/01 and 02/01 have one, 01/03 and 02/03
  // do not.
  EXPECT_EQ(user.column("?BROWSE:1", kPaidOn), (Lines{"15.02.2024", "", "20.02.2024", ""}));
}

TEST_F(Cheques, AreListedEvenIfTheEmployeesCannotBeRead) {
  // The fault is set before the window opens, so the list must load with blank names while the
  // payment dates still arrive.
  const Faults faults(database.location(), "FROM EMP");
  user.open(CO4::SLCCHQ);
  EXPECT_EQ(user.column("?BROWSE:1", kName), Lines(4, ""));
  EXPECT_EQ(user.highlighted("?BROWSE:1", kPaidOn), "15.02.2024");
}

TEST_F(Cheques, AreFoundByPayrollTypeThenClassOrByNumber) {
  user.open(CO4::SLCCHQ, Request::Select);
  user.enter("?CHQ:TIPO_NOM", "02");
  EXPECT_EQ(user.highlighted("?BROWSE:1", kNumber), "200");
  user.enter("?CHQ:CLASE_NOM", "03");
  EXPECT_EQ(user.highlighted("?BROWSE:1", kNumber), "100");

  user.choose("?CURRENTTAB", "Nro de cheque");
  EXPECT_EQ(user.column("?BROWSE:1", kNumber), (Lines{"100", "200", "300", "400"}));
  user.enter("?CHQ:N_CHEQUE", "300");
  user.press("?Select:2");
  // Cheque 300 was stored with the key 4, and that key is what identifies the selection.
  EXPECT_EQ(user.buffer("CHQ:CNSCHQ"), "4");
}

}  // namespace
}  // namespace tq::test
