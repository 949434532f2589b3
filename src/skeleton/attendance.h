// Attendance rows do not go with their participant or their class by themselves: whoever deletes
// or rebuilds them asks first.
#pragma once

#include "platform/classes/request.h"
#include "skeleton/programme_rows.h"

namespace tq {

class FormWindow;

enum class Attendees {
  Participant,  ///< The one in EHC.
  Everybody,
};

/// Their attendance in the programme in PCR. `action`, "Regenera" or "Borra", words the question.
GeneratedRows attendanceOf(Attendees whose, const std::string& action);

/// The attendance of the enrolment with this record, in its own programme, asked about as for a
/// participant who is deleted.
GeneratedRows attendanceOfEnrolment(const Record& enrolment);

/// Deletes the enrolment in EHC through `remove`, which runs its form. Its attendance is asked
/// about first, and goes in the delete's own transaction. Where the window may not write, nothing
/// is asked.
Response deleteEnrolment(bool mayWrite, const std::function<Response()>& remove);

/// Runs `form`, the body of a procedure whose form writes an enrolment in EHC, under the request in
/// GLOBALREQUEST: so that however the person is enrolled, and whoever calls the form, the
/// attendance keeps in step alike. On insert or change, where the enrolment as the form completes
/// it names a programme, a new participant, or one who now names another person or programme,
/// gets an unmarked row for every class in the form's own transaction, after the question that
/// replaces any rows the person already has there; one who had no rows gets them too. Every other
/// mark stays.
void runEnrolmentForm(const Procedure& form);

/// Keeps the attendance in step with what `form`, the form of a class in HCU, writes. In the form's
/// own transaction a new class gives every participant one unmarked row, a moved one takes its
/// rows along, marks and all, and a deleted one loses them, for everybody, if the user agreed
/// when the form was about to delete. No other mark is touched.
void keepAttendanceWithClass(FormWindow& form);

/// Asks before it replaces their attendance in the programme in PCR, and answers what makes it
/// anew, unmarked: empty if the user keeps it, or if the participant in EHC (for everybody, the
/// programme) is not there.
std::function<void()> attendanceRegeneration(Attendees whose);

/// Generates the timetable of the programme in PCR, whose course is in CUR. Where it is made anew
/// and the programme has participants, their attendance follows it, after its own question: both
/// questions first, then both writes in one transaction.
void generateTimetable();

}  // namespace tq
