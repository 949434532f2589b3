// Attendance rows do not go with their participant by themselves: whoever deletes or rebuilds
// them asks first. Everything here is about the programme in PCR.
#pragma once

#include <string>

namespace tq {

enum class Attendees {
  Participant,  ///< The one in EHC.
  Everybody,
};

/// The steps from which the generator is made. Those that reach the database throw sql::Error.
namespace attendance {
bool exists(Attendees whose);
/// Asks before existing rows are lost. `action` is "Regenera" or "Borra".
bool mayLose(const std::string& action);
void erase(Attendees whose);
}  // namespace attendance

/// True only if there are rows and the user agrees to lose them. A failure shows the stop message.
bool agreesToEraseAttendance(Attendees whose = Attendees::Participant);

/// Erases the rows without a question. A failure shows the stop message.
void eraseAttendance(Attendees whose = Attendees::Participant);

}  // namespace tq
