#include "skeleton/attendance.h"

#include <map>
#include <memory>
#include <set>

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

/// A programme, by its course and number.
struct Programme {
  std::string course;
  std::string number;
};

Programme programmeInPcr() { return {PCR.CURSO.text(), PCR.CNSPCR.text()}; }

std::string rowsOf(const Table& table, const Programme& programme) {
  return " " + table.label() + ".CURSO = " + FNSQLFMT(programme.course) + " AND  " + table.label() +
         ".CNSPCR = " + FNSQLFMT(programme.number);
}

/// Of the person with the document, or of everybody in the programme.
using Whose = std::optional<std::string>;

GeneratedRows attendanceIn(
    const Programme& programme, const Whose& whose, const std::string& action) {
  return attendanceWhere(rowsOf(EHCU, programme) + (whose ? ofPerson(*whose) : ""), action);
}

/// Everybody's in the programme in PCR, which they hang from.
GeneratedRows everybodysAttendance() {
  const Programme programme = programmeInPcr();
  GeneratedRows rows = attendanceIn(programme, std::nullopt, "Regenera");
  rows.owner = &PCR.PCRLLAVE;
  rows.ownerKey = {programme.course, programme.number};
  return rows;
}

/// The participants' rows of the class in HCU, made unmarked. A row that a former class of the
/// same number left behind, its marks kept when it was deleted, gives way to the new one, whoever
/// it is of: one who has left the programme keeps no mark of a class that was never theirs.
void giveEveryParticipantARow() {
  const KeptRecord participant(EHC);
  const std::string participants =
      " EHC.CURSO = " + FNSQLFMT(HCU.CURSO) + " AND  EHC.CNSPCR = " + FNSQLFMT(HCU.CNSPCR);
  deleteWhere(EHCU, ofClass(HCU.record()));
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

/// The mark that each person has on each day of the programme, where their rows of that day agree.
using MarksByDay = std::map<std::pair<std::string, Day>, std::string>;

MarksByDay marksByDay(const Programme& programme) {
  MarksByDay marks;
  EHCU.passThrough(selectWhere(EHCU, rowsOf(EHCU, programme)));
  while (EHCU.next()) {
    const auto [at, first] =
        marks.try_emplace({EHCU.DOCTO_IDENT.text(), EHCU.FECHAINI}, EHCU.ASISTIO.text());
    if (!first && at->second != EHCU.ASISTIO.text()) at->second.clear();
  }
  return marks;
}

/// A row for each class of the programme that the person, or each participant, has none for:
/// unmarked, or with the mark that `marks` gives them on its day. The rows that they have stay,
/// marks and all. Read inside the write's transaction, so that no row is made for someone who has
/// gone.
void addMissingRows(const Programme& programme, const Whose& whose, const MarksByDay& marks = {}) {
  std::vector<std::string> documents;
  if (whose) {
    documents.push_back(*whose);
  } else {
    EHC.passThrough(selectWhere(EHC, rowsOf(EHC, programme)));
    while (EHC.next()) documents.push_back(EHC.DOCTO_IDENT.text());
  }
  std::set<std::pair<std::string, std::string>> had;
  EHCU.passThrough(selectWhere(EHCU, rowsOf(EHCU, programme) + (whose ? ofPerson(*whose) : "")));
  while (EHCU.next()) had.emplace(EHCU.DOCTO_IDENT.text(), EHCU.CNSHCU.text());
  EHCU.clear();
  EHCU.CURSO = programme.course;
  EHCU.CNSPCR = programme.number;

  std::vector<Record> rows;
  HCU.passThrough(selectWhere(HCU, rowsOf(HCU, programme)) + kInDayOrder);
  while (HCU.next()) {
    EHCU.CNSHCU = HCU.CNSHCU;
    EHCU.FECHAINI = HCU.FECHAINI;
    for (const std::string& document : documents) {
      if (had.contains({document, HCU.CNSHCU.text()})) continue;
      EHCU.DOCTO_IDENT = document;
      const auto mark = marks.find({document, HCU.FECHAINI});
      EHCU.ASISTIO = mark == marks.end() ? std::string() : mark->second;
      rows.push_back(EHCU.record());
    }
  }
  EHCU.add(rows);
}

/// Asks what the save of a participant does to their attendance in the programme, and answers
/// what it writes: empty if the programme is not there. One who joins it and finds rows of theirs
/// there is asked before they are made anew, unmarked; kept, or where nothing is asked, the rows
/// stay, and each class that the person has none for gives one.
std::function<void()> participantsAttendance(
    const Programme& programme, const std::string& person, bool joins) {
  GeneratedRows rows = attendanceIn(programme, person, "Regenera");
  rows.owner = &PCR.PCRLLAVE;
  rows.ownerKey = {programme.course, programme.number};
  if (!rows.ownerExists()) return {};
  const auto consent = joins ? rows.ask() : GeneratedRows::Consent::Withheld;
  return [rows, consent, programme, person] {
    rows.replace(consent, [&] { addMissingRows(programme, person); });
  };
}

void editEnrolment(Request request, const Procedure& form) {
  const Record key = EHC.project(EHC.record(), EHC.uniqueKey().components());
  const auto attendance = std::make_shared<std::function<void()>>();
  const AlongWithTheWrite along(
      EHC,
      [attendance] {
        if (*attendance) (*attendance)();
      },
      [request, key, attendance] {
        const bool anotherEnrolment = key != valuesOf(EHC.uniqueKey().components());
        // However the person was enrolled, the rows belong to the enrolment's own programme; an
        // "M" number names none, and gets none.
        *attendance = participantsAttendance({EHC.CURSO.text(), EHC.CNSPCR.text()},
            EHC.DOCTO_IDENT.text(), request == Request::Insert || anotherEnrolment);
        return true;
      });
  form();
}

}  // namespace

