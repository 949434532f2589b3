/*
 * Drives the form FRMEHC, which enrols a person in a programme of a course, and checks the EHC row
 * it writes. That row combines values copied from the programme, a snapshot of the person and, if
 * chosen, the number of a request in CURN; saving may also generate answers in EHCV. open() sets
 * the buffers the form starts from, enrol() makes the shortest insert, and enrolments() reads the
 * result. Several tests change the tables while the form is open, because saving has to check them
 * again.
 */
#include "platform/runtime/text.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

constexpr const char* kForm = "Tqco4:FrmEHC";
constexpr const char* kDocument = "?EHC:DOCTO_IDENT";
// The snapshot columns are shifted: DATO_PER01 takes CODPER1 and DATO_PER03 takes DATOPER01, so
// Ana reads "10|Empleados|E1|||Ríos|a1|ana".
constexpr const char* kPerson =
    "DOCTO_IDENT, CATEGORIAAL, EMPLEADO, GRP_FML, CNSCURN, APELLIDO, DATO_PER01, DATO_PER03";

class ParticipantForm : public WindowTest {
 protected:
  ParticipantForm() {
    execute(R"(
      INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE, RETIRO, CODPER1, DATOPER01) VALUES
        ('E1', '10', 'Ríos', 'Ana', '', 'a1', 'ana'), ('E2', '11', 'Paz', 'Luis', '', '', 'luis'),
        ('E3', '12', 'Gil', 'Rita', 'R', '', '');
      INSERT INTO SOL (DOCTO_IDENT, APELLIDO, NOMBRE, DATOPER01) VALUES ('20', 'Mora', 'Eva', 'eva');
      INSERT INTO DEE (EMPLEADO, GRP_FML, DOCTO_IDENT, APELLIDO, NOMBRE) VALUES
        ('E1', '01', '30', 'Ríos', 'Teo');
      INSERT INTO HAB VALUES ('LIDE', 'Liderazgo', ''), ('OFIM', 'Ofimática', '');
      INSERT INTO CUR (CURSO, DESCRIPCION, EDICION) VALUES ('L', 'Líderes', '2024-1');
      INSERT INTO CHA VALUES ('L', 'LIDE', 70);
      INSERT INTO AXT (AUXILIO, DESCRIPCION) VALUES ('TR', 'Transporte');
      INSERT INTO ITT (INSTITUCION) VALUES ('CFA');
      INSERT INTO PCR (CURSO, CNSPCR, FECHAINI, FECHAFINAL, HORSDIA, INSTITUCION, AULA, PROGRAMA,
                       TPPROGRAMA, CNSPOHA)
        VALUES ('L', '1', '20240401', '20240405', 3, 'CFA', 'A-1', 'JEFES', 'F', 'PLAN');
      INSERT INTO CURN (CNSCURN, CURSO, DOCTO_IDENT, CATEGORIAAL, EMPLEADO, GRP_FML) VALUES
        ('R1', 'L', '11', 'Empleados', 'E2', ''), ('R2', 'L', '30', 'Beneficiarios', 'E1', '01'),
        ('R3', 'OTRO', '10', 'Empleados', 'E1', '');
      INSERT INTO CEVO (ORDINAL, TPEVALUACION) VALUES ('T', 'C');
      INSERT INTO CEVP (ORDINAL, PREGUNTA) VALUES ('T', '1'), ('T', '2'))");
  }

  /// As the programme window would, with a stranger left in the person buffers.
  void open(Request request, const std::string& document = {}) {
    user.open(
        [document] {
          EMP.EMPLLAVE.read("E3");
          SOL.SOLLLAVE.read("20");
          PCR.PCRLLAVE.read("L", "1");
          EHC.EHCLLAVE.read("L", "1", document);
          TQCO4::FRMEHC();
        },
        request);
  }

  // Relies on the form proposing the category Empleados. It does not wait for success: a warning,
  // a lookup or the form itself may still be open afterwards.
  void enrol(const std::string& document) {
    open(Request::Insert);
    user.enter(kDocument, document);
    user.press("?OK");
  }

  static Lines enrolments(const std::string& columns = kPerson) {
    return query("SELECT " + columns + " FROM EHC ORDER BY DOCTO_IDENT");
  }
};

