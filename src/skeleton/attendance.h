// Attendance rows do not go with their participant or their class by themselves: whoever deletes
// or rebuilds them asks first.
#pragma once

#include "platform/classes/request.h"
#include "skeleton/programme_rows.h"

namespace tq {

enum class Attendees {
  Participant,  ///< The one in EHC.
  Everybody,
};

/// Their attendance in the programme in PCR. `action`, "Regenera" or "Borra", words the question.
GeneratedRows attendanceOf(Attendees whose, const std::string& action);

/// The attendance of the enrolment with this record, in its own programme, asked about as for a
/// participant who is deleted.
GeneratedRows attendanceOfEnrolment(const Record& enrolment);

/// Deletes the enrolment in EHC through `remove`. Its attendance is asked about first, and goes
/// only once the enrolment has. Where the window may not write, nothing is asked.
Response deleteEnrolment(bool mayWrite, const std::function<Response()>& remove);

/// What the completed form of the timetable row `asRead` leaves to its attendance, whoever called
/// it: a class moved to another day takes its rows along, marks and all; a deleted one loses
/// them, for everybody, once the user agrees.
void followClass(Request request, const Record& asRead);

/// Generates the timetable of the programme in PCR, whose course is in CUR. Where it was made anew
/// and the programme has participants, their attendance follows it, after its own question.
void generateTimetable();

}  // namespace tq
