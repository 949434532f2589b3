// Builds a programme's attendance rows: one for each participant and timetable row, unmarked.
#include "platform/dv55/tables.h"
#include "platform/tqlq/tqlq.h"
#include "skeleton/attendance.h"
#include "skeleton/set_work.h"
#include "tqco4/participants.h"

using namespace tq;

namespace {

constexpr std::uint8_t kEraseMode = 3;
constexpr std::uint8_t kWholeProgramme = 1;

/// The query for a table's rows of the programme.
std::string ofTheProgramme(const Table& table) {
  const std::string& label = table.label();
  return " SELECT * FROM " + label + "  WHERE  " + label + ".CURSO = " + FNSQLFMT(PCR.CURSO) +
         " AND  " + label + ".CNSPCR = " + FNSQLFMT(PCR.CNSPCR);
}

std::vector<std::string> documentsOf(Attendees whose) {
  if (whose == Attendees::Participant) return {EHC.DOCTO_IDENT.text()};
  std::vector<std::string> documents;
  EHC.passThrough(ofTheProgramme(EHC));
  while (EHC.next()) documents.push_back(EHC.DOCTO_IDENT.text());
  return documents;
}

void addUnmarkedRows(Attendees whose) {
  const std::vector<std::string> documents = documentsOf(whose);
  EHCU.clear();
  EHCU.CURSO = PCR.CURSO;
  EHCU.CNSPCR = PCR.CNSPCR;

  std::vector<Record> rows;
  HCU.passThrough(ofTheProgramme(HCU) + " ORDER BY HCU.FECHAINI");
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

void regenerate(Attendees whose) {
  bool exists = false;
  if (!orStop([&] { exists = attendance::exists(whose); })) return;
  if (exists && !attendance::mayLose("Regenera")) return;
  allOrStop([&] {
    // Rows that another workstation has made meanwhile were not asked about, so they stay.
    if (exists) attendance::erase(whose);
    addUnmarkedRows(whose);
  });
}

}  // namespace

void O_CREAEHCU(std::uint8_t mode, std::uint8_t scope) {
  const Attendees whose = scope == kWholeProgramme ? Attendees::Everybody : Attendees::Participant;
  if (mode != kEraseMode) {
    regenerate(whose);
  } else if (agreesToEraseAttendance(whose)) {
    eraseAttendance(whose);
  }
}