TEST_F(ParticipantForm, ANewEnrolmentIsCompletedFromItsProgramme) {
  open(Request::Insert);
  EXPECT_EQ(controlsUnderRights(),
      (Lines{"?EHC:HABILIDAD", "?CallLookup", kDocument, "?Button4", "?EHC:DURACION",
          "?EHC:VLR_TOTAL", "?EHC:VLR_AUX", "?EHC:AUXILIO", "?CallLookup:2", "?EHC:INSTITUCION",
          "?EHC:FECHAREAL", "?EHC:PROGRAMA", "?OK", "?Cancel", "?Help"}));
  EXPECT_THAT(fieldsUnderRights(), testing::SizeIs(9));
  EXPECT_FALSE(user.sees("?EHC:HABILIDAD"));
  user.enter(kDocument, "10");
  EXPECT_EQ(user.value("?LOC:NOMBRE"), "Ríos Ana");

  // The value and the lookup of the aid stay hidden until a type of aid is chosen, and that type
  // also sets the prompt.
  EXPECT_FALSE(user.sees("?EHC:VLR_AUX") || user.sees("?CallLookup:2"));
  user.choose("?EHC:TP_VLRAUX", "Porcentaje");
  EXPECT_EQ(user.control("?EHC:VLR_AUX").prompt, "Porcentaje :");
  user.choose("?EHC:TP_VLRAUX", "Valor");
  EXPECT_EQ(user.control("?EHC:VLR_AUX").prompt, "   Valor :");
  user.press("?CallLookup:2");
  user.key(key::Enter);
  EXPECT_EQ(user.value("?AXT:DESCRIPCION"), "Transporte");

  // These two entries do not last: on saving, the programme's own JEFES and F are written over
  // them.
  user.enter("?EHC:PROGRAMA", "OTRO");
  user.choose("?EHC:TPPROGRAMA", "Otro");
  user.press("?OK");
  // The duration of 15 is five days, 1 to 5 April with both ends counted, at three hours a day.
  // The real date starts as the programme's first day, and the edition comes from the course.
  EXPECT_EQ(enrolments("CNSPCR, DURACION, FECHAREAL, INSTITUCION, AULA, TIPOMATRICULA, AUXILIO, "
                       "EDICION, PROGRAMA, TPPROGRAMA, CNSPOHA, ESTADO"),
      Lines{"1|15|20240401|CFA|A-1|General|TR|2024-1|JEFES|F|PLAN|"});
  EXPECT_EQ(auditTrail(), (Lines{"EHC|9", "EHC|1"}));
  EXPECT_THAT(query("SELECT * FROM EHCV"), IsEmpty());
}

TEST_F(ParticipantForm, AProgrammeThatLacksADateProposesNoDuration) {
  for (const std::string dates :
      {"FECHAINI = '20240401', FECHAFINAL = NULL", "FECHAINI = NULL, FECHAFINAL = '20240405'"}) {
    // Emptying EHC lets document 10 enrol again in the second pass. A missing date taken as zero
    // would otherwise give a huge or negative number of days.
    execute("DELETE FROM EHC; UPDATE PCR SET " + dates);
    enrol("10");
    EXPECT_EQ(enrolments("DURACION"), Lines{"0"}) << dates;
  }
}

TEST_F(ParticipantForm, EachDatumOfTheSnapshotComesFromItsOwnField) {
  std::string copies = "NOMBRE";
  for (int datum = 1; datum <= 13; ++datum) {
    // The quote is left open on purpose: EMP closes it at once, SOL puts an s before it, so that
    // "3" and "3s" tell which table a copy came from.
    const std::string value = "DATOPER" + zeroFilled(datum, 2) + " = '" + std::to_string(datum);
    execute("UPDATE EMP SET " + value + "'; UPDATE SOL SET " + value + "s'");
  }
  for (int copy = 1; copy <= 16; ++copy) copies += ", DATO_PER" + zeroFilled(copy, 2);
  execute("UPDATE EMP SET CODPER2 = 'a2', DATOEMP = 'e'");

  enrol("10");
  open(Request::Insert);
  user.choose("?EHC:CATEGORIAAL", "Solicitantes");
  user.enter(kDocument, "20");
  user.press("?OK");
  // Copies 01 and 02 are the two codes, 03 to 15 the thirteen data and 16 DATOEMP. For an
  // applicant the codes and the last copy stay blank.
  EXPECT_EQ(enrolments(copies), (Lines{"Ana|a1|a2|1|2|3|4|5|6|7|8|9|10|11|12|13|e",
                                    "Eva|||1s|2s|3s|4s|5s|6s|7s|8s|9s|10s|11s|12s|13s|"}));
}

