/*
 * Drives the windows for a person's courses, competencies, studies and knowledge through a
 * scripted user, then compares what the controls show with what the tables hold. The fixture
 * stores one employee, one applicant and a small catalogue of courses and programmes, and a window
 * is opened with both people current, so that it takes the one it works on. Tests that loop over
 * cases share one database, so a round either resets its rows or lives with what the last one
 * left.
 */
#include "platform/runtime/text.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

const std::string kList = "?BROWSE:1";

class PersonRecords : public WindowTest {
 protected:
  // The two people have different documents, 10 and 20, so a row written under the wrong one
  // shows. PROG has two programmes, told apart by their first days, and both competencies; LIBRE
  // has no programme and only H1. The applicant's employee code, E9, has no row in EMP.
  PersonRecords() {
    execute(
        "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE, SEXO, FECHA, F_NACE, DATOSOL1, "
        "DATOSOL2, DIRECCION, TELEFONO, DATOSOL3, DATOSOL4, DATOPER01, DATOPER04, CODPER1) VALUES "
        "('E1', '10', 'Ríos', 'Ana', 'F', '20200102', '19900304', 'abc', 7, 'Calle 1', '555', "
        "'tres', 'cuatro', 'uno', 'dato', 'C1');"
        "INSERT INTO SOL (DOCTO_IDENT, APELLIDO, EMPLEADO, DATOPER01) VALUES "
        "('20', 'Luna', 'E9', 'primero');"
        "INSERT INTO HAB VALUES ('H1', 'Una', ''), ('H2', 'Otra', '');"
        "INSERT INTO ITT VALUES ('I1', 'Andino', ''), ('I2', 'Cumbre', '');"
        "INSERT INTO PFE (PROFESOR) VALUES ('P1'), ('P2');"
        "INSERT INTO TET VALUES ('ADM', 'Negocios', 'Gerente'), ('ING', 'Cálculo', 'Ingeniero');"
        "INSERT INTO CUR VALUES ('LIBRE', 'Sin fechas', 'e1', ''), ('PROG', 'Con fechas', 'e2', "
        "'');"
        "INSERT INTO CHA VALUES ('LIBRE', 'H1', 1), ('PROG', 'H1', 1), ('PROG', 'H2', 1);"
        "INSERT INTO PCR (CURSO, CNSPCR, FECHAINI, FECHAFINAL, INSTITUCION, AULA, PROFESOR) VALUES "
        "('PROG', '1', '20240101', '20240102', 'I1', 'A', 'P1'),"
        "('PROG', '2', '20240401', '20240405', 'I2', 'B', 'P2')");
  }

  /// Opens a window as the host does, with the employee and the applicant current.
  void open(const Procedure& window, Request request = Request::None) {
    user.quit();
    user.open(
        [window] {
          // The reads run inside the opened procedure, just before the window, which finds its
          // person in these current records: document 10 for the employee, 20 for the applicant.
          EMP.EMPLLAVE.read("E1");
          SOL.SOLLLAVE.read("20");
          window();
        },
        request);
  }

  void insertIn(const Procedure& list) {
    open(list);
    user.press("?Insert");
  }

  Lines values(const Lines& controls) const {
    Lines shown;
    for (const std::string& name : controls) shown.push_back(user.value(name));
    return shown;
  }
};

