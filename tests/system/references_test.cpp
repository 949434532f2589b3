// Every write lands on the row the user saw: a row is never stored under a parent that has gone,
// and an action works on its rows as they are now.

#include <atomic>

#include "platform/runtime/text.h"
#include "support/faults.h"
#include "support/fixtures.h"
#include "system/programme.h"

namespace tq::test {
namespace {

// The fixture lays out a small set of rows in which a refusal can have one cause. Courses C and
// LIBRE have the competency H, so N is free for either; LIBRE has no programme; D1 and D2 take
// part in C/1, and E3 with document D3 takes part in nothing. The tests rely on these gaps to add
// a row without meeting a duplicate.
class References : public WindowTest {
 protected:
  References() {
    execute(kProgramme);
    execute(
        "INSERT INTO HAB VALUES ('H', 'Hablar', 'T'), ('N', 'Negociar', 'T');"
        "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE) VALUES"
        "  ('E1', 'D1', 'Ríos', 'Ana'), ('E2', 'D2', 'Paz', 'Luis'), ('E3', 'D3', 'Gil', 'Rita');"
        "INSERT INTO PFE (PROFESOR) VALUES ('P')");
  }

  /// As a list of the employee's courses would.
  void register_(const std::string& employee) {
    // The form takes no argument and finds its person in the global EMP record, so the read
    // belongs in the same procedure, ahead of the form.
    user.open(
        [employee] {
          EMP.EMPLLAVE.read(employee);
          CO4::FRMEHC();
        },
        Request::Insert);
  }

