/*
 * Drives the programme windows, the enquiry and the forms behind them as a scripted user would,
 * and compares both the lists on screen and the rows in the tables with what is expected. A test
 * changes rows directly with SQL, opens a procedure, presses buttons and answers the questions in
 * the order they come up, then queries the database. The window under test, the record buffers and
 * the tables are shared state, so a loop over cases quits the last window and either refills the
 * tables or proves that nothing in them has changed. Rows changed behind a window are picked up by
 * opening it again. Programme 2 is the control: except where a test works on it, its rows must
 * come out as they went in.
 */
#include "programming/programme_fixture.h"

namespace tq::test {
namespace {

// Control names are unique only within one window: the attendance window also has a ?BROWSE:1, and
// the course window's ?LIST:3 is its timetable, not its participants.
constexpr const char* kProgrammes = "?BROWSE:1";
constexpr const char* kResources = "?LIST";
constexpr const char* kTimetable = "?LIST:2";
constexpr const char* kParticipants = "?LIST:3";
// Cells count from zero: the course is 0, its description 1 and the programme's number 2.
constexpr std::size_t kNumberColumn = 2;

class Programmes : public ProgrammeTest {
 protected:
  // Opens the programme window afresh, so that its lists show rows just changed with SQL. It quits
  // first, which also works when nothing is open yet, as at the start of most tests.
  void reopen(Request request = Request::None) {
    user.quit();
    user.open(TQCO4::BRWPCR, request);
  }

  // Adds states in both cases of letter, to show where the case counts: 'a' is listed with the
  // open ones, 'C' and 'c' are not. The course YA-NO has no row in CUR, so its programme must be
  // listed without one.
  static void addOddStates() {
    execute(
        "INSERT INTO PCR (CURSO, CNSPCR, ESTADO) VALUES ('YA-NO', '0', 'a'), ('HOJAS', '3', 'C'), "
        "('HOJAS', '4', 'c')");
  }

  // The marks of programme 1 without their dates, such as "11|00003|1" for document 11 in class
  // 00003.
  static Lines attendance() { return rowsOfProgramme("EHCU", "DOCTO_IDENT, CNSHCU, ASISTIO"); }
};

TEST_F(Programmes, TheWindowListsTheOpenOnesWithTheRowsOfTheHighlightedOne) {
  addOddStates();
  reopen();
  // Ordered by course and then number: HOJAS 1, HOJAS 2, YA-NO 0. Programmes 3 and 4, in states
  // 'C' and 'c', are left out.
  EXPECT_EQ(user.column(kProgrammes, kNumberColumn), (Lines{"1", "2", "0"}));
  EXPECT_EQ(user.column(kProgrammes, 1), (Lines{"Hojas", "Hojas", ""}));
  // The lists below follow the highlighted programme, which is the first one on opening.
  // Participants come by document, 11 before 22.
  EXPECT_EQ(user.column(kParticipants, 1), (Lines{"Ríos Ana", "Paz Luis"}));
  // Classes come by number and not by day, so 2 March stands before 1 March. The stored times are
  // hundredths of a second since midnight plus one: 8 × 360000 + 1 = 2880001 shows as 08:00.
  EXPECT_EQ(user.rows(kTimetable),
      (Lines{"02.03.2024|08:00|09:00|00003", "01.03.2024|08:00|09:00|00020"}));

  user.click(kTimetable, "00020");
  user.press("?Button16");
  // The attendance window is limited to the class that was clicked: one row for each of the two
  // participants, both on the day of class 00020.
  EXPECT_EQ(user.column("?BROWSE:1"), (Lines{"01.03.2024", "01.03.2024"}));
  user.press("?Close");

  user.choose("?CURRENTTAB", "Por Programacion");
  // On this tab the number alone gives the order, so programme 0 of the last course comes first.
  EXPECT_EQ(user.column(kProgrammes, kNumberColumn), (Lines{"0", "1", "2"}));
  // Entering a number moves the highlight, and the lists below must follow it: the resource is now
  // the one of programme 2.
  user.enter("?PCR:CNSPCR", "2");
  EXPECT_EQ(user.rows(kResources), Lines{"PC|Ajeno|1|"});
}

TEST_F(Programmes, TheEnquiryShowsClosedOnesInRedAndAParticipantsAttendance) {
  addOddStates();
  user.open(TQCO4::SLCPCR, Request::Select);
  Lines red;
  // The colour is kept for each cell; the first cell stands for the whole row.
  for (const auto& row : user.control(kProgrammes).list.rows) {
    if (row->red.front()) red.push_back(row->cells[kNumberColumn]);
  }
  // The enquiry leaves no state out, so 3 and 4 appear here although the programme window hides
  // them.
  EXPECT_EQ(user.column(kProgrammes, kNumberColumn), (Lines{"1", "2", "3", "4", "0"}));
  // Only a capital 'C' is painted red; programme 4, in state 'c', is not.
  EXPECT_EQ(red, Lines{"3"});
  EXPECT_EQ(user.rows(kResources), Lines{"PC|Viejo|1"});

  user.click(kParticipants, "22");
  user.press("?Button16");
  // From a participant the attendance window shows that person's classes: document 22 twice, once
  // for each class.
  EXPECT_EQ(user.column("?BROWSE:1", 5), (Lines{"22", "22"}));
  user.press("?Close");
  user.press("?Select:2");
  EXPECT_EQ(user.response(), Response::Completed);
  // Selecting must leave both buffers on the chosen rows, the programme and the participant, since
  // that is how the caller learns what was chosen.
  EXPECT_EQ(user.buffer("PCR:CNSPCR") + " " + user.buffer("EHC:DOCTO_IDENT"), "1 22");
}

TEST_F(Programmes, ASavedProgrammeGetsItsTimetableAndResources) {
  // The apostrophe in the course's code shows that the code reaches every statement properly
  // quoted. The course gets one resource, which the new programme must copy.
  execute("INSERT INTO CURR VALUES ('O''BRIEN', 'TV', 'Pantalla', 1)");
  reopen();
  user.press("?Insert:3");
  user.enter("?PCR:CURSO", "O'BRIEN");
  user.press("?OK");
  EXPECT_EQ(user.highlighted(kProgrammes), "O'BRIEN");
  // Dates left as the form proposes them give thirty classes, made by the save itself without a
  // question, because a new programme has no rows to replace.
  EXPECT_EQ(user.rows(kTimetable).size(), 30U);
  user.press("?Insert");
  user.enter("?PCRR:RECURSO", "CAFE");
  // CAFE is marked as entered by hand and TE is not. Only this mark decides below which of the two
  // outlives the regeneration.
  user.press("?PCRR:INDMANUAL");
  user.press("?OK");
  user.press("?Insert");
  user.enter("?PCRR:RECURSO", "TE");
  user.press("?OK");
  // By code: the two just entered and TV, which was copied from the course when the programme was
  // saved.
  EXPECT_EQ(user.rows(kResources), (Lines{"CAFE||0|1", "TE||0|", "TV|Pantalla|1|"}));

  user.press("?Change:3");
  // The proposed first day is 5 April 2024, so ending on the 6th cuts thirty classes down to two.
  user.enter("?PCR:FECHAFINAL", "06.04.2024");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("Existe Horarios"));
  EXPECT_THAT(user.answer(), HasSubstr("Existe Recursos"));
  EXPECT_EQ(user.column(kTimetable), (Lines{"05.04.2024", "06.04.2024"}));
  // Regenerating the resources keeps CAFE, drops the unmarked TE and copies TV from the course
  // again.
  EXPECT_EQ(user.column(kResources), (Lines{"CAFE", "TV"}));

