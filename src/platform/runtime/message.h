#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tq {

enum class Icon { Information, Question, Exclamation, Stop };

/// On the screen: Aceptar, Sí, No, Cancelar, Terminar, Continuar.
enum class Answer { Ok, Yes, No, Cancel, EndProgram, GoOn };

/// Shows a message box and waits for its answer. "|" starts a new line. The first button is the
/// default unless another is named; closing the box answers with the last.
Answer message(const std::string& text, const std::string& caption, Icon icon,
    const std::vector<Answer>& buttons = {Answer::Ok},
    std::optional<Answer> byDefault = std::nullopt);

/// Asks a question with Yes and No, where No is the default.
bool agreesTo(const std::string& question, const std::string& caption);

/// The stop message: reports a failure and lets the user end the program or go on.
void stop(const std::string& text);

}  // namespace tq