  /// A registration offers the place of the last one of the process, which may be another test's.
  void forgetLastPlace() {
    // Left in place, a remembered institution that is not on file here would have the save refused
    // for a reason the test is not about.
    user.enter("?EHC:INSTITUCION", "");
    user.enter("?EHC:PROFESOR", "");
  }
};

// One row of the ParentGone table. The test runs approach, then elsewhere, then presses OK, and
// expects a message that holds told followed by missing, such as "ya no existe: cursos «LIBRE»".
// The elsewhere statements must leave the rows of stored alone, because those are read before it
// runs and compared after the refusal.
struct Scenario {
  // Becomes the end of the test's name, so it has to be unique in the table and made of letters,
  // digits and underscores.
  const char* name;
  /// Opens a form and types, up to OK.
  std::function<void(ScriptedUser&)> approach;
  /// What another workstation does meanwhile.
  const char* elsewhere;
  // The label of the parent's table and then the key between « and », with the parts of a compound
  // key split by commas, as in «C, 1, 00003».
  const char* missing;
  const char* stored;  ///< A query whose rows the refused save leaves as they were.
  const char* told = "ya no existe: ";  ///< What the refusal says of the row that it names.
};

// GoogleTest finds this overload by the type's namespace, and PrintToStringParamName makes the
// test's name from what it writes. Without it the struct would print as raw bytes, which give no
// valid name.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

/// A mark for D1, who has no row for the class of 02.04, as a host calls the form.
void markTheSecondClass(ScriptedUser& user) {
  // The three reads leave current the course, the participant and the class that the form works
  // from. Class 00003 is on 02.04, and D1's one stored mark is for 00002, so the insert meets no
  // duplicate.
  user.open(
      [] {
        CUR.CURLLAVE.read("C");
        EHC.EHCLLAVE.read("C", "1", "D1");
        HCU.HCULLAVE.read("C", "1", "00003");
        TQCO4::FRMEHCU();
      },
      Request::Insert);
  user.press("?EHCU:ASISTIO");
}

/// The timetable form of the programme C/1, which runs from 01.04 to 03.04.
void openClass(ScriptedUser& user, Request request) {
  // With Request::Change the row to edit is the one read here, class 00003 of 02.04. The programme
  // is read too, and its dates are the range that the class's day must fall in.
  user.open(
      [] {
        CUR.CURLLAVE.read("C");
        PCR.PCRLLAVE.read("C", "1");
        HCU.HCULLAVE.read("C", "1", "00003");
        CO4::FRMHCU();
      },
      request);
}

/// A new course of employee E3, as the employee's course list opens it, taught by nobody in
/// particular.
void registerE3(ScriptedUser& user) {
  user.open(
      [] {
        EMP.EMPLLAVE.read("E3");
        CO4::FRMEHC();
      },
      Request::Insert);
  // The same clearing as in forgetLastPlace, which is a protected member of the fixture and out of
  // reach for a free function.
  user.enter("?EHC:INSTITUCION", "");
  user.enter("?EHC:PROFESOR", "");
}

/// A rate of the dollar into pesos, typed in the list of currencies.
void typeRate(ScriptedUser& user) {
  // The rate gets its two parents by two roads: USD from the row highlighted in the list, COP from
  // the typed entry. That lets two scenarios share these steps and delete one currency each. The
  // currencies are inserted here because the fixture has none.
  execute("INSERT INTO MND VALUES ('USD', 'Dólar'), ('COP', 'Peso')");
  user.open(CO4::BRWMND);
  user.click("?BROWSE:1", "USD");
  user.press("?Insert");
  user.enter("?MNDC:FECHA", "1.1.2024");
  user.enter("?MNDC:TASA", "4000");
  user.enter("?MNDC:DESTINO", "COP");
}

// A parent counts as gone when its key no longer finds it, so a rename serves as well as a
// deletion. Three rows keep the parent and change its dates instead, and so bring their own told:
// AttendanceOfAMovedClass, NewClassOfAProgrammeRedatedMeanwhile and
// ClassMovedInAProgrammeShortenedMeanwhile. The statements are plain SQL run outside the program's
// windows, so a rename that concerns two tables has to update both itself.
const Scenario kParentsGone[] = {
    {"CompetencyOfARenamedCourse",
        [](ScriptedUser& user) {
          user.open(
              [] {
                CUR.CURLLAVE.read("LIBRE");
                CHA.clear();
                CHA.CURSO = "LIBRE";
                CO4::FRMCHA();
              },
              Request::Insert);
          // LIBRE already has H, so N makes a row that nothing but the missing course can stop.
          user.enter("?CHA:HABILIDAD", "N");
        },
        "UPDATE CUR SET CURSO = 'NUEVO' WHERE CURSO = 'LIBRE'", "cursos «LIBRE»",
        "SELECT * FROM CHA ORDER BY 1, 2"},
    {"CourseOfADeletedCompetency",
        [](ScriptedUser& user) {
          user.open(
              [] {
                HAB.HABLLAVE.read("N");
                CHA.clear();
                TQCO4::FRMCURCHA();
              },
              Request::Insert);
          user.enter("?CHA:CURSO", "C");
        },
        "DELETE FROM HAB WHERE HABILIDAD = 'N'", "competencias «N»",
        "SELECT * FROM CHA ORDER BY 1, 2"},
    {"ProgrammeOfADeletedCourse",
        [](ScriptedUser& user) {
          user.open(CO4::BRWCUR);
          user.click("?BROWSE:1", "LIBRE");
          user.press("?Insert:2");
        },
        "DELETE FROM CURR WHERE CURSO = 'LIBRE'; DELETE FROM CUR WHERE CURSO = 'LIBRE'",
        "cursos «LIBRE»", "SELECT CURSO FROM PCR"},
    {"ParticipantOfARenamedProgramme",
        [](ScriptedUser& user) {
          user.open(
              [] {
                PCR.PCRLLAVE.read("C", "1");
                TQCO4::FRMEHC();
              },
              Request::Insert);
          user.enter("?EHC:DOCTO_IDENT", "D3");
        },
        "UPDATE PCR SET CNSPCR = '2'", "programaciones de cursos «C, 1»",
        "SELECT DOCTO_IDENT FROM EHC ORDER BY 1"},
    {"RegistrationInAProgrammeRenamedSinceItWasChosen",
        [](ScriptedUser& user) {
          registerE3(user);
          // Picks the course, then its programme by its first day, and brings the choice back to
          // the registration. The programme is renamed after that, when the form already holds key
          // 1.
          user.press("?CallLookup");
          user.click("?BROWSE:1", "C");
          user.click("?LIST:2", "01.04.2024");
          user.press("?Select:2");
        },
        "UPDATE PCR SET CNSPCR = '2'", "programaciones de cursos «1»",
        "SELECT CURSO, CNSPCR, DOCTO_IDENT FROM EHC ORDER BY 1, 2, 3"},
    {"RateOfADeletedCurrency", typeRate, "DELETE FROM MND WHERE MONEDA = 'USD'", "monedas «USD»",
        "SELECT * FROM MNDC"},
    {"RateInADeletedCurrency", typeRate, "DELETE FROM MND WHERE MONEDA = 'COP'", "monedas «COP»",
        "SELECT * FROM MNDC"},
    {"TypeLookedUpAndThenDeleted",
        [](ScriptedUser& user) {
          user.open(CO4::FRMHAB, Request::Insert);
          user.enter("?HAB:HABILIDAD", "X");
          user.enter("?HAB:TIPOCOMP", "T");
        },
        "DELETE FROM HABT", "tipos de competencias «T»", "SELECT * FROM HAB ORDER BY 1"},
    {"AttendanceOfADeletedClass", markTheSecondClass,
        "DELETE FROM EHCU WHERE CNSHCU = '00003'; DELETE FROM HCU WHERE CNSHCU = '00003'",
        "horarios «C, 1, 00003»", "SELECT * FROM EHCU ORDER BY 1, 2, 3, 4"},
    {"AttendanceOfAMovedClass", markTheSecondClass,
        "UPDATE HCU SET FECHAINI = '20240403' WHERE CNSHCU = '00003'", "horarios «C, 1, 00003»",
        "SELECT * FROM EHCU ORDER BY 1, 2, 3, 4", "La clase es de otro día: "},
    {"RegistrationWithACompetencyRenamedMeanwhile",
        [](ScriptedUser& user) {
          registerE3(user);
          user.enter("?EHC:CURSO", "LIBRE");
          user.enter("?EHC:HABILIDAD", "H");
        },
        "UPDATE HAB SET HABILIDAD = 'H2' WHERE HABILIDAD = 'H';"
        "UPDATE CHA SET HABILIDAD = 'H2' WHERE HABILIDAD = 'H'",
        "competencias «H»", "SELECT CURSO, DOCTO_IDENT FROM EHC ORDER BY 1, 2"},
    {"NewClassOfAProgrammeRedatedMeanwhile",
        [](ScriptedUser& user) { openClass(user, Request::Insert); },
        "UPDATE PCR SET FECHAINI = '20240410', FECHAFINAL = '20240412'",
        "programaciones de cursos «C, 1»", "SELECT * FROM HCU ORDER BY 1, 2, 3",
        "Fecha No esta en Rango: "},
    {"ClassMovedInAProgrammeShortenedMeanwhile",
        [](ScriptedUser& user) {
          openClass(user, Request::Change);
          // Opens the choice of a day. The 3rd is the programme's last day at this moment and is
          // taken; once the programme is cut to end on the 2nd, the same day falls outside 01.04
          // to 02.04 and the save has to say so.
          user.press("?Button4");
          user.send({Input::Type::Edit, "?Calendar", "20240403"});
          // Closes the choice of the day. The class form's own OK is pressed by the test.
          user.press("?OK");
        },
        "UPDATE PCR SET FECHAFINAL = '20240402'", "programaciones de cursos «C, 1»",
        "SELECT * FROM HCU ORDER BY 1, 2, 3", "Fecha No esta en Rango: "},
};

class ParentGone : public References, public testing::WithParamInterface<Scenario> {};

TEST_P(ParentGone, RefusesTheSaveAndKeepsWhatWasTyped) {
  GetParam().approach(user);
  const std::string form = user.front();
  // Read after the typing and before the other workstation's change, so a difference at the end
  // can come from the save alone.
  const Lines before = query(GetParam().stored);
  execute(GetParam().elsewhere);
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr(std::string(GetParam().told) + GetParam().missing));
  EXPECT_EQ(user.front(), form);
  EXPECT_EQ(query(GetParam().stored), before);
}

// Gives names such as Each/ParentGone.RefusesTheSaveAndKeepsWhatWasTyped/RateOfADeletedCurrency.
INSTANTIATE_TEST_SUITE_P(
    Each, ParentGone, testing::ValuesIn(kParentsGone), testing::PrintToStringParamName());

TEST_F(References, ACodeRenamedInItsOwnListIsNotStoredAsItWas) {
  user.open(CO4::FRMHAB, Request::Insert);
  user.enter("?HAB:HABILIDAD", "X");
  user.enter("?HAB:TIPOCOMP", "T");
  user.press("?CallLookup");
  // The rename happens in the list opened from the form's own type entry, while that entry still
  // holds T.
  user.press("?Change:3");
  user.enter("?HABT:TIPOCOMP", "T2");
  user.press("?OK");
  // Closing picks nothing, so T2 is not brought back to the form, and its T now names no row.
  user.press("?Close");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("ya no existe: tipos de competencias «T»"));
  // The refusal left the form open. This time the row is selected, and T2 goes into the entry.
  user.press("?CallLookup");
  user.press("?Select:2");
  user.press("?OK");
  EXPECT_EQ(query("SELECT * FROM HAB WHERE HABILIDAD = 'X'"), Lines{"X||T2"});
}

