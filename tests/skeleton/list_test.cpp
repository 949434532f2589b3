// What every list does, seen through the competency lists.

#include "platform/runtime/text.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

const std::string kList = "?BROWSE:1";

class List : public WindowTest {
 protected:
  /// Competencies 0000, 0001, ... whose descriptions run the other way, in ties of a hundred.
  static void addCompetencies(int count) {
    std::vector<Record> rows;
    for (int number = 0; number < count; ++number) {
      // Number 250 becomes 0250, Grupo 7, PAR. The group keeps to one digit, and so sorts as text,
      // only for counts up to 1000.
      rows.push_back({zeroFilled(number, 4), "Grupo " + std::to_string(9 - number / 100),
          number % 2 == 0 ? "PAR" : "IMPAR"});
    }
    HAB.add(rows);
  }

  /// The codes met on the way down from the first row.
  Lines walk() {
    Lines codes;
    user.focus(kList);
    user.key(key::Home);
    // Down on the last row leaves the highlight where it is, which ends the walk. This relies on
    // neighbouring rows having different codes.
    while (codes.empty() || codes.back() != user.highlighted(kList)) {
      codes.push_back(user.highlighted(kList));
      user.key(key::Down);
    }
    return codes;
  }
};

TEST_F(List, PagesThroughEveryRowOnceInEveryOrderAndHoldsFew) {
  addCompetencies(400);
  user.open(CO4::BRWHAB);
  user.choose("?CURRENTTAB", "Por Descripción");
  // Ties of a hundred rows span several pages, so a page boundary that went by description alone
  // would skip or repeat rows. The code settles the order.
  EXPECT_EQ(walk(), query("SELECT HABILIDAD FROM HAB ORDER BY DESCRIPCION, HABILIDAD"));
  // After the whole walk the list still holds only part of the rows.
  EXPECT_LT(user.rows(kList).size(), 400U);

  // Two clicks sort Tipo downwards; the third, with 513, adds Descripcion behind it instead of
  // replacing it, as the query shows.
  user.clickHeader(kList, "Tipo");
  user.clickHeader(kList, "Tipo");
  user.clickHeader(kList, "Descripcion", 513);
  EXPECT_EQ(
      walk(), query("SELECT HABILIDAD FROM HAB ORDER BY TIPOCOMP DESC, DESCRIPCION, HABILIDAD"));

  user.clickHeader(kList, "Tipo", 257);
  user.key(key::Home);
  // Of 400 rows the lowest description is Grupo 6, which starts at 0300.
  EXPECT_EQ(user.highlighted(kList), "0300");
  user.clickHeader(kList, "Tipo");
  user.choose("?CURRENTTAB", "Por Competencia");
  // The change of order kept 0300 highlighted, so the row above it is now its neighbour by code.
  user.key(key::Up);
  EXPECT_EQ(user.highlighted(kList), "0299");
  user.key(key::End);
  for (int page = 0; page < 5; ++page) user.key(key::PageUp);
  // End stands on 0399 and each page goes up 19 rows: 399 - 5 * 19 = 304.
  EXPECT_EQ(user.highlighted(kList), "0304");
}

TEST_F(List, KeepsItsHighlightedRowWhileScrolledFarFromIt) {
  addCompetencies(900);
  user.open(CO4::BRWHAB);
  for (int page = 0; page < 8; ++page) user.send({Input::Type::More, kList, {}, 1});
  // The highlighted row is no longer among the rows held, but the buffer keeps it, and Down goes
  // on from there, not from the rows in sight.
  EXPECT_EQ(user.control(kList).list.highlighted, -1);
  EXPECT_EQ(user.buffer("HAB:HABILIDAD"), "0000");
  user.key(key::Down);
  EXPECT_EQ(user.highlighted(kList), "0001");
}

TEST_F(List, TypingLocatesWithoutTouchingTheRow) {
  execute("INSERT INTO HABT (TIPOCOMP) VALUES ('ALFA'), ('BETA'), ('GAMMA')");
  user.open(TQCO4::BRWHABT);
  // Text without a match takes the next row, as C does with GAMMA, or the last one, as ZZ does.
  // The buffer must hold the code found, never the text typed.
  for (const auto& [typed, found] :
      {std::pair{"be", "BETA"}, {"C", "GAMMA"}, {"A", "ALFA"}, {"ZZ", "GAMMA"}}) {
    user.typeOnList(typed);
    user.key(key::Enter);
    EXPECT_EQ(user.highlighted(kList), found) << typed;
    EXPECT_EQ(user.buffer("HABT:TIPOCOMP"), found);
  }
}

