#pragma once

#include <string>

namespace tq::test {

struct Outcome {
  int status;
  std::string output;  ///< Standard output and standard error.
};

/// Runs a shell command and waits for it.
Outcome shell(const std::string& command);

/// A text as one word of a shell command.
std::string shellWord(const std::string& text);

}  // namespace tq::test
