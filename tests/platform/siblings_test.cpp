// The windows of the sibling libraries.

#include "platform/dv55/globals.h"
#include "platform/kvx55/calendar.h"
#include "platform/kvx55/security.h"
#include "platform/qidu0/qidu0.h"
#include "platform/tqco2/tqco2.h"
#include "platform/tqcomun/tqcomun.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

using Siblings = WindowTest;

// The rights are defined first, one in each of the four lists, by a user whom those for the group
// AUX do not touch yet. The user is then moved into AUX and opens the same form again to meet
// them.
TEST_F(Siblings, AnAdministratorEditsWindowControlAndFieldRights) {
  user.open(CO4::FRMHAB, Request::Insert);
  user.key(1147);
  EXPECT_EQ(user.window().focus, "?Cancel");
  EXPECT_EQ(user.answer("?Yes"),
      "TQCO4 VERSION " + KVX::CNFOPCION +
          ": Define Seguridad en TQCO4\n para el Procedimiento :\n ? co4:FrmHAB");
  user.press("?Insert:1");
  user.enter("?KVXPRO:GRUPO", "AUX");
  user.press("?KVXPRO:ACCESO");
  user.press("?OK");
  user.press("?Insert:2");
  user.choose("?KVXCTL:NOMBRECONTROL", "?CallLookup");
  user.enter("?KVXCTL:GRUPO", "AUX");
  user.choose("?LOC:EFECTO", "Desactivado");
  user.press("?OK");
  user.press("?Change:3");
  user.press("?KVXARC:SFLSEGC");
  user.press("?OK");
  user.press("?Insert:4");
  user.choose("?KVXCMP:NOMBRECAMPO", "?HAB:DESCRIPCION");
  user.press("?KVXCMP:SFCNV");
  user.press("?OK");
  user.quit();

  // The UPDATE has no WHERE, so it moves each user into AUX; without it the rights entered for
  // that group would not apply to the user of this test.
  execute(
      "UPDATE KVXUSR SET GRUPO = 'AUX'; INSERT INTO KVXPRO VALUES ('TQCO4', '*', 'AUX', 1, 1, 1, "
      "1, 0)");
  user.open(CO4::FRMHAB, Request::Insert);
  EXPECT_TRUE(user.sees("?CallLookup"));
  EXPECT_FALSE(user.canUse("?CallLookup"));
  EXPECT_FALSE(user.sees("?HAB:DESCRIPCION"));
  user.key(1147);
  user.answer("?Yes");
  // The question was answered with ?Yes, yet the form is still in front: this group gets no
  // security window.
  EXPECT_EQ(user.front(), "co4:FrmHAB");
}

// The window that edits rights is under rights of its own, as every other window is.
TEST_F(Siblings, TheSecurityWindowOffersOnlyWhatItsOwnRightsAllow) {
  const std::string row = "SELECT A_ADI, A_MOD, A_BOR FROM KVXPRO WHERE PROCESO = 'co4:BrwHAB'";
  // The letters name what stays possible in the security window: A leaves ?Insert:1, M leaves
  // ?Change:1 and V by itself leaves no button, while an empty string takes nothing away.
  // formOpens follows the right to change, so it is false for A.
  const struct {
    const char* rights;
    Lines offered;
    bool formOpens;
  } cases[] = {
      {"V", {}, false},
      {"A", {"?Insert:1"}, false},
      {"MV", {"?Change:1"}, true},
      {"", {"?Insert:1", "?Change:1", "?Delete:1"}, true},
  };
  for (const auto& each : cases) {
    // Each round starts from the same rights for co4:BrwHAB, 1|1|0 in the row queried below,
    // because an earlier round may have changed them.
    setRights("co4:BrwHAB", "AM");
    setRights(kSecurityDefinition, each.rights);
    user.open(CO4::BRWHAB);
    user.key(key::Alt + key::F12);
    user.answer("?Yes");
    ASSERT_EQ(user.front(), kSecurityDefinition) << each.rights;
    Lines offered;
    for (const char* button : {"?Insert:1", "?Change:1", "?Delete:1"}) {
      if (user.sees(button)) offered.push_back(button);
    }
    EXPECT_EQ(offered, each.offered) << each.rights;
    EXPECT_THAT(user.control("?Windows").list.menu, IsEmpty()) << each.rights;

    // A tick in the box "Borra" is a change of the row.
    user.send({Input::Type::ClickRow, "?Windows", {}, 0, 1});
    EXPECT_EQ(user.front() != kSecurityDefinition, each.formOpens) << each.rights;
    if (user.front() != kSecurityDefinition) {
      user.press("?KVXPRO:A_BOR");
      user.press("?OK");
    }
    user.quit();
    // The empty string also lets the form open, but only the round with MV ends with the third
    // flag set in this row.
    EXPECT_EQ(query(row), Lines{std::string(each.rights) == "MV" ? "1|1|1" : "1|1|0"})
        << each.rights;
  }
}

