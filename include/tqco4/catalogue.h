// Competencies and courses.
#pragma once

#include "tqco4/api.h"

namespace TQCO4 {
TQCO4_API void BRWHABT();    ///< Competency types.
TQCO4_API void FRMHABT();    ///< One competency type.
TQCO4_API void BRWCURS();    ///< Courses.
TQCO4_API void BRWCURSP();   ///< Courses with their competencies and resources.
TQCO4_API void BRWCURCHA();  ///< Courses with their competencies.
TQCO4_API void BRWCHACUR();  ///< The competencies of the course in CUR.
TQCO4_API void BRWCHA();     ///< The courses of the competency in HAB.
TQCO4_API void FRMCURCHA();  ///< A course of a competency.
TQCO4_API void BRWCURR();    ///< Courses with their resources.
TQCO4_API void FRMCURR();    ///< A resource of a course.
}  // namespace TQCO4

namespace CO4 {
TQCO4_API void BRWHAB();  ///< Competencies.
TQCO4_API void FRMHAB();  ///< One competency.
TQCO4_API void BRWCUR();  ///< Courses with their competencies, programmes and timetables.
TQCO4_API void FRMCUR();  ///< One course.
TQCO4_API void FRMCHA();  ///< A competency of a course.
}  // namespace CO4
