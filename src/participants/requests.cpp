// Training requests: a person asks for a course, and may be enrolled from that later.

#include "participants/person_lookup.h"
#include "platform/runtime/message.h"
#include "skeleton/form.h"
#include "skeleton/list.h"
#include "skeleton/made_up_number.h"
#include "tqco4/tqco4.h"

using namespace tq;

namespace {

// Lists training requests from CURN and edits them. The three lists build on RequestList, which
// works out the requester's name for each row: BRWCURN opens the form for editing, SLCCURN selects
// among all courses, and SLCCURNCUR shows only the course that the caller has put in PCR.CURSO.
// FRMCURN is the form itself; it finds the person through PersonLookup and takes the competency
// from the course list by way of CHA. A competency is kept only while REQ_HAB is not zero, and is
// then compulsory.
class RequestList : public ListWindow {
 public:
  RequestList(const std::string& id, const std::string& caption)
      : ListWindow({.id = id, .caption = caption, .help = "Co4:BrwCUR"}) {
    requests.selectable().onRow([this] { requester = personName(personOf(CURN)); });
  }

  Text requester{"LOC:NOMBRE", 45};
  // Initialised from the base window's list(), so it is ready when the constructor's body sets its
  // row step.
  Browse& requests = list("?BROWSE:1", CURN);
};

// The same tab title stands over two keys: CURNLLAVE1 when all courses are listed, CURNLLAVE2 when
// the list is limited to one.
constexpr const char* kByDocument = "Por Documento de Identidad ";

Control documentLocator() {
  return locator("Documento de Identidad :", CURN.DOCTO_IDENT, "@s20")
      .tip("Documento de Identidad");
}

/// The requests for every course. `onFirstTab` holds the document's locator.
void listAllRequests(Browse& requests, const Control& onFirstTab, bool tellsIfEvaluated) {
  std::vector<Column> columns{
      column("Documento de Identidad", CURN.DOCTO_IDENT, "@s20"),
      column("Curso", CURN.CURSO, "@s20").under("Del Curso"),
      column("Descripcion", CUR.DESCRIPCION, "@s100").under("Del Curso"),
      column("Fecha Solicitud", CURN.FECHASOL, "@d6."),
      column("Categoria de Alumnos", CURN.CATEGORIAAL, "@s20"),
      column("Evalua Habilidades ?", CURN.REQ_HAB, "@n1"),
      column("Competencia", CURN.HABILIDAD, "@s4"),
      column("Observacion", CURN.OBSERVACION, "@s255"),
      column("Nro Solicitud", CURN.CNSCURN, "@s20"),
  };
  if (!tellsIfEvaluated) {
    // Finds the column by the address of its field, so its heading and its place in the list can
    // change freely.
    std::erase_if(columns, [](const Column& each) { return each.field == &CURN.REQ_HAB; });
  }
  // Rows may belong to different courses, so CUR is read for each of them to show its description.
  requests.lookUp(CUR.CURLLAVE, {CURN.CURSO})
      .columns(columns)
      .tab(kByDocument, CURN.CURNLLAVE1, {onFirstTab})
      .tab("Por Curso", CURN.CURNLLAVE2,
          {locator("Curso :", CURN.CURSO, "@s20").tip("Código del Curso a matricularse")});
}

// The number is given at once because the form only displays it; the user has no entry to type
// one.
void primeRequest() {
  CURN.CNSCURN = madeUpNumber();
  CURN.CATEGORIAAL = "Empleados";
  CURN.FECHASOL = today();
}

// Serves both the check box and the course lookup, so that neither way leaves a competency on a
// request with REQ_HAB at zero.
void dropCompetencyUnlessEvaluated() {
  if (CURN.REQ_HAB == 0) CURN.HABILIDAD.clear();
}

// Does two jobs: the course list can open on the present competency, and if the list stays closed,
// CHA still holds the request's own value for takeCompetency to copy back.
void primeCompetency() {
  CHA.CURSO = CURN.CURSO;
  CHA.HABILIDAD = CURN.HABILIDAD;
}

/// The one highlighted in the course list; if that was not opened, the request's own.
void takeCompetency(Lookup::Outcome /*outcome*/) {
  CURN.HABILIDAD = CHA.HABILIDAD;
  // The highlighted row may bring a competency that was not asked for: with REQ_HAB at 0, the
  // value just copied is cleared again.
  dropCompetencyUnlessEvaluated();
}

// With REQ_HAB at 0 the save goes on, and so it does at 1 with a competency; at 1 with a blank one
// it is refused.
bool refuseMissingCompetency(Window& form) {
  if (CURN.REQ_HAB == 0 || !CURN.HABILIDAD.blank()) return true;
  message("Habilidad No definida", "Revise se Require Habilidad", Icon::Question);
  // The focus goes to the course, as the competency entry is read-only and gets its value through
  // the course's lookup.
  form.focus(form[CURN.CURSO]);
  return false;
}

}  // namespace