  // The delete takes the highlighted programme, still the new one, and leaves the two of HOJAS.
  user.press("?Delete:3");
  user.answer("?Yes");
  EXPECT_EQ(user.column(kProgrammes), (Lines{"HOJAS", "HOJAS"}));
}

// A host that calls a programme form gets the rows that its window gives: the timetable, and from
// the full form the course's resources. A window that calls the form adds nothing of its own.
TEST_F(Programmes, AProgrammeFormMakesItsTimetableAndResourcesWhoeverCallsIt) {
  // Each case opens a procedure, fills in what that way of calling still needs, and names how many
  // resources are expected: 2 where the course's PC and GUIA are copied, 0 where the form leaves
  // resources alone.
  const struct {
    const char* caller;
    Procedure open;
    Request request;
    std::function<void()> fill;
    const char* resources;
  } cases[] = {
      {"programme window", TQCO4::BRWPCR, Request::None,
          [&] {
            user.press("?Insert:3");
            user.enter("?PCR:CURSO", "HOJAS");
          },
          "2"},
      {"full form",
          [] {
            // Cleared buffers make sure that the course comes from what is typed and not from a
            // row that an earlier case left current.
            CUR.clear();
            PCR.clear();
            TQCO4::FRMPCR();
          },
          Request::Insert, [&] { user.enter("?PCR:CURSO", "HOJAS"); }, "2"},
      {"course window", CO4::BRWCUR, Request::None, [&] { user.press("?Insert:2"); }, "0"},
      {"course list's form",
          [] {
            // This form does not ask for the course: the caller sets it in the cleared programme
            // record before the call, as a course list does for its highlighted course.
            CUR.CURLLAVE.read("HOJAS");
            PCR.clear();
            PCR.CURSO = "HOJAS";
            CO4::FRMPCRCUR();
          },
          Request::Insert, [] {}, "0"},
  };
  // The save gives the new programme its number, so it is found as the one that is neither 1 nor
  // 2.
  const std::string ofTheNewOne = " WHERE CNSPCR NOT IN ('1', '2')";
  for (const auto& [caller, open, request, fill, resources] : cases) {
    SCOPED_TRACE(caller);
    refill();
    user.quit();
    user.open(open, request);
    // This is the case's own function, which hides the fixture's fill; refill still uses the
    // fixture's.
    fill();
    user.press("?OK");
    // A form called by a host closes and leaves no window, while a list stays open behind its
    // form. Either will do, as long as no message is left; the window may be looked at only if one
    // is open.
    EXPECT_FALSE(user.isOpen() && user.window().isMessage) << user.front();
    EXPECT_EQ(query("SELECT count(*) FROM PCR" + ofTheNewOne), Lines{"1"});
    EXPECT_EQ(query("SELECT count(*) FROM HCU" + ofTheNewOne), Lines{"30"});
    EXPECT_EQ(query("SELECT count(*) FROM PCRR" + ofTheNewOne), Lines{resources});
  }
}

// Given another course, the programme takes its rows along; the questions are about the rows that
// it has, and what is made anew is made under its new course, each mark kept on a day that still
// has a class.
TEST_F(Programmes, AProgrammeGivenAnotherCourseMakesItsRowsAnewUnderIt) {
  // Only the course changes, so programme 1 keeps its days, 1 to 3 March.
  openOnProgramme(TQCO4::FRMPCR, Request::Change);
  user.enter("?PCR:CURSO", "O'BRIEN");
  user.press("?OK");
  for (const char* question : {"Existe Horarios", "Asistencia a Cursos - Regenera ?", "Recursos"})
    EXPECT_THAT(user.answer(), HasSubstr(question));
  EXPECT_FALSE(user.isOpen()) << user.front();
  // One class a day, numbered in steps of five from 1: the 1st is 00001, the 2nd 00006 and the 3rd
  // 00011. The old numbers 00003 and 00020 are gone.
  EXPECT_EQ(rowsOfProgramme("HCU", "CURSO, CNSHCU"),
      (Lines{"O'BRIEN|00001", "O'BRIEN|00006", "O'BRIEN|00011"}));
  // Marks are carried over by day, not by class number. The old 00020 was on 1 March, so its mark
  // goes to 00001; 00003 was on the 2nd, so its mark goes to 00006. The 3rd had no class, so 00011
  // has no mark.
  EXPECT_EQ(rowsOfProgramme("EHCU", "CURSO, DOCTO_IDENT, CNSHCU, ASISTIO"),
      (Lines{"O'BRIEN|11|00001|1", "O'BRIEN|11|00006|1", "O'BRIEN|11|00011|", "O'BRIEN|22|00001|1",
          "O'BRIEN|22|00006|1", "O'BRIEN|22|00011|"}));
  // Resources are made from the new course, and O'BRIEN has none in CURR; the old PC row must not
  // stay behind.
  EXPECT_THAT(rowsOfProgramme("PCRR", "CURSO"), IsEmpty());
}

// The form asks about the rows that follow before it writes the programme. No to the timetable, or
// to the attendance that follows it, keeps both; then the new dates must still hold every class
// that is kept, or the save is refused and the form stays as typed. Without a last day nothing is
// asked about the timetable, which is kept, and no class lies within the dates.
TEST_F(Programmes, NewDatesMustHoldTheClassesThatAreKept) {
  // Every way to change programme 1, each run against all the dates below. copiesResources tells
  // the forms that go on to ask about resources from those that do not.
  const struct {
    const char* caller;
    std::function<void()> open;
    bool copiesResources;
  } callers[] = {
      {"programme window",
          [&] {
            user.open(TQCO4::BRWPCR);
            user.press("?Change:3");
          },
          true},
      {"course window",
          [&] {
            user.open(CO4::BRWCUR);
            user.press("?Change:2");
          },
          false},
      {"full form", [&] { openOnProgramme(TQCO4::FRMPCR, Request::Change); }, true},
      {"course list's form", [&] { openOnProgramme(CO4::FRMPCRCUR, Request::Change); }, false},
  };
  constexpr const char* kKept = "Proceso no Continuado: Horarios de Curso NO Regenerados";
  constexpr const char* kNoLastDay =
      "Proceso no Continuado: No se generaron los horarios: la programación no tiene fecha final.";
  // The kept classes are 00020 on 1 March and 00003 on 2 March, and the expected result follows
  // from whether both lie within the new dates.
  const struct {
    // Empty here means that the first day is not typed and stays 1 March; an empty last day is
    // typed, and clears the field.
    const char* first;
    const char* last;
    std::vector<std::string> answers;  ///< To the timetable's question, then the attendance's.
    const char* told;                  ///< Then, why the timetable is kept.
    const char* refusal;               ///< Or none: saved with the classes as they were.
  } cases[] = {
      {"09.03.2024", "10.03.2024", {"?No"}, kKept,
          "Fecha No esta en Rango: horarios «HOJAS, 1, 00003»"},
      {"", "01.03.2024", {"?No"}, kKept, "Fecha No esta en Rango: horarios «HOJAS, 1, 00003»"},
      {"08.03.2024", "10.03.2024", {"?OK", "?No"}, kKept, "Fecha No esta en Rango"},
      {"", "04.03.2024", {"?No"}, kKept, nullptr},
      {"", "04.03.2024", {"?OK", "?No"}, kKept, nullptr},
      {"", "", {}, kNoLastDay, "Fecha No esta en Rango: horarios «HOJAS, 1, 000"},
  };
  for (const auto& [caller, open, copiesResources] : callers) {
    for (const auto& [first, last, answers, told, refusal] : cases) {
      SCOPED_TRACE(std::string(caller) + ", " + first + "-" + last + ", " +
                   (answers.empty() ? "" : answers.back()));
      // Rows are put back before the snapshot is taken, because a case that saves has changed the
      // programme's last day.
      refill();
      user.quit();
      const Lines before = everything();
      open();
      // The last day goes in first so that the dates are never the wrong way round in between:
      // with 1 to 3 March on the form, typing 9 March as the first day would give 9 to 3 March.
      user.enter("?PCR:FECHAFINAL", last);
      if (*first != '\0') user.enter("?PCR:FECHAINI", first);
      user.press("?OK");
      for (const std::string& answer : answers) {
        EXPECT_THAT(user.answer(answer), HasSubstr("- Regenera ?"));
        // Checked after every answer: while the save may still be refused, not even an agreed
        // regeneration has touched the tables.
        EXPECT_EQ(everything(), before);
      }
      EXPECT_EQ(user.answer(), told);
      // Dates that the kept classes refuse ask nothing about the resources.
      if (copiesResources && refusal == nullptr) {
        // Refusing the resources brings up one more message, which has to be dismissed before the
        // form can finish.
        EXPECT_THAT(user.answer("?No"), HasSubstr("Existe Recursos"));
        user.answer();
      }
      if (refusal == nullptr) {
        EXPECT_FALSE(user.isOpen() && user.window().isMessage) << user.front();
        EXPECT_EQ(rowsOfProgramme("PCR", "FECHAINI, FECHAFINAL"), Lines{"20240301|20240304"});
        // The new last day is the one difference that a saved case may make. Setting it back lets
        // the whole snapshot be compared, which proves that classes, marks and resources were left
        // alone.
        setProgramme("FECHAFINAL = '20240303'");
        EXPECT_EQ(everything(), before);
        continue;
      }
      // The refusal names the first class, by number, that falls outside. With 1 March as the only
      // day, 00020 fits and 00003 on the 2nd does not.
      EXPECT_THAT(user.answer(), HasSubstr(refusal));
      EXPECT_THAT(user.front(), HasSubstr("FrmPCR"));
      // The form must still hold what was typed, so that the user can correct it.
      EXPECT_EQ(user.value("?PCR:FECHAFINAL"), last);
      EXPECT_EQ(everything(), before);
    }
  }
}

/// Each way of calling the class form: from the timetable list of either window, or as a host does,
/// with the course and the programme current, and for a change or a delete the class too.
struct ClassEditor {
  const char* name;
  // Brings the user to the open form, or to its first question for a delete. theClass is null for
  // an insert, where there is no class to choose.
  std::function<void(ScriptedUser&, Request, const char* theClass)> start;
  // What is in front once the form is done: the calling window, if there is one.
  const char* frontAfter;
};

// Builds an editor that works through a list's buttons. The two windows differ only in the list's
// name and in the suffix of its buttons: "?Change" with ":2" gives "?Change:2".
ClassEditor fromList(const char* name, const Procedure& window, const char* id,
    const char* timetable, const std::string& buttons) {
  // The function outlives this call, so it copies the procedure and the strings. The names are
  // copied as pointers only, so they must be literals or constants.
  return {name,
      [=](ScriptedUser& user, Request request, const char* theClass) {
        // The window itself is opened without a request; the request only chooses which button is
        // pressed.
        user.open(window);
        if (theClass != nullptr) user.click(timetable, theClass);
        const char* action = request == Request::Insert   ? "?Insert"
                             : request == Request::Change ? "?Change"
                                                          : "?Delete";
        user.press(action + buttons);
      },
      id};
}

const ClassEditor kClassEditors[] = {
    fromList("programme window", TQCO4::BRWPCR, "Tqco4:BrwPCR", kTimetable, ":2"),
    fromList("course window", CO4::BRWCUR, "Co4:BrwCUR", "?LIST:3", ":4"),
    {"host",
        [](ScriptedUser& user, Request request, const char* theClass) {
          // Copied into a string because a std::string cannot be made from a null pointer, and so
          // that the procedure below owns its text.
          const std::string chosen = theClass == nullptr ? "" : theClass;
          user.open(
              [chosen] {
                CUR.CURLLAVE.read("HOJAS");
                PCR.PCRLLAVE.read("HOJAS", "1");
                // For an insert no class is read, and the form starts from the course and the
                // programme alone.
                if (!chosen.empty()) HCU.HCULLAVE.read("HOJAS", "1", chosen);
                CO4::FRMHCU();
              },
              request);
        },
        ""},
};

// A class takes only its own marks along; those of every other class stay, and nobody's attendance
// is made anew for it. The form does it, whoever calls it.
TEST_F(Programmes, ATimetableChangeKeepsEveryMarkThatItDoesNotTouch) {
  // Document, class, day and mark of the four rows that programme 1 starts with. The day is
  // included because moving a class has to move it in the attendance too.
  const Lines marked{
      "11|00003|20240302|1", "11|00020|20240301|1", "22|00003|20240302|1", "22|00020|20240301|1"};
  // Seven changes, each made through all three editors; whoever calls the form, the questions and
  // the rows left must be the same.
  const struct {
    const char* change;
    Request request;
    const char* theClass;
    std::function<void()> inForm;
    std::vector<std::pair<std::string, std::string>> questions;  // And the button that answers.
    Lines left;
  } cases[] = {
      {"saved as it was", Request::Change, "00020", [&] { user.press("?OK"); }, {}, marked},
      {"moved", Request::Change, "00003",
          [&] {
            pickDate("?Button4", "20240303");
            user.press("?OK");
          },
          {},
          {"11|00003|20240303|1", "11|00020|20240301|1", "22|00003|20240303|1",
              "22|00020|20240301|1"}},
      {"added", Request::Insert, nullptr, [&] { user.press("?OK"); }, {},
          {"11|00003|20240302|1", "11|00020|20240301|1", "11|00025|20240303|",
              "22|00003|20240302|1", "22|00020|20240301|1", "22|00025|20240303|"}},
      {"added with the number of a deleted class whose marks were kept, by one who has left too",
          Request::Insert, nullptr,
          [&] {
            // Slipped in while the form is open: old attendance under the number that the new
            // class is about to get. The save must replace the row of 11, losing its '0' and old
            // date, and drop that of 33, who is not enrolled.
            execute(
                "INSERT INTO EHCU VALUES ('HOJAS', '1', '11', '00025', '20240229', '0'),"
                "  ('HOJAS', '1', '33', '00025', '20240229', '0')");
            user.press("?OK");
          },
          {},
          {"11|00003|20240302|1", "11|00020|20240301|1", "11|00025|20240303|",
              "22|00003|20240302|1", "22|00020|20240301|1", "22|00025|20240303|"}},
      {"deleted", Request::Delete, "00020", [] {},
          {{"Asistencia a Cursos - Borra ?", "?OK"}, {"borrar", "?Yes"}},
          {"11|00003|20240302|1", "22|00003|20240302|1"}},
      {"deleted, its marks kept", Request::Delete, "00020", [] {},
          {{"Asistencia a Cursos - Borra ?", "?No"}, {"NO Borrado", "?OK"}, {"borrar", "?Yes"}},
          marked},
      {"not deleted after all", Request::Delete, "00020", [] {},
          {{"Asistencia a Cursos - Borra ?", "?OK"}, {"borrar", "?No"}}, marked},
  };
  for (const ClassEditor& editor : kClassEditors) {
    for (const auto& [change, request, theClass, inForm, questions, left] : cases) {
      SCOPED_TRACE(std::string(editor.name) + ", " + change);
      refill();
      user.quit();
      editor.start(user, request, theClass);
      // Some cases only press OK here, and a delete does nothing, because its first question is
      // already showing.
      inForm();
      for (const auto& [question, button] : questions)
        EXPECT_THAT(user.answer(button), HasSubstr(question));
      EXPECT_EQ(user.front(), editor.frontAfter);
      EXPECT_EQ(rowsOfProgramme("EHCU", "DOCTO_IDENT, CNSHCU, FECHAINI, ASISTIO"), left);
      // Programme 2 shares the course and a participant with programme 1, so a statement that
      // forgot the programme's number would show here.
      EXPECT_EQ(query("SELECT count(*) FROM EHCU WHERE CNSPCR = '2'"), Lines{"1"});
    }
  }
}

// Nobody is asked about the attendance of a class that the form may not delete.
TEST_F(Programmes, AClassFormThatMayNotDeleteAsksNothing) {
  // Two ways to bar the delete: the whole form refused, or just its OK button hidden. Both must
  // hold before the question about attendance, since an answer could not be acted on.
  const struct {
    const char* what;
    std::function<void()> restrict;
  } cases[] = {
      {"its form refused", [] { setRights("Co4:FrmHCU", "-"); }},
      {"its OK hidden", [] { restrictControl("Co4:FrmHCU", "?OK", "1O"); }},
  };
  // One snapshot serves all six runs, because none of them may write anything.
  const Lines before = everything();
  for (const auto& [what, restrict] : cases) {
    // Lifts what the previous case restricted, so that each one is tested alone.
    execute("DELETE FROM KVXCTL; DELETE FROM KVXPRO WHERE PROCESO = 'Co4:FrmHCU'");
    restrict();
    for (const ClassEditor& editor : kClassEditors) {
      SCOPED_TRACE(std::string(editor.name) + ", " + what);
      user.quit();
      editor.start(user, Request::Delete, "00020");
      EXPECT_THAT(user.front(), testing::Not(HasSubstr("Asistencia a Cursos")));
      // Leaves whatever the attempt brought up, a form or a message, without answering it.
      user.quit();
      EXPECT_EQ(everything(), before);
    }
  }
}

// A participant's marks are lost only where the person has changed, and only after a question.
// Asking about the attendance of a participant whose save will be refused would ask for nothing.
TEST_F(Programmes, AParticipantWhoCannotBeSavedIsRefusedBeforeAnyQuestion) {
  // Each row gives the new person, what happens meanwhile, and the refusal expected. Document 22
  // is already enrolled in programme 1, so the first case is a duplicate key; 33 is free and would
  // be saved if the row of 11 had been left alone.
  const struct {
    const char* category;
    const char* person;
    const char* elsewhere;  ///< What another workstation does while the form is open.
    const char* refusal;
  } cases[] = {
      {"Solicitantes", "22", "", "Ya existe un registro con esa clave"},
      {"Empleados", "33", "DELETE FROM EHC WHERE CNSPCR = '1' AND DOCTO_IDENT = '11'",
          "Otra estación de trabajo borró este registro"},
      {"Empleados", "33",
          "UPDATE EHC SET CALIFICACION = 5 WHERE CNSPCR = '1' AND DOCTO_IDENT = '11'",
          "Otra estación de trabajo cambió este registro"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.elsewhere);
    refill();
    reopen();
    const Lines before = attendance();
    user.click(kParticipants, "11");
    user.press("?Change:4");
    user.choose("?EHC:CATEGORIAAL", each.category);
    user.enter("?EHC:DOCTO_IDENT", each.person);
    // This must come after the form has read the row and before it is saved, or the form would
    // have nothing to find changed.
    if (*each.elsewhere != '\0') execute(each.elsewhere);
    user.press("?OK");
    // The refusal has to be the very first message; a question about attendance in its place would
    // fail here.
    EXPECT_THAT(user.answer(), HasSubstr(each.refusal));
    EXPECT_EQ(user.front(), "Tqco4:FrmEHC");
    user.press("?Cancel");
    // The marks of 11 stay even where its enrolment was deleted elsewhere, because the refused
    // save must not clear up after it.
    EXPECT_EQ(attendance(), before);
  }
}

TEST_F(Programmes, AParticipantFormTouchesOnlyTheAttendanceThatItChanged) {
  const Lines marked{
      "11|00003|20240302|1", "11|00020|20240301|1", "22|00003|20240302|1", "22|00020|20240301|1"};
  const struct {
    const char* change;
    std::function<void()> edit;
    std::vector<std::pair<std::string, std::string>> questions;  // And the button that answers.
    Lines left;
  } cases[] = {
      {"participant saved as it was",
          [&] {
            user.click(kParticipants, "11");
            user.press("?Change:4");
            user.press("?OK");
          },
          {}, marked},
      {"another person",
          [&] {
            user.click(kParticipants, "11");
            user.press("?Change:4");
            user.enter("?EHC:DOCTO_IDENT", "33");
            user.press("?OK");
          },
          {{"Asistencia a Cursos - Borra ?", "?OK"}},
          {"22|00003|20240302|1", "22|00020|20240301|1", "33|00003|20240302|",
              "33|00020|20240301|"}},
      {"another person, who left a row behind",
          [&] {
            // A row of 33 from an earlier stay, marked '0'. It brings a second question, and
            // agreeing to it replaces that row with an unmarked one.
            execute("INSERT INTO EHCU VALUES ('HOJAS', '1', '33', '00003', '20240302', '0')");
            user.click(kParticipants, "11");
            user.press("?Change:4");
            user.enter("?EHC:DOCTO_IDENT", "33");
            user.press("?OK");
          },
          {{"Asistencia a Cursos - Borra ?", "?OK"}, {"Asistencia a Cursos - Regenera ?", "?OK"}},
          {"22|00003|20240302|1", "22|00020|20240301|1", "33|00003|20240302|",
              "33|00020|20240301|"}},
  };
  for (const auto& [change, edit, questions, left] : cases) {
    SCOPED_TRACE(change);
    refill();
    reopen();
    edit();
    for (const auto& [question, button] : questions)
      EXPECT_THAT(user.answer(button), HasSubstr(question));
    EXPECT_EQ(user.front(), "Tqco4:BrwPCR");
    EXPECT_EQ(rowsOfProgramme("EHCU", "DOCTO_IDENT, CNSHCU, FECHAINI, ASISTIO"), left);
    EXPECT_EQ(query("SELECT count(*) FROM EHCU WHERE CNSPCR = '2'"), Lines{"1"});
  }
}

// A programme that is moved takes the whole of its attendance along, in either window.
TEST_F(Programmes, AttendanceFollowsARegeneratedTimetable) {
  // The same change through both windows; only the programme window's form has resources to ask
  // about.
  const struct {
    Procedure window;
    const char* change;
    std::vector<std::string> questions;
  } cases[] = {
      {TQCO4::BRWPCR, "?Change:3",
          {"Existe Horarios", "Asistencia a Cursos - Regenera ?", "Existe Recursos"}},
      {CO4::BRWCUR, "?Change:2", {"Existe Horarios", "Asistencia a Cursos - Regenera ?"}},
  };
  for (const auto& [window, change, questions] : cases) {
    refill();
    user.quit();
    user.open(window);
    user.press(change);
    user.enter("?PCR:FECHAFINAL", "10.03.2024");
    // Moves the programme from 1–3 March to 9–10 March, so that no old day is left within the new
    // dates.
    user.enter("?PCR:FECHAINI", "09.03.2024");
    user.press("?OK");
    for (const std::string& question : questions) EXPECT_THAT(user.answer(), HasSubstr(question));
    // Two days give classes 00001 and 00006 for each participant. Marks follow the day, and
    // neither 9 nor 10 March had a class before, so all four rows are unmarked.
    EXPECT_EQ(rowsOfProgramme("EHCU", "DOCTO_IDENT, CNSHCU, FECHAINI, ASISTIO"),
        (Lines{"11|00001|20240309|", "11|00006|20240310|", "22|00001|20240309|",
            "22|00006|20240310|"}));
  }
}

// The programme, its classes and their attendance are written together, once every question is
// answered, or not at all.
TEST_F(Programmes, ARegeneratedTimetableAndItsAttendanceAreWrittenTogetherOrNotAtAll) {
  const struct {
    Procedure window;
    const char* change;
    bool copiesResources;
  } cases[] = {{TQCO4::BRWPCR, "?Change:3", true}, {CO4::BRWCUR, "?Change:2", false}};
  // Taken once: every run must fail and leave the tables exactly as they were.
  const Lines before = everything();
  for (const auto& [window, change, copiesResources] : cases) {
    user.quit();
    user.open(window);
    user.press(change);
    user.enter("?PCR:FECHAFINAL", "10.03.2024");
    user.enter("?PCR:FECHAINI", "09.03.2024");
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr("Existe Horarios"));
    // The second question is already showing although the first was accepted, and still nothing
    // has been written.
    EXPECT_THAT(user.front(), HasSubstr("Asistencia a Cursos - Regenera ?"));
    EXPECT_EQ(everything(), before);
    {
      // Makes the erasing of attendance fail for as long as this block lasts. The save has then
      // begun its work and has to undo it, including the programme's new dates.
      const Faults faults(database.location(), "DELETE FROM EHCU");
      user.answer();
      if (copiesResources) {
        EXPECT_THAT(user.answer(), HasSubstr("Existe Recursos"));
      }
      EXPECT_THAT(user.answer(), HasSubstr("No se guardó el registro"));
    }
    // After a failed save the form stays open, and the user can try again.
    EXPECT_THAT(user.front(), HasSubstr("FrmPCR"));
    EXPECT_EQ(everything(), before);
  }
}

