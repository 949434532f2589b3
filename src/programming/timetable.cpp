// A programme's timetable: its generator, and the form of one class day.

#include <algorithm>

#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "skeleton/attendance.h"
#include "skeleton/form.h"
#include "skeleton/programme_rows.h"
#include "skeleton/set_work.h"
#include "skeleton/timetable.h"
#include "tqco4/programming.h"

using namespace tq;

namespace {

// Reads every class of the programme once and keeps three results: how many there are, the latest
// day and the highest number. The last two are true maxima, so they hold even where the numbers do
// not follow the days. If the highest number is 20 and the latest day is 10 March, the next class
// gets 20 plus kClassNumberStep and 11 March.
void proposeNextClass() {
  int classes = 0;
  Day latest = 0;
  std::int64_t highest = 0;
  orStop([] { HCU.passThrough(selectWhere(HCU, ofProgramme(HCU)) + kInDayOrder); });
  for (; HCU.next(); ++classes) {
    latest = std::max<Day>(latest, HCU.FECHAINI);
    highest = std::max(highest, wholeNumber(HCU.CNSHCU));
  }

  // A negative length counts as zero days, so then a single class is already too many.
  const bool tooMany = classes > std::max(daysOfProgramme(), 0);
  if (tooMany) message("Excede nro de Dias", "Revise fechaIncial y Final", Icon::Question);
  // Zero means that there are no classes, or none with a number above zero: numbering then starts
  // afresh on the programme's first day.
  if (highest == 0) return primeClass(PCR.CURSO, kFirstClassNumber, PCR.FECHAINI);
  // Falls back on the first day when the final date is blank or earlier.
  const Day lastDay = std::max<Day>(PCR.FECHAINI, PCR.FECHAFINAL);
  // Past the limit the proposal stays on the last day instead of running on from the latest class.
  primeClass(PCR.CURSO, highest + kClassNumberStep, tooMany ? lastDay : daysLater(latest, 1));
}

/// The blanked day stays refused, so it cannot be saved.
bool dayIsInProgramme() {
  // Both ends belong to the programme, so one that starts and ends on the same day accepts just
  // that day.
  if (!HCU.FECHAINI.blank() && HCU.FECHAINI >= PCR.FECHAINI && HCU.FECHAINI <= PCR.FECHAFINAL) {
    return true;
  }
  message("Fecha No esta en Rango ", "Revise", Icon::Information);
  HCU.FECHAINI.clear();
  return false;
}

bool endIsNotBeforeStart() {
  // Equal hours pass, so a class may have no length.
  if (HCU.HORAFIN >= HCU.HORAINI) return true;
  message("Hora final no puede ser menor que Hora Inicial", "Error", Icon::Information);
  return false;
}

}  // namespace

bool O_CREAHCU() { return generateTimetable(); }

void CO4::FRMHCU() {
  FullForm form(HCU, {.id = "Co4:FrmHCU", .caption = "Registro horario curso", .mnemonics = true});
  form.tab("Horario",
      {
          display("Programacion :", HCU.CNSPCR, "@s20"),
          row({display("Curso :", HCU.CURSO, "@s20"), display(HCU.CNSHCU, "@s20")}),
          row({entry("Dia :", HCU.FECHAINI, "@d6.")
                   .tip("Fecha inicial del curso")
                   .readOnly()
                   .required()
                   .check(dayIsInProgramme),
              calendarButton("?Button4")}),
          entry("Hora Inicio :", HCU.HORAINI, "@t1").tip("Hora Inicio (HHMM)"),
          entry("Hora Fin :", HCU.HORAFIN, "@t1").tip("Hora Fin (HHMM)").check(endIsNotBeforeStart),
      });
  form.calendar(HCU.FECHAINI, "?Button4");
  form.onInsert(proposeNextClass);
  keepAttendanceWithClass(form);
  form.run();
}
