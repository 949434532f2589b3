#include "skeleton/attendance.h"

#include <memory>

#include "platform/classes/form_window.h"
#include "platform/runtime/date.h"
#include "skeleton/timetable.h"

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

/// Another workstation may have deleted the participant, or moved it to another programme, since
/// the caller read it. The buffer stays as the caller left it.
bool participantIsStillThere() {
  const KeptRecord participant(EHC);
  return EHC.EHCLLAVE.read(PCR.CURSO, PCR.CNSPCR, EHC.DOCTO_IDENT);
}

/// Read inside the generation's transaction, so that no row is made for someone who has gone.
std::vector<std::string> documentsOf(Attendees whose) {
  if (whose == Attendees::Participant) {
    if (participantIsStillThere()) return {EHC.DOCTO_IDENT.text()};
    return {};
  }
  std::vector<std::string> documents;
  EHC.passThrough(selectWhere(EHC, ofProgramme(EHC)));
  while (EHC.next()) documents.push_back(EHC.DOCTO_IDENT.text());
  return documents;
}

void addUnmarkedRows(Attendees whose) {
  const std::vector<std::string> documents = documentsOf(whose);
  EHCU.clear();
  EHCU.CURSO = PCR.CURSO;
  EHCU.CNSPCR = PCR.CNSPCR;

  std::vector<Record> rows;
  HCU.passThrough(selectWhere(HCU, ofProgramme(HCU)) + kInDayOrder);
  while (HCU.next()) {
    EHCU.CNSHCU = HCU.CNSHCU;
    EHCU.FECHAINI = HCU.FECHAINI;
    for (const std::string& document : documents) {
      EHCU.DOCTO_IDENT = document;
      rows.push_back(EHCU.record());
    }
  }
  EHCU.add(rows);
}

/// The participants' rows of the class in HCU, made unmarked. A row that a former class of the
/// same number left behind, its marks kept when it was deleted, gives way to the new one.
void giveEveryParticipantARow() {
  const KeptRecord participant(EHC);
  const std::string participants =
      " EHC.CURSO = " + FNSQLFMT(HCU.CURSO) + " AND  EHC.CNSPCR = " + FNSQLFMT(HCU.CNSPCR);
  const std::string ofParticipants =
      " AND  EHCU.DOCTO_IDENT IN (SELECT EHC.DOCTO_IDENT FROM EHC  WHERE " + participants + ")";
  deleteWhere(EHCU, ofClass(HCU.record()) + ofParticipants);
  EHCU.clear();
  EHCU.CURSO = HCU.CURSO;
  EHCU.CNSPCR = HCU.CNSPCR;
  EHCU.CNSHCU = HCU.CNSHCU;
  EHCU.FECHAINI = HCU.FECHAINI;
  std::vector<Record> rows;
  EHC.passThrough(selectWhere(EHC, participants));
  while (EHC.next()) {
    EHCU.DOCTO_IDENT = EHC.DOCTO_IDENT;
    rows.push_back(EHCU.record());
  }
  EHCU.add(rows);
}

/// The class in HCU was `asRead`: if its day has changed, its rows go to the new day.
void moveRows(const Record& asRead) {
  if (HCU.project(asRead, {&HCU.FECHAINI})[0] == HCU.FECHAINI.value()) return;
  const std::string newDay = HCU.FECHAINI.blank() ? "NULL" : FNSQLFMT(sqlDate(HCU.FECHAINI));
  EHCU.passThrough(" UPDATE EHCU SET FECHAINI = " + newDay + "  WHERE " + ofClass(asRead));
}

/// Regenerating a participant's attendance loses its marks, so a form that changed none of what
/// the rows are made of leaves them; but a participant without rows gets them.
bool attendanceIsDue(Request request, bool changedWhatRowsAreMadeOf) {
  return request == Request::Insert || changedWhatRowsAreMadeOf ||
         !attendanceOf(Attendees::Participant, "Regenera").exist();
}

/// Asks about the attendance before `form` deletes the row of `owner` that it hangs from, and
/// erases it in the delete's own transaction.
Response deleteWithItsAttendance(Table& owner, const GeneratedRows& attendance, bool mayWrite,
    const std::function<Response()>& form) {
  const auto consent = mayWrite ? attendance.ask() : GeneratedRows::Consent::Withheld;
  const AlongWithTheWrite erase(owner, [=] { attendance.eraseWithTheWrite(consent); });
  return form();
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
  return deleteWithItsAttendance(EHC, attendanceOfEnrolment(EHC.record()), mayWrite, remove);
}

Response editEnrolment(Request request, const std::function<Response()>& form) {
  const Record key = EHC.project(EHC.record(), EHC.uniqueKey().components());
  const auto attendance = std::make_shared<std::function<void()>>();
  const AlongWithTheWrite along(
      EHC,
      [attendance] {
        if (*attendance) (*attendance)();
      },
      [request, key, attendance] {
        const bool anotherEnrolment = key != valuesOf(EHC.uniqueKey().components());
        *attendance = nullptr;
        if (attendanceIsDue(request, anotherEnrolment)) {
          *attendance = attendanceOf(Attendees::Participant, "Regenera").regeneration([] {
            addUnmarkedRows(Attendees::Participant);
          });
        }
        return true;
      });
  return form();
}

Response editClass(Request request, bool mayWrite, const std::function<Response()>& form) {
  const Record asRead = HCU.record();
  if (request == Request::Delete) {
    return deleteWithItsAttendance(HCU, attendanceWhere(ofClass(asRead), "Borra"), mayWrite, form);
  }
  const AlongWithTheWrite follow(HCU, [&] {
    if (request == Request::Insert) giveEveryParticipantARow();
    if (request == Request::Change) moveRows(asRead);
  });
  return form();
}

std::function<void()> attendanceRegeneration(Attendees whose) {
  if (whose == Attendees::Participant) {
    bool there = false;
    orStop([&] { there = participantIsStillThere(); });
    if (!there) return {};
  }
  return attendanceOf(whose, "Regenera").regeneration([whose] { addUnmarkedRows(whose); });
}

void generateTimetable() {
  const std::function<void()> timetable = timetableRegeneration();
  if (!timetable) return;
  const KeptRecord participant(EHC);
  bool participants = false;
  orStop([&] { participants = EHC.passThroughFirst(selectWhere(EHC, ofProgramme(EHC))); });
  const std::function<void()> attendance =
      participants ? attendanceRegeneration(Attendees::Everybody) : nullptr;
  allOrStop([&] {
    timetable();
    if (attendance) attendance();
  });
}

}  // namespace tq