TEST_F(Programmes, AParticipantsMarksGoOnlyWithTheParticipant) {
  // The steps build on one another and the tables are not refilled between them: 11 is deleted
  // with their marks, then 22 without them.
  const Lines before = everything();
  reopen();
  user.press("?Delete:4");
  EXPECT_THAT(user.answer(), HasSubstr("Asistencia a Cursos - Borra ?"));
  // The marks were given up in the first answer, but the delete is declined, so they must still be
  // there.
  user.answer("?No");
  EXPECT_EQ(everything(), before);

  user.press("?Delete:4");
  // An answer without a button takes the default, which here agrees to erase the marks.
  user.answer();
  user.answer("?Yes");
  EXPECT_EQ(user.column(kParticipants), Lines{"22"});
  EXPECT_EQ(attendance(), (Lines{"22|00003|1", "22|00020|1"}));

  user.press("?Delete:4");
  // This time the marks are to be kept. The notice must be dismissed before the delete asks for
  // its own confirmation.
  user.answer("?No");
  EXPECT_THAT(user.answer(), HasSubstr("NO Borrado"));
  user.answer("?Yes");
  EXPECT_THAT(user.rows(kParticipants), IsEmpty());
  // 22 is no longer enrolled, yet their marks remain, as chosen.
  EXPECT_EQ(attendance(), (Lines{"22|00003|1", "22|00020|1"}));

  // Without marks there is nothing to ask; but another workstation may make some meanwhile, and
  // those are not lost unasked: the delete is refused, and asks when it is tried again.
  execute(
      "DELETE FROM EHCU; INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT) VALUES ('HOJAS', '1', "
      "'33')");
  reopen();
  user.press("?Delete:4");
  // Happens while the delete waits for its confirmation. The question about attendance was not
  // asked, since there was none when the delete began.
  execute(
      "INSERT INTO EHCU (CURSO, CNSPCR, DOCTO_IDENT, CNSHCU) VALUES ('HOJAS', '1', '33', "
      "'00003')");
  user.answer("?Yes");
  EXPECT_THAT(user.answer(), HasSubstr("No se borró el registro"));
  EXPECT_EQ(user.column(kParticipants), Lines{"33"});
  // The refused delete leaves both the participant and the mark that turned up.
  EXPECT_EQ(attendance(), Lines{"33|00003|"});
  user.press("?Delete:4");
  EXPECT_THAT(user.answer(), HasSubstr("Asistencia a Cursos - Borra ?"));
  user.answer("?Yes");
  EXPECT_THAT(user.rows(kParticipants), IsEmpty());
  EXPECT_THAT(attendance(), IsEmpty());
}

