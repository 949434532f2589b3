/*
 * Runs commands through the system shell and quotes texts for it.
 */
#include "support/program.h"

#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>

#include "platform/runtime/text.h"

namespace tq::test {

Outcome shell(const std::string& command) {
  // The leading exec redirects standard error for all that follows, not just for the first
  // command.
  FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::string output;
  for (int byte = fgetc(pipe); byte != EOF; byte = fgetc(pipe)) output += static_cast<char>(byte);
  const int status = pclose(pipe);
  // A shell ended by a signal has no exit status and gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// "it's" becomes 'it'\''s': close the quotes, an escaped quote, open them again.
std::string shellWord(const std::string& text) {
  return "'" + replaced(text, "'", R"('\'')") + "'";
}

}  // namespace tq::test