// A host primes the person, as the person's own list does with its range: a competency, a study
// or a course is kept only under a person who is on file.
TEST_F(References, APersonsRowIsKeptOnlyUnderAPersonOnFile) {
  execute("INSERT INTO TET (ESTUDIO) VALUES ('ING'); INSERT INTO SOL (DOCTO_IDENT) VALUES ('S1')");
  // Fills the EMP record by hand instead of reading it, so E9 with D9 can stand for a person who
  // was never on file. EHA is left pointing at D1, who is on file: a competency form that took the
  // person from its own record would store a row for D1 instead of refusing.
  const auto asEmployee = [](const char* employee, const char* document, Procedure form) {
    return [=] {
      EMP.clear();
      EMP.EMPLEADO = employee;
      EMP.DOCTO_IDENT = document;
      EHA.clear();
      EHA.DOCTO_IDENT = "D1";
      form();
    };
  };
  const auto asApplicant = [](const char* document) {
    return [=] {
      SOL.clear();
      SOL.DOCTO_IDENT = document;
      TQCO4::FRMEHCS();
    };
  };
  using Typed = std::vector<std::pair<std::string, std::string>>;
  // Everything typed is on file or blank, so the missing person is the one cause left for a
  // refusal.
  const Typed competency{{"?EHA:HABILIDAD", "N"}};
  const Typed study{{"?ESR:ESTUDIO", "ING"}};
  const Typed course{{"?EHC:INSTITUCION", ""}, {"?EHC:PROFESOR", ""}, {"?EHC:CURSO", "LIBRE"}};
  // A blank document and an unknown one are told apart: the first is a missing required value, the
  // second a row that is not there.
  const std::string noEmployee = "Falta un dato obligatorio: el registro de empleados del que";
  const std::string noApplicant = "Falta un dato obligatorio: el registro de solicitantes del que";
  const struct {
    const char* name;
    Procedure form;
    Typed typed;
    std::string told;
  } cases[] = {
      {"competency, no employee", asEmployee("", "", CO4::FRMEHA), competency, noEmployee},
      {"competency, unknown employee", asEmployee("E9", "D9", CO4::FRMEHA), competency,
          "ya no existe: empleados «D9»"},
      {"study, no employee", asEmployee("", "", CO4::FRMESR), study, noEmployee},
      {"study, unknown employee", asEmployee("E9", "D9", CO4::FRMESR), study,
          "ya no existe: empleados «D9»"},
      {"course, no employee", asEmployee("", "", CO4::FRMEHC), course, noEmployee},
      {"course, unknown employee", asEmployee("E9", "D9", CO4::FRMEHC), course,
          "ya no existe: empleados «D9»"},
      {"course, no applicant", asApplicant(""), {{"?EHC:CURSO", "LIBRE"}}, noApplicant},
      {"course, unknown applicant", asApplicant("S9"), {{"?EHC:CURSO", "LIBRE"}},
          "ya no existe: solicitantes «S9»"},
  };
  // Puts three tables into one comparison; the constants pad the other two to the five columns of
  // EHA. UNION ALL keeps duplicates, so even a second identical row would show.
  const std::string rows =
      "SELECT * FROM EHA UNION ALL SELECT DOCTO_IDENT, ESTUDIO, 0, 0, '' FROM ESR UNION ALL "
      "SELECT DOCTO_IDENT, CURSO, 0, 0, EMPLEADO FROM EHC ORDER BY 1, 2";
  const Lines before = query(rows);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    user.open(each.form, Request::Insert);
    for (const auto& [entry, value] : each.typed) user.enter(entry, value);
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr(each.told));
    user.quit();
    EXPECT_EQ(query(rows), before);
  }

  // With the employee present, the new competency is the employee's.
  user.open(asEmployee("E1", "D1", CO4::FRMEHA), Request::Insert);
  user.enter("?EHA:HABILIDAD", "N");
  user.press("?OK");
  EXPECT_EQ(user.response(), Response::Completed);
  EXPECT_EQ(query("SELECT * FROM EHA"), Lines{"D1|N|0|0|"});
}

// A refusal names the row that the new one lacks, and the row that a form was given and that
// was never on file is not one that another workstation took away.
TEST_F(References, ARefusalNamesTheRowThatIsMissingAndSaysWhatIsTrue) {
  // The destination typed below is USD, so it must exist: the blank source currency is then the
  // one row missing.
  execute("INSERT INTO MND VALUES ('USD', 'Dólar')");
  const struct {
    Procedure form;
    std::vector<std::pair<std::string, std::string>> typed;
    const char* told;
  } blankParents[] = {
      {[] {
         MND.clear();
         CO4::FRMMNDC();
       },
          {{"?MNDC:TASA", "4000"}, {"?MNDC:DESTINO", "USD"}}, "monedas"},
      {[] {
         ITT.clear();
         CO4::FRMAUL();
       },
          {{"?AUL:AULA", "B"}}, "instituciones"},
      {[] {
         CEVO.clear();
         TQCO4::FRMCEVP();
       },
          {{"?CEVP:PREGUNTA", "9"}, {"?CEVP:DESCRIPCION", "Otra"}}, "tópicos de evaluación"},
      {[] {
         // The topic TC, two levels up, is on file, and the question between is blank. The refusal
         // has to name the question, which is the direct parent.
         CEVO.CEVOLLAVE.read("TC");
         CEVP.clear();
         TQCO4::FRMCEVV();
       },
          {{"?CEVV:COD_VALOR", "A"}, {"?CEVV:DESCRIPCION", "ALTO"}}, "preguntas de evaluación"},
  };
  const std::string rows =
      "SELECT count(*) FROM MNDC UNION ALL SELECT count(*) FROM AUL UNION "
      "ALL SELECT count(*) FROM CEVP UNION ALL SELECT count(*) FROM CEVV";
  const Lines before = query(rows);
  for (const auto& each : blankParents) {
    SCOPED_TRACE(each.told);
    user.open(each.form, Request::Insert);
    for (const auto& [entry, value] : each.typed) user.enter(entry, value);
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr(std::string("Falta un dato obligatorio: el registro de ") +
                                         each.told + " del que este depende."));
    user.quit();
  }
  EXPECT_EQ(query(rows), before);

  const struct {
    Procedure form;
    const char* told;
  } neverStored[] = {
      {[] {
         CUR.clear();
         CUR.CURSO = "C9";
         CUR.TPCURSO = "X";
         CO4::FRMCUR();
       },
          "Este registro no existe: cursos «C9»."},
      {[] {
         // The programme exists and D3 is an employee, but D3 takes no part in it, so the
         // enrolment itself is what is missing.
         PCR.PCRLLAVE.read("C", "1");
         EHC.clear();
         EHC.CURSO = "C";
         EHC.CNSPCR = "1";
         EHC.DOCTO_IDENT = "D3";
         TQCO4::FRMEHC();
       },
          "Este registro no existe: participantes en cursos «C, 1, D3»."},
  };
  for (const auto& each : neverStored) {
    SCOPED_TRACE(each.told);
    for (const Request request : {Request::Change, Request::Delete}) {
      user.open(each.form, request);
      // A change is refused when it is saved, a deletion when its question is confirmed; either
      // way the next answer holds the refusal.
      if (request == Request::Change) user.press("?OK");
      if (request == Request::Delete) user.answer("?Yes");
      const std::string told = user.answer();
      EXPECT_THAT(told, HasSubstr(each.told));
      EXPECT_THAT(told, Not(HasSubstr("Otra estación")));
      user.quit();
    }
  }
}