TEST_F(ParticipantForm, TheSnapshotIsKeptForTheSamePersonAndTakenAnewForAnother) {
  enrol("11");
  enrol("10");
  execute("UPDATE EMP SET APELLIDO = 'Nuevo', CODPER1 = 'l1' WHERE EMPLEADO = 'E2'");

  // Ana is enrolled already; nothing of her may stay from the attempt.
  open(Request::Change, "11");
  user.enter(kDocument, "10");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("No se guardó"));
  user.enter(kDocument, "11");
  user.press("?OK");
  // Back on the same person, Paz stays although EMP now says Nuevo, while the code that was blank
  // in the snapshot is filled in with l1.
  EXPECT_EQ(
      enrolments(), (Lines{"10|Empleados|E1|||Ríos|a1|ana", "11|Empleados|E2|||Paz|l1|luis"}));

  open(Request::Change, "10");
  user.choose("?EHC:CATEGORIAAL", "Solicitantes");
  user.enter(kDocument, "20");
  user.press("?OK");
  // A participant without a document is no participant.
  open(Request::Change, "11");
  user.enter(kDocument, "");
  // Emptying the document opens the lookup instead of accepting the blank.
  EXPECT_EQ(user.front(), "Co2:SlcEMP");
  user.press("?Close");
  user.press("?Cancel");
  // For the new person the snapshot is replaced whole: the employee code E1 and the datum a1 of
  // Ana are gone.
  EXPECT_EQ(enrolments(), (Lines{"11|Empleados|E2|||Paz|l1|luis", "20|Solicitantes||||Mora||eva"}));
}

TEST_F(ParticipantForm, ADocumentIsLookedUpAgainWhenItsCategoryHasChanged) {
  open(Request::Insert);
  user.choose("?EHC:CATEGORIAAL", "Beneficiarios");
  user.press("?Button4");
  user.press("?Select");

  // The row holds the code of the child's mother, who is not the participant.
  user.choose("?EHC:CATEGORIAAL", "Empleados");
  EXPECT_EQ(user.value("?LOC:NOMBRE"), "");
  // Document 30 is no employee, so saving opens the lookup of employees; closing it returns to the
  // document with nothing written.
  user.press("?OK");
  EXPECT_EQ(user.front(), "Co2:SlcEMP");
  user.press("?Close");
  EXPECT_EQ(user.window().focus, kDocument);
  user.choose("?EHC:CATEGORIAAL", "Beneficiarios");
  user.press("?OK");
  // A dependant is stored with the employee's code and the family number, but without a copied
  // name or data.
  EXPECT_EQ(enrolments(), Lines{"30|Beneficiarios|E1|01||||"});

  // With the document under restriction, the lookup that a new category calls for may not replace
  // it, so the save is refused.
  restrictControl(kForm, kDocument, "2D");
  open(Request::Change, "30");
  user.choose("?EHC:CATEGORIAAL", "Empleados");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("no puede cambiarlo"));
  EXPECT_EQ(user.front(), kForm);
}

TEST_F(ParticipantForm, ARequestGivesItsPersonAndItsNumberLastsWhileTheTypeDoes) {
  open(Request::Insert);
  user.enter(kDocument, "11");
  user.choose("?EHC:TIPOMATRICULA", "Solicitud");
  user.press("?OK");
  // R3 belongs to another course and is not offered.
  EXPECT_EQ(user.column("?BROWSE:1"), (Lines{"11", "30"}));
  user.press("?Select:2");
  EXPECT_EQ(enrolments(), Lines{"11|Empleados|E2||R1|Paz||luis"});

  open(Request::Change, "11");
  user.enter(kDocument, "30");
  user.press("?Select:2");
  EXPECT_EQ(user.value("?LOC:NOMBRE"), "Ríos Teo");
  // The request decides who the person is: this choice is overruled on saving, and the row keeps
  // Beneficiarios with R2.
  user.choose("?EHC:CATEGORIAAL", "Empleados");
  user.press("?OK");
  EXPECT_EQ(enrolments(), Lines{"30|Beneficiarios|E1|01|R2|||"});

  open(Request::Change, "30");
  user.choose("?EHC:TIPOMATRICULA", "General");
  user.press("?OK");
  EXPECT_EQ(enrolments(), Lines{"30|Beneficiarios|E1|01||||"});
}

