// Attendance: a day's list, where it is marked; a participant's list; and one row's form.

#include <filesystem>

#include "platform/kvx55/export.h"
#include "platform/runtime/text.h"
#include "platform/sql/database.h"
#include "platform/tqlq/tqlq.h"
#include "skeleton/form.h"
#include "skeleton/list.h"
#include "skeleton/persons.h"
#include "tqco4/participants.h"

using namespace tq;

namespace {

constexpr const char* kLeaveTip = "Salir de está pantalla";

// The course field is a parameter because the two lists show EHC.CURSO and the form CUR.CURSO. The
// description comes from CUR in either case, so each window reads the course when it opens.
Controls programmeHeading(Field& course) {
  return {row({display("Curso :", course, "@s20"), display(CUR.DESCRIPCION, "@s100")}),
      display("Programacion :", EHC.CNSPCR, "@s20")};
}

// The name is a plain variable of the window, not a field of a table, so the window has to fill it
// itself.
Control participantLine(Text& document, Text& name) {
  return row({display("Participante :", document, "@s20"), display(name, "@s45")});
}

// EHC must be on the enrolment before this runs: both the course and the name are found through
// it.
void readCourseAndName(Text& name) {
  readDescribed(CUR.CURLLAVE, {EHC.CURSO.value()});
  name = personName(personOf(EHC));
}

/// The new row belongs to the participant in EHC and the timetable row in HCU.
void primeAttendance() {
  EHCU.CURSO = EHC.CURSO;
  EHCU.CNSPCR = EHC.CNSPCR;
  EHCU.DOCTO_IDENT = EHC.DOCTO_IDENT;
  EHCU.CNSHCU = HCU.CNSHCU;
  // The date is copied from the timetable row along with its number, because rowsOfTheDay selects
  // attendance by its own FECHAINI and does not look at HCU.
  EHCU.FECHAINI = HCU.FECHAINI;
}

/// Without a day it lets no row through.
std::string rowsOfTheDay() {
  // In SQL a comparison with NULL is never true, so a blank day still gives a valid condition, one
  // that matches nothing.
  const std::string day = HCU.FECHAINI.blank() ? "NULL" : FNSQLFMT(sqlDate(HCU.FECHAINI));
  // The course is taken from CUR and the programme from PCR, not from EHC. BRWEHCU reads CUR just
  // before it calls this; PCR has to be on the programme already.
  return " FECHAINI = " + day + " AND CURSO = " + FNSQLFMT(CUR.CURSO) +
         " AND CNSPCR = " + FNSQLFMT(PCR.CNSPCR);
}

/// The participant and the class may have gone, or the class moved to another day, since the
/// list was opened: the insert finds them as they are now.
void insertUnmarked() {
  primeAttendance();
  EHCU.insert();
}

/// Goes by the mark that the user saw, lest it undo one that another workstation has just made.
void turnMark(const Record& asShown) {
  // The new mark is worked out from the restored record, whatever EHCU held before. A shown "1"
  // becomes "0"; a "0", a blank or another value becomes "1".
  EHCU.restore(asShown);
  EHCU.ASISTIO = EHCU.ASISTIO == "1" ? "0" : "1";
  EHCU.update(asShown);
}

// Handles the requests of the day's list directly on EHCU. A change needs no input, since it only
// turns the mark over.
Response editInPlace(ListWindow& window, const Browse& list, Request request) {
  // No form is called, so none is there to turn the request into a view.
  if (!window.rights().any()) return Response::Cancelled;
  // A failed attempt is answered as a cancelled request, so Completed means that the work went
  // through.
  const auto write = [&](const char* failure, const std::function<void()>& work) {
    return window.attempt(failure, work, &EHCU) ? Response::Completed : Response::Cancelled;
  };
  if (request == Request::Insert) return write("No se guardó el registro.", insertUnmarked);
  if (request == Request::Change) {
    return write("No se guardó la asistencia.", [&] { turnMark(list.asShown()); });
  }
  // Whatever is neither an insert nor a change ends up here and is treated as a deletion. The
  // question comes before the attempt, so a refusal leaves the table untouched.
  if (!window.confirmsDelete()) return Response::Cancelled;
  return write("No se borró el registro.", [&] { EHCU.remove(list.asShown()); });
}

void exportDay(const Window& window, Browse& list, const Text& name) {
  // The numbers follow the order of the cells that are pushed for each row below. Columns marked
  // kNotExported still need their cell, or the later ones would shift: the name is third in both
  // places.
  const QHL5 columns{
      {1, kNotExported, 22, "@d6."},
      {2, "Documento de Identidad", 25, "@s20"},
      {3, "Nombre", 85, "@s45"},
      {4, "Asistencia", 18, "@s1"},
      {5, kNotExported, 41, "@s20"},
      {6, kNotExported, 40, "@s20"},
      {7, kNotExported, 45, "@s20"},
  };
  QDAT rows;
  // The name is not part of EHCU: it is read from the variable that the onRow hook of the list
  // fills from EHC.
  list.forEachRow([&] {
    rows.push_back({std::to_string(EHCU.FECHAINI), EHCU.DOCTO_IDENT.text(), name.text(),
        EHCU.ASISTIO.text(), EHCU.CURSO.text(), EHCU.CNSPCR.text(), EHCU.CNSHCU.text()});
  });
  const Q5 options{
      "1,2,3,4,5,6,7,", ";", "Spanish", "", "1", "", "1", "HTML|EXCEL|WORD|ASCII|XML|PRT|"};
  const std::string title = "Control de asistencia al Curso " + CUR.DESCRIPCION.text() + "    " +
                            Picture("@D06").format(HCU.FECHAINI.value());
  // A colon cannot stand in a Windows file name, so "Tqco4:BrwEHCU" gives "Tqco4_BrwEHCU" in the
  // current directory.
  const auto path = std::filesystem::current_path() / replaced(window.identity().id, ":", "_");
  KVX55::WINEXPEXCEL(columns, rows, options, 0, cut(title, 99), 0, 0, path);
}

}  // namespace

