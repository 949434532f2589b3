// Builds a programme's attendance rows: one for each participant and timetable row, unmarked.
#include "skeleton/attendance.h"
#include "tqco4/participants.h"

using namespace tq;

namespace {

constexpr std::uint8_t kEraseMode = 3;
constexpr std::uint8_t kWholeProgramme = 1;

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
  HCU.passThrough(selectWhere(HCU, ofProgramme(HCU)) + " ORDER BY HCU.FECHAINI");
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

}  // namespace

void O_CREAEHCU(std::uint8_t mode, std::uint8_t scope) {
  const Attendees whose = scope == kWholeProgramme ? Attendees::Everybody : Attendees::Participant;
  if (mode != kEraseMode && whose == Attendees::Participant) {
    bool there = false;
    orStop([&] { there = participantIsStillThere(); });
    if (!there) return;
  }
  const GeneratedRows rows = attendanceOf(whose, mode == kEraseMode ? "Borra" : "Regenera");
  if (mode != kEraseMode) {
    rows.regenerate([whose] { addUnmarkedRows(whose); });
  } else if (rows.mayGo()) {
    rows.erase();
  }
}