TEST_F(PersonRecords, PutTheirControlsAndFieldsUnderRights) {
  // Both texts are compared in order as well as in content, so a control that is added, dropped or
  // moved must change here too. An empty last text also marks a list, which is opened without a
  // request.
  const struct {
    Procedure window;
    std::string id, controls, fields;
  } cases[] = {
      {CO4::BRWEHC, "Co4:BrwEHC", "?EHC:CURSO ?Insert ?Change ?Delete ?Close ?Help", ""},
      {TQCO4::BRWEHCS, "TqCo4:BrwEHCs", "?EHC:CURSO ?Insert ?Change ?Delete ?Close ?Help", ""},
      {CO4::BRWEHAO, "Co4:BrwEHAo", "?EHA:HABILIDAD ?Insert ?Change ?Delete ?Close ?Help", ""},
      {CO4::BRWESR, "Co4:BrwESR",
          "?ESR:ESTUDIO ?Insert ?Change ?Delete ?Insert:2 ?Change:2 ?Delete:2 ?Close ?Help", ""},
      {CO4::FRMEHC, "Co4:FrmEHC",
          "?EHC:CURSO ?CallLookup ?EHC:HABILIDAD ?EHC:DURACION ?EHC:VLR_TOTAL ?EHC:VLR_AUX "
          "?EHC:AUXILIO ?EHC:INSTITUCION ?CallLookup:2 ?EHC:FECHAREAL ?Button6 ?EHC:PROFESOR "
          "?CallLookup:3 ?EHC:CALIFICACION ?OK ?Cancel ?Help",
          "?EHC:CURSO ?EHC:HABILIDAD ?EHC:DURACION ?EHC:VLR_TOTAL ?EHC:VLR_AUX ?EHC:AUXILIO "
          "?EHC:INSTITUCION ?EHC:FECHAREAL ?EHC:PROFESOR ?EHC:CALIFICACION"},
      {TQCO4::FRMEHCS, "TqCo4:FrmEHCs",
          "?EHC:CURSO ?CallLookup ?EHC:HABILIDAD ?EHC:DURACION ?EHC:VLR_TOTAL ?EHC:INSTITUCION "
          "?CallLookup:2 ?EHC:FECHAREAL ?Button6 ?EHC:PROFESOR ?CallLookup:3 ?EHC:CALIFICACION ?OK "
          "?Cancel ?Help",
          "?EHC:CURSO ?EHC:HABILIDAD ?EHC:DURACION ?EHC:VLR_TOTAL ?EHC:INSTITUCION ?EHC:FECHAREAL "
          "?EHC:PROFESOR ?EHC:CALIFICACION"},
      {CO4::FRMEHA, "Co4:FrmEHA",
          "?EHA:HABILIDAD ?CallLookup ?EHA:REQUERIDA ?EHA:CUBIERTA ?OK ?Cancel ?Help",
          "?EHA:HABILIDAD ?EHA:REQUERIDA ?EHA:CUBIERTA"},
      {CO4::FRMESR, "Co4:FrmESR",
          "?CallLookup ?ESR:ESTUDIO ?ESR:INSTITUCION ?CallLookup:2 ?ESR:TITULO_OBTENIDO "
          "?ESR:INICIO "
          "?ESR:FINAL ?ESR:TJE_PROF ?Button6 ?ESR:DOCTO_SC ?LookupFile ?ESR:PUNTAJE ?ESR:MERITOS "
          "?ESR:FINANCIACION ?OK ?Cancel ?Help",
          "?ESR:ESTUDIO ?ESR:INSTITUCION ?ESR:TITULO_OBTENIDO ?ESR:INICIO ?ESR:FINAL ?ESR:TJE_PROF "
          "?ESR:DOCTO_SC ?ESR:PUNTAJE ?ESR:MERITOS ?ESR:FINANCIACION"},
      {TQCO4::FRMESRC, "Tqco4:FrmESRC",
          "?ESRC:CODIGO ?ESRC:DESCRIPCION ?ESRC:OBSERVACION ?OK ?Cancel ?Help",
          "?ESRC:CODIGO ?ESRC:DESCRIPCION ?ESRC:OBSERVACION"},
  };
  for (const auto& each : cases) {
    open(each.window, each.fields.empty() ? Request::None : Request::Insert);
    EXPECT_EQ(user.front(), each.id);
    EXPECT_EQ(join(controlsUnderRights(), " "), each.controls);
    EXPECT_EQ(join(fieldsUnderRights(), " "), each.fields);
  }
}

TEST_F(PersonRecords, PeopleWithoutADocumentDoNotShareTheRowsThatHaveNone) {
  // Blanks the documents of both people and adds a row without one to each table, so that a list
  // matching on the document alone would show rows that belong to nobody.
  execute(
      "UPDATE EMP SET DOCTO_IDENT = ''; UPDATE SOL SET DOCTO_IDENT = '';"
      "INSERT INTO EHC (CURSO, CNSPCR) VALUES ('PROG', '1');"
      "INSERT INTO EHA (HABILIDAD) VALUES ('H1'); INSERT INTO ESR (ESTUDIO) VALUES ('ADM')");
  for (const auto list : {CO4::BRWEHC, TQCO4::BRWEHCS, CO4::BRWEHAO, CO4::BRWESR}) {
    open(list);
    EXPECT_THAT(user.rows(kList), IsEmpty()) << user.front();
    EXPECT_FALSE(user.canUse("?Insert")) << user.front();
  }
}

// Courses taken.

