#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/classes/window.h"

namespace tq {

struct HelpTopic {
  std::string title;
  std::string text;
};

/// Adds the topics of a help text. Each begins with a line of "#" and its identifiers, then has a
/// line with its title; blank lines part its paragraphs.
void addHelpTopics(std::string_view text);

/// Identifiers are compared without regard to case.
std::optional<HelpTopic> findHelpTopic(std::string_view identifier);

/// Shows the window's own topic. The help identifier, which windows may share, names the topic of
/// one that has none of its own.
void showHelp(const WindowIdentity& shown);

/// Shows the topic of a procedure.
void O_TRAERTF(const std::string& topicName, const std::string& application,
    const std::string& library, const std::string& procedure);

}  // namespace tq
