// A programme's maximum of participants, as the programme window and the participant form keep it.
#pragma once

#include <string>
#include <string_view>

namespace tq {

inline constexpr const char* kOverParticipantLimit = "Va ha exceder el Maximo de Participantes";

/// The system variable's mode: "N" does not count. Over the maximum, "S" warns, "F" forbids, and
/// any other says nothing.
std::string participantLimitMode();
bool countsParticipants(std::string_view mode);
bool forbidsOverLimit(std::string_view mode);

/// Whether the participant about to be added would pass the maximum of the programme in PCR.
/// A failure of the count throws.
bool programmeIsFull();

}  // namespace tq
