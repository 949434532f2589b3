// Builds a programme's attendance rows: one for each participant and timetable row, unmarked.
#include "skeleton/attendance.h"
#include "tqco4/participants.h"

using namespace tq;

namespace {

constexpr std::uint8_t kEraseMode = 3;
constexpr std::uint8_t kWholeProgramme = 1;

}  // namespace

void O_CREAEHCU(std::uint8_t mode, std::uint8_t scope) {
  const Attendees whose = scope == kWholeProgramme ? Attendees::Everybody : Attendees::Participant;
  if (mode == kEraseMode) {
    const GeneratedRows rows = attendanceOf(whose, "Borra");
    if (rows.mayGo()) rows.erase();
    return;
  }
  const std::function<void()> regeneration = attendanceRegeneration(whose);
  if (regeneration) allOrStop(regeneration);
}
