/*
 * Exercises the currency window, where a list of currencies drives a second list holding the rates
 * that start from the highlighted one. The fixture stores three currencies and three rates, all
 * from USD, and opens the window, so each test begins with it in front. The tests cover searching,
 * adding and changing rates, input checks, and what renaming or deleting a currency does to its
 * rates.
 */
#include "support/fixtures.h"

namespace tq::test {
namespace {

class Currencies : public WindowTest {
 protected:
  Currencies() {
    execute(
        "INSERT INTO MND VALUES ('COP', 'Peso'), ('EUR', 'Euro'), ('USD', 'Dólar');"
        "INSERT INTO MNDC VALUES ('20240401', 'USD', 3900, 'COP'), ('20231220', 'USD', 4000, "
        "'COP'),"
        " ('20240305', 'USD', 0.92, 'EUR')");
    user.open(CO4::BRWMND);
  }
};

TEST_F(Currencies, ShowTheirRatesByDateAndFindOneByTypingOrInTheCalendar) {
  // The window starts on COP, which is a destination in two rates but the origin of none.
  EXPECT_THAT(user.rows("?LIST"), IsEmpty());
  user.enter("?MND:MONEDA", "U");
  EXPECT_EQ(user.rows("?LIST"),
      (Lines{"20.12.2023|4000.00|COP", "05.03.2024|0.92|EUR", "01.04.2024|3900.00|COP"}));

  // Accepting the calendar untouched gives 05.03.2024, which is also the date of a stored rate.
  user.press("?Button11");
  user.press("?OK");
  EXPECT_EQ(user.value("?MNDC:FECHA"), "05.03.2024");
  EXPECT_EQ(user.highlighted("?LIST"), "05.03.2024");
  // No rate is dated 6 March, so the search stops at the next later one, 1 April.
  user.enter("?MNDC:FECHA", "6.3.2024");
  EXPECT_EQ(user.highlighted("?LIST"), "01.04.2024");
}

TEST_F(Currencies, ANewRateKeepsItsOriginWhileTheDestinationIsChosen) {
  user.click("?BROWSE:1", "EUR");
  user.press("?Insert");
  user.press("?Button4");
  user.press("?OK");
  user.enter("?MNDC:TASA", "1,09");
  // ZZ is not a currency, so leaving the field brings up the lookup.
  user.enter("?MNDC:DESTINO", "ZZ");
  ASSERT_EQ(user.front(), "Co4:SlcMND");
  user.choose("?CURRENTTAB", "Por Descripción");
  EXPECT_EQ(user.column("?BROWSE:1"), (Lines{"USD", "EUR", "COP"}));
  user.click("?BROWSE:1", "Dólar");
  user.press("?Select:2");
  // Picking USD in the lookup must not displace EUR as the currency the rate belongs to, or the
  // rate would be saved under the wrong origin.
  EXPECT_EQ(user.value("?MND:DESCRIPCION"), "Euro");
  user.press("?OK");
  EXPECT_EQ(query("SELECT * FROM MNDC WHERE ORIGEN = 'EUR'"), Lines{"20240305|EUR|1.09|USD"});
  EXPECT_EQ(auditTrail(), (Lines{"MNDC|9", "MNDC|1"}));
}

TEST_F(Currencies, ARateMayLackDateAndDestinationButNotTwice) {
  // The first blank rate is saved; the second has the same origin, blank date and blank
  // destination, so it is refused and one row remains.
  for (int attempt = 0; attempt < 2; ++attempt) {
    user.press("?Insert");
    user.press("?OK");
  }
  EXPECT_THAT(user.answer(), HasSubstr("No se guardó"));
  user.press("?Cancel");
  EXPECT_EQ(user.rows("?LIST"), Lines{"|0.00|"});

  user.press("?Change");
  user.enter("?MNDC:FECHA", "1.1.2024");
  user.enter("?MNDC:DESTINO", "COP");  // Its own origin.
  user.press("?OK");
  EXPECT_EQ(user.rows("?LIST"), Lines{"01.01.2024|0.00|COP"});
}

TEST_F(Currencies, ARatesDateAndValueAreTakenWholeAfterAnyBlanksAndYearOneIsNoDate) {
  user.click("?BROWSE:1", "USD");
  // A refused date is cleared again before the test moves to another currency.
  user.enter("?MNDC:FECHA", "1.1.1");
  EXPECT_THAT(user.answer(), HasSubstr("«1.1.1» no es un valor válido"));
  user.enter("?MNDC:FECHA", "");

  user.click("?BROWSE:1", "EUR");
  user.press("?Insert");
  // The blanks outnumber the characters of a date, so a field that cut its input before trimming
  // would lose the value.
  user.enter("?MNDC:FECHA", std::string(32, ' ') + "15.02.2024");
  EXPECT_EQ(user.value("?MNDC:FECHA"), "15.02.2024");
  user.enter("?MNDC:TASA", std::string(8, ' ') + "4012");
  user.enter("?MNDC:DESTINO", "COP");
  // Here the bad date is typed and followed directly by OK, which must refuse it rather than save
  // the rate.
  user.type("?MNDC:FECHA", "01.01.0001");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("«01.01.0001» no es un valor válido"));
  user.type("?MNDC:FECHA", "  15.02.2024  ");
  user.press("?OK");
  EXPECT_EQ(query("SELECT * FROM MNDC WHERE ORIGEN = 'EUR'"), Lines{"20240215|EUR|4012|COP"});
}

TEST_F(Currencies, CarryTheirRatesAlongButStayWhileTheyAreADestination) {
  user.press("?Change:3");
  user.enter("?MND:MONEDA", "COL");
  user.press("?OK");
  // Both rates into COP now end in COL, while the one into EUR is untouched.
  EXPECT_EQ(query("SELECT DESTINO FROM MNDC ORDER BY FECHA"), (Lines{"COL", "EUR", "COL"}));
  user.press("?Delete:3");
  user.answer("?Yes");
  EXPECT_THAT(user.answer(), HasSubstr("tasas de cambio"));

  user.click("?BROWSE:1", "USD");
  user.press("?Delete:3");
  user.answer("?Yes");
  // All three rates start from USD, so they go with it. The audit trail names MND alone, and the
  // refused delete adds nothing to it.
  EXPECT_THAT(query("SELECT * FROM MNDC"), IsEmpty());
  EXPECT_EQ(auditTrail(), (Lines{"MND|9", "MND|2", "MND|9", "MND|3"}));
}

}  // namespace
}  // namespace tq::test
