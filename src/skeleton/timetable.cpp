/*
 * Builds one class for each calendar day of the programme in PCR and describes those classes as
 * GeneratedRows, so that they can be asked about and replaced together. The date check belongs
 * before both: the numbering relies on its upper limit and the loop on filled dates. The HCU
 * buffer is used as scratch space, so its former contents are lost.
 */
#include "skeleton/timetable.h"

#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "skeleton/programme_rows.h"

namespace tq {
namespace {

// The last class number, 1 + 19,999 * 5 = 99996, still has five digits; one more day would need
// 100001.
constexpr int kMostDays = 20'000;

constexpr TimeOfDay kClassStart = timeOfDay(8, 0);

}  // namespace

bool datesGiveATimetable() {
  // Blank dates are ruled out before the dates are compared or subtracted.
  const char* fault = PCR.FECHAINI.blank()            ? "no tiene fecha inicial"
                      : PCR.FECHAFINAL.blank()        ? "no tiene fecha final"
                      : PCR.FECHAFINAL < PCR.FECHAINI ? "tiene la fecha final antes de la inicial"
                      : daysOfProgramme() > kMostDays ? "dura más de 20.000 días"
                                                      : nullptr;
  if (fault == nullptr) return true;
  message(std::string("No se generaron los horarios: la programación ") + fault + ".",
      "Proceso no Continuado", Icon::Information);
  return false;
}

/// Every calendar day has its class, week-ends included.
void addDailyClasses() {
  std::vector<Record> classes;
  for (int day = 0; day < daysOfProgramme(); ++day) {
    primeClass(CUR.CURSO, kFirstClassNumber + day * kClassNumberStep, PCR.FECHAINI + day);
    classes.push_back(HCU.record());
  }
  HCU.add(classes);
}

void primeClass(std::string_view course, std::int64_t number, Day day) {
  HCU.clear();
  HCU.CURSO = course;
  HCU.CNSPCR = PCR.CNSPCR;
  HCU.CNSHCU = zeroFilled(number, 5);
  HCU.FECHAINI = day;
  HCU.HORAINI = kClassStart;
  // With HORSDIA 4, a class runs from 8:00 to 12:00.
  HCU.HORAFIN.set(kClassStart + std::int64_t{PCR.HORSDIA} * kHour);
}

GeneratedRows timetableOfProgramme() {
  return {.table = HCU,
      .condition = ofProgramme(HCU, CUR.CURSO),
      .order = kInDayOrder,
      .question = "Existe Horarios de Curso - Regenera ?",
      .caption = "Genercion de Horarios de Curso",
      .declined = "Horarios de Curso NO Regenerados",
      .owner = &PCR.PCRLLAVE,
      .ownerKey = {CUR.CURSO.value(), PCR.CNSPCR.value()}};
}

}  // namespace tq