void TQCO4::BRWCURN() {
  RequestList window("Tqco4:BrwCURN", "Solicitudes de Capacitacion");
  listAllRequests(window.requests, documentLocator(), /*tellsIfEvaluated=*/true);
  window.requests.tool(display(window.requester, "@s45")).editedBy(CO4::FRMCURN, ":3");
  window.run();
}

void TQCO4::SLCCURN() {
  RequestList window("Tqco4:SlcCURN", "Solicitudes de Cursos");
  listAllRequests(window.requests, row({documentLocator(), display(window.requester, "@s45")}),
      /*tellsIfEvaluated=*/false);
  window.run();
}

// PCR.CURSO has to be set before the call, because the limit is taken from it while the window is
// being built.
void TQCO4::SLCCURNCUR() {
  RequestList window("Tqco4:SlcCURNCUR", "Consultar Solicitudes Por Curso");
  window.heading({row({display(CURN.CURSO, "@s20"), display(CUR.DESCRIPCION, "@s100")})});
  window.requests.limitTo(CURN.CURSO, PCR.CURSO.value())
      .columns({
          column("Documento de Identidad", CURN.DOCTO_IDENT, "@s20"),
          column("Apellidos y Nombre", window.requester, "@s45"),
          column("Fecha Solicitud", CURN.FECHASOL, "@d6."),
          column("Categoria de Alumnos", CURN.CATEGORIAAL, "@s20"),
          column("Competencia", CURN.HABILIDAD, "@s4"),
          column("Observacion", CURN.OBSERVACION, "@s255"),
          column("Nro Solicitud", CURN.CNSCURN, "@s20"),
      })
      .tab(kByDocument, CURN.CURNLLAVE2, {documentLocator()});
  window.onOpen([] {
    // All rows share one course, so CUR is read once for the heading and not for each row.
    readDescribed(CUR.CURLLAVE, {PCR.CURSO.value()});
    // A document that was just typed comes with the former person's request: open on the document.
    if (!CURN.CURNLLAVE1.fetch()) CURN.CNSCURN.clear();
  });
  window.run();
}

void CO4::FRMCURN() {
  // The form's describe step writes here by reference, so it has to live until run() returns.
  Text requester("LOC:NOMBRE", 40);
  AuditForm form(CURN, {.id = "Co4:FrmCURN",
                           .caption = "Registro de Solicitudes de Capacitacion",
                           .help = "Co4:FrmCUR",
                           .mnemonics = true});
  // Comes before the lookups, the calendar and PersonLookup, which attach to the entries and
  // buttons made here.
  form.tab("Solicitud",
      {
          display("Solicitud Nro :", CURN.CNSCURN, "@s20"),
          checkBox("Evalua Competencias", CURN.REQ_HAB)
              .tip("Evalua Habilidades")
              .onAccept(dropCompetencyUnlessEvaluated),
          row({entry("Curso :", CURN.CURSO, "@s20").tip("Código del Curso a matricularse"),
              lookupButton("?CallLookup"), display(CUR.DESCRIPCION, "@s100")}),
          row({entry("Competencia :", CURN.HABILIDAD, "@s4")
                   .tip("Código de la habilidad")
                   .readOnly(),
              display(HAB.DESCRIPCION, "@s30")}),
          dropList("Categoria del Solicitante :", CURN.CATEGORIAAL,
              "Empleados|Solicitantes|Beneficiarios")
              .tip("Categoria de Alumnos"),
          row({entry("Documento de Identidad :", CURN.DOCTO_IDENT, "@s20")
                   .tip("Documento de Identidad"),
              lookupButton("?Button4"), display(requester, "@s40")}),
          row({spin("Fecha Solicitud :", CURN.FECHASOL, "@d6.")
                   .status("Fecha inicial del curso")
                   .tip("Fecha Solicitud"),
              calendarButton("?Button6")}),
          textBox("Observacion :", CURN.OBSERVACION).tip("Observacion"),
      });
  // primeCompetency and takeCompetency work as a pair: CHA is loaded before the lookup and read
  // back after it, so one should not be changed without the other.
  form.lookup(CURN.CURSO, "?CallLookup", CUR.CURLLAVE, TQCO4::BRWCURSP)
      .prime(primeCompetency)
      .then(takeCompetency);
  // Not used by name again, but its steps hold a pointer to it, so it must stay alive throughout
  // run(). Declared ahead of the competency check, it settles a document left over from another
  // category first.
  PersonLookup person(form, personOf(CURN), "?Button4");
  form.calendar(CURN.FECHASOL, "?Button6");
  form.describe(HAB.HABLLAVE, {CURN.HABILIDAD});
  // Found anew from the request's category and document, so the name shown follows a change of
  // either.
  form.describe([&] { requester = personName(personOf(CURN)); });
  form.onInsert(primeRequest);
  form.beforeSave([&] { return refuseMissingCompetency(form); });
  form.run();
}