TEST_F(PersonRecords, ACourseWithoutAProgrammeIsRenamedAtEverySaveAndKeepsItsCopyOfThePerson) {
  execute("INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT) VALUES ('PROG', '1', '99')");
  // The last text is the copy of the person's data. For the employee, CODPER1 goes to DATO_PER01
  // (C1) and DATOPER01 to DATO_PER03 (uno); the applicant has nothing for the first, hence the
  // empty place before primero.
  const struct {
    Procedure list;
    std::string document, category, person;
  } cases[] = {
      {CO4::BRWEHC, "10", "Empleados", "E1|General|No|C|e1|Ríos|C1|uno"},
      {TQCO4::BRWEHCS, "20", "Solicitantes", "E9|General|No|C|e1|Luna||primero"},
  };
  for (const auto& each : cases) {
    insertIn(each.list);
    user.enter("?EHC:CURSO", "LIBRE");
    user.enter("?EHC:HABILIDAD", "H2");
    user.enter("?EHC:DURACION", "3");
    user.enter("?EHC:FECHAREAL", "01.02.2024");
    user.enter("?EHC:CALIFICACION", "90");
    user.press("?OK");
    const std::string number = user.highlighted(kList, 7);
    // Without a programme the registration gets a number of its own: M, the day as 20240305 and
    // eight digits, 17 characters in all.
    EXPECT_THAT(number, testing::MatchesRegex("M20240305[0-9]{8}"));
    EXPECT_EQ(user.rows(kList), Lines{"LIBRE|Sin fechas|e1|01.02.2024|" + each.category +
                                      "|H2|Otra|" + number + "|90|3.00|C"});

    // The surname changes in the person's table between the two saves, so the final query can tell
    // a copy that was kept (Ríos, Luna) from one read again (Cambiado).
    execute("UPDATE " + std::string(each.document == "10" ? "EMP" : "SOL") +
            " SET APELLIDO = 'Cambiado'");
    open(each.list);
    user.press("?Change");
    user.press("?OK");
    EXPECT_NE(user.highlighted(kList, 7), number);
    EXPECT_EQ(query("SELECT EMPLEADO, TIPOMATRICULA, TP_VLRAUX, ESTADO, EDICION, APELLIDO, "
                    "DATO_PER01, DATO_PER03 FROM EHC WHERE DOCTO_IDENT = '" +
                    each.document + "'"),
        Lines{each.person});
  }
  // Two lists with an insert and a change each make four saves, and a save leaves two entries in
  // the trail, which gives 8.
  EXPECT_EQ(auditTrail().size(), 8U);
}

// Marks and answers belong to one person in one programme: an enrolment that leaves it, or is
// deleted from the person's own list, leaves its answers and loses its attendance once asked.
TEST_F(PersonRecords, AnEnrolmentThatLeavesItsProgrammeLosesItsAttendanceOnlyOnceAsked) {
  // Enrolments are written as programme|document, attendance as programme|document|count.
  // Answering No to the first question keeps the marks but still goes on to delete the enrolment.
  const struct {
    const char* change;
    Procedure list;
    std::function<void()> edit;
    std::vector<std::pair<std::string, std::string>> questions;  // And the button that answers.
    Lines enrolments, attendance;
  } cases[] = {
      {"deleted", CO4::BRWEHC, [&] { user.press("?Delete"); },
          {{"Asistencia a Cursos - Borra ?", "?OK"}, {"borrar", "?Yes"}}, {"1|20"}, {"1|20|2"}},
      {"deleted, its marks kept", CO4::BRWEHC, [&] { user.press("?Delete"); },
          {{"Asistencia a Cursos - Borra ?", "?No"}, {"NO Borrado", "?OK"}, {"borrar", "?Yes"}},
          {"1|20"}, {"1|10|2", "1|20|2"}},
      {"saved as it was", CO4::BRWEHC,
          [&] {
            user.press("?Change");
            user.press("?OK");
          },
          {}, {"1|10", "1|20"}, {"1|10|2", "1|20|2"}},
      {"moved to another programme", TQCO4::BRWEHCS,
          [&] {
            // Moves document 20 from programme 1 to programme 2, the one that starts on
            // 01.04.2024. The set-up gives classes to programme 1 alone, so the move removes two
            // attendance rows and makes none.
            user.press("?Change");
            user.press("?CallLookup");
            user.click("?LIST:2", "01.04.2024");
            user.press("?Select:2");
            user.press("?OK");
          },
          {{"Asistencia a Cursos - Borra ?", "?OK"}}, {"1|10", "2|20"}, {"1|10|2"}},
  };
  for (const auto& [change, list, edit, questions, enrolments, attendance] : cases) {
    SCOPED_TRACE(change);
    // Starts each case over, since the one before may have removed or moved rows. Two people in a
    // programme with two classes give four attendance rows, two a person; the second person shows
    // whether an edit reaches too far.
    execute(
        "DELETE FROM EHCV; DELETE FROM EHCU; DELETE FROM HCU; DELETE FROM EHC;"
        "INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT, CATEGORIAAL, EMPLEADO, TIPOMATRICULA) VALUES"
        "  ('PROG', '1', '10', 'Empleados', 'E1', 'General'),"
        "  ('PROG', '1', '20', 'Solicitantes', 'E9', 'General');"
        "INSERT INTO HCU (CURSO, CNSPCR, CNSHCU, FECHAINI) VALUES ('PROG', '1', '00001', "
        "'20240101'), ('PROG', '1', '00006', '20240102');"
        "INSERT INTO EHCU SELECT CURSO, CNSPCR, DOCTO_IDENT, CNSHCU, FECHAINI, '1'"
        "  FROM EHC JOIN HCU USING (CURSO, CNSPCR);"
        "INSERT INTO EHCV (CURSO, CNSPCR, DOCTO_IDENT, ORDINAL, PREGUNTA)"
        "  SELECT CURSO, CNSPCR, DOCTO_IDENT, 'T', 'P' FROM EHC");
    open(list);
    edit();
    for (const auto& [question, button] : questions) {
      EXPECT_THAT(user.answer(button), HasSubstr(question));
    }
    // No message may be left over: this is what proves that the unchanged save asked nothing.
    EXPECT_FALSE(user.window().isMessage);
    EXPECT_EQ(query("SELECT CNSPCR, DOCTO_IDENT FROM EHC ORDER BY 1, 2"), enrolments);
    EXPECT_EQ(query("SELECT CNSPCR, DOCTO_IDENT, count(*) FROM EHCU GROUP BY 1, 2 ORDER BY 1, 2"),
        attendance);
    // The same in every case, even after a deletion or the move: the answers stay under the
    // programme where they were given.
    EXPECT_EQ(query("SELECT CNSPCR, DOCTO_IDENT FROM EHCV ORDER BY 1, 2"), (Lines{"1|10", "1|20"}));
  }
}

