#include "skeleton/attendance.h"

#include "platform/runtime/date.h"
#include "tqco4/participants.h"
#include "tqco4/programming.h"

namespace tq {
namespace {

std::string ofPerson(std::string_view document) {
  return " AND  EHCU.DOCTO_IDENT = " + FNSQLFMT(document);
}

GeneratedRows attendanceWhere(std::string condition, const std::string& action) {
  return {.table = EHCU,
      .condition = std::move(condition),
      .order = " ORDER BY EHCU.FECHAINI",
      .question = "Existe Control de Asistencia a Cursos - " + action + " ?",
      .caption = "Genercion Control de Asistencia",
      .declined = "Control de Asistencia a Cursos NO " + action + "do"};
}

/// The rows of one timetable row of one programme.
std::string ofClass(const Record& timetableRow) {
  const auto of = [&](Field& field) {
    return FNSQLFMT(textOf(HCU.project(timetableRow, {&field})[0]));
  };
  return " EHCU.CURSO = " + of(HCU.CURSO) + " AND  EHCU.CNSPCR = " + of(HCU.CNSPCR) +
         " AND  EHCU.CNSHCU = " + of(HCU.CNSHCU);
}

}  // namespace

GeneratedRows attendanceOf(Attendees whose, const std::string& action) {
  return attendanceWhere(
      ofProgramme(EHCU) + (whose == Attendees::Participant ? ofPerson(EHC.DOCTO_IDENT) : ""),
      action);
}

GeneratedRows attendanceOfEnrolment(const Record& enrolment) {
  const auto of = [&](Field& field) { return textOf(EHC.project(enrolment, {&field})[0]); };
  return attendanceWhere(" EHCU.CURSO = " + FNSQLFMT(of(EHC.CURSO)) + " AND  EHCU.CNSPCR = " +
                             FNSQLFMT(of(EHC.CNSPCR)) + ofPerson(of(EHC.DOCTO_IDENT)),
      "Borra");
}

Response deleteEnrolment(bool mayWrite, const std::function<Response()>& remove) {
  const GeneratedRows attendance = attendanceOfEnrolment(EHC.record());
  const auto consent = mayWrite ? attendance.ask() : GeneratedRows::Consent::Withheld;
  const Response answer = remove();
  if (answer == Response::Completed) attendance.eraseAfter(consent);
  return answer;
}

void followClass(Request request, const Record& asRead) {
  if (request == Request::Delete) {
    const GeneratedRows attendance = attendanceWhere(ofClass(asRead), "Borra");
    if (attendance.mayGo()) attendance.erase();
    return;
  }
  const Value day = HCU.FECHAINI.value();
  if (request != Request::Change || HCU.project(asRead, {&HCU.FECHAINI})[0] == day) return;
  const std::string newDay = HCU.FECHAINI.blank() ? "NULL" : FNSQLFMT(sqlDate(HCU.FECHAINI));
  allOrStop([&] {
    EHCU.passThrough(" UPDATE EHCU SET FECHAINI = " + newDay + "  WHERE " + ofClass(asRead));
  });
}

void generateTimetable() {
  constexpr std::uint8_t kRegenerate = 1;
  constexpr std::uint8_t kWholeProgramme = 1;
  if (!O_CREAHCU()) return;
  const KeptRecord participant(EHC);
  bool participants = false;
  orStop([&] { participants = EHC.passThroughFirst(selectWhere(EHC, ofProgramme(EHC))); });
  if (participants) O_CREAEHCU(kRegenerate, kWholeProgramme);
}

}  // namespace tq
