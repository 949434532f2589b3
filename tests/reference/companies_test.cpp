/*
 * Runs the two company forms and their lists against real tables. The first test follows
 * department and municipality from free typing, through the city lookup, to the saved row. The
 * second changes one field of records whose values are longer than the screen shows and reads the
 * tables to prove the rest survived.
 */
#include "support/fixtures.h"

namespace tq::test {
namespace {

class Companies : public WindowTest {
 protected:
  Companies() {
    execute(
        "INSERT INTO DEP VALUES ('05', 'Antioquia'), ('76', 'Valle');"
        "INSERT INTO CIU VALUES ('05001', 'Medellín', '05'), ('76001', 'Cali', '76')");
  }
};

TEST_F(Companies, TakeDepartmentAndMunicipalityFromAChosenCityOnly) {
  // Both forms must behave alike, so the same steps run with control names built from each table's
  // prefix.
  for (const auto& [form, table] :
      {std::pair{&CO4::FRMEPR, "?EPR:"}, std::pair{&TQCO4::FRMEPRX, "?EPRX:"}}) {
    SCOPED_TRACE(table);
    const std::string department = table + std::string("DPTO");
    const std::string municipality = table + std::string("MUNICIPIO");
    const auto place = [&] { return user.value(department) + "|" + user.value(municipality); };
    user.open(form, Request::Insert);

    // An unknown municipality stays as typed, without a lookup in the way of the next entry.
    user.enter(municipality, "99999");
    user.enter(department, "76X");  // Looked up by its first two characters.
    EXPECT_EQ(place(), "76X|99999");
    user.enter(department, "");
    EXPECT_EQ(place(), "|99999");

    // 88 matches no department, so the lookup opens; closing it keeps both values and returns the
    // focus to the department.
    user.enter(department, "88");
    user.press("?Close");
    EXPECT_EQ(place(), "88|99999");
    EXPECT_EQ(user.window().focus, department);

    user.press("?CallLookup");
    // One chosen city fills both fields: Medellín carries department 05 and code 05001.
    user.click("?BROWSE:1", "Medellín");
    user.press("?Select:2");
    EXPECT_EQ(place(), "05|05001");
    user.press("?OK");
    EXPECT_EQ(user.response(), Response::Completed);
  }
  EXPECT_EQ(query("SELECT DPTO, MUNICIPIO FROM EPR UNION ALL SELECT DPTO, MUNICIPIO FROM EPRX"),
      (Lines{"05|05001", "05|05001"}));
  // Both inserts reached their tables, but the trail has entries for EPR and none for EPRX.
  EXPECT_EQ(auditTrail(), (Lines{"EPR|9", "EPR|1"}));
}

TEST_F(Companies, KeepWhatTheFormCutsOrDoesNotShow) {
  execute(
      "INSERT INTO EPR VALUES ('01-MATRIZ', 'Zinc', '', ''),"
      " ('02-FILIAL', 'Álamos y Cedros de la Sabana Occidental', '', '');"
      "INSERT INTO EPRX VALUES ('X', '900-1', 'Externa', '+57 604 555 0171', '05', '05001', '2', "
      "'3')");
  user.open(CO4::BRWEPR);
  user.choose("?CURRENTTAB", "Por Razón Social");
  // Codes are cut to two characters and names to 30. Álamos sorts before Zinc, and the unaccented
  // search below finds it.
  EXPECT_EQ(user.rows("?BROWSE:1"), (Lines{"02|Álamos y Cedros de la Sabana O||", "01|Zinc||"}));
  user.enter("?EPR:RAZON", "alamos");
  user.press("?Change:3");
  user.enter("?EPR:DPTO", "76");
  user.press("?OK");
  user.press("?Close");
  // Saving the department must not write the shortened code or name back over the stored ones.
  EXPECT_EQ(query("SELECT COMPANIA, RAZON FROM EPR WHERE DPTO = '76'"),
      Lines{"02-FILIAL|Álamos y Cedros de la Sabana Occidental"});

  user.open(TQCO4::BRWEPRX);
  user.press("?Change:3");
  user.enter("?EPRX:EXTENSION", "44");
  user.press("?OK");
  EXPECT_EQ(user.rows("?BROWSE:1"), Lines{"X|Externa|+57 604 555|2|44|05|05001|900-1"});
  // The list shows 11 characters of the telephone, while the change of extension leaves the full
  // number stored.
  EXPECT_EQ(query("SELECT TELEFONO FROM EPRX"), Lines{"+57 604 555 0171"});
}

}  // namespace
}  // namespace tq::test