TEST_F(List, SelectsOnlyUnderTheSelectRequestAndAnEmptyOneDoesNothing) {
  user.open(
      [] {
        // Left by the caller in the shared buffer; opening on an empty list must blank it, since
        // no row is current.
        HABT.DESCRIPCION = "vieja";
        TQCO4::BRWHABT();
      },
      Request::Select);
  // None of these has a row to act on, so no form, question or selection may follow.
  for (const int code : {key::Enter, key::Delete, key::Alt + 'C'}) user.key(code);
  EXPECT_EQ(user.front(), "Tqco4:BrwHABT");
  EXPECT_EQ(user.buffer("HABT:DESCRIPCION"), "");

  user.key(key::Alt + 'I');
  user.enter("?HABT:TIPOCOMP", "NUEVO");
  user.press("?OK");
  // With a row in the list, the same key that did nothing before now selects it and closes the
  // window.
  user.key(key::Enter);
  EXPECT_EQ(user.response(), Response::Completed);
  EXPECT_EQ(user.buffer("HABT:TIPOCOMP"), "NUEVO");

  user.open(TQCO4::BRWHABT);
  EXPECT_FALSE(user.sees("?Select:2"));
}

TEST_F(List, AFormStartsFromTheRowAsItIsNow) {
  addCompetencies(2);
  user.open(CO4::BRWHAB);
  // Changed behind the open list, which still holds the old description; the form has to read the
  // row again.
  execute("UPDATE HAB SET DESCRIPCION = 'Reciente'");
  user.key(key::Enter);
  EXPECT_EQ(user.value("?HAB:DESCRIPCION"), "Reciente");
  user.press("?Cancel");

  execute("DELETE FROM HAB WHERE HABILIDAD = '0000'");
  user.key(key::Enter);
  EXPECT_THAT(user.answer(), HasSubstr("borró este registro"));
  // The failed opening also drops the vanished row from the list.
  EXPECT_EQ(user.column(kList), Lines{"0001"});
}

TEST_F(List, ActionsFollowTheRightFlags) {
  addCompetencies(1);
  // Without the M that the second case has, changing is off. The menu goes as a whole, though the
  // Insert key still opens the form.
  setRights("co4:BrwHAB", "ABV");
  user.open(CO4::BRWHAB);
  EXPECT_FALSE(user.sees("?Change:3"));
  EXPECT_THAT(user.control(kList).list.menu, IsEmpty());
  user.key(key::Enter);
  EXPECT_EQ(user.front(), "co4:BrwHAB");
  user.key(key::Insert);
  EXPECT_EQ(user.front(), "co4:FrmHAB");
  user.quit();

  setRights("co4:BrwHAB", "AMB");
  user.open(CO4::BRWHAB);
  EXPECT_EQ(user.control(kList).list.menu, (Lines{"?Insert:3", "?Change:3", "?Delete:3"}));
  user.quit();

  // Hiding one button empties the menu even where the rights allow all three actions.
  restrictControl("co4:BrwHAB", "?Delete:3", "1O");
  user.open(CO4::BRWHAB);
  user.key(key::Delete);
  EXPECT_THAT(user.control(kList).list.menu, IsEmpty());
}

TEST_F(List, WithARightsSumOfZeroEveryFormOnlyViewsWhateverOtherWindowsMayDo) {
  addCompetencies(1);
  setRights("co4:BrwHAB", "");
  user.open(CO4::BRWHAB);
  // A second session opens a window of its own while the first is in use; the rights worked out
  // for it must not reach the forms of the first.
  ScriptedUser colleague;
  colleague.open(TQCO4::BRWHABT);

  for (const char* button : {"?Insert:3", "?Change:3", "?Delete:3"}) {
    user.press(button);
    user.enter("?HAB:HABILIDAD", "OTRA");
    user.press("?OK");
  }
  // The forms do open, but neither the new code nor the deletion gets to the table.
  EXPECT_EQ(query("SELECT HABILIDAD FROM HAB"), Lines{"0000"});
}

TEST_F(List, TheGateKeepsOutRefusedUsersUnknownUsersAndEveryoneWhenRightsCannotBeRead) {
  setRights("co4:BrwHAB", "-");
  user.open(CO4::BRWHAB, Request::Select);
  EXPECT_FALSE(user.isOpen());
  EXPECT_EQ(user.response(), Response::Cancelled);

  // Either read failing is enough to refuse the window: unknown rights count as no rights, and the
  // user is told.
  for (const char* table : {"FROM KVXPRO", "FROM KVXCTL"}) {
    const Faults faults(database.location(), table);
    user.open(TQCO4::BRWHABT);
    EXPECT_THAT(user.answer(), HasSubstr("No se puede abrir la ventana"));
    EXPECT_FALSE(user.isOpen());
  }

  execute("DELETE FROM KVXUSR");
  user.open(TQCO4::BRWHABT);
  EXPECT_FALSE(user.isOpen());
}