// However a person joins a programme, they have a row for each of its classes, made with the save.
TEST_F(PersonRecords, ARegistrationThatJoinsAProgrammeGetsItsAttendance) {
  // Used with the form in front. The course is picked first, then one of its programmes by first
  // day: 01.04.2024 is programme 2, which has two classes here.
  const auto pickProgramme = [&](const char* firstDay) {
    user.press("?CallLookup");
    user.click(kList, "PROG");
    user.click("?LIST:2", firstDay);
    user.press("?Select:2");
    user.press("?OK");
  };
  const struct {
    const char* change;
    Procedure window;
    std::function<void()> edit;
    Lines attendance;  // "programme|document|class|mark".
    Request request = Request::None;
  } cases[] = {
      {"an employee registered", CO4::BRWEHC,
          [&] {
            user.press("?Insert");
            pickProgramme("01.04.2024");
          },
          {"1|20|00001|1", "2|10|00001|", "2|10|00006|"}},
      {"an applicant registered", TQCO4::BRWEHCS,
          [&] {
            user.press("?Insert");
            pickProgramme("01.04.2024");
          },
          {"1|20|00001|1", "2|20|00001|", "2|20|00006|"}},
      {"an applicant moved", TQCO4::BRWEHCS,
          [&] {
            user.press("?Change");
            pickProgramme("01.04.2024");
            EXPECT_THAT(user.answer(), HasSubstr("Asistencia a Cursos - Borra ?"));
          },
          {"2|20|00001|", "2|20|00006|"}},
      {"an applicant's rows made again", TQCO4::BRWEHCS,
          [&] {
            // Removes the attendance behind the open list. Saving the registration unchanged makes
            // the row again from the class, and its mark comes back blank, not as the 1 it was.
            execute("DELETE FROM EHCU");
            user.press("?Change");
            user.press("?OK");
          },
          {"1|20|00001|"}},
      {"an employee registered by a host's own call", CO4::FRMEHC,
          [&] { pickProgramme("01.04.2024"); }, {"1|20|00001|1", "2|10|00001|", "2|10|00006|"},
          Request::Insert},
      {"a participant enrolled by a host's own call",
          [] {
            // The host names the programme by making it current, so the user enters only the
            // document and needs no course list.
            PCR.PCRLLAVE.read("PROG", "2");
            TQCO4::FRMEHC();
          },
          [&] {
            user.enter("?EHC:DOCTO_IDENT", "10");
            user.press("?OK");
          },
          {"1|20|00001|1", "2|10|00001|", "2|10|00006|"}, Request::Insert},
  };
  for (const auto& [change, window, edit, attendance, request] : cases) {
    SCOPED_TRACE(change);
    execute(
        "DELETE FROM EHCU; DELETE FROM HCU; DELETE FROM EHC;"
        "INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT, CATEGORIAAL, EMPLEADO, TIPOMATRICULA) VALUES"
        "  ('PROG', '1', '20', 'Solicitantes', 'E9', 'General');"
        "INSERT INTO HCU (CURSO, CNSPCR, CNSHCU, FECHAINI) VALUES"
        "  ('PROG', '1', '00001', '20240101'),"
        "  ('PROG', '2', '00001', '20240401'), ('PROG', '2', '00006', '20240402');"
        "INSERT INTO EHCU VALUES ('PROG', '1', '20', '00001', '20240101', '1')");
    open(window, request);
    edit();
    // A form opened by the host's own call may leave no window after its save, so the window is
    // looked at only while one is open.
    EXPECT_FALSE(user.isOpen() && user.window().isMessage);
    EXPECT_EQ(query("SELECT CNSPCR, DOCTO_IDENT, CNSHCU, ASISTIO FROM EHCU ORDER BY 1, 2, 3"),
        attendance);
  }
}

