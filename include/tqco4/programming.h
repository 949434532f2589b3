// Course programmes and budgets.
#pragma once

#include "tqco4/api.h"

namespace TQCO4 {
TQCO4_API void BRWPCR();   ///< Open programmes with their resources, timetable and participants.
TQCO4_API void SLCPCR();   ///< All programmes, for enquiry.
TQCO4_API void FRMPCR();   ///< One programme.
TQCO4_API void FRMPCRR();  ///< A resource of a programme.
}  // namespace TQCO4

namespace CO4 {
TQCO4_API void FRMPCRCUR();  ///< A programme of the course in CUR.
TQCO4_API void FRMHCU();     ///< A timetable row of the programme in PCR.
TQCO4_API void BRWPGC();     ///< Budgets with their application lines.
TQCO4_API void FRMPGC();     ///< One budget.
TQCO4_API void FRMPGH();     ///< An application line of the budget in PGC.
}  // namespace CO4

/// Generates the timetable of the programme in PCR, whose course is in CUR, and its participants'
/// attendance with it, after asking about the rows that either replaces. False if the user kept
/// the old ones, or nothing could be written. The programme forms do this themselves.
TQCO4_API bool O_CREAHCU();
/// Copies the resources of the course in CUR to its programme in PCR. The full programme form does
/// this itself.
TQCO4_API void O_CREAPCRR();