// A row and its attendance go together or not at all, and nothing goes while the question waits.
TEST_F(Programmes, ADeleteThatCannotEraseItsAttendanceDeletesNothing) {
  // Opens a window with some record current, as a host would. Both arguments are copied into the
  // procedure, so nothing refers to this call after it returns.
  const auto openWith = [&](auto current, const Procedure& window) {
    user.quit();
    user.open([=] {
      current();
      window();
    });
  };
  // Every edit ends at the question about attendance; from there one loop carries them all to the
  // failure.
  const struct {
    const char* what;
    std::function<void()> edit;
    const char* outcome;
  } cases[] = {
      {"a class in the programme window",
          [&] {
            reopen();
            user.click(kTimetable, "00020");
            user.press("?Delete:2");
          },
          "No se borró el registro"},
      {"a class in the course window",
          [&] {
            user.quit();
            user.open(CO4::BRWCUR);
            user.click("?LIST:3", "00020");
            user.press("?Delete:4");
          },
          "No se borró el registro"},
      {"a participant in the programme window",
          [&] {
            reopen();
            user.press("?Delete:4");
          },
          "No se borró el registro"},
      {"a course in the employee's own list",
          [&] {
            // The employee's own list needs the employee current; its first row is one of the
            // enrolments of E1, all of which have attendance.
            openWith([] { EMP.EMPLLAVE.read("E1"); }, CO4::BRWEHC);
            user.press("?Delete");
          },
          "No se borró el registro"},
      {"a participant given another person",
          [&] {
            reopen();
            user.press("?Change:4");
            user.enter("?EHC:DOCTO_IDENT", "33");
            user.press("?OK");
          },
          "No se guardó el registro"},
  };
  const Lines before = everything();
  // In force for the whole loop, so no case can get its attendance erased.
  const Faults faults(database.location(), "DELETE FROM EHCU");
  for (const auto& [what, edit, outcome] : cases) {
    SCOPED_TRACE(what);
    edit();
    EXPECT_THAT(user.front(), HasSubstr("Asistencia a Cursos - Borra ?"));
    EXPECT_EQ(everything(), before);
    user.answer();
    // The deletes go on to ask for their own confirmation, while a change of person goes straight
    // to the save.
    if (user.front().find("borrar") != std::string::npos) user.answer("?Yes");
    EXPECT_THAT(user.answer(), HasSubstr(outcome));
    // The enrolment or class must be back too, which shows that it shares a transaction with its
    // attendance.
    EXPECT_EQ(everything(), before);
  }
}

