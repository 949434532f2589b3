// The courses that an employee or an applicant has taken, inside a programme or outside any.

#include <memory>

#include "participants/enrolment.h"
#include "participants/person_heading.h"
#include "skeleton/attendance.h"
#include "skeleton/form.h"
#include "skeleton/list.h"
#include "skeleton/participant_limit.h"
#include "skeleton/programme_rows.h"
#include "tqco4/catalogue.h"
#include "tqco4/participants.h"
#include "tqco4/reference.h"

using namespace tq;

namespace {

/// Whose courses they are: the person whom the caller has left current.
struct Person {
  Category category;
  std::string_view categoryText;
  const Key& byDocument;
  const Text& document;
  const Text& employeeCode;
};

Person employee() {
  return {Category::Employee, "Empleados", EMP.EMPLLAVE7, EMP.DOCTO_IDENT, EMP.EMPLEADO};
}

Person applicant() {
  return {Category::Applicant, "Solicitantes", SOL.SOLLLAVE, SOL.DOCTO_IDENT, SOL.EMPLEADO};
}

void listCourses(const WindowIdentity& identity, const Person& person, const Control& heading,
    const Procedure& form) {
  ListWindow window(identity);
  window.heading({heading});
  window.list("?BROWSE:1", EHC)
      .childOf(person.byDocument, {EHC.DOCTO_IDENT})
      .lookUp(CUR.CURLLAVE, {EHC.CURSO})
      .lookUp(HAB.HABLLAVE, {EHC.HABILIDAD})
      .columns({
          column("Curso", EHC.CURSO, "@s20").under("Curso"),
          column("Descripcion", CUR.DESCRIPCION, "@s40").under("Curso"),
          column("Edicion", CUR.EDICION, "@s20").under("Curso"),
          column("Realizado el", EHC.FECHAREAL, "@d6."),
          column("Categoria de Alumnos", EHC.CATEGORIAAL, "@s20"),
          column("Competencia", EHC.HABILIDAD, "@s4").under("Competencia que Refuerza"),
          column("Descripcion", HAB.DESCRIPCION, "@s30").under("Competencia que Refuerza"),
          column("Programacion", EHC.CNSPCR, "@s20"),
          column("Calificacion", EHC.CALIFICACION, "@n3"),
          column("Duración", EHC.DURACION, "@n7.2"),
          column("Estado", EHC.ESTADO, "@s1"),
      })
      .tab("Por Curso", EHC.EHCLLAVE1,
          {locator("Curso :", EHC.CURSO, "@s20").tip("Código del Curso a matricularse")})
      .buttonsAfterTabs()
      .editedBy(form, "")
      .status("Browsing Records");
  window.run();
}

/// Where, when, with whom and how well. A programme decides these, and then they are locked.
Control placeGroup() {
  return group("Realizado en ",
      {
          row({entry("Institucion :", EHC.INSTITUCION, "@s5").tip("Código de la institución"),
              lookupButton("?CallLookup:2"), display(EHC.AULA, "@s8")}),
          row({entry("Realizado el :", EHC.FECHAREAL, "@d6.").status("Realizado el :"),
              calendarButton("?Button6")}),
          row({entry("Profesor :", EHC.PROFESOR, "@s20").tip("Código del Profesor"),
              lookupButton("?CallLookup:3")}),
          entry("Calificacion:", EHC.CALIFICACION, "@n3"),
      })
      .named("?GROUP1");
}

/// The course list opens on the registration's own programme and competency.
void primeCourseList() {
  PCR.clear();
  PCR.CURSO = EHC.CURSO;
  PCR.CNSPCR = EHC.CNSPCR;
  CHA.clear();
  CHA.CURSO = EHC.CURSO;
  CHA.HABILIDAD = EHC.HABILIDAD;
}

void copyProgrammeData() {
  EHC.CNSPCR = PCR.CNSPCR;
  EHC.FECHAREAL = PCR.FECHAINI;
  EHC.INSTITUCION = PCR.INSTITUCION;
  EHC.AULA = PCR.AULA;
  EHC.PROFESOR = PCR.PROFESOR;
  if (EHC.DURACION <= 0 && programmeIsDated()) EHC.DURACION = daysOfProgramme();
}

/// The course and number of the programme whose data the registration took in its form.
using TakenProgramme = std::shared_ptr<Record>;

Record programmeOfRegistration() { return valuesOf(fieldsOf({EHC.CURSO, EHC.CNSPCR})); }

/// CHA and PCR hold the rows highlighted in the course list or, after a typed course, the
/// registration's own keys: what the course does not have is not taken. Without a programme the
/// number stays, so that the course typed back finds its programme again.
void followCourse(const Control& place, const TakenProgramme& taken) {
  EHC.EDICION = CUR.EDICION;
  EHC.HABILIDAD = CHA.CHALLAVE.fetch() ? CHA.HABILIDAD.text() : "";
  const bool programmed = PCR.PCRLLAVE.fetch();
  place.enable(!programmed);
  taken->clear();
  if (!programmed) return;
  copyProgrammeData();
  *taken = programmeOfRegistration();
  for (const Control& each : place.flattened()) each.settle();
}

void startRegistration(const Person& person) {
  EHC.DOCTO_IDENT = person.document;
  EHC.CATEGORIAAL = person.categoryText;
  EHC.EMPLEADO = person.employeeCode;
  EHC.TIPOMATRICULA = "General";
  EHC.TP_VLRAUX = "No";
  EHC.ESTADO = "C";
}

/// Answers whether the registration names no programme and has a made-up number in its place.
/// A programme chosen in the form is kept: if it has gone since, the save refuses it.
bool completeRegistration(const FullForm& form, const Person& person, const Record& taken) {
  const bool chosenHere =
      !EHC.CNSPCR.blank() && form.changedHere(EHC.CNSPCR) && taken == programmeOfRegistration();
  const bool madeUp = !chosenHere && !readProgrammeOrMakeUpNumber();
  if (EHC.EDICION.blank()) EHC.EDICION = CUR.EDICION;
  fillSnapshot(person.category);
  if (EHC.CATEGORIAAL.blank()) EHC.CATEGORIAAL = person.categoryText;
  return madeUp;
}

/// All that the two forms share. `groups` stand beside the course's data, before its place.
void declareRegistration(FullForm& form, const Person& person, Controls groups = {}) {
  const Control place = placeGroup();
  groups.push_back(place);
  form.keep(person.byDocument.table());
  form.tab("General",
      {
          row({entry("Curso :", EHC.CURSO, "@s20").tip("Código del Curso a matricularse"),
              lookupButton("?CallLookup"), display(CUR.DESCRIPCION, "@s100")}),
          display("Edicion :", CUR.EDICION, "@s20"),
          entry("Competencia :", EHC.HABILIDAD, "@s4").tip("Código de la habilidad"),
          entry("Duración :", EHC.DURACION, "@n7.2").status("Duración :"),
          entry("Valor Total de Curso :", EHC.VLR_TOTAL, "@n10.2").status("Valor Total de Curso"),
          dropList("Categoria :", EHC.CATEGORIAAL, "Empleados|Solicitantes")
              .tip("Categoria de Alumnos"),
          beside(std::move(groups)),
      });
  const auto taken = std::make_shared<Record>();
  form.lookup(EHC.CURSO, "?CallLookup", CUR.CURLLAVE, CO4::BRWCUR)
      .prime(primeCourseList)
      .then([place, taken](Lookup::Outcome) { followCourse(place, taken); });
  form.lookup(EHC.INSTITUCION, "?CallLookup:2", ITT.ITTLLAVE, CO4::BRWITT);
  form.lookup(EHC.PROFESOR, "?CallLookup:3", PFE.PFELLAVE, CO4::BRWPFE);
  form.calendar(EHC.FECHAREAL, "?Button6");

  form.onInsert([person] { startRegistration(person); });
  form.onOpen([place] { place.enable(!PCR.PCRLLAVE.read(EHC.CURSO, EHC.CNSPCR)); });
  const auto madeUp = std::make_shared<bool>(false);
  form.beforeSave([&form, person, madeUp, taken] {
    *madeUp = completeRegistration(form, person, *taken);
    return true;
  });
  form.reference(EHC.CNSPCR, PCR, [madeUp] {
    const KeptRecord kept(PCR);
    return *madeUp || PCR.PCRLLAVE.read(EHC.CURSO, EHC.CNSPCR);
  });
  limitParticipants(form, SoftLimit::WarnedOnSave);
  leaveBehindWhatWasTheFormers(form);
}

// What only an employee's registration has.

Control aidGroup() {
  return group("Del Auxilio ",
      {
          dropList("Tipo  :", EHC.TP_VLRAUX, "No|Valor|Porcentaje"),
          entry("Valor :", EHC.VLR_AUX, "@n14.2").tip("Valor del Auxilio :"),
          entry("Clase :", EHC.AUXILIO, "@s2").tip("Auxilio"),
      })
      .named("?GROUP2");
}

/// Hiding the amount and the class does not clear them.
void followAidType(FullForm& form) {
  const auto showAid = [&form] {
    form[EHC.VLR_AUX].show(hasAid()).prompt(aidValuePrompt());
    form[EHC.AUXILIO].show(hasAid());
  };
  form.onOpen(showAid);
  form[EHC.TP_VLRAUX].onAccept(showAid);
}

/// People who took a course together are registered one after another, each in a window of their
/// own, so the last registration of the whole process gives the next its defaults.
void repeatLastRegistration(FullForm& form) {
  static Record last;
  const Fields repeated =
      fieldsOf({EHC.PROFESOR, EHC.INSTITUCION, EHC.AULA, EHC.DURACION, EHC.FECHAREAL});
  form.onInsert([repeated] {
    for (std::size_t index = 0; index < last.size(); ++index) repeated[index]->set(last[index]);
  });
  form.beforeSave([repeated] {
    last = valuesOf(repeated);
    return true;
  });
}

}  // namespace

void CO4::BRWEHC() {
  listCourses({.id = "Co4:BrwEHC", .caption = "Cursos Realizados por Empleado"}, employee(),
      employeeHeading("@s12"), FRMEHC);
}

void TQCO4::BRWEHCS() {
  listCourses({.id = "TqCo4:BrwEHCs",
                  .caption = "Cursos Realizados por Solicitantes",
                  .help = "Co4:BrwEHC"},
      applicant(), applicantHeading(), FRMEHCS);
}

void CO4::FRMEHC() {
  runEnrolmentForm([] {
    FullForm form(EHC, {.id = "Co4:FrmEHC", .caption = "Registro de Empleados en Cursos"});
    declareRegistration(form, employee(), {aidGroup()});
    followAidType(form);
    repeatLastRegistration(form);
    form.run();
  });
}

void TQCO4::FRMEHCS() {
  runEnrolmentForm([] {
    FullForm form(EHC, {.id = "TqCo4:FrmEHCs",
                           .caption = "Registro de Solicitantes en Cursos",
                           .help = "Co4:FrmEHC"});
    declareRegistration(form, applicant());
    form.run();
  });
}