TEST_F(PersonRecords, AChosenProgrammeGivesItsDataAndLocksThem) {
  insertIn(TQCO4::BRWEHCS);
  user.enter("?EHC:INSTITUCION", "MAL");  // Refused and left pending: the programme replaces it.
  user.press("?Close");
  user.press("?CallLookup");
  user.click(kList, "PROG");
  user.click("?LIST", "H2");
  user.click("?LIST:2", "01.04.2024");
  user.press("?Select:2");
  EXPECT_FALSE(user.canUse("?EHC:CALIFICACION"));
  user.press("?OK");
  const std::string stored =
      "SELECT CNSPCR, HABILIDAD, FECHAREAL, INSTITUCION, AULA, PROFESOR, DURACION FROM EHC";
  // Programme 2's first day becomes the date, and its institution, room and teacher are stored,
  // not the refused MAL.
  EXPECT_EQ(query(stored), Lines{"2|H2|20240401|I2|B|P2|5"});

  user.press("?Change");
  EXPECT_FALSE(user.canUse("?EHC:INSTITUCION"));
  user.press("?CallLookup");
  // The list opens on the programme already chosen. Only another programme is clicked this time,
  // so H2 must survive the move, and so must the duration of 5.
  EXPECT_EQ(user.highlighted("?LIST:2"), "01.04.2024");
  user.click("?LIST:2", "01.01.2024");
  user.press("?Select:2");
  user.press("?OK");
  EXPECT_EQ(query(stored), Lines{"1|H2|20240101|I1|A|P1|5"});

  user.press("?Change");
  user.enter("?EHC:CURSO", "LIBRE");
  EXPECT_TRUE(user.canUse("?EHC:INSTITUCION"));
}

TEST_F(PersonRecords, ACourseTakesNothingFromAListThatWasCancelled) {
  for (const Procedure list : {CO4::BRWEHC, TQCO4::BRWEHCS}) {
    insertIn(list);
    // The competency is typed before the course. PROG offers H2 and the field keeps it; LIBRE
    // offers only H1 and the field comes out empty.
    user.enter("?EHC:HABILIDAD", "H2");
    user.enter("?EHC:CURSO", "PROG");
    EXPECT_EQ(user.value("?EHC:HABILIDAD"), "H2");
    user.enter("?EHC:CURSO", "LIBRE");
    EXPECT_EQ(user.value("?EHC:HABILIDAD"), "");

    // Highlighting PROG and then closing must leave no trace: the form still shows LIBRE with its
    // edition e1, and typing PROG afterwards brings neither a competency nor the lock that a
    // chosen programme sets.
    user.press("?CallLookup");
    user.click(kList, "PROG");
    user.press("?Close");
    EXPECT_EQ(values({"?EHC:CURSO", "?CUR:EDICION", "?EHC:HABILIDAD"}), (Lines{"LIBRE", "e1", ""}));
    user.enter("?EHC:CURSO", "PROG");
    EXPECT_EQ(user.value("?EHC:HABILIDAD"), "");
    EXPECT_TRUE(user.canUse("?EHC:INSTITUCION"));
  }
}