// A participant who comes with rows to mark gets them in the save's own transaction.
TEST_F(Programmes, AParticipantWhoseAttendanceCannotBeMadeIsNotSaved) {
  // Both cases fail first and are then tried again in the same form; saved is what the second try
  // must leave.
  const struct {
    const char* what;
    const char* edit;
    std::vector<std::string> questions;
    Lines saved;
  } cases[] = {
      {"a new participant", "?Insert:4", {},
          {"11|00003|1", "11|00020|1", "22|00003|1", "22|00020|1", "33|00003|", "33|00020|"}},
      {"another person", "?Change:4", {"Asistencia a Cursos - Borra ?"},
          {"22|00003|1", "22|00020|1", "33|00003|", "33|00020|"}},
  };
  for (const auto& [what, edit, questions, saved] : cases) {
    SCOPED_TRACE(what);
    refill();
    // Programme 1 is full with its two participants. Room for nine keeps the limit from
    // interfering, and it has to be set again each time because refill restores the maximum of 2.
    setProgramme("MAXPARTCPTES = 9");
    const Lines before = everything();
    reopen();
    user.press(edit);
    user.enter("?EHC:DOCTO_IDENT", "33");
    {
      // The row of the participant comes before its attendance, so failing here shows whether the
      // enrolment, and for a change the erased marks of 11, are taken back.
      const Faults faults(database.location(), "INSERT INTO EHCU");
      user.press("?OK");
      for (const std::string& question : questions) EXPECT_THAT(user.answer(), HasSubstr(question));
      EXPECT_THAT(user.answer(), HasSubstr("No se guardó el registro"));
      EXPECT_EQ(everything(), before);
    }
    // The form is still open with 33 typed in. The questions come again, since nothing agreed to
    // in the failed try was carried out.
    user.press("?OK");
    for (const std::string& question : questions) EXPECT_THAT(user.answer(), HasSubstr(question));
    EXPECT_EQ(user.front(), "Tqco4:BrwPCR");
    EXPECT_EQ(attendance(), saved);
  }
}

// A person's own course lists and a host reach the programme through the enrolment forms alone.
class PersonalEnrolments : public Programmes {
 protected:
  /// Opens a window as a host does, with these rows current.
  void openWith(const std::function<void()>& current, const Procedure& window,
      Request request = Request::None) {
    // The procedure copies its arguments, so it does not depend on the lambda passed in by the
    // caller.
    user.quit();
    user.open(
        [=] {
          current();
          window();
        },
        request);
  }

  void openEmployee(const char* code, const Procedure& window, Request request = Request::None) {
    openWith([=] { EMP.EMPLLAVE.read(code); }, window, request);
  }

  void openApplicant(
      const char* document, const Procedure& window, Request request = Request::None) {
    openWith([=] { SOL.SOLLLAVE.read(document); }, window, request);
  }

  /// In a registration form, takes the programme of HOJAS that starts on that day.
  void chooseProgramme(const char* firstDay) {
    // The lookup goes from course to programme: choosing HOJAS fills the list below, where the
    // first day tells the two apart, 01.03.2024 for programme 1 and 01.04.2024 for programme 2.
    user.press("?CallLookup");
    user.click("?BROWSE:1", "HOJAS");
    user.click("?LIST:2", firstDay);
    user.press("?Select:2");
  }

