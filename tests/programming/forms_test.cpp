/*
 * Exercises the forms for programmes, their classes, resources and budgets: defaults, lookups,
 * date checks, the proposed next class and the controls subject to rights. The tests put rows in
 * place, open a form with the records its caller would have left current, act as the user and then
 * compare the screen or the stored rows. Several deliberately leave a wrong course in CUR, because
 * the forms must follow the programme in PCR. Where a test loops over cases, note whether it
 * restores the rows, as some cases build on the one before.
 */
#include "platform/runtime/text.h"
#include "programming/programme_fixture.h"

namespace tq::test {
namespace {

class ProgrammeForms : public ProgrammeTest {
 protected:
  ProgrammeForms() {
    // Two institutions with different cities and classrooms let a test tell which of them filled a
    // field. UVC has two classrooms, so picking B2 proves that the clicked row counts and not the
    // first.
    execute(
        "INSERT INTO CIU (CIUDAD) VALUES ('05001'), ('76001');"
        "INSERT INTO ITT VALUES ('CFA', 'Centro', '05001'), ('UVC', 'Valle', '76001');"
        "INSERT INTO AUL VALUES ('CFA', 'A1', ''), ('UVC', 'B1', ''), ('UVC', 'B2', '');"
        "INSERT INTO PFE (PROFESOR, APELLIDOS, NOMBRES) VALUES ('P1', 'Gil', 'Sara'), ('P2', "
        "'Lara', 'Iván');"
        "INSERT INTO PGC (PRESUPUESTO) VALUES ('CAP');"
        "INSERT INTO MTD VALUES ('PCR:DIRIGIDAA', 'JEFES', ''), ('SEG', 'EXAMEN', '')");
  }

