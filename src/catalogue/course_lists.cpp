// The course lists, alone or with what hangs from a course: competencies, resources, programmes.

#include "skeleton/attendance.h"
#include "skeleton/list.h"
#include "tqco4/catalogue.h"
#include "tqco4/programming.h"

using namespace tq;

namespace {

// Builds the windows that list courses, competencies, resources, programmes and timetables, mostly
// from helpers that each add one list to a window. A helper returns a reference to its list, which
// the caller uses to add options, hang child lists from it or place its pane in a layout. A parent
// list therefore has to be declared before its children: courses, then programmes, then the
// timetable. The last two procedures have no parent list and take their course or competency from
// the record buffers instead. Every window is fully described before run().
constexpr const char* kCoursesHelp = "Co4:BrwCUR";
constexpr const char* kCompetenciesHelp = "co4:BrwHAB";
constexpr const char* kBrowsing = "Browsing Records";

// Courses.

Browse& listCourses(ListWindow& window, std::vector<Column> columns) {
  // The suffix ":3" goes into the button names, such as ?Insert:3, that the rightsOrder calls
  // below spell out. Being selectable matters to BRWCURS, which FRMCURCHA opens to choose a
  // course.
  return window.list("?BROWSE:1", CUR)
      .columns(std::move(columns))
      .tab("Por Curso", CUR.CURLLAVE,
          {locator("Curso :", CUR.CURSO, "@s20").tip("Código del curso")})
      .selectable()
      .editedBy(CO4::FRMCUR, ":3")
      .status(kBrowsing);
}

Browse& listCoursesInFull(ListWindow& window) {
  return listCourses(window, {
                                 column("Curso", CUR.CURSO, "@s20"),
                                 column("Descripcion", CUR.DESCRIPCION, "@s40"),
                                 column("Edicion", CUR.EDICION, "@s20"),
                                 column("Tipo de Curso", CUR.TPCURSO, "@s20"),
                             });
}

void addOrderByDescription(Browse& courses) {
  courses.tab("Por Descripción", CUR.CURLLAVE1,
      {locator("Descripcion:", CUR.DESCRIPCION, "@s40").tip("Descripción del Curso")});
}

// The competencies of a course.

constexpr const char* kCompetencyTip = "Código de la habiliada";

Control competencyLocator() {
  return locator("Competencia :", CHA.HABILIDAD, "@s4").tip(kCompetencyTip);
}

// Takes the place of competencyLocator on the tab: the same field and tip, but read-only, so
// nothing can be typed into it.
Control highlightedCompetency() {
  return entry("Competencia :", CHA.HABILIDAD, "@s4").tip(kCompetencyTip).readOnly();
}

Browse& listCompetencies(ListWindow& window, std::string name, std::string title, Control code) {
  // Leaves the parent and the edit form to the caller, because BRWCHACUR hangs this list from a
  // key and the other windows hang it from a course list.
  return window.list(std::move(name), CHA)
      .join(HAB.HABLLAVE, {CHA.HABILIDAD})
      .columns({
          column("Competencia", CHA.HABILIDAD, "@s4"),
          column("Descripcion", HAB.DESCRIPCION, "@s30"),
          column("Cobertura", CHA.COBERTURA, "@n-7.2").leftAligned(),
      })
      .tab(std::move(title), CHA.CHALLAVE, {std::move(code)})
      .status(kBrowsing);
}

Browse& listCompetenciesOf(Browse& courses, ListWindow& window, std::string title, Control code) {
  // Uses the plain name ?LIST and unsuffixed buttons, so any other list in the same window needs a
  // suffix of its own.
  return listCompetencies(window, "?LIST", std::move(title), std::move(code))
      .childOf(courses, {CHA.CURSO})
      .buttonsAfterTabs()
      .editedBy(CO4::FRMCHA, "");
}

// The resources of a course.

/// `suffix` ends the names of the list and of its buttons.
Browse& listResourcesOf(
    Browse& courses, ListWindow& window, std::string title, const std::string& suffix) {
  // An empty suffix gives ?LIST and ?Insert, while ":2" gives ?LIST:2 and ?Insert:2. Two lists in
  // one window must not share a suffix.
  return window.list("?LIST" + suffix, CURR)
      .childOf(courses, {CURR.CURSO})
      .columns({
          column("Recurso", CURR.RECURSO, "@s20"),
          column("Descripcion", CURR.DESCRIPCION, "@s100"),
          column("Cantidad", CURR.CANTIDAD, "@n6").leftAligned(),
      })
      .tab(std::move(title), CURR.CURRLLAVE)
      .editedBy(TQCO4::FRMCURR, suffix)
      .status(kBrowsing);
}

// The programmes of a course, and their timetables.

Browse& listProgrammesOf(Browse& courses, ListWindow& window) {
  // The name and the ":2" suffix are those that listResourcesOf produces when given ":2", so one
  // window cannot hold both lists under these names.
  return window.list("?LIST:2", PCR)
      .childOf(courses, {PCR.CURSO})
      .columns({
          column("Fecha Inicial", PCR.FECHAINI, "@d6."),
          column("Institucion", PCR.INSTITUCION, "@s5"),
          column("Aula", PCR.AULA, "@s8"),
          column("Profesor", PCR.PROFESOR, "@s12"),
          column("Fecha Final", PCR.FECHAFINAL, "@D6."),
          column("Categoria de Alumnos", PCR.CATEGORIAAL, "@s20"),
          column("Ciudad :", PCR.CIUDAD, "@s5"),
          column("Maximo de Participantes", PCR.MAXPARTCPTES, "@n6"),
          column("Horas por Dia", PCR.HORSDIA, "@n3"),
          column("Fecha Limite de Inscripcion :", PCR.FLIMITEINSCRIP, "@d6.").rightAligned(),
          column("Estado", PCR.ESTADO, "@s1").rightAligned(),
          column("Cns", PCR.CNSPCR, "@s20"),
      })
      .tab("Programación de Cursos", PCR.PCRLLAVE)
      // The form makes the programme's timetable itself.
      .editedBy(CO4::FRMPCRCUR, ":2")
      .status(kBrowsing);
}

Browse& listTimetableOf(Browse& programmes, ListWindow& window) {
  // Two fields tie a row to its programme. With CURSO alone, the timetables of all the programmes
  // of a course would be listed together.
  return window.list("?LIST:3", HCU)
      .childOf(programmes, {HCU.CURSO, HCU.CNSPCR})
      .columns({
          column("Fecha Inicial", HCU.FECHAINI, "@d6."),
          column("Hora Inicial", HCU.HORAINI, "@t1"),
          column("Hora Final", HCU.HORAFIN, "@t1"),
          column("Cns", HCU.CNSHCU, "@s20"),
      })
      .tab("Horario", HCU.HCULLAVE)
      .editedBy(CO4::FRMHCU, ":4")
      .status(kBrowsing);
}

}  // namespace

