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

/// Runs `form`, the body of a procedure whose form writes an enrolment in EHC, under the request in
/// GLOBALREQUEST: so that however the person is enrolled, and whoever calls the form, the
/// attendance keeps in step alike. On insert or change, where the enrolment as the form completes
/// it names a programme, the save gives the person an unmarked row, in its own transaction, for
/// every class that they have none for. A new participant, or one who now names another person or
/// programme, who finds rows of theirs there is first asked whether they are made anew, unmarked;
/// every other mark stays. On delete the attendance of the enrolment is asked about once the form
/// may delete, before it asks to, and goes in the delete's own transaction if the user agreed.
void runEnrolmentForm(const Procedure& form);

/// Keeps the attendance in step with what `form`, the form of a class in HCU, writes. In the form's
/// own transaction a new class gives every participant one unmarked row, a moved one takes its
/// rows along, marks and all, and a deleted one loses them, for everybody, if the user agreed
/// when the form was about to delete. No other mark is touched.
void keepAttendanceWithClass(FormWindow& form);

/// Asks before it replaces their attendance in the programme in PCR, and answers what makes it
/// anew, unmarked; kept, the rows stay, marks and all, and each class still gives a row to whoever
/// has none. Empty if the participant in EHC (for everybody, the programme) is not there, or if
/// their rows could not be looked for.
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
  /// It asks nothing. A participant keeps the mark that they had on a day that still has a class.
  void write() const;

 private:
  GeneratedRows::Consent classes_ = GeneratedRows::Consent::NotNeeded;
  GeneratedRows::Consent attendance_ = GeneratedRows::Consent::NotNeeded;
};

/// Asks, then makes the timetable and its attendance anew in one transaction. False if nothing was
/// written.
bool generateTimetable();

}  // namespace tq
