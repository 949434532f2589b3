/*
 * Runs the four lists over the IDD table, which share one table but each show a single TIPO, and
 * checks how they add, change, delete, filter and select records. The fixture seeds code A under
 * all four kinds, so a list or a deletion that ignored the kind would show up in the results.
 * Tests open a list themselves, and quit it before opening another in the same loop.
 */
#include "support/fixtures.h"

namespace tq::test {
namespace {

constexpr const char* kList = "?BROWSE:1";
constexpr const char* kCode = "?IDD:IND_DESCR";
constexpr const char* kText = "?IDD:DESCRIPCION";

class Indices : public WindowTest {
 protected:
  Indices() {
    execute(
        "INSERT INTO IDD VALUES (1, 'A', 'de E', 'E', 'Or'), (2, 'A', 'de P', 'P', 'Es'),"
        " (3, 'A', 'de S', 'S', 'No'), (4, 'A', 'de R', 'R', 'In'), (5, 'Z', 'otra', 'S', 'No');"
        "INSERT INTO OID VALUES ('CHOFER', 'A'), ('D''ARTE', 'Z')");
  }

  // The trade is captured by copy, so the procedure does not depend on the caller's argument
  // staying alive. An empty trade lists the questions unfiltered.
  void openQuestions(const std::string& trade = {}, Request request = Request::None) {
    user.open([trade] { TQCO4::BRWIDD_S(trade); }, request);
  }
};

TEST_F(Indices, EachCatalogueListsAndAddsItsOwnKindAndRemembersTheLastRecord) {
  struct Case {
    Procedure list;
    const char* caption;
    int historyKey;
    Lines rows;
  };
  // The code typed as "nu" is stored in capitals by all four forms, but "año" becomes "AÑO" only
  // in the first two. The history key differs between the same two pairs.
  const std::vector<Case> cases{
      {TQCO4::BRWIDD_E, "Registro de Indices Descriptivos", 704, {"A|de E|E", "NU|AÑO|E"}},
      {TQCO4::BRWIDD_P, "Registro de Indices Descriptivos por Oficio", 704,
          {"A|de P|P", "NU|AÑO|P"}},
      {[] { TQCO4::BRWIDD_S(); }, "Record Will Be Added", 584,
          {"A|de S|S", "NU|año|S", "Z|otra|S"}},
      {TQCO4::BRWIDD_R, "Record Will Be Added", 584, {"A|de R|R|In", "NU|año|R|No"}},
  };
  for (const Case& each : cases) {
    user.open(each.list);
    SCOPED_TRACE(user.front());
    user.key(key::Insert);
    EXPECT_EQ(user.window().caption, each.caption);
    // Each OK stops at the first required field still empty: the code, then the text. Only the
    // third OK, after the loop, saves.
    for (const auto& [required, text] : {std::pair{kCode, "nu"}, {kText, "año"}}) {
      user.press("?OK");
      EXPECT_EQ(user.window().focus, required);
      user.type(required, text);
    }
    user.press("?OK");
    EXPECT_EQ(user.rows(kList), each.rows);
    EXPECT_EQ(user.highlighted(kList), "NU");

    // The history key fills the new form from the record just saved. Changing its text alone still
    // leaves a duplicate code, which is refused.
    user.key(key::Insert);
    user.key(each.historyKey);
    EXPECT_EQ(user.value(kCode), "NU");
    user.type(kText, "repetido");
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr("Ya existe"));
    user.quit();
  }
  // The seeded numbers end at 5, so four additions give 6 to 9. A duplicate that was stored after
  // all would add a row here.
  EXPECT_EQ(query("SELECT CNSIDD, TIPOIND FROM IDD WHERE IND_DESCR = 'NU' ORDER BY 1"),
      (Lines{"6|No", "7|No", "8|No", "9|No"}));
}

TEST_F(Indices, OnlyTheSelectionFormsAskBeforeAChangeIsDiscarded) {
  user.open(TQCO4::BRWIDD_E);
  user.key(key::Enter);
  user.enter(kText, "otro");
  user.press("?Cancel");
  EXPECT_EQ(user.front(), "Tqco4:BrwIDD_e");
  user.quit();

  user.open(TQCO4::BRWIDD_R);
  user.key(key::Insert);
  user.key(key::Escape);  // The defaults of a new record are no change.
  user.press("?Change:4");
  EXPECT_EQ(user.window().caption, "Record Will Be Changed");
  // Answering No returns to the form with the typed text intact, so the later OK saves both "a
  // medias" and Otro. Answering Yes to the second question drops Especifico, and the row keeps
  // "Ot".
  user.type(kText, "a medias");
  user.key(key::Escape);
  user.answer("?No");
  user.choose("?IDD:TIPOIND", "Otro");
  user.press("?OK");
  user.press("?Change:4");
  user.choose("?IDD:TIPOIND", "Especifico");
  user.press("?Cancel");
  user.answer("?Yes");
  EXPECT_EQ(user.rows(kList), Lines{"A|a medias|R|Ot"});

  user.press("?Delete:4");
  EXPECT_THAT(user.answer("?Yes"), HasSubstr("Inidices Descriptivos para Seleccion"));
  // Only the R record goes; the same code under the other three kinds stays.
  EXPECT_EQ(query("SELECT TIPO FROM IDD WHERE IND_DESCR = 'A' ORDER BY 1"), (Lines{"E", "P", "S"}));
}

TEST_F(Indices, WithoutRightsTheFormOnlyViews) {
  setRights("Tqco4:BrwIDD_R", "");
  user.open(TQCO4::BRWIDD_R);
  user.press("?Change:4");
  EXPECT_EQ(user.window().caption, "View Record");
  EXPECT_TRUE(user.control(kCode).readOnly);
  EXPECT_FALSE(user.canUse("?IDD:TIPOIND"));
  // Typing into the read-only form must have no effect, and OK must leave the row as seeded.
  user.type(kText, "no se guarda");
  user.press("?OK");
  EXPECT_EQ(user.rows(kList), Lines{"A|de R|R|In"});
}

TEST_F(Indices, ATradeCodeIsOnlyAValueAndLeavesAListThatOnlySelects) {
  struct Case {
    std::string trade;
    Lines codes;
    bool editable = false;
  };
  // A blank trade means no filter and an editable list. Trailing spaces are ignored, so "CHOFER
  // " still finds A, and an unknown trade gives an empty list. The last two would list rows if
  // their quotes were read as SQL; as plain values they match nothing.
  const std::vector<Case> cases{
      {"   ", {"A", "Z"}, true},
      {"CHOFER", {"A"}},
      {"CHOFER   ", {"A"}},
      {"D'ARTE", {"Z"}},
      {"NINGUNO", {}},
      {"x' OR '1'='1", {}},
      {"x\\') OR 1=1 --?$1", {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.trade);
    openQuestions(each.trade);
    EXPECT_EQ(user.column(kList), each.codes);
    for (const char* button : {"?Insert:4", "?Change:4", "?Delete:4"})
      EXPECT_EQ(user.sees(button), each.editable);
    EXPECT_EQ(user.control(kList).list.menu.empty(), !each.editable);
    user.key(key::Insert);
    // Insert must open the form exactly when editing is allowed, so the key is checked as well as
    // the buttons.
    EXPECT_EQ(user.front() == "Tqco4:frmIDD_S", each.editable);
    user.quit();
  }

  // In a selection Enter completes the request and leaves the chosen record in the buffer, here Z
  // with its text "otra".
  openQuestions("D'ARTE", Request::Select);
  user.key(key::Enter);
  EXPECT_EQ(user.response(), Response::Completed);
  EXPECT_EQ(user.buffer("IDD:DESCRIPCION"), "otra");
}

TEST_F(Indices, ASelectionOpensOnThePrimedCodeWhateverKindWasLeftInTheBuffer) {
  // B lies between A and C among the E records, so opening on either the first or the last row
  // would fail.
  execute("INSERT INTO IDD VALUES (6, 'B', '', 'E', 'No'), (7, 'C', '', 'E', 'No')");
  user.open(
      [] {
        IDD.IND_DESCR = "B";
        IDD.TIPO = "S";
        TQCO4::BRWIDD_E();
      },
      Request::Select);
  EXPECT_EQ(user.highlighted(kList), "B");
}

TEST_F(Indices, OnlyTheQuestionListStopsWithTheDriversText) {
  // The fault covers both openings below, so it has to stay in scope until the end of the test.
  const Faults faults(database.location(), "FROM IDD");
  user.open(TQCO4::BRWIDD_R);
  const std::string usualReport = user.answer();
  EXPECT_THAT(usualReport, HasSubstr("Error en Tqco4:BrwIDD_R"));
  // The driver's text is the last line of the report. Without a line break, rfind gives npos,
  // adding 1 wraps to 0, and the whole report is taken.
  const std::string driversText = usualReport.substr(usualReport.rfind('\n') + 1);

  openQuestions();
  EXPECT_EQ(user.answer("?GoOn"), "Proceso detenido: " + driversText);
  EXPECT_EQ(user.response(), Response::Cancelled);
}

}  // namespace
}  // namespace tq::test
