/*
 * Builds a message box as a window description and runs it until a button is chosen. The public
 * functions all end in ask(), which holds one screen slot, sends the window anew for every input
 * and carries only the focused button from round to round. Button names tie both directions
 * together: messageWindow() writes them into the window, and chooses() and placeOf() look for them
 * in the input that comes back.
 */
#include "platform/runtime/message.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/runtime/display.h"
#include "platform/runtime/text.h"

namespace tq {
namespace {

struct AnswerButton {
  const char* name;
  const char* text;
};

const AnswerButton& buttonOf(Answer answer) {
  // The rows stand in the order of Answer, whose value is the index. "&" must come first in each
  // text, with an ASCII capital after it, because chooses() reads that letter as the key.
  static constexpr std::array<AnswerButton, 6> kButtons{{{"?OK", "&Aceptar"}, {"?Yes", "&Sí"},
      {"?No", "&No"}, {"?Cancel", "&Cancelar"}, {"?End", "&Terminar"}, {"?GoOn", "&Continuar"}}};
  return kButtons.at(static_cast<std::size_t>(answer));
}

WindowState messageWindow(const std::string& text, const std::string& caption, Icon icon,
    const std::vector<Answer>& buttons, Answer focused) {
  static constexpr std::array kIcons{"information", "question", "exclamation", "stop"};
  ControlState paragraph;
  paragraph.kind = Kind::Paragraph;
  paragraph.name = "?Message";
  paragraph.value = text;
  paragraph.icon = kIcons.at(static_cast<std::size_t>(icon));

  ControlState footer;
  footer.kind = Kind::Footer;
  for (const Answer answer : buttons) {
    ControlState& button = footer.children.emplace_back();
    button.kind = Kind::Button;
    button.name = buttonOf(answer).name;
    button.text = buttonOf(answer).text;
    // The default mark moves with the focus, so it sits on the button that Enter would choose.
    button.isDefault = answer == focused;
  }

  WindowState window;
  window.caption = caption;
  window.isMessage = true;
  window.focus = buttonOf(focused).name;
  window.body.children = {paragraph, footer};
  return window;
}

bool chooses(const Input& input, Answer answer) {
  const AnswerButton& button = buttonOf(answer);
  if (input.type == Input::Type::Press) return input.control == button.name;
  // With Alt masked out, S and Alt+S both choose "&Sí".
  return input.type == Input::Type::Key && (input.code & ~key::Alt) == button.text[1];
}

/// Where the button of that name stands among them; `otherwise` if it is not there.
std::size_t placeOf(
    const std::vector<Answer>& buttons, const std::string& name, std::size_t otherwise) {
  const auto named = std::find_if(
      buttons.begin(), buttons.end(), [&](Answer answer) { return name == buttonOf(answer).name; });
  return named != buttons.end() ? static_cast<std::size_t>(named - buttons.begin()) : otherwise;
}

Answer ask(const std::string& text, const std::string& caption, Icon icon,
    const std::vector<Answer>& buttons, Answer byDefault) {
  // The list must not be empty. If the default is not in it, the search stops at the last button.
  std::size_t focused = 0;
  while (focused + 1 < buttons.size() && buttons[focused] != byDefault) ++focused;

  const ScreenSlot slot;
  for (;;) {
    const Input input = slot.ask(messageWindow(text, caption, icon, buttons, buttons[focused]));
    for (const Answer answer : buttons) {
      if (chooses(input, answer)) return answer;
    }
    // The last button doubles as the answer for closing and Escape, so the order of the list
    // matters: Yes, No closes as No.
    if (input.type == Input::Type::Close || input.type == Input::Type::Quit) return buttons.back();
    if (input.type == Input::Type::Focus) focused = placeOf(buttons, input.control, focused);
    if (input.type != Input::Type::Key) continue;
    if (input.code == key::Escape) return buttons.back();
    if (input.code == key::Enter) return buttons[focused];
    if (input.code == key::Tab) focused = (focused + 1) % buttons.size();
    // Adding the size first keeps the unsigned index from passing below zero: of three buttons, 0
    // goes to (0 + 3 - 1) % 3 = 2.
    if (input.code == key::Shift + key::Tab)
      focused = (focused + buttons.size() - 1) % buttons.size();
  }
}

}  // namespace

Answer message(const std::string& text, const std::string& caption, Icon icon,
    const std::vector<Answer>& buttons, std::optional<Answer> byDefault) {
  return ask(
      replaced(text, "|", "\n"), caption, icon, buttons, byDefault.value_or(buttons.front()));
}

bool agreesTo(const std::string& question, const std::string& caption) {
  return message(question, caption, Icon::Question, {Answer::Yes, Answer::No}, Answer::No) ==
         Answer::Yes;
}

// Calls ask() directly, so a "|" in the text of a failure is shown as it is. Closing the box means
// going on, the last button.
void stop(const std::string& text) {
  const Answer answer =
      ask(text, "Proceso detenido", Icon::Stop, {Answer::EndProgram, Answer::GoOn}, Answer::GoOn);
  if (answer == Answer::EndProgram) currentDisplay().endProgram();
}

}  // namespace tq
