// A programme's maximum of participants, which holds however a person joins the programme.
#pragma once

#include "platform/classes/form_window.h"

namespace tq {

/// Before a form opens to add a participant to the programme in PCR, as the system variable says:
/// over the maximum, "S" warns and lets the form open, and "F" says that it may not be saved and
/// answers false. "N" does not count, and any other mode says nothing.
bool admitsAnotherParticipant();

/// Where a form that writes an enrolment in EHC has said so. A new participant of the programme in
/// PCR is counted before the form opens; one who joins a programme in the form, at the save.
enum class SoftLimit { WarnedBeforeOpening, WarnedOnSave };

/// Declared in a form that writes an enrolment in EHC: a save that takes the enrolment into a
/// programme (a new participant, or one moved from another programme) over its maximum is refused,
/// in its own transaction, where the maximum is a hard one, and warned about where it is soft.
void limitParticipants(FormWindow& form, SoftLimit warned);

}  // namespace tq