TEST_F(References, TheRememberedInstitutionMustStillExist) {
  execute("UPDATE PCR SET CURSO = 'OTRO'");  // The course has no programme, so the place is free.
  register_("E1");
  forgetLastPlace();
  // Without a programme, C can be registered a second time for D1: the new row gets a number that
  // begins with M and does not clash with C/1/D1.
  user.enter("?EHC:CURSO", "C");
  user.enter("?EHC:INSTITUCION", "I");
  user.press("?OK");
  ASSERT_EQ(user.response(), Response::Completed);

  execute("DELETE FROM AUL; DELETE FROM ITT");
  register_("E2");
  // The new form still offers I, which is no longer on file. The offer stands, and the save is
  // where it is checked.
  EXPECT_EQ(user.value("?EHC:INSTITUCION"), "I");
  user.enter("?EHC:CURSO", "LIBRE");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("instituciones «I»"));
  user.enter("?EHC:INSTITUCION", "");
  user.press("?OK");
  EXPECT_EQ(user.response(), Response::Completed);
  EXPECT_EQ(query("SELECT CURSO, INSTITUCION FROM EHC WHERE DOCTO_IDENT = 'D2' ORDER BY 1"),
      (Lines{"C|", "LIBRE|"}));
}

// An action reads the rows that it depends on again before it does anything.

TEST_F(References, AProgrammeListActsOnItsProgrammeAsItIsNow) {
  setVariable("Tqco4:EHCCtlMax", "F");
  execute("UPDATE PCR SET MAXPARTCPTES = 10");
  // Each case changes the programme after the list has shown it. In the first, C/1 has 2
  // participants and a limit of 10 when the list opens; with the limit cut to 2 a third would
  // exceed it, which the list can tell only by reading the row again.
  const struct {
    const char* elsewhere;
    const char* button;
    const char* told;
  } cases[] = {
      {"UPDATE PCR SET MAXPARTCPTES = 2", "?Insert:4", "Va ha exceder el Maximo de Participantes"},
      {"UPDATE PCR SET ESTADO = 'C'", "?Delete:3", "Otra estación de trabajo cambió"},
      {"UPDATE PCR SET ESTADO = 'C'", "?Button17", "Programacion Cerrada No se Borra"},
      {"UPDATE PCR SET CNSPCR = '2'", "?Insert:2", "Otra estación de trabajo borró"},
      {"UPDATE PCR SET CNSPCR = '2'", "?Button17", "Otra estación de trabajo borró"},
  };
  const std::string counts = "SELECT (SELECT count(*) FROM HCU), (SELECT count(*) FROM EHC)";
  const Lines everything = query(counts);
  for (const auto& each : cases) {
    // Undoes the case before, so the list opens on programme 1, open and with room. The update has
    // no WHERE, which works because PCR holds one row.
    execute("UPDATE PCR SET MAXPARTCPTES = 10, ESTADO = 'A', CNSPCR = '1'");
    user.open(TQCO4::BRWPCR);
    execute(each.elsewhere);
    user.press(each.button);
    EXPECT_THAT(user.answer(), HasSubstr(each.told)) << each.button << " " << each.elsewhere;
    EXPECT_EQ(user.front(), "Tqco4:BrwPCR") << each.button << " " << each.elsewhere;
    user.quit();
    EXPECT_EQ(query("SELECT count(*) FROM PCR"), Lines{"1"});
    EXPECT_EQ(query(counts), everything);
  }
}

// A blank key names nothing.

TEST_F(References, ABlankKeyNeitherLeavesChildrenBehindNorTakesAny) {
  // A parent whose code is blanked would leave its children under a code that no row holds. The
  // institution has its room from the fixture; the currencies and the budget get their children
  // here.
  execute(
      "INSERT INTO MND VALUES ('USD', 'Dólar'), ('COP', 'Peso');"
      "INSERT INTO MNDC VALUES ('20240101', 'USD', 4000, 'COP');"
      "INSERT INTO PGC (PRESUPUESTO, DESCRIPCION) VALUES ('B1', 'Anual');"
      "INSERT INTO PGH (PRESUPUESTO, APLICADO) VALUES ('B1', 'Ventas')");
  const struct {
    Procedure list;
    const char* code;
    const char* children;
  } parents[] = {
      {CO4::BRWITT, "?ITT:INSTITUCION", "SELECT * FROM AUL"},
      {CO4::BRWMND, "?MND:MONEDA", "SELECT * FROM MNDC"},
      {CO4::BRWPGC, "?PGC:PRESUPUESTO", "SELECT * FROM PGH"},
  };
  for (const auto& each : parents) {
    const Lines before = query(each.children);
    user.open(each.list);
    user.press("?Change:3");
    user.enter(each.code, "");
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr("en uso")) << each.code;
    user.quit();
    EXPECT_EQ(query(each.children), before) << each.code;
  }

  // A course with a blank code takes neither competencies nor programmes.
  execute("INSERT INTO CUR (CURSO, DESCRIPCION) VALUES ('', 'Sin código')");
  user.open(CO4::BRWCUR);
  // The blank code sorts first, so Home lands on it. The check that follows is an ASSERT because
  // the list and the buttons would prove nothing for another course.
  user.key(key::Home);
  ASSERT_EQ(user.highlighted("?BROWSE:1"), "");
  EXPECT_THAT(user.rows("?LIST:2"), IsEmpty());
  EXPECT_FALSE(user.canUse("?Insert:2"));
  EXPECT_FALSE(user.canUse("?Insert"));
  user.quit();
  user.open(
      [] {
        CUR.clear();
        PCR.clear();
        TQCO4::FRMPCR();
      },
      Request::Insert);
  // A course with a blank code is on file, yet the blank is not taken for it: the list of courses
  // opens for a choice.
  user.enter("?PCR:CURSO", "");
  EXPECT_EQ(user.front(), "Tqco4:BrwCURsp");
  user.quit();

  // Nor does a blank code describe anything.
  execute("INSERT INTO HABT VALUES ('', 'Sin tipo', 0); UPDATE HAB SET TIPOCOMP = ''");
  user.open(
      [] {
        HAB.HABLLAVE.read("H");
        CO4::FRMHAB();
      },
      Request::Change);
  // H now has a blank type, and a type with a blank code exists. A plain lookup would find it and
  // show "Sin tipo".
  EXPECT_EQ(user.value("?HABT:DESCRIPCION"), "");
}

