// Providers and reference tables.
#pragma once

#include "tqco4/api.h"

namespace TQCO4 {
TQCO4_API void BRWEPRX();  ///< External companies.
TQCO4_API void FRMEPRX();  ///< One external company.
TQCO4_API void SLCAXT();   ///< Aid classes.
TQCO4_API void BRWRFM();   ///< Kinship codes.
TQCO4_API void FRMRFM();   ///< One kinship code.
}  // namespace TQCO4

namespace CO4 {
TQCO4_API void BRWEPR();   ///< Companies.
TQCO4_API void FRMEPR();   ///< One company.
TQCO4_API void BRWPFE();   ///< Teachers.
TQCO4_API void FRMPFE();   ///< One teacher.
TQCO4_API void BRWITT();   ///< Institutions with their classrooms.
TQCO4_API void FRMITT();   ///< One institution.
TQCO4_API void FRMAUL();   ///< A classroom of the institution in ITT.
TQCO4_API void BRWTET();   ///< The studies table.
TQCO4_API void FRMTET();   ///< One study.
TQCO4_API void BRWMND();   ///< Currencies with their exchange rates.
TQCO4_API void FRMMND();   ///< One currency.
TQCO4_API void FRMMNDC();  ///< An exchange rate of the currency in MND.
TQCO4_API void SLCMND();   ///< Currencies, through A_MND.
TQCO4_API void SLCCHQ();   ///< Payroll cheques.
}  // namespace CO4
