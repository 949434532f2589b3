// What the programme window knows of the programme form.
#pragma once

namespace tq {

/// The full programme form's procedure identifier.
inline constexpr const char* kProgrammeFormId = "Tqco4:FrmPCR";

}  // namespace tq