TEST_F(PersonRecords, TheLastSavedRegistrationOfAnyWindowGivesAnEmployeesNextItsDefaults) {
  execute(
      "INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT, PROFESOR, INSTITUCION, AULA, DURACION, "
      "FECHAREAL) VALUES ('LIBRE', 'M1', '10', 'P2', 'I2', 'B', 4, '20240202'),"
      "('PROG', '1', '10', 'P1', 'I1', 'A', 2, '20240101')");
  // The list opens on LIBRE, which is saved unchanged and so becomes the last save. Deleting PROG
  // afterwards must not count as one, or P1, I1 and A would be offered.
  open(CO4::BRWEHC);
  user.press("?Change");
  user.press("?OK");
  user.click(kList, "PROG");
  user.press("?Delete");
  user.answer("?Yes");

  ScriptedUser other;
  other.open(CO4::FRMEHC, Request::Insert);
  const Lines repeated{
      "?EHC:PROFESOR", "?EHC:INSTITUCION", "?EHC:AULA", "?EHC:DURACION", "?EHC:FECHAREAL"};
  Lines offered;
  for (const std::string& name : repeated) offered.push_back(other.value(name));
  EXPECT_EQ(offered, (Lines{"P2", "I2", "B", "4.00", "02.02.2024"}));
  // An applicant's form is offered none of these values, only blanks and a duration of 0.00.
  insertIn(TQCO4::BRWEHCS);
  EXPECT_EQ(values(repeated), (Lines{"", "", "", "0.00", ""}));
}

TEST_F(PersonRecords, TheAidTypeShowsItsAmountAndNeverClearsIt) {
  insertIn(CO4::BRWEHC);
  EXPECT_FALSE(user.sees("?EHC:VLR_AUX") || user.sees("?EHC:AUXILIO"));
  user.choose("?EHC:TP_VLRAUX", "Porcentaje");
  EXPECT_EQ(user.control("?EHC:VLR_AUX").prompt, "Porcentaje :");
  user.choose("?EHC:TP_VLRAUX", "Valor");
  EXPECT_EQ(user.control("?EHC:VLR_AUX").prompt, "   Valor :");
  user.enter("?EHC:VLR_AUX", "50");
  user.type("?EHC:AUXILIO", "ED");
  // Going back to No must not empty the two fields: 50 and ED are stored beside it.
  user.choose("?EHC:TP_VLRAUX", "No");
  user.press("?OK");
  EXPECT_EQ(query("SELECT TP_VLRAUX, VLR_AUX, AUXILIO FROM EHC"), Lines{"No|50|ED"});
}

// Competencies.

TEST_F(PersonRecords, OnlyTheCompetencyButtonMakesAnApplicantOfTheEmployeeAndOnlyOnce) {
  // YANO is missing from the catalogue of competencies, so it is listed with an empty description;
  // the row of document 99 must not be listed at all.
  execute("INSERT INTO EHA VALUES ('10', 'YANO', 1, 1, ''), ('99', 'H2', 1, 1, '')");
  const std::string applicant =
      "SELECT APELLIDO, NOMBRE, SEXO, FECHA, F_NACE, DATOSOL1, DATOSOL2, DIRECCION, TELEFONO, "
      "DATOSOL3, DATOSOL4, DATOPER04, EMPLEADO, DATOPER01 FROM SOL WHERE DOCTO_IDENT = '10'";
  insertIn(CO4::BRWEHAO);
  user.enter("?EHA:HABILIDAD", "H1");
  user.enter("?EHA:REQUERIDA", "-2,5");
  user.press("?OK");
  EXPECT_EQ(user.rows(kList), (Lines{"H1|Una|-2.50|0.00|", "YANO||1.00|1.00|"}));
  EXPECT_THAT(query(applicant), IsEmpty());

  // Pressing the button is enough, even though the list is then closed without a choice. The
  // applicant takes the employee's data and code E1, with DATOSOL1 cut from abc to ab and
  // DATOPER01 left blank rather than uno.
  user.press("?Insert");
  user.press("?CallLookup");
  user.press("?Close");
  EXPECT_EQ(query(applicant),
      Lines{"Ríos|Ana|F|20200102|19900304|ab|7|Calle 1|555|tres|cuatro|dato|E1|"});
  user.press("?CallLookup");
  user.click(kList, "H2");
  user.press("?Select:2");
  user.press("?OK");
  // H1 was saved before the applicant existed and has no employee code; H2, saved after, carries
  // E1.
  EXPECT_EQ(query("SELECT HABILIDAD, EMPLEADO FROM EHA WHERE DOCTO_IDENT = '10' ORDER BY 1"),
      (Lines{"H1|", "H2|E1", "YANO|"}));
}

