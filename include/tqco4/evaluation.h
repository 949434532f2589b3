// Evaluation and selection catalogues.
#pragma once

#include <string_view>

#include "tqco4/api.h"

namespace TQCO4 {
TQCO4_API void BRWIDD_E();  ///< Descriptive indices for employees.
TQCO4_API void BRWIDD_P();  ///< Descriptive indices for trades.
TQCO4_API void BRWIDD_S(
    std::string_view tradeCode = {});  ///< Selection questions: all, or a trade's.
TQCO4_API void BRWIDD_R();             ///< Descriptive indices for selection.
TQCO4_API void FRMIDD_E();             ///< One index for employees.
TQCO4_API void FRMIDD_P();             ///< One index for trades.
TQCO4_API void FRMIDD_S();             ///< One selection question.
TQCO4_API void FRMIDD_R();             ///< One index for selection.
TQCO4_API void BRWCEVO();              ///< Topics with their questions and allowed values.
TQCO4_API void SLCCEVOC();             ///< The topics that evaluate courses.
TQCO4_API void SLCCEVOP();             ///< The topics that evaluate programmes.
TQCO4_API void FRMCEVO();              ///< One topic.
TQCO4_API void FRMCEVP();              ///< A question of the topic in CEVO.
TQCO4_API void FRMCEVV();              ///< An allowed value of the question in CEVP.
TQCO4_API void BRWHEVQ();              ///< General evaluation questions.
TQCO4_API void FRMHEVQ();              ///< One general question.
}  // namespace TQCO4