TEST_F(Siblings, EachFormOfTheSecurityWindowHasItsOwnHelp) {
  user.open(CO4::FRMHAB, Request::Insert);
  user.key(key::Alt + key::F12);
  user.answer("?Yes");
  const std::pair<const char*, const char*> forms[] = {
      {"?Insert:1", "Puede abrirla"},
      {"?Insert:2", "Desactivado al cambiar"},
      {"?Change:3", "Etiqueta de auditoría"},
      {"?Insert:4", "Rótulo"},
  };
  for (const auto& [button, mentioned] : forms) {
    user.press(button);
    const std::string form = user.front();
    // Without a new form in front, F1 would show the help of the security window itself, so the
    // test stops here.
    ASSERT_NE(form, kSecurityDefinition) << button;
    EXPECT_NE(findControl(user.window().body, "?Help"), nullptr) << form;
    user.key(key::F1);
    EXPECT_EQ(user.front(), "KVX55:Ayuda") << form;
    EXPECT_THAT(user.value("?Topic"), HasSubstr(mentioned)) << form;
    user.key(key::Escape);
    EXPECT_EQ(user.front(), form);
    user.press("?Cancel");
  }
}

// Its help identifier names the topic of the competencies.
TEST_F(Siblings, F1AndAltF11BothShowTheWindowsOwnTopic) {
  user.open(TQCO4::FRMHABT, Request::View);
  for (const int code : {key::F1, 1146}) {
    user.key(code);
    EXPECT_THAT(user.value("?Topic"), HasSubstr("su ponderador")) << code;
    user.key(key::Escape);
  }
}

TEST_F(Siblings, TheCalendarGivesTheChosenDateOrTheOneItWasGiven) {
  Day day = 0;
  // O_CALENDAR(0) opens on today, 20240305, as it was given no date. ?Cancel returns that 0 even
  // after another day was picked, and ?OK returns the picked 20240306, which is today() + 1.
  for (const auto& [button, expected] : {std::pair{"?Cancel", 0}, {"?OK", today() + 1}}) {
    user.open([&] { day = O_CALENDAR(0); });
    EXPECT_EQ(user.value("?Calendar"), "20240305");
    // F1 explains it, as every window.
    EXPECT_NE(findControl(user.window().body, "?Help"), nullptr);
    user.key(key::F1);
    ASSERT_EQ(user.front(), "KVX55:Ayuda");
    EXPECT_THAT(user.value("?Topic"), HasSubstr("«Hoy»"));
    user.key(key::Escape);
    user.send({Input::Type::Edit, "?Calendar", "20240306"});
    user.press(button);
    EXPECT_EQ(day, expected);
  }
}

TEST_F(Siblings, ListsOpenOnThePrimedRowWithinTheirRangeAndLeaveTheChoiceCurrent) {
  execute(R"(
    INSERT INTO DEP VALUES ('76', 'Valle'); INSERT INTO CIU VALUES ('05001', 'Medellín', '05'), ('76001', 'Cali', '76');
    INSERT INTO MTD VALUES ('A', '1', 'ajena'), ('B', '1', 'una'), ('B', '2', 'otra');
    INSERT INTO EMP (EMPLEADO, DOCTO_IDENT) VALUES ('E1', '30'), ('E2', '10'), ('E3', '20');
    INSERT INTO DTS VALUES ('AREA', 'X', 'ajena'), ('DEPTO', 'X', 'común');
    INSERT INTO DTX VALUES ('DEPTO', 'X', '00', 'ajena'), ('DEPTO', 'X', '01', 'propia'))");
  // Each procedure primes the buffers and opens a list; the number counts the rows within its
  // range, and the text belongs to the row it opens on. A key without a row of its own lands on
  // the next one: "7" on 76001, and document 15 on 20, which is E3 although EMP.EMPLEADO was
  // primed with E1.
  const std::tuple<Procedure, std::size_t, const char*, const char*> cases[] = {
      {[] {
         CIU.CIUDAD = "7";
         COMUN::BRWCIU();
       },
          2, "DEP:NOMBRE", "Valle"},
      {[] {
         GLO::INDICEMTD = "B";
         MTD.CODIGO = "2";
         COMUN::BRWMTD();
       },
          2, "MTD:DESCRIPCION", "otra"},
      {[] {
         EMP.EMPLEADO = "E1";
         EMP.DOCTO_IDENT = "15";
         CO2::SLCEMP();
       },
          3, "EMP:EMPLEADO", "E3"},
      {[] {
         GLO::INDICE = "DEPTO";
         QIDU0::SLCDTS();
       },
          1, "DTS:NOMBRE", "común"},
      {[] {
         GLO::INDICE = "DEPTO";
         QIDU0::SLCDTX();
       },
          1, "DTX:NOMBRE", "propia"},
  };
  for (const auto& [list, rows, field, chosen] : cases) {
    user.open(list, Request::Select);
    EXPECT_EQ(user.rows("?BROWSE:1").size(), rows) << field;
    // Enter takes the current row without a move, so the chosen value proves where the list
    // opened. The buffer is read after the window has closed, and DEP:NOMBRE shows that the
    // related row was read too.
    user.key(key::Enter);
    EXPECT_EQ(user.response(), Response::Completed);
    EXPECT_EQ(user.buffer(field), chosen);
  }
}

}  // namespace
}  // namespace tq::test
