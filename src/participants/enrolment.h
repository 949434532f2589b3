// What the forms that write an enrolment have in common.
#pragma once

#include "platform/classes/form_window.h"
#include "platform/classes/table.h"
#include "skeleton/persons.h"

namespace tq {

/// Reads the programme of the enrolment in EHC into PCR. If there is none, the enrolment gets a new
/// "M" number, PCR is clear but for the key that was looked for, and the answer is false.
bool readProgrammeOrMakeUpNumber();

/// Fills the blank fields of the enrolment's copy of its person, from the employee in EMP or the
/// applicant in SOL. Nothing is kept of a beneficiary.
void fillSnapshot(Category source);

/// For a form that can replace the person: puts back the snapshot of the enrolment as it was read,
/// or leaves it blank if the document is now another.
void resetSnapshot(const Record& asRead);

/// For a form that can give the enrolment another person or programme; declare it after the steps
/// that complete the record. While the row names another, its grade starts as a new participant's,
/// unless typed here, and it comes back with the person and programme as read. The attendance that
/// the enrolment leaves behind is asked about just before the write, and goes in the write's own
/// transaction. Its answers stay where they are.
void leaveBehindWhatWasTheFormers(FormWindow& form);

/// Whether the company helps to pay for the enrolment in EHC.
bool hasAid();
/// The prompt of the aid's value: an amount, or a percentage.
std::string aidValuePrompt();

}  // namespace tq
