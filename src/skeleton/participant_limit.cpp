#include "skeleton/participant_limit.h"

#include <memory>

#include "platform/runtime/text.h"
#include "skeleton/programme_rows.h"
#include "skeleton/system_variable.h"

namespace tq {
namespace {

constexpr const char* kOverParticipantLimit = "Va ha exceder el Maximo de Participantes";

std::string participantLimitMode() {
  return cut(
      systemVariable("Tqco4:EHCCtlMax", "Controlar el Numero Maximo de Participantes", "N"), 4);
}

bool isSoft(std::string_view mode) { return sameWord(mode, "S"); }
bool isHard(std::string_view mode) { return sameWord(mode, "F"); }

void warn() { message(kOverParticipantLimit, "Verifique", Icon::Information); }

FormWindow::Refusal refusal() {
  return {kOverParticipantLimit, "No se permite grabacion", Icon::Question};
}

/// Whether the participant about to be added would pass the maximum of the programme in PCR.
/// A failure of the count throws.
bool programmeIsFull() {
  WDUM.passThrough("SELECT COUNT(*) FROM EHC  WHERE " + ofProgramme(EHC));
  const std::int64_t enrolled = WDUM.next() ? wholeNumber(WDUM.VALOR) : 0;
  return enrolled >= PCR.MAXPARTCPTES;
}

/// Whether the enrolment in EHC, as the form would save it, joins a programme that is full: one
/// that it did not name as the form received it.
bool joinsAFullProgramme(const FormWindow& form) {
  const Fields programme = fieldsOf({EHC.CURSO, EHC.CNSPCR});
  if (form.request() != Request::Insert &&
      EHC.project(form.received(), programme) == valuesOf(programme)) {
    return false;
  }
  const KeptRecord kept(PCR);
  return PCR.PCRLLAVE.read(EHC.CURSO, EHC.CNSPCR) && programmeIsFull();
}

}  // namespace

bool admitsAnotherParticipant() {
  const std::string mode = participantLimitMode();
  if (sameWord(mode, "N")) return true;
  bool full = PCR.MAXPARTCPTES <= 0;  // A count that fails is told, and counts none.
  orStop([&] { full = programmeIsFull(); });
  if (!full) return true;
  if (isSoft(mode)) warn();
  if (!isHard(mode)) return true;
  const auto [text, caption, icon] = refusal();
  message(text, caption, icon);
  return false;
}

void limitParticipants(FormWindow& form, SoftLimit warned) {
  const auto mode = std::make_shared<std::string>();
  form.onOpen([mode] { *mode = participantLimitMode(); });
  if (warned == SoftLimit::WarnedOnSave) {
    form.ask([&form, mode] {
      if (isSoft(*mode) && joinsAFullProgramme(form)) warn();
      return true;
    });
  }
  // Another workstation may have taken the last place since the form counted.
  form.refuseWithin([&form, mode]() -> std::optional<FormWindow::Refusal> {
    if (!isHard(*mode) || !joinsAFullProgramme(form)) return std::nullopt;
    return refusal();
  });
}

}  // namespace tq
