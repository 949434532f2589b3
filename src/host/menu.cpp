/*
 * Holds the table of menu entries that the main window draws and the command line searches. An
 * entry names a procedure and, where that works on a chosen row, a prepare step that lets the user
 * choose it. The procedures take no arguments, so a choice or a request reaches them through
 * shared records and globals. MenuEntry::open keeps the order: reset the request, prepare, then
 * run.
 */
#include "host/menu.h"

#include "platform/classes/request.h"
#include "platform/dv55/globals.h"
#include "platform/kvx55/security.h"
#include "platform/runtime/display.h"
#include "platform/runtime/text.h"
#include "platform/tqco2/tqco2.h"
#include "tqco4/tqco4.h"

namespace tq::host {
namespace {

// Runs a list for choosing a row. Any response other than Completed counts as no choice, and
// MenuEntry::open then drops the entry without a message.
bool choose(void (*list)()) { return callWith(Request::Select, list) == Response::Completed; }

bool chooseEmployee() { return choose(CO2::SLCEMP); }
bool chooseApplicant() { return choose(TQCO4::SLCSOL); }
bool chooseCourse() { return choose(TQCO4::BRWCURS); }

bool chooseCompetency() { return choose(CO4::BRWHAB); }

/// A programme with one of its participants, then one of that participant's days. No list stands
/// between the menu and this form, so the right to change the row is looked at here.
bool chooseAttendanceRow() {
  // The participants are offered only after a programme has been chosen; giving up either list
  // ends the entry.
  if (!choose(TQCO4::SLCPCR) || !choose(TQCO4::SLCEHCU)) return false;
  const Turn turn;
  // O_VERIFI is called first, and A_MOD is read only if it returns true.
  const bool mayChange =
      O_VERIFI(KVX::USUARIO, KVX::APLICACION, "Tqco4:FrmEHCU") && KVX::A_MOD != 0;
  // Set last, after both lists have run with a request of their own. Without the right to change,
  // the form still opens, but for viewing.
  GLOBALREQUEST = mayChange ? Request::Change : Request::View;
  return true;
}

// BRWIDD_S has a parameter, so its address doesn't fit the table, which holds functions without
// any. This calls it with its default argument.
void allSelectionQuestions() { TQCO4::BRWIDD_S(); }

}  // namespace

void MenuEntry::open() const {
  // Clears what an earlier procedure may have left. It has to come before prepare, because
  // chooseAttendanceRow sets a request that the form must still find.
  GLOBALREQUEST = Request::None;
  // Without a prepare step the procedure runs at once.
  if (prepare == nullptr || prepare()) procedure();
}

// Built on the first call and constant from then on, so pointers and references to entries hold
// for the rest of the run. The buttons of the main window and the --open option rely on that.
const std::vector<MenuSection>& menu() {
  // An entry is a name, a title, a procedure and an optional prepare step. The name is what --open
  // looks for. A title ending in "…" marks an entry that asks for a row first; keep the two
  // together when adding one.
  static const std::vector<MenuSection> kMenu{
      {"Programación",
          {
              {"TQCO4:BRWPCR", "Programación de cursos", TQCO4::BRWPCR},
              {"TQCO4:SLCPCR", "Consulta de programaciones", TQCO4::SLCPCR},
              {"CO4:BRWPGC", "Presupuestos", CO4::BRWPGC},
          }},
      {"Catálogo",
          {
              {"TQCO4:BRWCURS", "Cursos", TQCO4::BRWCURS},
              {"CO4:BRWCUR", "Cursos con programación", CO4::BRWCUR},
              {"TQCO4:BRWCURSP", "Cursos, competencias y recursos", TQCO4::BRWCURSP},
              {"TQCO4:BRWCURCHA", "Cursos y sus competencias", TQCO4::BRWCURCHA},
              {"TQCO4:BRWCURR", "Recursos de los cursos", TQCO4::BRWCURR},
              {"TQCO4:BRWCHACUR", "Competencias de un curso…", TQCO4::BRWCHACUR, chooseCourse},
              {"CO4:BRWHAB", "Competencias", CO4::BRWHAB},
              {"TQCO4:BRWHABT", "Tipos de competencias", TQCO4::BRWHABT},
              {"TQCO4:BRWCHA", "Cursos de una competencia…", TQCO4::BRWCHA, chooseCompetency},
          }},
      {"Participantes",
          {
              {"TQCO4:BRWCURN", "Solicitudes de capacitación", TQCO4::BRWCURN},
              {"TQCO4:SLCCURN", "Consulta de solicitudes", TQCO4::SLCCURN},
              {"TQCO4:FRMEHCU", "Asistencia de un participante…", TQCO4::FRMEHCU,
                  chooseAttendanceRow},
              {"CO4:BRWEHC", "Cursos de un empleado…", CO4::BRWEHC, chooseEmployee},
              {"CO4:BRWEHAO", "Competencias de un empleado…", CO4::BRWEHAO, chooseEmployee},
              {"CO4:BRWESR", "Estudios de un empleado…", CO4::BRWESR, chooseEmployee},
              {"TQCO4:SLCDEEEMP", "Beneficiarios de un empleado…", TQCO4::SLCDEEEMP,
                  chooseEmployee},
              {"TQCO4:BRWEHCS", "Cursos de un solicitante…", TQCO4::BRWEHCS, chooseApplicant},
              {"TQCO4:SLCSOL", "Solicitantes", TQCO4::SLCSOL},
              {"TQCO4:SLCDEE", "Beneficiarios", TQCO4::SLCDEE},
          }},
      {"Proveedores y tablas",
          {
              {"CO4:BRWITT", "Instituciones y aulas", CO4::BRWITT},
              {"CO4:BRWPFE", "Profesores", CO4::BRWPFE},
              {"CO4:BRWTET", "Estudios", CO4::BRWTET},
              {"CO4:BRWEPR", "Empresas", CO4::BRWEPR},
              {"TQCO4:BRWEPRX", "Empresas externas", TQCO4::BRWEPRX},
              {"CO4:BRWMND", "Monedas y tasas", CO4::BRWMND},
              {"TQCO4:BRWRFM", "Parentescos", TQCO4::BRWRFM},
              {"TQCO4:SLCAXT", "Clases de auxilios", TQCO4::SLCAXT},
              {"CO4:SLCCHQ", "Cheques", CO4::SLCCHQ},
          }},
      {"Evaluación y selección",
          {
              {"TQCO4:BRWCEVO", "Tópicos de evaluación", TQCO4::BRWCEVO},
              {"TQCO4:SLCCEVOC", "Tópicos para cursos", TQCO4::SLCCEVOC},
              {"TQCO4:SLCCEVOP", "Tópicos para programas", TQCO4::SLCCEVOP},
              {"TQCO4:BRWHEVQ", "Preguntas generales", TQCO4::BRWHEVQ},
              {"TQCO4:BRWIDD_E", "Índices para empleados", TQCO4::BRWIDD_E},
              {"TQCO4:BRWIDD_P", "Índices para oficios", TQCO4::BRWIDD_P},
              {"TQCO4:BRWIDD_R", "Índices para selección", TQCO4::BRWIDD_R},
              {"TQCO4:BRWIDD_S", "Preguntas de selección", allSelectionQuestions},
          }},
  };
  return kMenu;
}

// Gives the first entry in table order whose name sameWord accepts, so names should differ by that
// test too. The result is null when none matches, which the command line reports as a usage error;
// otherwise it points into the static table and is not the caller's to delete.
const MenuEntry* findMenuEntry(const std::string& name) {
  for (const MenuSection& section : menu()) {
    for (const MenuEntry& entry : section.entries) {
      if (sameWord(entry.name, name)) return &entry;
    }
  }
  return nullptr;
}

}  // namespace tq::host