TEST_F(PersonRecords, NoApplicantIsMadeForAUserWhoOnlyViewsAndAFailureIsTold) {
  execute("INSERT INTO EHA VALUES ('10', 'H1', 1, 1, '')");
  // Presses the competency button on the existing H1 row under the given rights. The list of
  // competencies is closed only if it did come up.
  const auto lookUp = [this](const std::string& listRights, const std::string& formRights) {
    setRights("Co4:BrwEHAo", listRights);
    setRights("Co4:FrmEHA", formRights);
    open(CO4::BRWEHAO);
    user.press("?Change");
    user.press("?CallLookup");
    if (user.front() == "co4:BrwHAB") user.press("?Close");
  };
  // In these three calls the list or the form lacks the full AMB. The insert into SOL still works
  // here, so an applicant made by mistake would appear in the last query.
  lookUp("", "AMB");
  lookUp("AMB", "");
  lookUp("AMB", "V");

  // Made to fail only now: any earlier, a wrong attempt would have been hidden from that query.
  const Faults faults(database.location(), "INSERT INTO SOL");
  lookUp("AMB", "AMB");
  EXPECT_THAT(user.answer(), HasSubstr("No se registró al empleado como solicitante."));
  EXPECT_EQ(user.front(), "Co4:FrmEHA");
  EXPECT_EQ(query("SELECT DOCTO_IDENT FROM SOL"), Lines{"20"});
}

// Studies and knowledge.

TEST_F(PersonRecords, ABlankDegreeIsProposedOnlyFromTheStudyInTheForm) {
  // Leaves ING, whose degree is Ingeniero, as the last row highlighted in a list that is then
  // cancelled; the form must not draw on it.
  const auto cancelListOnAnotherStudy = [this] {
    user.press("?CallLookup");
    user.click(kList, "ING");
    user.press("?Close");
  };
  insertIn(CO4::BRWESR);
  cancelListOnAnotherStudy();
  user.enter("?ESR:ESTUDIO", "");
  EXPECT_EQ(user.value("?ESR:TITULO_OBTENIDO"), "");
  user.type("?ESR:ESTUDIO", "ADM");
  cancelListOnAnotherStudy();
  EXPECT_EQ(user.value("?ESR:TITULO_OBTENIDO"), "Gerente");
  // A degree already filled in is kept when the study changes; only after it is blanked does
  // entering ING propose Ingeniero.
  user.enter("?ESR:ESTUDIO", "ING");
  EXPECT_EQ(user.value("?ESR:TITULO_OBTENIDO"), "Gerente");
  user.enter("?ESR:TITULO_OBTENIDO", "");
  user.enter("?ESR:ESTUDIO", "ING");
  user.enter("?ESR:INSTITUCION", "I2");
  user.enter("?ESR:INICIO", "2001");
  user.press("?OK");
  EXPECT_EQ(
      user.rows(kList), Lines{"ING|Cálculo|I2|Cumbre|2001|0000|Ingeniero|N|0.00|N|||Ingeniero"});
}

TEST_F(PersonRecords, TheScannedDocumentKeepsItsPathUnlessAWholeNewOneIsChosen) {
  execute("INSERT INTO ESR (DOCTO_IDENT, ESTUDIO, CERTIFICADOS) VALUES ('10', 'ADM', 'S')");
  // 1 + 250 + 4 gives 255 characters, which are accepted; the two more put in front further down
  // make 257, which are refused.
  const std::string path = "/" + std::string(250, 'a') + ".jpg";
  open(CO4::BRWESR);
  user.press("?Change");
  user.fileToChoose = path;
  user.press("?LookupFile");
  EXPECT_EQ(user.offeredFilters.front().pattern, "*.Jpg");
  user.fileToChoose.reset();
  user.press("?LookupFile");
  user.fileToChoose = "/b" + path;
  user.press("?LookupFile");
  EXPECT_THAT(user.answer(), HasSubstr("demasiado larga"));
  // Nor is one of the database's files taken, whatever the display that chose it.
  if (dialectUnderTest == sql::Dialect::Sqlite) {
    // SQLite can keep such a file next to an open database. The check is for SQLite alone, where
    // the location is a file path.
    user.fileToChoose = database.location() + "-shm";
    user.press("?LookupFile");
    EXPECT_THAT(user.answer(), HasSubstr("es de la base de datos que el programa tiene abierta"));
  }
  // Nor a name that is not UTF-8, which either database would store otherwise.
  user.fileToChoose = "/a\xFF.jpg";
  user.press("?LookupFile");
  EXPECT_THAT(user.answer(), HasSubstr("no es UTF-8 válido"));
  user.press("?OK");
  // The first path has outlived the cancelled choice and the refusals. CERTIFICADOS keeps its S,
  // and EVALUACMTO, not given in the insert, is saved as N.
  EXPECT_EQ(query("SELECT DOCTO_SC, CERTIFICADOS, EVALUACMTO FROM ESR"), Lines{path + "|S|N"});
}