// A host's own display may name a control, or an entry, tab or column of one, that is not there:
// the window says so and stays open.
TEST_F(List, AnInputForWhatTheWindowLacksIsToldInItsNotice) {
  using Type = Input::Type;
  const std::pair<Input, std::string> cases[] = {
      {{Type::Press, "?Insert"}, "La ventana no tiene el control «?Insert»."},
      {{Type::ClickRow, "?BROWSE:9"}, "La ventana no tiene el control «?BROWSE:9»."},
      {{Type::Edit, "?HABT:NADA", "x"}, "La ventana no tiene el control «?HABT:NADA»."},
      {{Type::Choose, "?CURRENTTAB", "", 1}, "«?CURRENTTAB» no tiene la opción 1."},
      {{Type::Choose, "?CURRENTTAB", "", -1}, "«?CURRENTTAB» no tiene la opción -1."},
      {{Type::Choose, "?HABT:TIPOCOMP", "", 0}, "En «?HABT:TIPOCOMP» no se puede elegir."},
      {{Type::ClickHeader, kList, "", 3, key::MouseLeft}, "«?BROWSE:1» no tiene la columna 3."},
  };
  user.open(TQCO4::BRWHABT);
  for (const auto& [input, notice] : cases) {
    user.send(input);
    EXPECT_EQ(user.window().notice, notice);
  }
  // After all those notices the window still works.
  user.press("?Insert:3");
  EXPECT_EQ(user.front(), "Tqco4:FrmHABT");
}

// What is typed in a locator searches only once it is entered. Until then every button of every
// list acts on the row that the user sees highlighted, in a parent list and in its dependants.
TEST_F(List, AButtonActsOnTheHighlightedRowWhateverIsHalfTypedInALocator) {
  execute(
      "INSERT INTO MND VALUES ('BRL', 'Real'), ('MXN', 'Peso'), ('USD', 'Dólar');"
      "INSERT INTO MNDC VALUES ('20240101', 'BRL', 0.2, 'COP'), ('20231220', 'USD', 4000, 'COP'),"
      "  ('20240401', 'USD', 3900, 'COP')");
  // Puts both tables in one list, currencies first and then rates as USD|20231220, so one
  // comparison also shows what a deletion took along or left.
  const auto currenciesAndRates = [] {
    Lines rows = query("SELECT MONEDA FROM MND ORDER BY MONEDA");
    const Lines rates = query("SELECT ORIGEN, FECHA FROM MNDC ORDER BY ORIGEN, FECHA");
    rows.insert(rows.end(), rates.begin(), rates.end());
    return rows;
  };
  struct Case {
    std::string highlighted;
    std::string locator;
    std::string typed;
    std::string button;
    Lines left;
  };
  // The cases run on the same data, so each list of remaining rows includes the earlier deletions.
  // With BRL highlighted and U half typed, ?Delete takes the rate of BRL, not one of USD. With
  // 1.4.2024 typed, the first rate of USD goes, not the one of that date.
  const Case cases[] = {
      {"BRL", "?MND:MONEDA", "U", "?Delete", {"BRL", "MXN", "USD", "USD|20231220", "USD|20240401"}},
      {"USD", "?MNDC:FECHA", "1.4.2024", "?Delete", {"BRL", "MXN", "USD", "USD|20240401"}},
      {"BRL", "?MND:MONEDA", "M", "?Delete:3", {"MXN", "USD", "USD|20240401"}},
  };
  user.open(CO4::BRWMND);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.button + " after " + each.typed);
    user.click("?BROWSE:1", each.highlighted);
    // Unlike enter, this leaves the text in the field without searching.
    user.type(each.locator, each.typed);
    user.press(each.button);
    EXPECT_THAT(user.answer("?Yes"), HasSubstr("¿Desea borrar este registro?"));
    EXPECT_EQ(currenciesAndRates(), each.left);
    EXPECT_EQ(user.value(each.locator), "");
  }

  user.quit();
  user.open(CO4::SLCMND, Request::Select);
  // BRL went in the last case, so MXN is the first row; a search for U would have given USD.
  user.type("?A_MND:MONEDA", "U");
  user.press("?Select:2");
  EXPECT_EQ(user.buffer("A_MND:MONEDA"), "MXN");
}

}  // namespace
}  // namespace tq::test