  /// The same, and saves.
  void pickProgramme(const char* firstDay) {
    chooseProgramme(firstDay);
    user.press("?OK");
  }

  // Class and mark of one person in programme 1, in order of class, whether or not the person is
  // still enrolled.
  static Lines attendanceOf(const std::string& document) {
    return query("SELECT CNSHCU, ASISTIO FROM EHCU WHERE CNSPCR = '1' AND DOCTO_IDENT = '" +
                 document + "' ORDER BY 1");
  }
};

// Keeping the marks of someone who comes back keeps them all, and still gives the person a row for
// each class that was added while they were away; so does saving a participant again.
TEST_F(PersonalEnrolments, OneWhoKeepsTheirMarksStillGetsARowForEveryClass) {
  // Declining to regenerate keeps the old rows and brings one notice. It must not also stop the
  // missing rows from being made.
  const std::vector<std::pair<std::string, std::string>> keepingTheMarks{
      {"Asistencia a Cursos - Regenera ?", "?No"}, {"NO Regenerado", "?OK"}};
  const struct {
    const char* way;
    const char* person;
    bool away;  ///< Deleted from the programme, their marks kept.
    std::function<void()> edit;
    std::vector<std::pair<std::string, std::string>> questions;  // And the button that answers.
  } cases[] = {
      {"back through the programme window", "11", true,
          [&] {
            reopen();
            user.press("?Insert:4");
            user.enter("?EHC:DOCTO_IDENT", "11");
            user.press("?OK");
          },
          keepingTheMarks},
      {"back through an employee's own list", "11", true,
          [&] {
            openEmployee("E1", CO4::BRWEHC);
            user.press("?Insert");
            pickProgramme("01.03.2024");
          },
          keepingTheMarks},
      {"back through an applicant's own list", "22", true,
          [&] {
            openApplicant("22", TQCO4::BRWEHCS);
            user.press("?Insert");
            pickProgramme("01.03.2024");
          },
          keepingTheMarks},
      {"back by a host's own call", "22", true,
          [&] {
            openApplicant("22", TQCO4::FRMEHCS, Request::Insert);
            pickProgramme("01.03.2024");
          },
          keepingTheMarks},
      {"moved back from another programme", "11", true,
          [&] {
            // The enrolment of 11 in programme 1 has been deleted, so the only one left in this
            // list is programme 2. Moving it gives up that programme's mark first and then meets
            // the marks kept in programme 1.
            openEmployee("E1", CO4::BRWEHC);
            user.press("?Change");
            pickProgramme("01.03.2024");
          },
          {{"Asistencia a Cursos - Borra ?", "?OK"}, keepingTheMarks[0], keepingTheMarks[1]}},
      {"saved again", "11", false,
          [&] {
            reopen();
            user.click(kParticipants, "11");
            user.press("?Change:4");
            user.press("?OK");
          },
          {}},
  };
  for (const auto& [way, person, away, edit, questions] : cases) {
    SCOPED_TRACE(way);
    refill();
    // A class that nobody has attendance for yet, since the rows were filled before it was added.
    execute("INSERT INTO HCU VALUES ('HOJAS', '1', '00025', '20240303', 2880001, 3240001)");
    if (away) {
      // Deleted with SQL and not through a form, so the marks stay behind as if the user had
      // chosen to keep them.
      execute("DELETE FROM EHC WHERE CNSPCR = '1' AND DOCTO_IDENT = '" + std::string(person) + "'");
    }
    edit();
    for (const auto& [question, button] : questions)
      EXPECT_THAT(user.answer(button), HasSubstr(question));
    EXPECT_FALSE(user.isOpen() && user.window().isMessage) << user.front();
    EXPECT_EQ(query("SELECT count(*) FROM EHC WHERE CNSPCR = '1' AND DOCTO_IDENT = '" +
                    std::string(person) + "'"),
        Lines{"1"});
    // The two old marks are unchanged and the added class has its row, without a mark.
    // Regenerating everything would have lost the first two, and keeping alone would have missed
    // the third.
    EXPECT_EQ(attendanceOf(person), (Lines{"00003|1", "00020|1", "00025|"}));
  }
}

// Every way into a programme counts its participants as the programme window does: a hard limit
// refuses the save, looking again in its own transaction, and a soft one warns once.
TEST_F(PersonalEnrolments, TheParticipantLimitHoldsForEveryWayIntoAProgramme) {
  constexpr const char* kRefused =
      "No se permite grabacion: Va ha exceder el Maximo de Participantes";
  constexpr const char* kWarned = "Verifique: Va ha exceder el Maximo de Participantes";
  // Programme and document of the enrolments as filled; a refusal must leave exactly these.
  const Lines asBefore{"1|11", "1|22", "2|11"};
  const struct {
    const char* way;
    const char* mode;
    std::function<void()> edit;
    std::string told;
    std::string front;  ///< Once told: the form still open as typed, or what is left.
    Lines enrolled;     ///< Programme and person.
  } cases[] = {
      {"an employee registered in their own list", "F",
          [&] {
            openEmployee("E3", CO4::BRWEHC);
            user.press("?Insert");
            pickProgramme("01.04.2024");
          },
          kRefused, "Co4:FrmEHC", asBefore},
      {"an applicant registered in their own list", "F",
          [&] {
            openApplicant("22", TQCO4::BRWEHCS);
            user.press("?Insert");
            pickProgramme("01.04.2024");
          },
          kRefused, "TqCo4:FrmEHCs", asBefore},
      {"an applicant moved from another programme", "F",
          [&] {
            openApplicant("22", TQCO4::BRWEHCS);
            user.press("?Change");
            pickProgramme("01.04.2024");
          },
          kRefused, "TqCo4:FrmEHCs", asBefore},
      {"an employee registered by a host's own call", "F",
          [&] {
            openEmployee("E3", CO4::FRMEHC, Request::Insert);
            pickProgramme("01.04.2024");
          },
          kRefused, "Co4:FrmEHC", asBefore},
      {"a participant enrolled by a host's own call", "F",
          [&] {
            // There is nothing to fill in: the participant form counts as soon as it is called,
            // refuses, and closes.
            openWith([] { PCR.PCRLLAVE.read("HOJAS", "2"); }, TQCO4::FRMEHC, Request::Insert);
          },
          kRefused, "", asBefore},
      {"the last place taken while the form is open", "F",
          [&] {
            // Raising the maximum to 2 leaves one place beside 11, so the programme is still open
            // when it is chosen.
            execute("UPDATE PCR SET MAXPARTCPTES = 2 WHERE CNSPCR = '2'");
            openEmployee("E3", CO4::BRWEHC);
            user.press("?Insert");
            chooseProgramme("01.04.2024");
            // Another participant takes the place before OK. A count made only when the programme
            // was chosen would let this save through and make three of two.
            execute("INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT) VALUES ('HOJAS', '2', '44')");
            user.press("?OK");
          },
          kRefused, "Co4:FrmEHC", {"1|11", "1|22", "2|11", "2|44"}},
      {"a soft limit, in an employee's own list", "S",
          [&] {
            openEmployee("E3", CO4::BRWEHC);
            user.press("?Insert");
            pickProgramme("01.04.2024");
          },
          kWarned, "Co4:BrwEHC", {"1|11", "1|22", "2|11", "2|33"}},
      {"a soft limit, in the programme window", "S",
          [&] {
            reopen();
            user.press("?Insert:4");
            // Programme 1 is full as filled. The warning comes before the form opens, and the save
            // must not repeat it, so nothing is left to be told afterwards.
            EXPECT_EQ(user.answer(), kWarned);
            user.enter("?EHC:DOCTO_IDENT", "33");
            user.press("?OK");
          },
          "", "Tqco4:BrwPCR", {"1|11", "1|22", "1|33", "2|11"}},
  };
  for (const auto& [way, mode, edit, told, front, enrolled] : cases) {
    SCOPED_TRACE(way);
    refill();
    setVariable("Tqco4:EHCCtlMax", mode);
    // Makes programme 2 full with its one participant, 11; programme 1 is already full with two of
    // two.
    execute("UPDATE PCR SET MAXPARTCPTES = 1 WHERE CNSPCR = '2'");
    edit();
    if (!told.empty()) {
      EXPECT_EQ(user.answer(), told);
    }
    EXPECT_EQ(user.isOpen() ? user.front() : "", front);
    // Rules out a second message, such as a soft limit that warns on choosing and again on saving.
    EXPECT_FALSE(user.isOpen() && user.window().isMessage) << user.front();
    EXPECT_EQ(query("SELECT CNSPCR, DOCTO_IDENT FROM EHC ORDER BY 1, 2"), enrolled);
  }
}

