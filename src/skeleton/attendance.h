// Attendance rows do not go with their participant by themselves: whoever deletes or rebuilds
// them asks first.
#pragma once

#include "skeleton/programme_rows.h"

namespace tq {

enum class Attendees {
  Participant,  ///< The one in EHC.
  Everybody,
};

/// Their attendance in the programme in PCR. `action`, "Regenera" or "Borra", words the question.
inline GeneratedRows attendanceOf(Attendees whose, const std::string& action) {
  const std::string person = " AND  EHCU.DOCTO_IDENT = " + FNSQLFMT(EHC.DOCTO_IDENT);
  return {.table = EHCU,
      .condition = ofProgramme(EHCU) + (whose == Attendees::Participant ? person : ""),
      .order = " ORDER BY EHCU.FECHAINI",
      .question = "Existe Control de Asistencia a Cursos - " + action + " ?",
      .caption = "Genercion Control de Asistencia",
      .declined = "Control de Asistencia a Cursos NO " + action + "do"};
}

}  // namespace tq
