// Enrolments, attendance, requests and each person's record.
#pragma once

#include <cstdint>
#include <string_view>

#include "tqco4/api.h"

namespace TQCO4 {
TQCO4_API void FRMEHC();      ///< A participant of the programme in PCR.
TQCO4_API void BRWEHCU();     ///< Attendance on the day in HCU of the programme in PCR and EHC.
TQCO4_API void FRMEHCU();     ///< An attendance row of the participant in EHC.
TQCO4_API void SLCEHCU();     ///< The attendance of the participant in EHC.
TQCO4_API void SLCSOL();      ///< Applicants.
TQCO4_API void SLCDEE();      ///< Beneficiaries.
TQCO4_API void SLCDEEEMP();   ///< The beneficiaries of the employee in EMP.
TQCO4_API void BRWCURN();     ///< Training requests.
TQCO4_API void SLCCURN();     ///< Training requests, for enquiry.
TQCO4_API void SLCCURNCUR();  ///< The requests for the course of the programme in PCR.
TQCO4_API void BRWEHCS();     ///< The courses taken by the applicant in SOL.
TQCO4_API void FRMEHCS();     ///< A course taken by that applicant.
TQCO4_API void FRMESRC();     ///< A knowledge evaluation of a study.
}  // namespace TQCO4

namespace CO4 {
TQCO4_API void FRMCURN();  ///< One training request.
TQCO4_API void BRWEHC();   ///< The courses taken by the employee in EMP.
TQCO4_API void FRMEHC();   ///< A course taken by that employee.
TQCO4_API void BRWEHAO();  ///< The competencies of the employee in EMP.
TQCO4_API void FRMEHA();   ///< A competency of that employee.
TQCO4_API void BRWESR();   ///< The studies of the employee in EMP.
TQCO4_API void FRMESR();   ///< A study of that employee.
}  // namespace CO4

/// Erases (mode 3) or regenerates the attendance rows of the programme in PCR: those of every
/// participant (scope 1), or of the one in EHC.
TQCO4_API void O_CREAEHCU(std::uint8_t mode, std::uint8_t scope = 0);
/// Adds the missing answer rows of a programme evaluation (type "P") or a course evaluation: for
/// the whole plan in POHA (scope "G"), or for the participant in EOH or EHC.
TQCO4_API void O_CREAEOHVEHCV(std::string_view type, std::string_view scope);
