// A host's own display may send what no user could do with a control in its state: that changes
// nothing, and the notice names the control and says why.

#include "platform/kvx55/calendar.h"
#include "programming/programme_fixture.h"

namespace tq::test {
namespace {

using Type = Input::Type;

const std::string kList = "?BROWSE:1";

// An input and the exact notice that must refuse it.
struct Refused {
  Input input;
  std::string notice;
};

using DisplayInput = ProgrammeTest;

/// Runs a form with programme 1 of HOJAS current, as the programme window would.
Procedure onProgramme(const Procedure& form) {
  // form is copied, as the procedure outlives this call. Both records are read before the form
  // starts, since the insert below takes its CURSO and CNSPCR from them: HOJAS and 1.
  return [form] {
    CUR.CURLLAVE.read("HOJAS");
    PCR.PCRLLAVE.read("HOJAS", "1");
    form();
  };
}

TEST_F(DisplayInput, AFormTakesNoValueThatItsUserCouldNotHaveGiven) {
  // Rights are set before the form opens, so that ?PCR:CIUDAD is disabled for the cases that name
  // it.
  restrictControl("Tqco4:FrmPCR", "?PCR:CIUDAD", "1D");
  const struct {
    Procedure form;
    Request request;
    // Sent in turn to the same open window, so one refusal must not spoil the next.
    std::vector<Refused> refused;
    // Entries filled as a user would after the refusals, before the form is saved.
    std::vector<std::pair<std::string, std::string>> typed;
    // Read after ?OK, when no refused value may show: the programme form leaves 1||| and 2|||,
    // without B1, 05001 or Otra, and the insert leaves HOJAS|1, not O'BRIEN|2.
    const char* stored;
    Lines expected;
  } cases[] = {
      {onProgramme(TQCO4::FRMPCR), Request::Change,
          {
              {{Type::Edit, "?PCR:CNSPCR", "X1"}, "En «?PCR:CNSPCR» no se puede escribir."},
              {{Type::Edit, "?PCR:AULA", "B1"}, "«?PCR:AULA» es de solo lectura."},
              {{Type::Edit, "?PCR:CIUDAD", "05001"}, "«?PCR:CIUDAD» está desactivado."},
              {{Type::Focus, "?PCR:CIUDAD"}, "«?PCR:CIUDAD» está desactivado."},
              {{Type::Edit, "?PCR:OBSERVACION", "Otra"},
                  "«?PCR:OBSERVACION» está en otra pestaña."},
              {{Type::Press, "?PCR:CNSPCR"}, "«?PCR:CNSPCR» no se puede pulsar."},
              {{Type::Focus, "?PCR:CNSPCR"}, "«?PCR:CNSPCR» no recibe el cursor."},
              {{Type::Choose, "?PCR:PROFESOR", "", 0}, "En «?PCR:PROFESOR» no se puede elegir."},
              {{Type::Seek, "?PCR:PROFESOR", "", 0}, "«?PCR:PROFESOR» no es una lista."},
              {{Type::ClickRow, "?PCR:PROFESOR", "", 0}, "«?PCR:PROFESOR» no es una lista."},
              {{.type = Type::Key, .control = "?PCR:PROFESOR", .code = key::Enter},
                  "El cursor no está en «?PCR:PROFESOR»."},
              {{Type::Press, ""}, "La entrada no nombra ningún control."},
          },
          {}, "SELECT CNSPCR, AULA, CIUDAD, OBSERVACION FROM PCR WHERE CURSO = 'HOJAS'",
          {"1|||", "2|||"}},
      // What the form shows of the programme stays its own, however the display edits it.
      {onProgramme(TQCO4::FRMEHC), Request::Insert,
          {
              {{Type::Edit, "?EHC:CURSO", "O'BRIEN"}, "En «?EHC:CURSO» no se puede escribir."},
              {{Type::Edit, "?EHC:CNSPCR", "2"}, "En «?EHC:CNSPCR» no se puede escribir."},
              {{Type::Press, "?CallLookup:2"}, "«?CallLookup:2» no está a la vista."},
          },
          {{"?EHC:DOCTO_IDENT", "33"}}, "SELECT CURSO, CNSPCR FROM EHC WHERE DOCTO_IDENT = '33'",
          {"HOJAS|1"}},
  };
  for (const auto& each : cases) {
    user.open(each.form, each.request);
    for (const Refused& refused : each.refused) {
      SCOPED_TRACE(refused.notice);
      const WindowState before = user.window();
      user.send(refused.input);
      EXPECT_EQ(user.window().notice, refused.notice);
      EXPECT_EQ(user.window().focus, before.focus);
      if (!refused.input.control.empty()) {
        // Catches a refusal that gives its notice but changes the entry all the same.
        EXPECT_EQ(user.value(refused.input.control),
            findControl(before.body, refused.input.control)->value);
      }
    }
    for (const auto& [entry, value] : each.typed) user.enter(entry, value);
    user.press("?OK");
    // The programme form asks whether to make its rows anew: keeping them changes nothing here.
    while (user.front().find("Regenera") != std::string::npos) {
      // A message ending in a blank and a question mark gets ?No, any other ?OK. The loop goes on
      // while the one in front speaks of Regenera.
      user.answer(user.front().ends_with(" ?") ? "?No" : "?OK");
    }
    EXPECT_FALSE(user.isOpen()) << user.front();
    EXPECT_EQ(query(each.stored), each.expected);
    user.quit();
  }
}

TEST_F(DisplayInput, AListMovesOnlyAsItsUserCould) {
  // Refused are rows out of range, click codes the list has no use for, and text that is empty or
  // holds control characters. A Seek may go up to kShareOfAll, which is 1000000, as the notice for
  // one more shows. A key is checked against the cursor: Enter for ?Close fails while the list has
  // it.
  const Refused cases[] = {
      {{Type::ClickRow, kList, "", 500}, "«?BROWSE:1» no tiene la fila 500."},
      {{Type::ClickRow, kList, "", -4}, "«?BROWSE:1» no tiene la fila -4."},
      {{Type::ClickRow, kList, "", 1, 7}, "«?BROWSE:1» no admite un clic de código 7."},
      {{Type::ClickRow, kList, "", 1, 1}, "«?BROWSE:1» no tiene casillas."},
      {{Type::Seek, kList, "", kShareOfAll + 1}, "«?BROWSE:1» no tiene la posición 1000001."},
      {{Type::Edit, kList, "O"}, "En «?BROWSE:1» no se puede escribir."},
      {{Type::Press, kList}, "«?BROWSE:1» no se puede pulsar."},
      {{Type::Character, "?CUR:CURSO", "O"}, "«?CUR:CURSO» no es una lista."},
      {{Type::Character, kList, "O\nB"},
          "Lo enviado a «?BROWSE:1» no es un carácter que se pueda escribir."},
      {{Type::Character, kList, "\t"},
          "Lo enviado a «?BROWSE:1» no es un carácter que se pueda escribir."},
      {{Type::Character, kList, ""},
          "Lo enviado a «?BROWSE:1» no es un carácter que se pueda escribir."},
      {{Type::Press, "?Insert:3"}, "«?Insert:3» no está a la vista."},
      {{.type = Type::Key, .control = "?Close", .code = key::Enter},
          "El cursor no está en «?Close»."},
      {{.type = Type::Key, .control = "?NOPE", .code = key::Enter},
          "La ventana no tiene el control «?NOPE»."},
  };
  // Under these rights and the Select request ?Insert:3 is out of sight, which one case relies on.
  setRights("TqCo4:BrwCURs", "M");
  user.open(
      [] {
        // Set before the list opens, so that it starts on HOJAS; each refusal must leave it there.
        CUR.CURSO = "HOJAS";
        TQCO4::BRWCURS();
      },
      Request::Select);
  for (const Refused& refused : cases) {
    SCOPED_TRACE(refused.notice);
    user.send(refused.input);
    EXPECT_EQ(user.window().notice, refused.notice);
    EXPECT_EQ(user.highlighted(kList), "HOJAS");
    EXPECT_EQ(user.window().focus, kList);
  }
  // Row 1 was refused with codes 7 and 1. Code 2 is taken and completes the selection with
  // O'BRIEN, so the highlight was free to leave HOJAS all along.
  user.send({Type::ClickRow, kList, "", 1, 2});
  EXPECT_EQ(user.response(), Response::Completed);
  EXPECT_EQ(user.buffer("CUR:CURSO"), "O'BRIEN");
}

// A display says how many rows of a list its user sees, which end of it was scrolled to and which
// of the mouse's keys clicked a header: no user gives another count, end or key.
TEST_F(DisplayInput, AListTakesNoCountEndOrMouseKeyThatNoUserGives) {
  std::string competencies = "INSERT INTO HABT VALUES ('TEC', 'Técnicas', 10)";
  // 300 rows are more than the list holds at first, which the More input below needs. The codes
  // run from 1000 to 1299, so they sort alike as text and as numbers.
  for (int number = 0; number < 300; ++number) {
    const std::string code = std::to_string(1000 + number);
    competencies += ";INSERT INTO HAB VALUES ('" + code + "', 'C" + code + "', 'TEC')";
  }
  execute(competencies);
  // The first case names no control and goes to the one with the cursor, the list. Enter and Ctrl
  // are keys but no mouse button; their codes, 13 and 512, come back in the notices.
  const Refused cases[] = {
      {{.type = Type::Key, .number = 0, .code = key::PageDown},
          "«?BROWSE:1» no puede mostrar 0 filas."},
      {{.type = Type::Key, .control = kList, .number = -1, .code = key::PageDown},
          "«?BROWSE:1» no puede mostrar -1 filas."},
      {{Type::More, kList, "", 0}, "«?BROWSE:1» no tiene el extremo 0."},
      {{Type::More, kList, "", 2}, "«?BROWSE:1» no tiene el extremo 2."},
      {{Type::ClickHeader, kList, "", 0, 0}, "«?BROWSE:1» no admite un clic de código 0."},
      {{Type::ClickHeader, kList, "", 0, key::Enter},
          "«?BROWSE:1» no admite un clic de código 13."},
      {{Type::ClickHeader, kList, "", 0, key::Ctrl},
          "«?BROWSE:1» no admite un clic de código 512."},
  };
  // The rows held, the one highlighted and the order of each column.
  const auto seen = [this] {
    const ListState& list = user.control(kList).list;
    Lines shown = user.rows(kList);
    // The highlight and the sort orders go in with the rows, so one comparison shows a move, a
    // load or a sort.
    shown.push_back("fila " + std::to_string(list.highlighted));
    for (const ColumnState& column : list.columns) shown.push_back(std::to_string(column.sort));
    return shown;
  };
  user.open(CO4::BRWHAB);
  user.focus(kList);
  for (const Refused& refused : cases) {
    SCOPED_TRACE(refused.notice);
    const Lines before = seen();
    user.send(refused.input);
    EXPECT_EQ(user.window().notice, refused.notice);
    EXPECT_EQ(seen(), before);
    EXPECT_EQ(user.window().focus, kList);
  }
  // With 11 rows in sight a page down from 1000 ends at 1010, ten rows further on.
  user.send({.type = Type::Key, .number = 11, .code = key::PageDown});
  EXPECT_EQ(user.highlighted(kList), "1010");
  const std::size_t held = user.rows(kList).size();
  // 1 is an end of the list, where 0 and 2 were not: reaching it makes the list hold more rows
  // than before.
  user.send({Type::More, kList, "", 1});
  EXPECT_GT(user.rows(kList).size(), held);
  // Ctrl alone was refused; with the left button added the code is a click, and it sorts the
  // column.
  user.send({Type::ClickHeader, kList, "", 0, key::Ctrl + key::MouseLeft});
  EXPECT_EQ(user.control(kList).list.columns[0].sort, 1);
}

// What a list's locator takes from the characters typed on the list is what it would take from an
// edit: no wider than itself.
TEST_F(DisplayInput, ALocatorTakesFromTheListAsMuchAsItHoldsAndSearchesComposed) {
  user.open(TQCO4::BRWCURS);
  const std::size_t width = user.control("?CUR:CURSO").width;
  // The o and its accent compose into one character, which leaves room for width - 1 of the X's.
  // With a width of 10, ten X's are sent and nine kept; an accent counted apart would cost one
  // more.
  user.send({Type::Character, kList, "o\u0301" + std::string(width, 'X')});
  EXPECT_EQ(user.window().focus, "?CUR:CURSO");
  EXPECT_EQ(user.value("?CUR:CURSO"), "ó" + std::string(width - 1, 'X'));
}

// A character typed on a list starts its locator anew, and the keys after it go to that entry.
TEST_F(DisplayInput, ACharacterOnAListStartsItsLocatorAnew) {
  user.open(TQCO4::BRWCURS);
  user.send({Type::Character, kList, "H"});
  // Sent to the list again, not to the locator, so H is dropped and the value is O, not HO.
  user.send({Type::Character, kList, "O"});
  EXPECT_EQ(user.window().focus, "?CUR:CURSO");
  EXPECT_EQ(user.value("?CUR:CURSO"), "O");
  // An edit carries the whole value of the entry, not the keys added to it, so it replaces the O.
  user.send({Type::Edit, "?CUR:CURSO", "O'B"});
  user.key(key::Enter);
  EXPECT_EQ(user.highlighted(kList), "O'BRIEN");
}

// A calendar shows a day of its own range, and it is given no other: nor a blank one.
TEST_F(DisplayInput, ACalendarTakesOnlyADayThatItCanShow) {
  Day chosen = 0;
  // chosen is captured by reference and is set when O_CALENDAR returns, after ?OK; until then it
  // stays 0.
  user.open([&] { chosen = O_CALENDAR(fromSqlDate("20240305")); });
  // A month 13, letters, a day of 1799, a blank, a date with dashes and one led by a space: none
  // is eight digits that name a day in the calendar's range.
  for (const char* day : {"20241301", "abc", "17991231", "", "2024-03-06", " 20240306"}) {
    SCOPED_TRACE(day);
    user.send({Type::Edit, "?Calendar", day});
    EXPECT_EQ(user.window().notice, "«?Calendar» no tiene el día «" + std::string(day) + "».");
    EXPECT_EQ(user.value("?Calendar"), "20240305");
  }
  // A day that is taken also clears the notice of the last refusal.
  user.send({Type::Edit, "?Calendar", "20240307"});
  EXPECT_EQ(user.window().notice, "");
  user.press("?OK");
  EXPECT_EQ(chosen, fromSqlDate("20240307"));
}

// A text box takes from a display what it would keep of a paste: its lines and tabs, and no other
// control character, so that a NUL does not end the text where it is stored.
TEST_F(DisplayInput, ATextBoxKeepsWhatFollowsAControlCharacterSentByADisplay) {
  execute(
      "INSERT INTO HABT VALUES ('TEC', 'Técnicas', 10);"
      "INSERT INTO HAB VALUES ('ANDA', 'Ventas', 'TEC')");
  user.open(TQCO4::FRMHEVQ, Request::Insert);
  user.enter("?HEVQ:CODPREGUNTA", "P1");
  user.enter("?HEVQ:HABILIDAD", "ANDA");
  // The length is given because the literal holds a NUL, at which a plain C string would end. Of
  // the 22 characters the NUL, \x01 and \x7F are dropped, \r\n becomes \n and the tab stays.
  user.send({Type::Edit, "?HEVQ:PREGUNTA", std::string("uno\0dos\x01\x7F tres\r\nfin\tya", 22)});
  EXPECT_EQ(user.value("?HEVQ:PREGUNTA"), "unodos tres\nfin\tya");
  user.key(key::Tab);
  user.enter("?HEVQ:FACTOR", "1");
  user.press("?OK");
  EXPECT_FALSE(user.isOpen()) << user.front();
  // Read from the table, to show that what followed the NUL was stored too.
  EXPECT_EQ(query("SELECT PREGUNTA FROM HEVQ"), Lines{"unodos tres\nfin\tya"});
}

TEST_F(DisplayInput, AMessageIsAnsweredOnlyByItsButtons) {
  execute("INSERT INTO MND VALUES ('BRL', 'Real'), ('USD', 'Dólar')");
  const Refused cases[] = {
      {{.type = Type::Key, .control = "?Yes", .code = key::Enter}, "El cursor no está en «?Yes»."},
      {{Type::Press, "?Message"}, "«?Message» no se puede pulsar."},
      {{Type::Press, "?OK"}, "La ventana no tiene el control «?OK»."},
      {{Type::Press, ""}, "La entrada no nombra ningún control."},
  };
  user.open(CO4::BRWMND);
  user.press("?Delete:3");
  for (const Refused& refused : cases) {
    SCOPED_TRACE(refused.notice);
    user.send(refused.input);
    EXPECT_EQ(user.window().notice, refused.notice);
    // The question still stands after each refusal, so none of them was taken as an answer.
    EXPECT_EQ(user.front(), "Registro de Monedas: ¿Desea borrar este registro?");
  }
  user.send({Type::Focus, "?Yes"});
  // The same Enter as in the first case is an answer now that ?Yes has the cursor, and BRL, the
  // row the list opened on, is deleted.
  user.send({.type = Type::Key, .control = "?Yes", .code = key::Enter});
  EXPECT_EQ(query("SELECT MONEDA FROM MND"), Lines{"USD"});
}

// Bytes that are not UTF-8 never reach a field, a search or the database, and what is typed next
// is taken as ever.
TEST_F(DisplayInput, TextThatIsNotUtf8IsRefusedAndTheWindowGoesOn) {
  execute(
      "INSERT INTO MND VALUES ('BRL', 'Real'), ('USD', 'Dólar');"
      "INSERT INTO TET VALUES ('OPT', 'Óptica', ''), ('DIS', 'Diseño', '');"
      "INSERT INTO AXT VALUES ('AL', 'Almuerzo', 1, '', 'S', 0), ('BE', 'Beca', 0, '', 'N', 0)");
  // Each case sends refused and then typed to the same window; outcome finishes the work there and
  // returns what came of it. \xFF occurs nowhere in UTF-8, and \xC0\xAF is an overlong slash,
  // which UTF-8 forbids.
  const struct {
    const char* where;
    std::function<void()> open;
    Input refused;
    Input typed;
    std::function<Lines()> outcome;
    Lines expected;
  } cases[] = {
      {"form", [this] { user.open(CO4::FRMMND, Request::Insert); },
          {Type::Edit, "?MND:DESCRIPCION", "ab\xFF\xFE"}, {Type::Edit, "?MND:MONEDA", "Q"},
          [this] {
            user.press("?OK");
            // Q comes out with a blank description: not even the ab before the bad bytes was
            // taken.
            return query("SELECT MONEDA, DESCRIPCION FROM MND ORDER BY 1");
          },
          {"BRL|Real", "Q|", "USD|Dólar"}},
      {"locator", [this] { user.open(CO4::BRWMND); }, {Type::Edit, "?MND:MONEDA", "U\xFF"},
          {Type::Edit, "?MND:MONEDA", "U"},
          [this] {
            user.key(key::Enter);
            return Lines{user.highlighted(kList)};
          },
          {"USD"}},
      {"query",
          [this] {
            user.open(CO4::BRWTET);
            user.press("?Query");
          },
          {Type::Edit, "?TEXT:DESCRIPCION", "\xC0\xAF"}, {Type::Edit, "?TEXT:DESCRIPCION", "ópt"},
          [this] {
            user.key(key::Enter);
            return user.column(kList);
          },
          {"OPT"}},
      {"list", [this] { user.open(TQCO4::SLCAXT, Request::Select); },
          {Type::Character, kList, "\xFF"}, {Type::Character, kList, "B"},
          [this] { return Lines{user.highlighted(kList)}; }, {"BE"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.where);
    each.open();
    const WindowState before = user.window();
    user.send(each.refused);
    EXPECT_EQ(user.window().notice,
        "El texto enviado a «" + each.refused.control + "» no es UTF-8 válido.");
    // The entry must be as it was, so a text is refused whole and not cut at its first bad byte.
    EXPECT_EQ(
        user.value(each.refused.control), findControl(before.body, each.refused.control)->value);
    user.send(each.typed);
    EXPECT_EQ(user.window().notice, "");
    EXPECT_EQ(each.outcome(), each.expected);
    user.quit();
  }
}

}  // namespace
}  // namespace tq::test