GeneratedRows attendanceOf(Attendees whose, const std::string& action) {
  return attendanceIn(programmeInPcr(),
      whose == Attendees::Participant ? Whose(EHC.DOCTO_IDENT.text()) : std::nullopt, action);
}

GeneratedRows attendanceOfEnrolment(const Record& enrolment) {
  const auto of = [&](Field& field) { return textOf(EHC.project(enrolment, {&field})[0]); };
  return attendanceWhere(" EHCU.CURSO = " + FNSQLFMT(of(EHC.CURSO)) + " AND  EHCU.CNSPCR = " +
                             FNSQLFMT(of(EHC.CNSPCR)) + ofPerson(of(EHC.DOCTO_IDENT)),
      "Borra");
}

void runEnrolmentForm(const Procedure& form) {
  const Request request = GLOBALREQUEST;
  if (request == Request::Insert || request == Request::Change) return editEnrolment(request, form);
  if (request != Request::Delete) return form();
  // Asked once the form may delete, so a user whom it refuses is asked nothing.
  const GeneratedRows attendance = attendanceOfEnrolment(EHC.record());
  const auto consent = std::make_shared<GeneratedRows::Consent>(GeneratedRows::Consent::Withheld);
  const AlongWithTheWrite erase(
      EHC, [attendance, consent] { attendance.eraseWithTheWrite(*consent); },
      [attendance, consent] {
        *consent = attendance.ask();
        return true;
      });
  form();
}

void keepAttendanceWithClass(FormWindow& form) {
  const auto ofTheClass = [&form] { return attendanceWhere(ofClass(form.received()), "Borra"); };
  if (form.request() == Request::Delete) {
    const auto consent = std::make_shared<GeneratedRows::Consent>(GeneratedRows::Consent::Withheld);
    form.ask([ofTheClass, consent] {
      *consent = ofTheClass().ask();
      return true;
    });
    form.withTheWrite([ofTheClass, consent] { ofTheClass().eraseWithTheWrite(*consent); });
    return;
  }
  form.withTheWrite([&form] {
    if (form.request() == Request::Insert) giveEveryParticipantARow();
    if (form.request() == Request::Change) moveRows(form.received());
  });
}

std::function<void()> attendanceRegeneration(Attendees whose) {
  const Programme programme = programmeInPcr();
  const Whose person = whose == Attendees::Everybody ? std::nullopt : Whose(EHC.DOCTO_IDENT.text());
  GeneratedRows rows = attendanceIn(programme, person, "Regenera");
  // Another workstation may have deleted the participant, or moved it to another programme,
  // since the caller read it.
  rows.owner = person ? &EHC.EHCLLAVE : &PCR.PCRLLAVE;
  rows.ownerKey = {programme.course, programme.number};
  if (person) rows.ownerKey.push_back(*person);
  if (!rows.ownerExists()) return {};
  const std::optional<GeneratedRows::Consent> consent = rows.askIfFound();
  if (!consent) return {};
  // Kept, the rows stay as they are, and each class still gives a row to whoever has none.
  return [rows, consent = *consent, programme, person] {
    rows.replace(consent, [&] { addMissingRows(programme, person); });
  };
}

bool TimetableGeneration::ask() {
  if (!datesGiveATimetable()) return false;
  const GeneratedRows classes = timetableOfProgramme();
  classes_ = classes.ask();
  if (classes_ == GeneratedRows::Consent::Withheld) return false;
  // Attendance left on classes that are gone could never be marked, nor a new class: keeping the
  // one keeps the other.
  GeneratedRows attendance = everybodysAttendance();
  attendance.declined = classes.declined;
  attendance_ = attendance.ask();
  return attendance_ != GeneratedRows::Consent::Withheld;
}

void TimetableGeneration::write() const {
  const KeptRecord participant(EHC);
  const Programme programme = programmeInPcr();
  // A class that keeps its day keeps its marks.
  const MarksByDay marks = marksByDay(programme);
  timetableOfProgramme().replace(classes_, addDailyClasses);
  everybodysAttendance().replace(
      attendance_, [&] { addMissingRows(programme, std::nullopt, marks); });
}

bool generateTimetable() {
  // The dates of a programme that is not there, or not the course's, are nobody's concern.
  if (!courseIsTheProgrammes() || !timetableOfProgramme().ownerExists()) return false;
  TimetableGeneration generation;
  return generation.ask() && allOrStop([&] { generation.write(); });
}

}  // namespace tq
