/*
 * Keeps the help topics in one map, filled from help texts and searched by identifier, and shows
 * them in a small window. Storing and searching normalise identifiers alike, so either spelling
 * finds the topic.
 */
#include "platform/kvx55/help.h"

#include <map>

#include "platform/classes/window.h"
#include "platform/runtime/text.h"

namespace tq {
namespace {

std::map<std::string, std::shared_ptr<HelpTopic>>& topics() {
  static std::map<std::string, std::shared_ptr<HelpTopic>> byIdentifier;
  return byIdentifier;
}

/// "Tqco4:FrmHABT" and "Tqco4_FrmHABT" name the same topic.
std::string normalised(std::string_view identifier) {
  return upper(replaced(identifier, ":", "_"));
}

}  // namespace

void addHelpTopics(std::string_view text) {
  const Turn turn;
  auto topic = std::make_shared<HelpTopic>();
  for (const std::string& line : split(text, '\n')) {
    // Names are entered before the title and text are read; the shared pointer lets every name see
    // them once filled. A name already in the map moves to the new topic.
    if (line.starts_with('#')) {
      topic = std::make_shared<HelpTopic>();
      for (const std::string& name : split(trim(line.substr(1)), ' '))
        topics()[normalised(name)] = topic;
    } else if (topic->title.empty()) {
      topic->title = line;
    } else {
      // Lines "a", "b", "", "c" become "a b \n\nc ", and showHelp() trims the end.
      topic->text += line.empty() ? "\n\n" : line + " ";
    }
  }
}

std::optional<HelpTopic> findHelpTopic(std::string_view identifier) {
  const Turn turn;
  const auto found = topics().find(normalised(identifier));
  // Returns a copy, so the caller holds nothing inside the map.
  return found == topics().end() ? std::nullopt : std::optional(*found->second);
}

void showHelp(const WindowIdentity& shown) {
  std::optional<HelpTopic> found = findHelpTopic(shown.id);
  if (!found) found = findHelpTopic(shown.help);
  const HelpTopic topic = found.value_or(HelpTopic{shown.id, "Esta ventana no tiene ayuda."});
  Window window({.id = "KVX55:Ayuda", .caption = "Ayuda"});
  window.layout({group(topic.title, {paragraph(trim(topic.text)).named("?Topic")})});
  window.footer({window.closeButton.text("Cerrar")}, window.closeButton);
  window.run();
}

void O_TRAERTF(const std::string& topicName, const std::string& /*application*/,
    const std::string& /*library*/, const std::string& /*procedure*/) {
  showHelp({.id = topicName, .caption = {}});
}

}  // namespace tq
