/*
 * Checks the lists of applicants, beneficiaries and course requests, and the form that makes a
 * request, by working them as a user would. A request holds a category and a document, and the
 * requester's name is looked up from these among employees, applicants or beneficiaries. The tests
 * follow that lookup from the stored rows to the lists, and from the form back to the saved row.
 */
#include "support/fixtures.h"

namespace tq::test {
namespace {

constexpr const char* kList = "?BROWSE:1";

class PersonsAndRequests : public WindowTest {
 protected:
  // Holds the awkward rows on purpose: an employee without a document, a beneficiary without an
  // employee, categories in mixed case or blank, and R4, whose course and family group match
  // nothing.
  PersonsAndRequests() {
    execute(R"(
      INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE) VALUES
        ('E0', '', 'Sin', 'Documento'), ('E1', '10', 'Ríos', 'Ana'), ('E2', '11', 'Paz', 'Luis');
      INSERT INTO SOL (DOCTO_IDENT, APELLIDO, NOMBRE, EMPLEADO, F_NACE) VALUES
        ('20', 'Zapata', 'Eva', 'E7', '19900305'), ('21', 'Mora', 'Juan', '', '19900306'),
        ('22', 'Álvarez', 'Sol', '', NULL), ('M1', 'Abad', 'Rosa', '', NULL);
      INSERT INTO DEE (EMPLEADO, GRP_FML, DOCTO_IDENT, APELLIDO, NOMBRE, F_NACE) VALUES
        ('E1', '01', '33', 'Ríos', 'Teo', '20230101'), ('E1', '02', '31', 'Gil', 'Max', NULL),
        ('E9', '01', '32', 'Luna', 'Mía', NULL), ('', '01', '34', 'Sola', 'Ada', NULL);
      INSERT INTO HAB VALUES ('LIDE', 'Liderazgo', ''), ('NEGO', 'Negociación', '');
      INSERT INTO CUR (CURSO, DESCRIPCION) VALUES ('A', 'Alturas'), ('L', 'Líderes');
      INSERT INTO CHA VALUES ('L', 'LIDE', 70), ('L', 'NEGO', 30);
      INSERT INTO CURN (CNSCURN, CURSO, DOCTO_IDENT, CATEGORIAAL, EMPLEADO, GRP_FML, REQ_HAB,
                        HABILIDAD) VALUES
        ('R1', 'L', '10', 'EMPLEADOS', 'E1', '', 1, 'LIDE'),
        ('R2', 'A', '20', 'solicitantes', 'E7', '', 0, ''),
        ('R3', 'L', '33', '', 'E1', '01', 0, ''),
        ('R4', 'YA-NO', '31', 'Beneficiarios', 'E1', '09', 0, ''))");
  }

  void insertRequest() {
    user.open(TQCO4::BRWCURN);
    user.press("?Insert:3");
  }