  std::string classroomAndCity() const {
    return user.value("?PCR:AULA") + "|" + user.value("?PCR:CIUDAD");
  }
};

TEST_F(ProgrammeForms, ANewProgrammeHasItsDefaultsAndItsLookups) {
  // Names the MTD table that feeds METODOSGTO, here SEG with its value EXAMEN. DIRIGIDAA gets no
  // such setting in this test, and its value JEFES comes from the rows under its own name,
  // PCR:DIRIGIDAA.
  setVariable("PCR:METODOSGTO", "SEG");
  user.open(TQCO4::FRMPCR, Request::Insert);
  const std::string number = user.value("?PCR:CNSPCR");
  // The number starts with the current day, 5 March 2024, followed by eight digits. The default
  // dates checked below count from the same day: enrolment closes after 30 days, the programme
  // starts after 31 and ends after 60.
  EXPECT_THAT(number, testing::MatchesRegex("20240305[0-9]{8}"));
  // The apostrophe would break a statement that pasted the course in unescaped, so this course
  // also tests quoting.
  user.enter("?PCR:CURSO", "O'BRIEN");
  EXPECT_EQ(user.value("?CUR:DESCRIPCION"), "Ventas");
  user.enter("?PCR:HORSDIA", "4");
  // In this order the buttons look up the city, the teacher, the budget, DIRIGIDAA and METODOSGTO.
  // Choosing the row on which the list opens yields 05001, P1, CAP, JEFES and EXAMEN.
  for (const char* button :
      {"?CallLookup:4", "?CallLookup:3", "?CallLookup", "?CallLookup:6", "?CallLookup:7"}) {
    user.press(button);
    user.press("?Select:2");
  }
  user.choose("?CURRENTTAB", "Observaciones");
  user.choose("?PCR:TPPROGRAMA", "Entrenamiento");
  user.press("?OK");

  EXPECT_EQ(
      query("SELECT CURSO, ESTADO, FLIMITEINSCRIP, FECHAINI, FECHAFINAL, MAXPARTCPTES, HRS_PRSP, "
            "CATEGORIAAL, CIUDAD, PROFESOR, PRESUPUESTO, DIRIGIDAA, METODOSGTO, TPPROGRAMA "
            "FROM PCR WHERE CNSPCR = '" +
            number + "'"),
      Lines{"O'BRIEN|A|20240404|20240405|20240504|9999|60|Empleados|05001|P1|CAP|JEFES|EXAMEN|E"});
  EXPECT_EQ(auditTrail(), (Lines{"PCR|9", "PCR|1"}));
}

TEST_F(ProgrammeForms, TheInstitutionGivesItsClassroomAndABlankCity) {
  setProgramme("AULA = 'VIEJA'");
  openOnProgramme(TQCO4::FRMPCR, Request::Change);
  user.press("?CallLookup:2");
  user.press("?Close");
  // The programme has no city, and neither a closed lookup nor a blank institution supplies one.
  // Typing CFA then fills the blank city but leaves the classroom VIEJA alone.
  user.enter("?PCR:INSTITUCION", "");
  EXPECT_EQ(classroomAndCity(), "VIEJA|");
  user.enter("?PCR:INSTITUCION", "CFA");
  EXPECT_EQ(classroomAndCity(), "VIEJA|05001");

  // An incomplete code opens the list of classrooms. Choosing B2 sets the institution and the
  // classroom together, but the city stays 05001 although UVC lies in 76001, since only a blank
  // city is filled.
  user.enter("?PCR:INSTITUCION", "U");
  user.click("?LIST", "B2");
  user.press("?Select");
  EXPECT_EQ(user.value("?PCR:INSTITUCION"), "UVC");
  EXPECT_EQ(classroomAndCity(), "B2|05001");
}

TEST_F(ProgrammeForms, BothShowTheirOwnCourseAndTeacherAndRefuseAnEarlyEnd) {
  for (const auto form : {TQCO4::FRMPCR, CO4::FRMPCRCUR}) {
    // Written again for each form, because the previous pass stored a new teacher and last day.
    // The lower-case state and the DIRIGIDAA value that MTD lacks must both survive the save
    // unchanged.
    setProgramme("PROFESOR = 'P1', ESTADO = 'c', DIRIGIDAA = 'YA-NO', FECHAFINAL = '20240303'");
    // CUR is left on O'BRIEN while the programme belongs to HOJAS. The form has to read the
    // programme's own course, or the description would be Ventas and not Hojas.
    openOnProgramme([form] { CUR.CURLLAVE.read("O'BRIEN"), form(); }, Request::Change);
    EXPECT_EQ(user.value("?CUR:DESCRIPCION"), "Hojas");
    EXPECT_EQ(user.value("?LOC:NOMBREPROFESOR"), "Gil Sara");
    user.enter("?PCR:PROFESOR", "P2");
    EXPECT_EQ(user.value("?LOC:NOMBREPROFESOR"), "Lara Iván");

    constexpr const char* kRefusal = "ERROR: Fecha final no puede ser menor que la fecha inicial";
    pickDate("?Button7", "20240229");
    EXPECT_EQ(user.answer(), kRefusal);
    user.press("?OK");
    EXPECT_EQ(user.answer(), kRefusal);
    user.enter("?PCR:FECHAFINAL", "");
    // The programme starts on 1 March, so 29 February is refused but an end on the first day
    // itself is accepted.
    user.enter("?PCR:FECHAFINAL", "01.03.2024");
    user.press("?OK");
    // New dates can lead to questions about regenerating dependent rows. Agreeing to them until
    // the form closes lets one loop serve both forms.
    while (user.isOpen() && user.window().isMessage) {
      EXPECT_THAT(user.answer(), HasSubstr("- Regenera ?"));
    }
    EXPECT_EQ(rowsOfProgramme("PCR", "FECHAFINAL, PROFESOR, ESTADO, DIRIGIDAA"),
        Lines{"20240301|P2|c|YA-NO"});
  }
}

TEST_F(ProgrammeForms, ADayOfTheYearOneIsRefusedAndNeverBlanksAFirstOrLastDay) {
  const Lines before = everything();
  for (const char* field : {"?PCR:FECHAFINAL", "?PCR:FECHAINI"}) {
    for (const std::string typed : {"01.01.0001", "1.1.1"}) {
      SCOPED_TRACE(std::string(field) + " " + typed);
      openOnProgramme(TQCO4::FRMPCR, Request::Change);
      user.enter(field, typed);
      EXPECT_THAT(user.answer(), HasSubstr("«" + typed + "» no es un valor válido"));
      // Pressing ?OK after the first message must bring the refusal back and keep the focus on the
      // field; otherwise the rejected text could pass as a blank day and be stored.
      user.press("?OK");
      EXPECT_THAT(user.answer(), HasSubstr("no es un valor válido"));
      EXPECT_EQ(user.window().focus, field);
      user.quit();
      EXPECT_EQ(everything(), before);
    }
  }
}

TEST_F(ProgrammeForms, TheCourseListsFormTakesTheCourseThatItsCallerPrimed) {
  user.open(
      [] {
        CUR.CURLLAVE.read("O'BRIEN");
        // The record is cleared before the course is set, since clearing it afterwards would wipe
        // the course that the form is to take over.
        PCR.clear();
        PCR.CURSO = "O'BRIEN";
        CO4::FRMPCRCUR();
      },
      Request::Insert);
  EXPECT_EQ(user.value("?PCR:CURSO"), "O'BRIEN");
  EXPECT_EQ(user.value("?CUR:DESCRIPCION"), "Ventas");
  const std::string number = user.value("?PCR:CNSPCR");
  user.press("?OK");
  EXPECT_FALSE(user.isOpen());
  EXPECT_EQ(
      query("SELECT CURSO, ESTADO FROM PCR WHERE CNSPCR = '" + number + "'"), Lines{"O'BRIEN|A"});
}

TEST_F(ProgrammeForms, AnyStateButClosedShowsAsOpenAndABlankTableHidesItsButton) {
  setVariable("PCR:DIRIGIDAA", " ");
  for (const auto& [state, entry] : {std::pair("'c'", 0), std::pair("''", 1)}) {
    // Closing at the start of a pass, not at its end, leaves the last form open for the checks
    // after the loop.
    user.quit();
    setProgramme(std::string("ESTADO = ") + state);
    openOnProgramme(TQCO4::FRMPCR, Request::Change);
    EXPECT_EQ(user.control("?PCR:ESTADO").chosen, entry);
  }
  EXPECT_FALSE(user.sees("?CallLookup:6"));
  EXPECT_TRUE(user.sees("?CallLookup:7"));
  // JEFES exists only under PCR:DIRIGIDAA. With a blank table name it is not found, so the MTD
  // list comes to the front even though the button is hidden.
  user.enter("?PCR:DIRIGIDAA", "JEFES");
  EXPECT_EQ(user.front(), "Comun:BrwMTD");
}

TEST_F(ProgrammeForms, TheTimetableFormProposesTheNextClass) {
  // The cases run in order without restoring rows. The third still counts from number 00031 set by
  // the second, giving 00036, and the fourth keeps the NULL last day of the third yet draws no
  // message, as there are no classes left. Numbers rise by five from the highest, or start at
  // 00001. The end hour does not copy the last class: in the final case that class ends at 09:00,
  // and 11:00 is proposed.
  const struct {
    const char* change;
    bool tooMany;
    const char* proposal;
  } cases[] = {
      {"UPDATE PCR SET FECHAFINAL = '20240302'", false, "00025 03.03.2024 08:00 11:00"},
      {"UPDATE PCR SET FECHAFINAL = '20240301'; UPDATE HCU SET CNSHCU = '00031' WHERE CNSHCU = "
       "'00003'",
          true, "00036 01.03.2024 08:00 11:00"},
      {"UPDATE PCR SET FECHAFINAL = NULL", true, "00036 01.03.2024 08:00 11:00"},
      {"DELETE FROM HCU WHERE CNSPCR = '1'", false, "00001 01.03.2024 08:00 11:00"},
      // No day after the last that a date can hold.
      {"UPDATE PCR SET FECHAINI = '99991230', FECHAFINAL = '99991231' WHERE CNSPCR = '1';"
       "INSERT INTO HCU VALUES ('HOJAS', '1', '00001', '99991231', 2880001, 3240001)",
          false, "00006  08:00 11:00"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.change);
    execute(each.change);
    // The course in CUR is wrong on purpose; the new class must take HOJAS from the programme.
    openOnProgramme([] { CUR.CURSO = "OTRO", CO4::FRMHCU(); }, Request::Insert);
    if (each.tooMany) {
      EXPECT_EQ(user.answer(), "Revise fechaIncial y Final: Excede nro de Dias");
    }
    EXPECT_EQ(user.value("?HCU:CURSO"), "HOJAS");
    EXPECT_EQ(join({user.value("?HCU:CNSHCU"), user.value("?HCU:FECHAINI"),
                       user.value("?HCU:HORAINI"), user.value("?HCU:HORAFIN")},
                  " "),
        each.proposal);
    // Cancelling keeps the proposal out of HCU, where it would raise the highest number for the
    // next case.
    user.press("?Cancel");
  }
}

TEST_F(ProgrammeForms, AClassLiesWithinItsProgrammeAndDoesNotEndBeforeItStarts) {
  constexpr const char* kOutside = "Revise: Fecha No esta en Rango ";
  openOnProgramme(CO4::FRMHCU, Request::Insert);
  // These are the days just before and just after the programme, which runs from 1 to 3 March. A
  // refused day leaves the field blank, and ?OK refuses the blank as well.
  for (const char* day : {"20240229", "20240304"}) {
    pickDate("?Button4", day);
    EXPECT_EQ(user.answer(), kOutside);
    EXPECT_EQ(user.value("?HCU:FECHAINI"), "");
  }
  user.press("?OK");
  EXPECT_EQ(user.answer(), kOutside);
  pickDate("?Button4", "20240301");

  user.enter("?HCU:HORAFIN", "0759");
  EXPECT_EQ(user.answer(), "Error: Hora final no puede ser menor que Hora Inicial");
  // An end equal to the start is allowed. Times are stored as hundredths of a second since
  // midnight plus one, so 08:00 becomes 8 x 360000 + 1 = 2880001.
  user.enter("?HCU:HORAFIN", "0800");
  user.press("?OK");
  EXPECT_EQ(query("SELECT CNSPCR, FECHAINI, HORAFIN FROM HCU WHERE CNSHCU = '00025'"),
      Lines{"1|20240301|2880001"});
}

TEST_F(ProgrammeForms, RightsReachTheControlsOfEachWindowInTheirOrder) {
  const std::string programme =
      "?PCR:INSTITUCION ?CallLookup:2 ?PCR:AULA ?PCR:CIUDAD ?CallLookup:4 ?PCR:PROFESOR "
      "?CallLookup:3 ?PCR:FECHAINI ?Button6 ?PCR:FECHAFINAL ?Button7 ?PCR:HORSDIA "
      "?PCR:FLIMITEINSCRIP";
  const std::string amounts =
      " ?PCR:MAXPARTCPTES ?PCR:VLRMATRICULA ?PCR:VLR_PRSP ?PCR:VLR_REAL ?PCR:HRS_PRSP "
      "?PCR:HRS_REAL ?PCR:PRESUPUESTO ?CallLookup";
  // The order of the names matters, because the lists are compared element by element. A new
  // control under rights has to be added here at its place in the window.
  const struct {
    Procedure window;
    std::string fieldsOf;  ///< The table whose entries are under field rights, if any.
    std::string controls;
  } cases[] = {
      {TQCO4::FRMPCR, "PCR",
          "?PCR:CURSO ?CallLookup:5 " + programme + amounts +
              " ?CallLookup:6 ?PCR:DIRIGIDAA ?PCR:METODOSGTO ?CallLookup:7 ?PCR:PROGRAMA ?OK "
              "?Cancel "
              "?Help"},
      {CO4::FRMPCRCUR, "PCR", programme + " ?Button10" + amounts + " ?OK ?Cancel ?Help"},
      {CO4::FRMHCU, "HCU", "?HCU:FECHAINI ?Button4 ?HCU:HORAINI ?HCU:HORAFIN ?OK ?Cancel ?Help"},
      {TQCO4::FRMPCRR, "", "?PCRR:RECURSO ?PCRR:DESCRIPCION ?PCRR:CANTIDAD ?OK ?Cancel ?Help"},
      {CO4::FRMPGC, "PGC",
          "?PGC:PRESUPUESTO ?PGC:DESCRIPCION ?PGC:FECHAINI ?Button3 ?PGC:FECHAFINAL ?Button4 "
          "?PGC:VLR_PRSP ?PGC:VLR_REAL ?PGC:HRS_PRSP ?PGC:HRS_REAL ?OK ?Cancel"},
      {CO4::FRMPGH, "PGH",
          "?PGH:PRESUPUESTO ?PGH:APLICADO ?Button4 ?PGH:VLR_PRSP ?PGH:VLR_REAL ?PGH:HRS_PRSP "
          "?PGH:HRS_REAL ?OK ?Cancel ?Help"},
      {CO4::BRWPGC, "",
          "?Select:2 ?Insert:3 ?Change:3 ?Delete:3 ?Close ?Help ?Insert ?Change ?Delete"},
      {TQCO4::BRWPCR, "",
          "?Select:2 ?Insert:3 ?Change:3 ?Delete:3 ?Button16 ?Insert:2 ?Change:2 ?Delete:2 "
          "?PCR:CURSO "
          "?PCR:CNSPCR ?Button17 ?Insert ?Change ?Delete ?Close ?Help ?Insert:4 ?Change:4 "
          "?Delete:4"},
      {TQCO4::SLCPCR, "", "?Select:2 ?Button16 ?PCR:CURSO ?PCR:CNSPCR ?Close ?Help"},
  };
  for (const auto& each : cases) {
    openOnProgramme(each.window, Request::Change);
    SCOPED_TRACE(user.front());
    Lines names = split(each.controls, ' ');
    EXPECT_EQ(controlsUnderRights(), names);
    // Keeps only the entries of the form's own table. The colon stops PCR from matching PCRR, and
    // an empty table name gives the prefix "?:", which matches none of these controls, so such
    // windows must have no fields under rights. This shortens the list, so it has to follow the
    // comparison of all the controls.
    std::erase_if(
        names, [&](const auto& name) { return !name.starts_with("?" + each.fieldsOf + ":"); });
    EXPECT_EQ(fieldsUnderRights(), names);
    user.quit();
  }
}

}  // namespace
}  // namespace tq::test