// The day's list for all participants of a programme. The caller chooses the day by the row in HCU
// and the programme by PCR and EHC; the participant in EHC matters only for an insert.
void TQCO4::BRWEHCU() {
  Text name("LOC:NOMBRE", 45);
  ListWindow window({.id = "Tqco4:BrwEHCU", .caption = "Asistencia", .help = "Co4:BrwITT"});
  // The list looks up EHC for its own rows, which would otherwise cost the caller the enrolment
  // that it had there.
  window.keep(EHC);
  window.heading(programmeHeading(EHC.CURSO));
  Browse& list = window.list("?BROWSE:1", EHCU);
  // The name depends on this lookup: onRow derives it from the enrolment in EHC, not from the
  // attendance row.
  list.lookUp(EHC.EHCLLAVE, {EHCU.CURSO, EHCU.CNSPCR, EHCU.DOCTO_IDENT})
      .onRow([&] { name = personName(personOf(EHC)); })
      .columns({
          column("Fecha Inicial", EHCU.FECHAINI, "@d6."),
          column("Documento de Identidad", EHCU.DOCTO_IDENT, "@s20").under("Participante"),
          column("Nombre", name, "@s45").under("Participante"),
          column("Asistencia", EHCU.ASISTIO, "@s1").checkBox(),
          column("Curso", EHCU.CURSO, "@s20"),
          column("Programacion", EHCU.CNSPCR, "@s20"),
          column("Cns", EHCU.CNSHCU, "@s20"),
      })
      .tab("Por Dia", EHCU.EHCULLAVE)
      .headerSort()
      .changedOnItsBox()
      .actions([&](Request request) { return editInPlace(window, list, request); }, ":3")
      .selectable("?Select", true)
      .tool(button("?Export", "E&xportar", "export.ico").onPress([&] {
        exportDay(window, list, name);
      }));
  window.closeButton.text("Sa&lir").tip(kLeaveTip);
  // The course is read first, because both the filter and the test for the insert button use CUR.
  window.onOpen([&] {
    readDescribed(CUR.CURLLAVE, {EHC.CURSO.value()});
    list.filter(rowsOfTheDay());
    list.insertButton.enable(
        !CUR.CURSO.blank() && !EHC.DOCTO_IDENT.blank() && !HCU.FECHAINI.blank());
  });
  window.run();
}

// One participant's attendance in one programme. All rows belong to the enrolment in EHC, so the
// name is read once on opening instead of for each row, and no editing is attached.
void TQCO4::SLCEHCU() {
  Text name("LOC:NOMBRE", 45);
  ListWindow window({.id = "Tqco4:SlcEHCU", .caption = "Asistencia", .help = "Co4:BrwITT"});
  window.heading(programmeHeading(EHC.CURSO));
  window.list("?BROWSE:1", EHCU)
      .limitTo(EHCU.CURSO, EHC.CURSO.value())
      .limitTo(EHCU.CNSPCR, EHC.CNSPCR.value())
      .limitTo(EHCU.DOCTO_IDENT, EHC.DOCTO_IDENT.value())
      .columns({
          column("Fecha Inicial", EHCU.FECHAINI, "@d6."),
          column("Asistencia", EHCU.ASISTIO, "@s1"),
          column("Curso", EHCU.CURSO, "@s20"),
          column("Programacion", EHCU.CNSPCR, "@s20"),
          column("Cns", EHCU.CNSHCU, "@s20"),
          column("Documento de Identidad", EHCU.DOCTO_IDENT, "@s20"),
      })
      .tab("Por Dia", EHCU.EHCULLAVE, {participantLine(EHC.DOCTO_IDENT, name)})
      .selectable("?Select", true);
  window.closeButton.text("Sa&lir").tip(kLeaveTip);
  window.onOpen([&] { readCourseAndName(name); });
  window.run();
}

// The document shown is that of the attendance row, but the name comes from the enrolment in EHC,
// so EHC has to be on the same participant.
void TQCO4::FRMEHCU() {
  Text name("LOC:NOMBRE", 45);
  AuditForm form(EHCU, {.id = "Tqco4:FrmEHCU",
                           .caption = "Registro de Asistencia a Cursos",
                           .help = "Co4:FrmCUR",
                           .mnemonics = true});
  Controls heading = programmeHeading(CUR.CURSO);
  heading.push_back(display("Edicion :", CUR.EDICION, "@s20"));
  form.heading(heading);
  form.tab("Asisetncia", {
                             participantLine(EHCU.DOCTO_IDENT, name),
                             display("En la Fecha :", EHCU.FECHAINI, "@d6."),
                             checkBox("Asistencia ?", EHCU.ASISTIO).tip("Asistencia"),
                         });
  // The same preparation as for an insert in the day's list, so a row gets its keys and date alike
  // by either way.
  form.onInsert(primeAttendance);
  form.onOpen([&] { readCourseAndName(name); });
  form.run();
}