  static Lines newRequests(const std::string& columns) {
    // New requests have numbers that begin with the year, so the pattern leaves out the stored R1
    // to R4.
    return query("SELECT " + columns + " FROM CURN WHERE CNSCURN LIKE '2024%'");
  }
};

TEST_F(PersonsAndRequests, ApplicantsAreListedAndFoundByDocumentOnBothTabsAndShowTheirAge) {
  user.open(TQCO4::SLCSOL, Request::Select);
  EXPECT_EQ(user.column(kList), (Lines{"Zapata", "Mora", "Álvarez", "Abad"}));
  // Ages are counted at 05.03.2024: born on 05.03.1990 makes 34 that very day, born a day later
  // still 33. No birth date shows nothing.
  EXPECT_EQ(user.column(kList, 8), (Lines{"34 años", "33 años", "", ""}));
  // What is typed under the surname is looked for among the documents.
  user.enter("?SOL:APELLIDO", "m");
  // The small m reaches document M1, which is Abad's, and not the surname Mora.
  EXPECT_EQ(user.highlighted(kList), "Abad");
  user.enter("?SOL:APELLIDO", "21");
  EXPECT_EQ(user.highlighted(kList), "Mora");

  user.choose("?CURRENTTAB", "Por Documento de Identidad");
  EXPECT_EQ(user.column(kList, 2), (Lines{"20", "21", "22", "M1"}));
  user.enter("?SOL:DOCTO_IDENT", "20");
  user.press("?Select");
  EXPECT_EQ(user.response(), Response::Completed);
  EXPECT_EQ(user.buffer("SOL:EMPLEADO"), "E7");
}

TEST_F(PersonsAndRequests, BeneficiariesAreListedWithOrUnderTheirEmployee) {
  user.open(TQCO4::SLCDEE);
  EXPECT_EQ(user.rows(kList),
      (Lines{"31|Max Gil|||02|E1|Ana Ríos|||Gil|Max", "32|Mía Luna|||01|E9||||Luna|Mía",
          "33|Teo Ríos|||01|E1|Ana Ríos|01.01.2023|1 año|Ríos|Teo",
          "34|Ada Sola|||01|||||Sola|Ada"}));
  user.choose("?CURRENTTAB", "Por Empleado");
  // The order is employee, then family group: the blank code (34), E1 with 01 (33) and 02 (31),
  // then E9 (32).
  EXPECT_EQ(user.column(kList), (Lines{"34", "33", "31", "32"}));
  user.quit();

  // An employee's beneficiaries come by family group, and so does what is typed.
  user.open([] {
    EMP.EMPLLAVE.read("E1");
    TQCO4::SLCDEEEMP();
  });
  EXPECT_EQ(user.column(kList), (Lines{"33", "31"}));
  EXPECT_EQ(user.value("?EMP:NOMBRE"), "Ana");
  // 015 lies between groups 01 and 02 and goes on to 02, document 31. The text 31 is past both
  // groups and rests on the last row.
  for (const auto& [typed, found] : std::vector<std::pair<std::string, std::string>>{
           {"02", "31"}, {"01", "33"}, {"015", "31"}, {"31", "31"}, {"0", "33"}}) {
    user.enter("?DEE:DOCTO_IDENT", typed);
    EXPECT_EQ(user.highlighted(kList), found) << typed;
  }
  user.quit();

  // A blank employee code names nobody's family, not that of the beneficiaries without one.
  user.open([] {
    EMP.clear();
    TQCO4::SLCDEEEMP();
  });
  EXPECT_THAT(user.column(kList), IsEmpty());
}

TEST_F(PersonsAndRequests, TheApplicantListOpensOnTheDocumentTyped) {
  insertRequest();
  user.choose("?CURN:CATEGORIAAL", "Solicitantes");
  // No applicant has 205, so the list comes up on the next document, 21.
  user.enter("?CURN:DOCTO_IDENT", "205");
  ASSERT_EQ(user.front(), "Tqco4:SlcSOL");
  EXPECT_EQ(user.highlighted(kList, 2), "21");
  user.press("?Select");
  EXPECT_EQ(user.buffer("CURN:DOCTO_IDENT"), "21");
}

TEST_F(PersonsAndRequests, RequestsShowTheirOwnNumberCourseAndRequester) {
  user.open(TQCO4::BRWCURN);
  EXPECT_EQ(user.column(kList, 8), (Lines{"R1", "R2", "R4", "R3"}));
  EXPECT_EQ(user.column(kList, 2), (Lines{"Líderes", "Alturas", "", "Líderes"}));
  // R2 finds its applicant although the category is in small letters, and R3, with a blank
  // category, finds the beneficiary through group 01. R4 stays blank because E1 has no group 09.
  for (const char* name : {"Ríos Ana", "Zapata Eva", "", "Ríos Teo"}) {
    EXPECT_EQ(user.value("?LOC:NOMBRE"), name);
    user.key(key::Down);
  }
  user.quit();

  user.open(TQCO4::SLCCURN);
  user.choose("?CURRENTTAB", "Por Curso");
  // Within course L the document decides, so R1 (10) comes before R3 (33).
  EXPECT_EQ(user.column(kList, 7), (Lines{"R2", "R1", "R3", "R4"}));
  user.quit();

  user.open([] {
    PCR.CURSO = "L";
    TQCO4::SLCCURNCUR();
  });
  EXPECT_EQ(user.rows(kList), (Lines{"10|Ríos Ana||EMPLEADOS|LIDE||R1", "33|Ríos Teo|||||R3"}));
  EXPECT_EQ(user.value("?CUR:DESCRIPCION"), "Líderes");
}

TEST_F(PersonsAndRequests, ACompetencyComesOnlyFromTheCourseListAndOnlyWhileItIsEvaluated) {
  insertRequest();
  EXPECT_EQ(user.value("?LOC:NOMBRE"), "");
  user.enter("?CURN:DOCTO_IDENT", "11");
  // Switches the evaluation on. With it on and no competency chosen, the save is refused and the
  // focus goes to the course.
  user.press("?CURN:REQ_HAB");
  user.enter("?CURN:CURSO", "L");
  user.press("?OK");
  EXPECT_EQ(user.answer(), "Revise se Require Habilidad: Habilidad No definida");
  EXPECT_EQ(user.window().focus, "?CURN:CURSO");

  const auto chooseCompetency = [&] {
    user.press("?CallLookup");
    user.click("?LIST", "NEGO");
    user.press("?Select:2");
  };
  chooseCompetency();
  EXPECT_EQ(user.value("?HAB:DESCRIPCION"), "Negociación");
  user.press("?CURN:REQ_HAB");
  EXPECT_EQ(user.value("?HAB:DESCRIPCION"), "");
  // Chosen while the evaluation is off, the competency is not taken: switching it on again shows
  // none.
  chooseCompetency();
  user.press("?CURN:REQ_HAB");
  EXPECT_EQ(user.value("?CURN:HABILIDAD"), "");

  chooseCompetency();
  // Typing another course keeps NEGO, although course A has no competencies. The audit below holds
  // one pair, as the refused save left nothing.
  user.enter("?CURN:CURSO", "A");
  user.press("?OK");
  EXPECT_EQ(newRequests("length(CNSCURN), FECHASOL, CURSO, HABILIDAD, CATEGORIAAL, EMPLEADO"),
      Lines{"16|20240305|A|NEGO|Empleados|E2"});
  EXPECT_EQ(auditTrail(), (Lines{"CURN|9", "CURN|1"}));
}

TEST_F(PersonsAndRequests, TheRequestDatesArrowsStopAtTheFirstAndLastUsableDates) {
  insertRequest();
  user.enter("?CURN:DOCTO_IDENT", "11");
  user.enter("?CURN:CURSO", "A");
  // Down takes a day away and Up adds one; at 01.01.1800 and 31.12.9999 the arrow that would go
  // further changes nothing.
  const auto step = [&](int code) {
    user.key(code);
    return user.value("?CURN:FECHASOL");
  };
  user.type("?CURN:FECHASOL", "02.01.1800");
  EXPECT_EQ(step(key::Down), "01.01.1800");
  EXPECT_EQ(step(key::Down), "01.01.1800");
  EXPECT_EQ(step(key::Up), "02.01.1800");
  user.type("?CURN:FECHASOL", "30.12.9999");
  EXPECT_EQ(step(key::Up), "31.12.9999");
  EXPECT_EQ(step(key::Up), "31.12.9999");
  EXPECT_EQ(step(key::Down), "30.12.9999");
  EXPECT_EQ(step(key::Up), "31.12.9999");
  user.press("?OK");
  EXPECT_EQ(newRequests("FECHASOL"), Lines{"99991231"});
}

TEST_F(PersonsAndRequests, TheRequesterIsLookedUpInTheTableOfTheCategory) {
  insertRequest();
  user.choose("?CURN:CATEGORIAAL", "Solicitantes");
  user.enter("?CURN:DOCTO_IDENT", "20");
  EXPECT_EQ(user.value("?LOC:NOMBRE"), "Zapata Eva");

  // With the applicant's employee code in the row, the beneficiary is not found, but pointed at.
  user.choose("?CURN:CATEGORIAAL", "Beneficiarios");
  EXPECT_EQ(user.value("?LOC:NOMBRE"), "");
  // Document 31 belongs to E1, but the row still carries the applicant's E7, so the list opens on
  // it instead of accepting it. Closing the list leaves E7 in place; only Select brings group 02.
  user.enter("?CURN:DOCTO_IDENT", "31");
  EXPECT_EQ(user.highlighted(kList), "31");
  user.press("?Close");
  EXPECT_EQ(user.window().focus, "?CURN:DOCTO_IDENT");
  EXPECT_EQ(user.buffer("CURN:EMPLEADO"), "E7");
  user.press("?Button4");
  user.press("?Select");
  EXPECT_EQ(user.value("?LOC:NOMBRE"), "Gil Max");
  EXPECT_EQ(user.buffer("CURN:GRP_FML"), "02");

  user.choose("?CURN:CATEGORIAAL", "Empleados");
  // 31 is no employee's document, so saving brings up the employee list. Choosing Paz there
  // completes the save without another OK, and the family group is emptied.
  user.press("?OK");
  user.click(kList, "Paz");
  user.key(key::Enter);
  EXPECT_EQ(newRequests("DOCTO_IDENT, EMPLEADO, GRP_FML"), Lines{"11|E2|"});
}

TEST_F(PersonsAndRequests, ControlsComeUnderRightsInTheirOrder) {
  const std::vector<std::pair<Procedure, Lines>> windows{
      {TQCO4::SLCSOL, {"?SOL:APELLIDO", "?SOL:DOCTO_IDENT", "?Select", "?Close", "?Button6"}},
      {TQCO4::SLCDEE, {"?DEE:DOCTO_IDENT", "?DEE:EMPLEADO", "?Select", "?Close", "?Button6"}},
      {TQCO4::SLCDEEEMP, {"?DEE:DOCTO_IDENT", "?Select", "?Close", "?Button6"}},
      {TQCO4::BRWCURN, {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?CURN:DOCTO_IDENT",
                           "?CURN:CURSO", "?Close", "?Help"}},
      {TQCO4::SLCCURN, {"?Select:2", "?CURN:DOCTO_IDENT", "?CURN:CURSO", "?Close", "?Help"}},
      {TQCO4::SLCCURNCUR, {"?Select:2", "?CURN:DOCTO_IDENT", "?Close", "?Help"}},
      {CO4::FRMCURN, {"?CURN:CURSO", "?CallLookup", "?CURN:HABILIDAD", "?CURN:DOCTO_IDENT",
                         "?Button4", "?Button6", "?OK", "?Cancel", "?Help"}},
  };
  // The comparison includes the order, and none of these windows, the form included, puts a field
  // under rights.
  for (const auto& [window, controls] : windows) {
    user.open(window);
    EXPECT_EQ(controlsUnderRights(), controls) << user.front();
    EXPECT_THAT(fieldsUnderRights(), IsEmpty());
    user.quit();
  }
}

}  // namespace
}  // namespace tq::test
