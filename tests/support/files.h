#pragma once

#include <sys/resource.h>

#include <csignal>
#include <string>

namespace tq::test {

/// Blank for a file that is not there.
std::string contentsOf(const std::string& path);

/// One member of a zip archive, such as a spreadsheet or a document.
std::string memberOf(const std::string& archive, const std::string& member);

/// While it lives, a write that would make a file of the process larger than `bytes` fails as on a
/// full disk, and the signal that such a write would end the process with is ignored.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*handler_)(int);
};

}  // namespace tq::test