/// Each row here with a blank code is a decoy: none may lend its description to a blank code.
TEST_F(References, ABlankCodeDescribesNothingInAListHeadingOrForm) {
  execute(
      "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE) VALUES ('', '', 'Nadie', 'Nadie');"
      "INSERT INTO CPR VALUES ('', '', '', '', '', '20240101');"
      "INSERT INTO CHQ VALUES (1, '', '', '', '', '', '', 10, '', '', '', '100', '');"
      "INSERT INTO CUR (CURSO, DESCRIPCION) VALUES ('', 'Sin código');"
      "INSERT INTO HAB VALUES ('', 'Sin código', 'T');"
      "INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT, CATEGORIAAL) VALUES ('', '1', 'D1', "
      "'Empleados');"
      "INSERT INTO TET (ESTUDIO, DESCRIPCION) VALUES ('', 'Sin código'), ('S1', 'Arte');"
      "INSERT INTO ESR (DOCTO_IDENT, ESTUDIO) VALUES ('D1', ''), ('D1', 'S1');"
      "INSERT INTO DTR VALUES ('D', 'Depto', 0);"
      "INSERT INTO DTS VALUES ('D', '', 'Sin código');"
      "INSERT INTO PGC (PRESUPUESTO, APLICAR) VALUES ('B', 'Departamento');"
      "INSERT INTO PGH (PRESUPUESTO, APLICADO) VALUES ('B', '')");
  const auto heading = [](ScriptedUser& user) { return user.value("?CUR:DESCRIPCION"); };
  // Pairs a procedure that opens a window with a function that reads what it shows. Cases that
  // leave expected out want no description at all next to the blank code.
  const struct {
    const char* window;
    Procedure open;
    std::function<std::string(ScriptedUser&)> shown;
    const char* expected = "";
  } cases[] = {
      {"a cheque's payee and payment date", CO4::SLCCHQ,
          [](ScriptedUser& user) {
            return user.highlighted("?BROWSE:1", 7) + user.highlighted("?BROWSE:1", 10);
          }},
      {"the requests for a course",
          [] {
            PCR.clear();
            TQCO4::SLCCURNCUR();
          },
          heading},
      {"a participant's attendance",
          [] {
            EHC.EHCLLAVE.read("", "1", "D1");
            TQCO4::SLCEHCU();
          },
          heading},
      {"the courses of a competency",
          [] {
            CHA.clear();
            TQCO4::BRWCHA();
          },
          [](ScriptedUser& user) { return user.value("?HAB:DESCRIPCION"); }},
      {"an employee who takes part without a code",
          [] {
            EHC.EHCLLAVE.read("", "1", "D1");
            // The loop opens its windows without a request, so this case sets its own. The person
            // has to be found by document D1: the enrolment has no employee code, and looking that
            // blank up would give the decoy Nadie.
            callWith(Request::Change, TQCO4::FRMEHC);
          },
          [](ScriptedUser& user) { return user.value("?LOC:NOMBRE"); }, "Ríos Ana"},
      {"a document left blank where one is required",
          [] {
            PCR.PCRLLAVE.read("C", "1");
            callWith(Request::Insert, TQCO4::FRMEHC);
          },
          [](ScriptedUser& user) {
            user.enter("?EHC:DOCTO_IDENT", "");
            return user.front();
          },
          "Co2:SlcEMP"},
      {"a budget's line", CO4::BRWPGC,
          [](ScriptedUser& user) { return user.highlighted("?LIST", 2); }},
      // Sorted by its description, a study without a code comes first: it shows none.
      {"an employee's studies",
          [] {
            EMP.EMPLLAVE.read("E1");
            CO4::BRWESR();
          },
          [](ScriptedUser& user) {
            // The check puts two columns in one string, codes before the bar and descriptions
            // after it. A first row blank in both gives ",S1|,Arte".
            user.clickHeader("?BROWSE:1", "Estudio/Descripcion");
            return join(user.column("?BROWSE:1"), ",") + "|" +
                   join(user.column("?BROWSE:1", 1), ",");
          },
          ",S1|,Arte"},
  };
  for (const auto& each : cases) {
    user.open(each.open);
    EXPECT_EQ(each.shown(user), each.expected) << each.window;
    user.quit();
  }
}

// Forms.

TEST_F(References, ACodeLeftByACancelledListIsTakenBeforeWhatFollowsIsTyped) {
  execute("UPDATE PCR SET CURSO = 'OTRO'");
  register_("E1");
  forgetLastPlace();
  // The list is closed without a choice, so C stays as it was typed. It must count as entered
  // before the competency N is typed, and the saved row has to hold both.
  user.type("?EHC:CURSO", "C");
  user.press("?CallLookup");
  user.press("?Close");
  user.enter("?EHC:HABILIDAD", "N");
  user.press("?OK");
  EXPECT_EQ(query("SELECT CURSO, HABILIDAD FROM EHC WHERE DOCTO_IDENT = 'D1' AND CURSO = 'C' AND "
                  "CNSPCR <> '1'"),
      Lines{"C|N"});
}