void TQCO4::BRWCURS() {
  ListWindow window({.id = "TqCo4:BrwCURs", .caption = "Cursos ", .help = kCoursesHelp});
  // The courses stand alone here, with no second tab for the description; sorting by header is
  // added instead.
  listCoursesInFull(window).headerSort();
  window.run();
}

void TQCO4::BRWCURCHA() {
  ListWindow window(
      {.id = "TqCo4:BrwCURCHA", .caption = "Cursos y sus Competencia", .help = kCoursesHelp});
  // headerSort() hands back the same list, so the reference can still serve as the parent of the
  // competencies.
  Browse& courses = listCoursesInFull(window).headerSort();
  listCompetenciesOf(courses, window, "Por Competencia", highlightedCompetency()).headerSort();
  window.run();
}

void TQCO4::BRWCURR() {
  ListWindow window(
      {.id = "Tqco4:BrwCURR", .caption = "Recurso de los Cursos ", .help = kCoursesHelp});
  Browse& courses = listCourses(window, {
                                            column("Curso", CUR.CURSO, "@s20"),
                                            column("Descripcion", CUR.DESCRIPCION, "@s100"),
                                            column("Edicion", CUR.EDICION, "@s20"),
                                        });
  addOrderByDescription(courses);
  // The resources can go without a suffix because this window has no competency list to claim
  // ?LIST.
  Browse& resources = listResourcesOf(courses, window, "Por Recurso", "");
  window.layout({beside({courses.pane(), resources.pane("?SHEET2")})});
  window.run();
}

