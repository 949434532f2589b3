#include "skeleton/attendance.h"

#include "platform/dv55/tables.h"
#include "platform/tqlq/tqlq.h"
#include "skeleton/set_work.h"

namespace tq {
namespace {

std::string rowsOf(Attendees whose) {
  const std::string programme = "FROM EHCU  WHERE  EHCU.CURSO = " + FNSQLFMT(PCR.CURSO) +
                                " AND  EHCU.CNSPCR = " + FNSQLFMT(PCR.CNSPCR);
  if (whose == Attendees::Everybody) return programme;
  return programme + " AND  EHCU.DOCTO_IDENT = " + FNSQLFMT(EHC.DOCTO_IDENT);
}

}  // namespace

bool attendance::exists(Attendees whose) {
  return EHCU.passThroughFirst(" SELECT * " + rowsOf(whose) + " ORDER BY EHCU.FECHAINI");
}

bool attendance::mayLose(const std::string& action) {
  return confirmed("Existe Control de Asistencia a Cursos - " + action + " ?",
                   "Genercion Control de Asistencia",
                   "Control de Asistencia a Cursos NO " + action + "do");
}

void attendance::erase(Attendees whose) { EHCU.passThrough(" DELETE " + rowsOf(whose)); }

bool agreesToEraseAttendance(Attendees whose) {
  bool exists = false;
  return orStop([&] { exists = attendance::exists(whose); }) && exists &&
         attendance::mayLose("Borra");
}

void eraseAttendance(Attendees whose) {
  allOrStop([whose] { attendance::erase(whose); });
}

}  // namespace tq