// A course typed away and back keeps the enrolment in its programme, with its competency, marks
// and grade, and asks nothing; a beneficiary's document, its family; an institution, the city (the
// programme form asks only whether to make its timetable and resources anew).
TEST_F(References, ACodeTypedBackGivesBackWhatFollowedFromIt) {
  execute(
      "UPDATE EHC SET HABILIDAD = 'N', CALIFICACION = 95; UPDATE PCR SET INSTITUCION = 'I';"
      "UPDATE EHC SET CATEGORIAAL = 'Beneficiarios', TIPOMATRICULA = 'General', EMPLEADO = 'E1', "
      "GRP_FML = '01' WHERE DOCTO_IDENT = 'D2';"
      "INSERT INTO EHCU VALUES ('C', '1', 'D2', '00002', '20240401', '1');"
      "INSERT INTO SOL (DOCTO_IDENT) VALUES ('D2');"
      "INSERT INTO ITT VALUES ('I2', 'Otra', 'BOG');"
      "INSERT INTO DEE (EMPLEADO, GRP_FML, DOCTO_IDENT) VALUES ('E1', '01', 'D2'), ('E2', '02', "
      "'D5')");
  const auto enrolment = [](const char* document, const Procedure& form) {
    return [=] {
      EMP.EMPLLAVE.read("E1");
      SOL.SOLLLAVE.read("D2");
      EHC.EHCLLAVE.read("C", "1", document);
      form();
    };
  };
  const auto away = [](const char* entry, const char* other) {
    return [=](ScriptedUser& user) { user.enter(entry, other); };
  };
  // Here the code is typed back after a save that failed. The first answer agrees to erase the
  // marks, then the UPDATE is refused. The fault ends with this function, so the later OK can go
  // through, and the marks must still be there.
  const auto awayAndNotSaved = [this](ScriptedUser& user) {
    user.enter("?EHC:CURSO", "LIBRE");
    const Faults refused(database.location(), "UPDATE EHC");
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr("Asistencia a Cursos - Borra ?"));
    EXPECT_THAT(user.answer(), HasSubstr("No se guardó"));
  };
  const char* const enrolments =
      "SELECT CURSO, CNSPCR, DOCTO_IDENT, HABILIDAD, CALIFICACION FROM EHC ORDER BY 3";
  const Lines asStored{"C|1|D1|N|95", "C|1|D2|N|95"};
  const struct {
    const char* name;
    Procedure form;
    std::function<void(ScriptedUser&)> typeAway;
    const char* entry;
    const char* typedBack;
    const char* stored;
    Lines rows;
  } cases[] = {
      {"employee", enrolment("D1", CO4::FRMEHC), away("?EHC:CURSO", "LIBRE"), "?EHC:CURSO", "C",
          enrolments, asStored},
      {"employee, not saved", enrolment("D1", CO4::FRMEHC), awayAndNotSaved, "?EHC:CURSO", "C",
          enrolments, asStored},
      {"applicant", enrolment("D2", TQCO4::FRMEHCS), away("?EHC:CURSO", "LIBRE"), "?EHC:CURSO", "C",
          enrolments, asStored},
      {"beneficiary", enrolment("D2", TQCO4::FRMEHC),
          [](ScriptedUser& user) {
            // D5 belongs to E2 and family 02. When D2 is typed back, the row must return to E1 and
            // family 01.
            user.press("?Button4");
            user.click("?BROWSE:1", "D5");
            user.press("?Select");
          },
          "?EHC:DOCTO_IDENT", "D2", "SELECT DOCTO_IDENT, EMPLEADO, GRP_FML FROM EHC ORDER BY 1",
          {"D1||", "D2|E1|01"}},
      {"programme",
          [] {
            PCR.PCRLLAVE.read("C", "1");
            TQCO4::FRMPCR();
          },
          away("?PCR:INSTITUCION", "I2"), "?PCR:INSTITUCION", "I",
          "SELECT INSTITUCION, CIUDAD FROM PCR", {"I|"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    user.open(each.form, Request::Change);
    each.typeAway(user);
    user.enter(each.entry, each.typedBack);
    user.press("?OK");
    // Just the windows about regenerating may appear: questions are declined and notices closed. A
    // question about erasing attendance would fail here, since the key has not changed in the end.
    while (user.isOpen() && user.window().isMessage) {
      EXPECT_THAT(user.front(), HasSubstr("Regenera"));
      user.answer(user.front().ends_with('?') ? "?No" : "?OK");
    }
    EXPECT_FALSE(user.isOpen()) << user.front();
    user.quit();
    EXPECT_EQ(query(each.stored), each.rows);
    // The saves give each participant a row for the other class too.
    EXPECT_EQ(
        query("SELECT DOCTO_IDENT, CNSHCU, ASISTIO FROM EHCU WHERE CNSHCU = '00002' ORDER BY 1"),
        (Lines{"D1|00002|1", "D2|00002|1"}));
  }
}

// A grade belongs to its person in its programme: another person, or another programme, starts
// without it, unless one is typed there; the person or the course typed back brings it back.
TEST_F(References, AnotherPersonOrProgrammeStartsWithoutTheFormersGrade) {
  execute("INSERT INTO SOL (DOCTO_IDENT) VALUES ('D2')");
  const auto participant = [] {
    PCR.PCRLLAVE.read("C", "1");
    EHC.EHCLLAVE.read("C", "1", "D1");
    TQCO4::FRMEHC();
  };
  const auto registration = [](const char* document, const Procedure& form) {
    return [=] {
      EMP.EMPLLAVE.read("E1");
      SOL.SOLLLAVE.read("D2");
      EHC.EHCLLAVE.read("C", "1", document);
      form();
    };
  };
  // Enters the pairs in their order, so the same entry may come twice: D3 and then D1 is a person
  // typed away and back.
  const auto typing = [](std::vector<std::pair<std::string, std::string>> entries) {
    return [=](ScriptedUser& user) {
      for (const auto& [entry, value] : entries) user.enter(entry, value);
    };
  };
  // The asked field says whether the save must ask before it erases attendance. D1 is the one with
  // a mark, so moving D1 asks, while moving D2 or putting D1 back does not.
  const struct {
    const char* name;
    Procedure form;
    std::function<void(ScriptedUser&)> edit;
    bool asked;
    Lines stored;
  } cases[] = {
      {"another participant", participant, typing({{"?EHC:DOCTO_IDENT", "D3"}}), true,
          {"C|1|D2|95", "C|1|D3|0"}},
      {"the participant typed back", participant,
          typing({{"?EHC:DOCTO_IDENT", "D3"}, {"?EHC:DOCTO_IDENT", "D1"}}), false,
          {"C|1|D1|95", "C|1|D2|95"}},
      {"an employee in another course", registration("D1", CO4::FRMEHC),
          typing({{"?EHC:CURSO", "LIBRE"}}), true, {"C|1|D2|95", "LIBRE|M|D1|0"}},
      {"with a grade of its own", registration("D1", CO4::FRMEHC),
          typing({{"?EHC:CURSO", "LIBRE"}, {"?EHC:CALIFICACION", "80"}}), true,
          {"C|1|D2|95", "LIBRE|M|D1|80"}},
      {"an applicant in another course", registration("D2", TQCO4::FRMEHCS),
          typing({{"?EHC:CURSO", "LIBRE"}}), false, {"C|1|D1|95", "LIBRE|M|D2|0"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // The cases change the same rows, so each starts again from two enrolments graded 95. Marks go
    // before the enrolments they hang from.
    execute(
        "DELETE FROM EHCU; DELETE FROM EHC;"
        "INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT, CATEGORIAAL, TIPOMATRICULA, EMPLEADO, "
        "CALIFICACION) VALUES ('C', '1', 'D1', 'Empleados', 'General', 'E1', 95),"
        "  ('C', '1', 'D2', 'Solicitantes', 'General', '', 95);"
        "INSERT INTO EHCU VALUES ('C', '1', 'D1', '00002', '20240401', '1')");
    user.open(each.form, Request::Change);
    each.edit(user);
    user.press("?OK");
    if (each.asked) {
      EXPECT_THAT(user.answer(), HasSubstr("Asistencia a Cursos - Borra ?"));
    }
    EXPECT_FALSE(user.isOpen()) << user.front();
    user.quit();
    // A registration outside a programme gets a long number of its own; its first letter, M, is
    // enough to compare, and programme 1 stays 1.
    EXPECT_EQ(query("SELECT CURSO, substr(CNSPCR, 1, 1), DOCTO_IDENT, CALIFICACION FROM EHC "
                    "ORDER BY 1, 3"),
        each.stored);
  }
}

TEST_F(References, AFailedSaveLeavesTheRecordAsTypedAndANewOneStartsClear) {
  // The surname Otro and the grade 90 mark what would be left over from the earlier rows if the
  // new one did not start clear.
  execute("UPDATE PCR SET CURSO = 'OTRO'; UPDATE EHC SET APELLIDO = 'Otro', CALIFICACION = 90");
  // The last row read is somebody else's.
  user.open(
      [] {
        // Leaves D1's enrolment in the form's own record; E2 is the person whom the new row is
        // for.
        EHC.EHCLLAVE.read("C", "1", "D1");
        EMP.EMPLLAVE.read("E2");
        CO4::FRMEHC();
      },
      Request::Insert);
  EXPECT_EQ(user.value("?EHC:CALIFICACION"), "0");
  forgetLastPlace();
  user.enter("?EHC:CURSO", "LIBRE");
  {
    // Fails the INSERT while this block lasts, so the next OK works.
    const Faults refused(database.location(), "INSERT INTO EHC");
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr("No se guardó"));
  }
  // A number given during the failed save has to be taken back, or the record would not be as
  // typed.
  EXPECT_EQ(user.buffer("EHC:CNSPCR"), "");
  user.press("?OK");
  // Sixteen digits follow the M; the surname is E2's, not Otro, and the grade is 0, not 90.
  EXPECT_THAT(query("SELECT CNSPCR, APELLIDO, CALIFICACION FROM EHC WHERE CURSO = 'LIBRE'"),
      testing::ElementsAre(testing::MatchesRegex("M[0-9]{16}[|]Paz[|]0")));
}

TEST_F(References, AReadThatFailsAsAFormOpensIsReported) {
  // Makes D1's row an employee's enrolment, so that the form has EMP to read.
  execute("UPDATE EHC SET CATEGORIAAL = 'Empleados', EMPLEADO = 'E1' WHERE DOCTO_IDENT = 'D1'");
  const auto openEnrolment = [this] {
    user.open(
        [] {
          PCR.PCRLLAVE.read("C", "1");
          EHC.EHCLLAVE.read("C", "1", "D1");
          TQCO4::FRMEHC();
        },
        Request::Change);
  };
  std::atomic<int> reads = 0;
  {
    // A first opening refuses nothing and just counts the statements that read EMP.
    const Faults counting(database.location(), [&](const std::string& statement) {
      reads += statement.find("FROM EMP") != std::string::npos ? 1 : 0;
      return false;
    });
    openEnrolment();
    user.quit();
  }
  // With a count of 0 the loop would not run and the test would pass without checking anything.
  ASSERT_GT(reads, 0);
  for (int failing = 1; failing <= reads; ++failing) {
    std::atomic<int> seen = 0;
    const Faults faults(database.location(), [&](const std::string& statement) {
      // The && keeps other statements out of the count. With failing at 2, the first read passes
      // with seen at 1, the second fails, and a third would pass again.
      return statement.find("FROM EMP") != std::string::npos && ++seen == failing;
    });
    openEnrolment();
    EXPECT_THAT(user.answer(), HasSubstr("injected fault")) << "read " << failing;
    // The form may close after the error or stay open; both are accepted.
    if (user.isOpen()) user.quit();
  }
}

TEST_F(References, AFormRefusesWhatLacksItsParentItsDayOrItsDaysInOrder) {
  // Takes away the programme's days and classes, so the timetable form has no day to start from.
  execute("UPDATE PCR SET FECHAINI = NULL, FECHAFINAL = NULL; DELETE FROM EHCU; DELETE FROM HCU");
  const auto onProgramme = [](const Procedure& form) {
    return [form] {
      CUR.CURLLAVE.read("C");
      PCR.PCRLLAVE.read("C", "1");
      HCU.clear();
      HCU.CURSO = "C";
      HCU.CNSPCR = "1";
      form();
    };
  };
  const auto withoutCourse = [](const Procedure& form) {
    return [form] {
      CUR.clear();
      PCR.clear();
      form();
    };
  };
  // Called with nothing current, a form whose caller fixes a part of the key has it blank.
  const auto alone = [](const Procedure& form) {
    return [form] {
      for (Table* table : std::initializer_list<Table*>{&CUR, &HAB, &PCR, &CHA, &EHC})
        table->clear();
      form();
    };
  };
  const struct {
    Procedure form;
    const char* missing;
    std::vector<std::pair<std::string, std::string>> typed;
  } cases[] = {{withoutCourse(TQCO4::FRMPCR), "Curso", {}},
      {withoutCourse(CO4::FRMPCRCUR), "Curso", {}}, {onProgramme(CO4::FRMHCU), "Dia", {}},
      {alone(CO4::FRMCHA), "Curso", {{"?CHA:HABILIDAD", "N"}}},
      {alone(TQCO4::FRMCURCHA), "Competencia", {{"?CHA:CURSO", "LIBRE"}}},
      {alone(TQCO4::FRMEHC), "Programacion", {{"?EHC:DOCTO_IDENT", "D3"}}}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.missing);
    user.open(each.form, Request::Insert);
    for (const auto& [entry, value] : each.typed) user.enter(entry, value);
    user.press("?OK");
    // This refusal comes as a notice in the form, not as a message to answer.
    EXPECT_EQ(user.window().notice, std::string("Falta un dato obligatorio: ") + each.missing);
    user.quit();
  }

  // With the days back, the start is moved to 1 May, after the end on 3 April. The refusal puts
  // the focus on the end, although the start is what was typed.
  execute("UPDATE PCR SET FECHAINI = '20240401', FECHAFINAL = '20240403'");
  user.open(onProgramme(TQCO4::FRMPCR), Request::Change);
  user.enter("?PCR:FECHAINI", "1.5.2024");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("Fecha final no puede ser menor que la fecha inicial"));
  EXPECT_EQ(user.window().focus, "?PCR:FECHAFINAL");
  user.quit();
  // One programme, no class, two competencies of courses and two participants: the fixture's
  // counts less the classes deleted above, so the refused saves added nothing.
  EXPECT_EQ(query("SELECT count(*) FROM PCR UNION ALL SELECT count(*) FROM HCU UNION ALL SELECT "
                  "count(*) FROM CHA UNION ALL SELECT count(*) FROM EHC"),
      (Lines{"1", "0", "2", "2"}));
  EXPECT_EQ(query("SELECT FECHAINI FROM PCR"), Lines{"20240401"});
}