void TQCO4::BRWCURSP() {
  ListWindow window({.id = "Tqco4:BrwCURsp", .caption = "Cursos", .help = kCoursesHelp});
  Browse& courses = listCourses(window, {
                                            column("Curso", CUR.CURSO, "@s20"),
                                            column("Descripcion", CUR.DESCRIPCION, "@s100"),
                                        });
  addOrderByDescription(courses);
  Browse& competencies =
      listCompetenciesOf(courses, window, "Por Competencias", competencyLocator());
  // The competencies already hold ?LIST and the unsuffixed buttons, hence ":2" here.
  Browse& resources = listResourcesOf(courses, window, "Recursos ", ":2");
  window.layout({beside({
      courses.pane(),
      stack({competencies.pane("?SHEET2"), resources.pane("?SHEET3")}),
  })});
  // These names must follow the suffixes chosen above: ":3" is the courses and ":2" the resources.
  window.rightsOrder({"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Insert:2", "?Change:2",
      "?Delete:2", "?CUR:CURSO", "?CUR:DESCRIPCION", "?CHA:HABILIDAD"});
  window.run();
}

void CO4::BRWCUR() {
  ListWindow window({.id = "Co4:BrwCUR", .caption = "Cursos con Programacion"});
  Browse& courses = listCoursesInFull(window);
  addOrderByDescription(courses);
  Browse& competencies =
      listCompetenciesOf(courses, window, "Por Competencia", highlightedCompetency());
  Browse& programmes = listProgrammesOf(courses, window);
  Browse& timetable = listTimetableOf(programmes, window);
  // Weights compare the panes of one row: 3 against 2 gives the courses three fifths of the upper
  // row. Below, 7 against 2 favours the programmes, which have twelve columns to the timetable's
  // four.
  window.layout({
      beside({courses.pane().weight(3), competencies.pane("?SHEET2").weight(2)}),
      beside({programmes.pane("?SHEET3").weight(7), timetable.pane("?SHEET4").weight(2)}),
  });
  // Here ":2" means the programmes, not the resources as in BRWCURSP, and the unsuffixed buttons
  // belong to the competencies.
  window.rightsOrder({"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Insert:2", "?Change:2",
      "?Delete:2", "?CUR:CURSO", "?CUR:DESCRIPCION", "?CHA:HABILIDAD", "?Insert", "?Change",
      "?Delete", "?Close", "?Help"});
  window.run();
}

void TQCO4::BRWCHACUR() {
  ListWindow window(
      {.id = "TqCo4:BrwCHACUR", .caption = "Curso sus Competencias ", .help = kCompetenciesHelp});
  // The code comes from CHA and the description from CUR, so both buffers matter to what the
  // heading shows.
  window.heading({row({display(CHA.CURSO, "@s20"), display(CUR.DESCRIPCION, "@s100")})});
  // The parent is a key, not a list: the course is whatever the caller left current, and it stays
  // the same while the window is open.
  listCompetencies(window, "?BROWSE:1", "Por Competencia", competencyLocator())
      .childOf(CUR.CURLLAVE, {CHA.CURSO})
      .selectable()
      .editedBy(CO4::FRMCHA, ":3");
  window.run();
}

void TQCO4::BRWCHA() {
  ListWindow window(
      {.id = "TqCo4:BrwCHA", .caption = "Competencia sus Cursos", .help = kCompetenciesHelp});
  // The competency is the one that the caller left current, read again so that the heading shows
  // it as it is now; a caller that left none there may name it in CHA:HABILIDAD.
  window.onOpen([] {
    // With "AB12" in HAB, that competency is read whatever CHA holds; with HAB blank and "CD34" in
    // CHA, "CD34" is read.
    const Text& competency = HAB.HABILIDAD.blank() ? CHA.HABILIDAD : HAB.HABILIDAD;
    readDescribed(HAB.HABLLAVE, {competency.value()});
  });
  window.heading({row({display(HAB.HABILIDAD, "@s4"), display(HAB.DESCRIPCION, "@s100")})});
  // Reads the link table from the other side: the competency is fixed and the courses vary, so the
  // order is CHALLAVE1 and the form is FRMCURCHA, which locks the competency where FRMCHA locks
  // the course.
  window.list("?BROWSE:1", CHA)
      .childOf(HAB.HABLLAVE, {CHA.HABILIDAD})
      .lookUp(CUR.CURLLAVE, {CHA.CURSO})
      .columns({
          column("Curso", CHA.CURSO, "@s20"),
          column("Descripcion", CUR.DESCRIPCION, "@s100"),
          column("Cobertura", CHA.COBERTURA, "@n-7.2").leftAligned(),
      })
      .tab("Por Cursos", CHA.CHALLAVE1,
          {locator("Curso :", CHA.CURSO, "@s20").tip("Código del Curso")})
      .headerSort()
      .selectable()
      .editedBy(FRMCURCHA, ":3")
      .status(kBrowsing);
  window.run();
}
