#include "skeleton/participant_limit.h"

#include "platform/runtime/text.h"
#include "skeleton/programme_rows.h"
#include "skeleton/system_variable.h"

namespace tq {

std::string participantLimitMode() {
  return cut(
      systemVariable("Tqco4:EHCCtlMax", "Controlar el Numero Maximo de Participantes", "N"), 4);
}

bool countsParticipants(std::string_view mode) { return !sameWord(mode, "N"); }

bool forbidsOverLimit(std::string_view mode) { return sameWord(mode, "F"); }

bool programmeIsFull() {
  WDUM.passThrough("SELECT COUNT(*) FROM EHC  WHERE " + ofProgramme(EHC));
  const std::int64_t enrolled = WDUM.next() ? wholeNumber(WDUM.VALOR) : 0;
  return enrolled >= PCR.MAXPARTCPTES;
}

}  // namespace tq