// Called to delete, each enrolment form asks about the attendance before it deletes, whoever calls
// it, and erases it with the row; kept, the marks stay.
TEST_F(PersonalEnrolments, AnEnrolmentFormThatDeletesAsksAboutTheAttendanceItself) {
  // Each form gets the buffers that its host would have current: always the enrolment, and with it
  // the programme, the employee or the applicant.
  const struct {
    const char* form;
    const char* person;
    std::function<void()> current;
    Procedure procedure;
  } forms[] = {
      {"the participant form", "11",
          [] {
            PCR.PCRLLAVE.read("HOJAS", "1");
            EHC.EHCLLAVE.read("HOJAS", "1", "11");
          },
          TQCO4::FRMEHC},
      {"an employee's registration", "11",
          [] {
            EMP.EMPLLAVE.read("E1");
            EHC.EHCLLAVE.read("HOJAS", "1", "11");
          },
          CO4::FRMEHC},
      {"an applicant's registration", "22",
          [] {
            SOL.SOLLLAVE.read("22");
            EHC.EHCLLAVE.read("HOJAS", "1", "22");
          },
          TQCO4::FRMEHCS},
  };
  const struct {
    const char* answers;
    std::vector<std::pair<std::string, std::string>> questions;  // And the button that answers.
    bool deleted;
    Lines left;
  } cases[] = {
      {"both", {{"Asistencia a Cursos - Borra ?", "?OK"}, {"borrar", "?Yes"}}, true, {}},
      {"the marks kept",
          {{"Asistencia a Cursos - Borra ?", "?No"}, {"NO Borrado", "?OK"}, {"borrar", "?Yes"}},
          true, {"00003|1", "00020|1"}},
      {"not deleted", {{"Asistencia a Cursos - Borra ?", "?OK"}, {"borrar", "?No"}}, false,
          {"00003|1", "00020|1"}},
  };
  for (const auto& [form, person, current, procedure] : forms) {
    for (const auto& [answers, questions, deleted, left] : cases) {
      SCOPED_TRACE(std::string(form) + ", " + answers);
      refill();
      // Called to delete, the form shows its question at once, so the loop starts with the
      // answers.
      openWith(current, procedure, Request::Delete);
      for (const auto& [question, button] : questions)
        EXPECT_THAT(user.answer(button), HasSubstr(question));
      EXPECT_FALSE(user.isOpen() && user.window().isMessage) << user.front();
      EXPECT_EQ(query("SELECT count(*) FROM EHC WHERE CNSPCR = '1' AND DOCTO_IDENT = '" +
                      std::string(person) + "'"),
          Lines{deleted ? "0" : "1"});
      // Kept marks remain after the enrolment is gone, and a declined delete leaves them as well,
      // although their loss had been agreed to.
      EXPECT_EQ(attendanceOf(person), left);
    }
  }
}

TEST_F(Programmes, TheParticipantLimitWarnsOrForbidsAsTheSystemVariableSays) {
  // Programme 1 has two participants, so a third fits a maximum of 3 and exceeds 2. 'f' is taken
  // as 'F', but "Firme" is no limit at all: the whole value counts, not its first letter.
  const struct {
    const char* mode;
    int maximum;
    std::string caption;
    bool opens;
  } cases[] = {
      {"F", 3, "", true},
      {"f", 2, "No se permite grabacion", false},
      {"S", 2, "Verifique", true},
      {"n", 0, "", true},
      {"Firme", 0, "", true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.mode);
    setVariable("Tqco4:EHCCtlMax", each.mode);
    setProgramme("MAXPARTCPTES = " + std::to_string(each.maximum));
    reopen();
    user.focus(kParticipants);
    // The key on the focused list must go through the same check as the list's insert button.
    user.key(key::Insert);
    if (!each.caption.empty()) {
      EXPECT_EQ(user.answer(), each.caption + ": Va ha exceder el Maximo de Participantes");
    }
    // A warning lets the form open once it is dismissed; a refusal leaves the user in the
    // programme window.
    EXPECT_EQ(user.front(), each.opens ? "Tqco4:FrmEHC" : "Tqco4:BrwPCR");
  }
}

TEST_F(Programmes, DeletingAWholeProgrammeTakesTheHighlightedOneAndAllItsRowsOrNothing) {
  // Table EHCV is not part of everything(); this row is looked at separately at the end.
  execute("INSERT INTO EHCV (CURSO, CNSPCR, DOCTO_IDENT) VALUES ('HOJAS', '1', '11')");
  Lines rows = everything();
  reopen();
  user.press("?Button17");
  EXPECT_EQ(user.answer("?No"), "Programacion de Cursos: Borra Programacion - Ok Continua ?");
  EXPECT_EQ(user.answer(), "Proceso no Continuado: Programacion No Borrada");
  {
    // The space at the end matters: without it the text would also match the deletes from EHCU and
    // EHCV, and the failure would not be at EHC.
    const Faults faults(database.location(), "DELETE FROM EHC ");
    user.press("?Button17");
    user.answer();
    EXPECT_THAT(user.answer("?GoOn"), HasSubstr(" EHC "));
  }
  // Whatever was deleted before the failure is back, so it is all one transaction.
  EXPECT_EQ(everything(), rows);

  user.choose("?CURRENTTAB", "Por Programacion");
  // Typed but not entered, so the highlight stays on programme 1. The delete must take that one,
  // not the number standing in the field.
  user.type("?PCR:CNSPCR", "2");
  user.press("?Button17");
  user.answer();
  // The bar after the number keeps the match to programme 1 alone; "HOJAS|1" would also match a
  // programme 10.
  std::erase_if(rows, [](const std::string& row) { return row.starts_with("HOJAS|1|"); });
  EXPECT_EQ(everything(), rows);
  EXPECT_EQ(user.column(kProgrammes, kNumberColumn), Lines{"2"});
  // The row in EHCV is left by this delete.
  EXPECT_EQ(rowsOfProgramme("EHCV", "DOCTO_IDENT"), Lines{"11"});

  user.press("?Button17");
  user.answer();
  EXPECT_THAT(everything(), IsEmpty());
  // With the list empty there is nothing to delete, and the button must say so.
  EXPECT_FALSE(user.canUse("?Button17"));
}

// Participants deleted with their marks kept leave attendance that only the programme names; its
// delete takes it, in the same transaction, whoever deletes it.
TEST_F(Programmes, ADeletedProgrammeTakesTheAttendanceThatItsParticipantsLeft) {
  // Makes a host of a form: it reads the course and the programme and then calls the form. Both
  // hosts below are tested with a delete.
  const auto host = [](const Procedure& form) -> Procedure {
    return [form] {
      CUR.CURLLAVE.read("HOJAS");
      PCR.PCRLLAVE.read("HOJAS", "1");
      form();
    };
  };
  // A window gets its delete from a button, while a host passes the request, and a null button
  // means that the question shows without pressing anything.
  const struct {
    const char* how;
    Procedure open;
    Request request;
    const char* button;
  } cases[] = {
      {"programme window", TQCO4::BRWPCR, Request::None, "?Delete:3"},
      {"course window", CO4::BRWCUR, Request::None, "?Delete:2"},
      {"host of the full form", host(TQCO4::FRMPCR), Request::Delete, nullptr},
      {"host of the course's form", host(CO4::FRMPCRCUR), Request::Delete, nullptr},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.how);
    refill();
    // Leaves the attendance of 11 and 22 without participants. Going through the participants
    // would not find it, so it has to be deleted by the programme's own key.
    execute("DELETE FROM EHC WHERE CNSPCR = '1'");
    const auto deleteIt = [&] {
      user.quit();
      user.open(each.open, each.request);
      if (each.button != nullptr) user.press(each.button);
      // Only the usual confirmation is asked; the attendance left behind brings no question of its
      // own.
      EXPECT_THAT(user.answer("?Yes"), HasSubstr("borrar"));
    };
    Lines rows = everything();
    {
      // The first try fails at the attendance and must bring the programme back with it; the
      // second, after this block, has to succeed.
      const Faults faults(database.location(), "DELETE FROM EHCU");
      deleteIt();
      EXPECT_THAT(user.answer(), HasSubstr("No se borró el registro"));
      EXPECT_EQ(everything(), rows);
    }
    deleteIt();
    std::erase_if(rows, [](const std::string& row) { return row.starts_with("HOJAS|1|"); });
    EXPECT_EQ(everything(), rows);
  }
}