TEST_F(ParticipantForm, ARequestDeletedAfterItWasPickedIsNotNamed) {
  open(Request::Insert);
  user.choose("?EHC:TIPOMATRICULA", "Solicitud");
  user.press("?Button4");
  user.click("?BROWSE:1", "11");
  user.press("?Select:2");
  // Makes sure the request was really taken, as the refusal below would otherwise prove nothing
  // about its deletion.
  ASSERT_EQ(user.buffer("EHC:CNSCURN"), "R1");
  execute("DELETE FROM CURN WHERE CNSCURN = 'R1'");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("ya no existe: solicitudes de capacitación «R1»"));
  EXPECT_EQ(user.front(), kForm);
  EXPECT_THAT(enrolments(), IsEmpty());
}

TEST_F(ParticipantForm, ARetiredEmployeeIsWarnedAboutButEnrolled) {
  const std::string warning = "Atencion: Empleado E3 Gil Rita Retirado ";
  open(Request::Insert);
  user.enter(kDocument, "12");
  EXPECT_EQ(user.answer(), warning);
  user.press("?OK");
  EXPECT_EQ(user.answer(), warning);
  open(Request::Change, "12");
  EXPECT_EQ(user.answer(), warning);
  user.quit();

  // Hired again under a new code.
  execute(
      "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO) VALUES ('E4', '12', 'Gil');"
      "UPDATE EHC SET EMPLEADO = 'E4'");
  // Document 12 now belongs to both E3, retired, and E4. The enrolment names E4, so looking the
  // person up by document alone could still warn; completing at once shows that no warning came.
  open(Request::Change, "12");
  user.press("?OK");
  EXPECT_EQ(user.response(), Response::Completed);
}

TEST_F(ParticipantForm, AnEvaluatedProgrammeNeedsACompetencyOfItsCourse) {
  execute("UPDATE PCR SET REQ_HAB = 2");
  enrol("10");
  EXPECT_EQ(user.window().focus, "?EHC:HABILIDAD");
  // OFIM exists but CHA does not list it for course L, so the lookup opens, and closing it leaves
  // the description blank.
  user.enter("?EHC:HABILIDAD", "OFIM");
  user.press("?Close");
  EXPECT_EQ(user.value("?HAB:DESCRIPCION"), "");
  user.press("?OK");
  user.press("?Select:2");
  EXPECT_EQ(enrolments("HABILIDAD"), Lines{"LIDE"});
  EXPECT_THAT(query("SELECT * FROM EHCV"), IsEmpty());
}

TEST_F(ParticipantForm, AnswersAreGeneratedOnlyForARowThatWasWritten) {
  enrol("10");
  enrol("11");
  // Set after both enrolments, which therefore have no answers yet. The value 1 makes a save
  // generate them; the 2 of the test before asks for a competency but generates none.
  execute("UPDATE PCR SET REQ_HAB = 1; UPDATE EHC SET HABILIDAD = 'LIDE'");
  open(Request::Delete, "11");
  user.answer("?Yes");

  open(Request::Change, "10");
  EXPECT_EQ(user.value("?HAB:DESCRIPCION"), "Liderazgo");
  // Changes the row behind the form, so that the save is refused and no answers may follow.
  execute("UPDATE EHC SET CALIFICACION = 90");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("No se guardó"));
  user.quit();
  EXPECT_THAT(query("SELECT * FROM EHCV"), IsEmpty());

  open(Request::Change, "10");
  // Nothing was edited, yet a successful save is enough to generate both answers.
  user.press("?OK");
  EXPECT_EQ(query("SELECT DOCTO_IDENT, PROGRAMA, PREGUNTA FROM EHCV ORDER BY 3"),
      (Lines{"10|JEFES|1", "10|JEFES|2"}));
}

TEST_F(ParticipantForm, WithoutItsProgrammeTheEnrolmentIsRefused) {
  open(Request::Insert);
  user.enter(kDocument, "10");
  execute("DELETE FROM PCR");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("ya no existe: programaciones de cursos «L, 1»"));
  // The refusal keeps what was typed and the programme number in the buffer.
  EXPECT_EQ(user.value(kDocument), "10");
  EXPECT_EQ(user.buffer("EHC:CNSPCR"), "1");
  EXPECT_THAT(enrolments(), IsEmpty());
}

}  // namespace
}  // namespace tq::test