TEST_F(PersonRecords, KnowledgeBelongsToTheHighlightedStudy) {
  execute(
      "INSERT INTO ESR (DOCTO_IDENT, ESTUDIO) VALUES ('10', 'ADM'), ('10', 'ING'), ('99', 'ING');"
      "INSERT INTO ESRC VALUES ('10', 'ADM', 'COSTOS', '', 'Ba', ''),"
      "('99', 'ING', 'AJENO', '', 'Me', '')");
  open(CO4::BRWESR);
  // Sorted by description, Cálculo (ING) comes before Negocios (ADM), yet the highlight stays on
  // ADM, as its COSTOS in the lower list shows.
  user.clickHeader(kList, "Estudio/Descripcion");
  EXPECT_EQ(user.column(kList), (Lines{"ING", "ADM"}));
  EXPECT_EQ(user.column("?LIST"), Lines{"COSTOS"});
  user.click(kList, "ING");
  user.press("?Insert:2");
  user.enter("?ESRC:CODIGO", "REDES");
  user.press("?OK");
  EXPECT_EQ(user.rows("?LIST"), Lines{"REDES||Al|"});
  user.press("?Change:2");
  user.choose("?ESRC:NIVEL", "Intermedio");
  user.press("?OK");
  user.click(kList, "ADM");
  user.press("?Delete");
  user.answer("?Yes");
  EXPECT_EQ(query("SELECT DOCTO_IDENT, ESTUDIO, CODIGO, NIVEL FROM ESRC ORDER BY 1"),
      (Lines{"10|ING|REDES|In", "99|ING|AJENO|Me"}));
  // A save or deletion leaves a pair: 9, then 1 for an insert, 2 for a change or 3 for a deletion.
  // COSTOS, removed along with its study, has no pair of its own.
  EXPECT_EQ(auditTrail(), (Lines{"ESRC|9", "ESRC|1", "ESRC|9", "ESRC|2", "ESR|9", "ESR|3"}));
}

// Under a header sort by a year or a score, the locator takes what is typed whole, as an entry of
// that column does, or refuses it as such an entry would; under a text it stays a text.
TEST_F(PersonRecords, TheLocatorTakesAValueOfTheSortedColumnWholeOrRefusesIt) {
  execute(
      "INSERT INTO ESR (DOCTO_IDENT, ESTUDIO, INICIO, PUNTAJE) VALUES ('10', 'ADM', 19, 12.5), "
      "('10', 'ING', 1999, 12), ('10', 'MED', 2005, 30)");
  open(CO4::BRWESR);
  const std::string locator = "?ESR:ESTUDIO";
  // The padded texts check that leading blanks take no room from the value: ten of them before
  // 1999 still find ING.
  const struct {
    std::string header, typed, found, refusal;
  } cases[] = {
      {"Año/inicio", std::string(10, ' ') + "1999", "ING", ""},
      {"Año/inicio", "1999", "ING", ""},
      {"Año/inicio", "12,55", "MED", "Escriba un número entero de hasta 4 cifras."},
      {"Puntaje", std::string(9, ' ') + "12,5", "ADM", ""},
      {"Puntaje", "1.1.1", "MED", "Escriba un número de hasta 7 cifras enteras y 2 decimales"},
      {"Estudio/Descripcion", "cál", "ING", ""},
      {"", "ING", "ING", ""},
  };
  for (const auto& each : cases) {
    // Runs before the optional header click in every round. The case with an empty header relies
    // on the order this leaves, in which the text ING is accepted though a score would refuse it.
    user.clickHeader(kList, "Puntaje", key::Shift + key::MouseLeft);
    if (!each.header.empty()) user.clickHeader(kList, each.header);
    // Starts on a row that no accepted value leads to, so a find has to move the highlight and a
    // refusal has to leave it.
    user.click(kList, "MED");
    user.type(locator, each.typed);
    user.key(key::Enter);
    if (!each.refusal.empty()) {
      EXPECT_THAT(user.answer(),
          AllOf(HasSubstr("«" + each.typed + "» no es un valor válido"), HasSubstr(each.refusal)));
      EXPECT_EQ(user.window().focus, locator);
      EXPECT_EQ(user.value(locator), each.typed);
    }
    EXPECT_EQ(user.highlighted(kList), each.found) << each.header << ' ' << each.typed;
  }
}

}  // namespace
}  // namespace tq::test