TEST_F(Programmes, OnlyAProgrammeThatIsStillOpenIsDeletedWhole) {
  reopen();
  user.press("?Button17");
  // The state changes while the confirmation is waiting, so the answer comes for a programme that
  // was open only when it was asked.
  setProgramme("ESTADO = 'a'");
  const Lines before = everything();
  user.answer();
  // The state is looked at again as the delete runs, and the work stops there.
  EXPECT_THAT(user.answer("?GoOn"), HasSubstr("Proceso detenido"));
  user.press("?Button17");
  // On a new try the closed state is seen before any confirmation. The window lists 'a' with the
  // open ones, but for this delete it counts as closed.
  EXPECT_EQ(user.answer(), "Proceso no Continuado: Programacion Cerrada No se Borra");
  EXPECT_EQ(everything(), before);
}

TEST_F(Programmes, NothingIsWrittenWithoutTheRightToIt) {
  const Lines before = everything();
  // Enter on a row of the attendance window is the way to change a mark; without the right it must
  // do nothing.
  const auto tryToMarkAttendance = [&] {
    user.press("?Button16");
    user.key(key::Enter);
    user.press("?Close");
  };
  // Opened only to view, the window must withhold writing whatever rights the user has.
  reopen(Request::View);
  EXPECT_FALSE(user.canUse("?Button17"));
  tryToMarkAttendance();

  // Rights to add and change but not to delete are not enough for deleting a whole programme.
  setRights("Tqco4:BrwPCR", "AM");
  reopen();
  EXPECT_FALSE(user.canUse("?Button17"));

  setRights("Tqco4:BrwPCR", "");
  reopen();
  EXPECT_FALSE(user.canUse("?Button17"));
  tryToMarkAttendance();
  // The suffixes stand for programmes, resources, timetable and participants. Every button is
  // pressed even though it should not work.
  for (const std::string list : {":3", "", ":2", ":4"}) {
    for (const char* action : {"?Insert", "?Change", "?Delete"}) {
      user.press(action + list);
      // These stop the test at once, because the next presses make sense only from the programme
      // window.
      ASSERT_FALSE(user.window().isMessage) << action << list;
      user.press("?OK");
      ASSERT_EQ(user.front(), "Tqco4:BrwPCR") << action << list;
    }
  }
  EXPECT_EQ(everything(), before);
}

// "Borrar Programacion" does the work of the programme list's delete and its form, so it needs all
// that they need; and a user who may not change the programmes only looks at their attendance.
TEST_F(Programmes, DeletingWholeAndMarkingAttendanceTakeTheRightsOfWhatTheyStandFor) {
  // Returns the restriction to apply later: the rights are reset at the start of each case, so it
  // must not take effect while the table is built.
  const auto hide = [](const char* button) {
    return [=] { restrictControl("Tqco4:BrwPCR", button, "1O"); };
  };
  struct Case {
    std::string what;
    std::string rights;
    std::function<void()> restrict;
    bool deletesWhole;
    bool marks;
  };
  const Case cases[] = {
      {"all rights", "AMB", [] {}, true, true},
      {"Solo consulta", "V", [] {}, false, false},
      {"no change", "AB", [] {}, true, false},
      {"its delete hidden", "AMB", hide("?Delete:3"), false, true},
      {"a timetable delete hidden", "AMB", hide("?Delete:2"), false, true},
      {"its form refused", "AMB", [] { setRights("Tqco4:FrmPCR", "-"); }, false, true},
      {"its form closed", "AMB",
          [] { execute("UPDATE KVXARC SET SFLSEGT = 1 WHERE ARCHIVO = 'PCR'"); }, false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Undoes every kind of restriction that a case can make, in the controls, the form's rights
    // and the file's lock, before the next one is applied.
    execute(
        "DELETE FROM KVXCTL; DELETE FROM KVXPRO WHERE PROCESO = 'Tqco4:FrmPCR';"
        "UPDATE KVXARC SET SFLSEGT = 0");
    setRights("Tqco4:BrwPCR", each.rights);
    each.restrict();
    reopen();
    EXPECT_EQ(user.canUse("?Button17"), each.deletesWhole);
    user.press("?Button16");
    // The attendance window opens in every case, since looking is allowed; only its change and
    // delete depend on the rights.
    ASSERT_EQ(user.front(), "Tqco4:BrwEHCU");
    EXPECT_EQ(user.canUse("?Change:3"), each.marks);
    EXPECT_EQ(user.canUse("?Delete:3"), each.marks);
    user.press("?Close");
  }
}

}  // namespace
// A host that only looks, or that gives a form a request it does not serve, is asked nothing and
// writes nothing, whatever it answers to what the form shows.
TEST_F(Programmes, AWriterCalledToLookAsksNothingAndWritesNothing) {
  // All the forms that write, each tried with three requests and both kinds of limit: 36 runs
  // against one snapshot.
  const struct {
    const char* name;
    Procedure form;
  } forms[] = {
      {"TQCO4::FRMPCR", TQCO4::FRMPCR},
      {"CO4::FRMPCRCUR", CO4::FRMPCRCUR},
      {"CO4::FRMHCU", CO4::FRMHCU},
      {"TQCO4::FRMEHC", TQCO4::FRMEHC},
      {"CO4::FRMEHC", CO4::FRMEHC},
      {"TQCO4::FRMEHCS", TQCO4::FRMEHCS},
  };
  const Lines before = everything();
  for (const auto& [name, form] : forms) {
    for (const Request request : {Request::View, Request::Select, Request::None}) {
      // Programme 1 is full: neither a warning nor a refusal is due to one who only looks.
      for (const char* limit : {"F", "S"}) {
        setVariable("Tqco4:EHCCtlMax", limit);
        // The two limits also serve to try both ways out: under 'F' the form is left with OK where
        // that can be used, under 'S' with Escape.
        const int leave = *limit == 'F' ? key::Enter : key::Escape;
        SCOPED_TRACE(
            std::string(name) + " " + std::to_string(static_cast<int>(request)) + " " + limit);
        user.quit();
        user.open(
            [form] {
              // Reads a row for every file that one of the forms works on, so that none stops
              // merely because its record is missing.
              CUR.CURLLAVE.read("HOJAS");
              PCR.PCRLLAVE.read("HOJAS", "1");
              HCU.HCULLAVE.read("HOJAS", "1", "00020");
              EMP.EMPLLAVE.read("E1");
              SOL.SOLLLAVE.read("22");
              EHC.EHCLLAVE.read("HOJAS", "1", "22");
              form();
            },
            request);
        // Four tries are plenty to leave a form. The bound makes one that will not close fail the
        // test below instead of looping for ever.
        for (int tries = 0; tries < 4 && user.isOpen(); ++tries) {
          EXPECT_FALSE(user.window().isMessage) << user.front();
          if (user.window().isMessage) {
            user.answer();
          } else if (leave == key::Enter && user.canUse("?OK")) {
            user.press("?OK");
          } else {
            user.key(key::Escape);
          }
        }
        EXPECT_FALSE(user.isOpen()) << user.front();
        // Even leaving with OK counts as cancelled, so the host cannot take it for a completed
        // save.
        EXPECT_EQ(user.response(), Response::Cancelled);
        EXPECT_EQ(everything(), before);
      }
    }
  }
}

}  // namespace tq::test
