/*
 * Keeps an enrolment in EHC consistent while a form edits it: its programme number, its copy of
 * the person's data, and the results and attendance that must not pass to somebody else. The
 * functions work on the current rows of the shared tables, so EHC and, for a copy, EMP or SOL must
 * be read beforehand. When the person changes, resetSnapshot empties the copied fields and
 * fillSnapshot can then fill them, as it writes only to blank ones. The hooks of
 * leaveBehindWhatWasTheFormers compare the row as the form received it with the row as it is now.
 */
#include "participants/enrolment.h"

#include <memory>

#include "platform/dv55/tables.h"
#include "platform/runtime/text.h"
#include "skeleton/attendance.h"
#include "skeleton/made_up_number.h"

namespace tq {
namespace {

/// A field of the snapshot, with the fields that it copies.
struct Datum {
  // Refers to the field of EHC itself, so an assignment through it changes the enrolment.
  Text& copy;
  const Text& ofEmployee;
  // Null where an applicant has no counterpart, as for EMP.CODPER1; the copy then stays blank.
  const Text* ofApplicant = nullptr;
};

std::vector<Datum> snapshot() {
  return {
      {EHC.DATO_PER01, EMP.CODPER1},
      {EHC.DATO_PER02, EMP.CODPER2},
      {EHC.DATO_PER03, EMP.DATOPER01, &SOL.DATOPER01},
      {EHC.DATO_PER04, EMP.DATOPER02, &SOL.DATOPER02},
      {EHC.DATO_PER05, EMP.DATOPER03, &SOL.DATOPER03},
      {EHC.DATO_PER06, EMP.DATOPER04, &SOL.DATOPER04},
      {EHC.DATO_PER07, EMP.DATOPER05, &SOL.DATOPER05},
      {EHC.DATO_PER08, EMP.DATOPER06, &SOL.DATOPER06},
      {EHC.DATO_PER09, EMP.DATOPER07, &SOL.DATOPER07},
      {EHC.DATO_PER10, EMP.DATOPER08, &SOL.DATOPER08},
      {EHC.DATO_PER11, EMP.DATOPER09, &SOL.DATOPER09},
      {EHC.DATO_PER12, EMP.DATOPER10, &SOL.DATOPER10},
      {EHC.DATO_PER13, EMP.DATOPER11, &SOL.DATOPER11},
      {EHC.DATO_PER14, EMP.DATOPER12, &SOL.DATOPER12},
      {EHC.DATO_PER15, EMP.DATOPER13, &SOL.DATOPER13},
      {EHC.DATO_PER16, EMP.DATOEMP},
      {EHC.APELLIDO, EMP.APELLIDO, &SOL.APELLIDO},
      {EHC.NOMBRE, EMP.NOMBRE, &SOL.NOMBRE},
  };
}

/// Another person, or another programme: a new "M" number is neither.
bool leavesItsAttendance(const Record& asRead) {
  const Fields& key = EHC.uniqueKey().components();
  const Record from = EHC.project(asRead, key);
  const Record to = valuesOf(key);
  return from != to && !namesNothing(from) && !EHC.staysItself(from, to);
}

/// What the person achieved in the programme: a new participant starts without any.
void startResultsAnew(const FormWindow& form, bool& startedAnew) {
  // Acts only when the answer changes, so repeated calls leave the grade alone. With 80 as read,
  // choosing another person clears it and going back restores 80; a 90 typed before the change
  // differs from 80 and stays.
  const bool leaves = form.request() == Request::Change && leavesItsAttendance(form.received());
  if (leaves == startedAnew) return;
  startedAnew = leaves;
  // The grade is the only result that the row holds. One typed meanwhile is the new person's.
  Field& grade = EHC.CALIFICACION;
  const Value asRead = EHC.project(form.received(), {&grade}).front();
  if (leaves && grade.value() == asRead) grade.clear();
  if (!leaves && grade.blank()) grade.set(asRead);
}

}  // namespace

// True if the course and number in EHC name a programme, which is then in PCR. Otherwise the
// number is replaced, even one that the user typed.
bool readProgrammeOrMakeUpNumber() {
  PCR.clear();
  PCR.CURSO = EHC.CURSO;
  PCR.CNSPCR = EHC.CNSPCR;
  if (PCR.PCRLLAVE.fetch()) return true;
  EHC.CNSPCR = "M" + madeUpNumber();
  return false;
}

void fillSnapshot(Category source) {
  for (const auto& [copy, ofEmployee, ofApplicant] : snapshot()) {
    if (!copy.blank()) continue;
    if (source == Category::Employee) copy = ofEmployee;
    if (source == Category::Applicant && ofApplicant != nullptr) copy = *ofApplicant;
  }
}

// For the person as read, the copies return to their stored values, not to the present data of the
// employee or applicant.
void resetSnapshot(const Record& asRead) {
  const auto wasRead = [&](Text& field) { return EHC.project(asRead, {&field}).front(); };
  const bool samePerson = wasRead(EHC.DOCTO_IDENT) == EHC.DOCTO_IDENT.value();
  for (const Datum& datum : snapshot()) datum.copy.set(samePerson ? wasRead(datum.copy) : Null{});
}

// The state is shared through pointers because the hooks run after this function has returned.
// They hold the form by reference, so it must outlive them.
void leaveBehindWhatWasTheFormers(FormWindow& form) {
  const auto startedAnew = std::make_shared<bool>(false);
  form.describe([&form, startedAnew] { startResultsAnew(form, *startedAnew); });
  using Consent = GeneratedRows::Consent;
  const auto consent = std::make_shared<Consent>(Consent::Withheld);
  // Always lets the save go on: the answer decides only about the attendance. It is set anew each
  // time, so a consent given before the user went back to the former person does not linger.
  form.ask([&form, consent] {
    const bool leaves = form.request() == Request::Change && leavesItsAttendance(form.received());
    *consent = leaves ? attendanceOfEnrolment(form.received()).ask() : Consent::Withheld;
    return true;
  });
  form.withTheWrite(
      [&form, consent] { attendanceOfEnrolment(form.received()).eraseWithTheWrite(*consent); });
}

bool hasAid() { return !sameWord(EHC.TP_VLRAUX, "No"); }

// "No" and "Valor" ask for a value; any other type of aid asks for a percentage.
std::string aidValuePrompt() {
  return hasAid() && !sameWord(EHC.TP_VLRAUX, "Valor") ? "Porcentaje :" : "   Valor :";
}

}  // namespace tq