// A host leaves current the row that the form's own list would, and the new row is that row's,
// whatever the form's own buffer held last; a form given only the link reads the row itself.
TEST_F(References, AChildFormTakesItsLinkFromTheCurrentParent) {
  execute(
      "INSERT INTO CUR (CURSO) VALUES ('OTRO');"
      "UPDATE CUR SET DESCRIPCION = 'Curso ' || CURSO;"
      "INSERT INTO HAB VALUES ('X', 'Exponer', 'T');"
      "INSERT INTO PGC (PRESUPUESTO, APLICAR) VALUES ('B', 'General');"
      "INSERT INTO TET (ESTUDIO) VALUES ('ING');"
      "INSERT INTO ESR (DOCTO_IDENT, ESTUDIO) VALUES ('D1', 'ING')");
  // The cases run in order on one database that is not reset, so each must make a row unlike those
  // before: R9 and later R8, K1 and later K8. The stored query finds the new row by what was
  // typed, and row is the link it must carry.
  const struct {
    const char* form;
    Procedure open;
    std::pair<std::string, std::string> typed;
    const char* stored;
    const char* row;
  } cases[] = {
      {"CO4:FRMCHA",
          [] {
            // The form's own record holds C and the current course is LIBRE. The new row has to
            // follow the course, so C in the result would mean that the old record was used.
            CHA.CHALLAVE.read("C", "H");
            CUR.CURLLAVE.read("LIBRE");
            CO4::FRMCHA();
          },
          {"?CHA:HABILIDAD", "N"}, "SELECT CURSO FROM CHA WHERE HABILIDAD = 'N'", "LIBRE"},
      {"TQCO4:FRMCURR",
          [] {
            CURR.CURRLLAVE.read("C", "R1");
            CUR.CURLLAVE.read("LIBRE");
            TQCO4::FRMCURR();
          },
          {"?CURR:RECURSO", "R9"}, "SELECT CURSO FROM CURR WHERE RECURSO = 'R9'", "LIBRE"},
      {"CO4:FRMPCRCUR",
          [] {
            PCR.PCRLLAVE.read("C", "1");
            CUR.CURLLAVE.read("LIBRE");
            CO4::FRMPCRCUR();
          },
          {"?PCR:MAXPARTCPTES", "9"}, "SELECT CURSO FROM PCR WHERE MAXPARTCPTES = 9", "LIBRE"},
      {"TQCO4:FRMPCRR",
          [] {
            PCRR.clear();
            PCR.PCRLLAVE.read("C", "1");
            TQCO4::FRMPCRR();
          },
          {"?PCRR:RECURSO", "R9"}, "SELECT CURSO, CNSPCR FROM PCRR WHERE RECURSO = 'R9'", "C|1"},
      {"CO4:FRMAUL",
          [] {
            AUL.clear();
            ITT.ITTLLAVE.read("I");
            CO4::FRMAUL();
          },
          {"?AUL:AULA", "B"}, "SELECT INSTITUCION FROM AUL WHERE AULA = 'B'", "I"},
      {"CO4:FRMPGH",
          [] {
            PGH.clear();
            PGC.PGCLLAVE.read("B");
            CO4::FRMPGH();
          },
          {"?PGH:APLICADO", "TODO"}, "SELECT PRESUPUESTO FROM PGH WHERE APLICADO = 'TODO'", "B"},
      {"TQCO4:FRMESRC",
          [] {
            ESRC.clear();
            EMP.EMPLLAVE.read("E1");
            ESR.ESRLLAVE.read("D1", "ING");
            TQCO4::FRMESRC();
          },
          {"?ESRC:CODIGO", "K1"}, "SELECT DOCTO_IDENT, ESTUDIO FROM ESRC WHERE CODIGO = 'K1'",
          "D1|ING"},
      {"CO4:FRMCHA, given only the course's code",
          [] {
            // Now the parent's record is blank and the link alone is given. The form must read the
            // course itself, which the check of its description below confirms.
            CUR.clear();
            CHA.clear();
            CHA.CURSO = "C";
            CO4::FRMCHA();
          },
          {"?CHA:HABILIDAD", "N"}, "SELECT CURSO FROM CHA WHERE HABILIDAD = 'N' AND CURSO = 'C'",
          "C"},
      {"TQCO4:FRMCURCHA, given only the competency's code",
          [] {
            HAB.clear();
            CHA.clear();
            CHA.HABILIDAD = "N";
            TQCO4::FRMCURCHA();
          },
          {"?CHA:CURSO", "OTRO"}, "SELECT HABILIDAD FROM CHA WHERE CURSO = 'OTRO'", "N"},
      {"TQCO4:FRMCURCHA",
          [] {
            // The H in the child's record must yield to X, the current competency. N would not do
            // here, since OTRO received N in the case before.
            CHA.CHALLAVE.read("C", "H");
            HAB.HABLLAVE.read("X");
            TQCO4::FRMCURCHA();
          },
          {"?CHA:CURSO", "OTRO"},
          "SELECT HABILIDAD FROM CHA WHERE CURSO = 'OTRO' AND HABILIDAD = 'X'", "X"},
      {"TQCO4:FRMCURR, given only the course's code",
          [] {
            CUR.clear();
            CURR.clear();
            CURR.CURSO = "OTRO";
            TQCO4::FRMCURR();
          },
          {"?CURR:RECURSO", "R8"}, "SELECT CURSO FROM CURR WHERE RECURSO = 'R8'", "OTRO"},
      {"CO4:FRMPCRCUR, given only the course's code",
          [] {
            CUR.clear();
            PCR.clear();
            PCR.CURSO = "OTRO";
            CO4::FRMPCRCUR();
          },
          {"?PCR:MAXPARTCPTES", "8"}, "SELECT CURSO FROM PCR WHERE MAXPARTCPTES = 8", "OTRO"},
      {"TQCO4:FRMPCRR, given only the programme's key",
          [] {
            PCR.clear();
            PCRR.clear();
            PCRR.CURSO = "C";
            PCRR.CNSPCR = "1";
            TQCO4::FRMPCRR();
          },
          {"?PCRR:RECURSO", "R8"}, "SELECT CURSO, CNSPCR FROM PCRR WHERE RECURSO = 'R8'", "C|1"},
      {"CO4:FRMAUL, given only the institution's code",
          [] {
            ITT.clear();
            AUL.clear();
            AUL.INSTITUCION = "I";
            CO4::FRMAUL();
          },
          {"?AUL:AULA", "B8"}, "SELECT INSTITUCION FROM AUL WHERE AULA = 'B8'", "I"},
      {"CO4:FRMPGH, given only the budget's code",
          [] {
            PGC.clear();
            PGH.clear();
            PGH.PRESUPUESTO = "B";
            CO4::FRMPGH();
          },
          {"?PGH:APLICADO", "OCHO"}, "SELECT PRESUPUESTO FROM PGH WHERE APLICADO = 'OCHO'", "B"},
      {"TQCO4:FRMESRC, given only the study's key",
          [] {
            EMP.EMPLLAVE.read("E1");
            ESR.clear();
            ESRC.clear();
            ESRC.DOCTO_IDENT = "D1";
            ESRC.ESTUDIO = "ING";
            TQCO4::FRMESRC();
          },
          {"?ESRC:CODIGO", "K8"}, "SELECT DOCTO_IDENT, ESTUDIO FROM ESRC WHERE CODIGO = 'K8'",
          "D1|ING"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.form);
    user.open(each.open, Request::Insert);
    // Covers both CO4:FRMCHA cases. The descriptions were set from the codes, so LIBRE must show
    // "Curso LIBRE" and C must show "Curso C".
    if (std::string(each.form).starts_with("CO4:FRMCHA")) {
      EXPECT_EQ(user.value("?CUR:DESCRIPCION"), "Curso " + user.value("?CHA:CURSO"));
    }
    user.enter(each.typed.first, each.typed.second);
    user.press("?OK");
    // A form still open has refused the save. The failure carries its message or notice, and
    // quitting lets the remaining cases run.
    if (user.isOpen()) {
      ADD_FAILURE() << (user.window().isMessage ? user.answer() : user.window().notice);
      user.quit();
    }
    EXPECT_EQ(user.response(), Response::Completed);
    EXPECT_EQ(query(each.stored), Lines{each.row});
  }
}

