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

/// Runs `form`, the form of the class in HCU, with the request; whoever calls it. In the form's
/// own transaction a new class gives every participant one unmarked row, a moved one takes its
/// rows along, marks and all, and a deleted one loses them, for everybody, if the user agreed
/// before. No other mark is touched.
Response editClass(Request request, bool mayWrite, const std::function<Response()>& form);

/// Asks before it replaces their attendance in the programme in PCR, and answers what makes it
/// anew, unmarked: empty if the user keeps it, or if the participant in EHC (for everybody, the
/// programme) is not there.
std::function<void()> attendanceRegeneration(Attendees whose);

/// Making the timetable of the programme in PCR, whose course is in CUR, anew: a class on every
/// day, and the attendance, unmarked, that its participants then have. A timetable and its
/// attendance are replaced together or not at all.
class TimetableGeneration {
 public:
  /// Asks, about the rows as they are stored now, before either is replaced: No to either keeps
  /// both, and answers false. So does a programme whose dates give no timetable.
  bool ask();
  /// Writes both, in the caller's transaction, for the programme as it then is in PCR and CUR.
  /// It asks nothing.
  void write() const;

 private:
  GeneratedRows::Consent classes_ = GeneratedRows::Consent::NotNeeded;
  GeneratedRows::Consent attendance_ = GeneratedRows::Consent::NotNeeded;
};

/// Asks, then makes the timetable and its attendance anew in one transaction. False if nothing was
/// written.
bool generateTimetable();

}  // namespace tq