TEST_F(References, ASelectionQuestionOfATradeKeepsItsCode) {
  // S1 is a code under both S and E, and a trade uses it; S2 is used by none. The list opens on
  // S1, the row that must be kept.
  execute(
      "INSERT INTO IDD (CNSIDD, TIPO, IND_DESCR, DESCRIPCION) VALUES (1, 'S', 'S1', 'Una'),"
      "  (2, 'S', 'S2', 'Otra'), (3, 'E', 'S1', 'De empleados');"
      "INSERT INTO OID VALUES ('AUXILIAR', 'S1')");
  user.open([] { TQCO4::BRWIDD_S({}); });
  user.press("?Delete:4");
  user.answer("?Yes");
  EXPECT_THAT(user.answer(), HasSubstr("en uso en: índices por oficio"));
  user.press("?Change:4");
  // A new code would cut the trade off just as a deletion would, so the rename is refused with the
  // same words.
  user.enter("?IDD:IND_DESCR", "S9");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("en uso en: índices por oficio"));
  user.press("?Cancel");
  user.answer("?Yes");
  // Moves to S2, which no trade uses, so the same steps that were refused for S1 now delete a row.
  user.key(key::Down);
  user.press("?Delete:4");
  user.answer("?Yes");
  EXPECT_EQ(query("SELECT TIPO, IND_DESCR FROM IDD ORDER BY 1, 2"), (Lines{"E|S1", "S|S1"}));
}

}  // namespace
}  // namespace tq::test
