/*
 * Reads whole files and archive members for the tests, and limits for a while how large a file the
 * process may write.
 */
#include "support/files.h"

#include <fstream>
#include <iterator>

#include "support/program.h"
#include "support/scratch_database.h"

namespace tq::test {

std::string contentsOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string memberOf(const std::string& archive, const std::string& member) {
  // The scratch folder must outlive the read, as the member is unpacked into it.
  const ScratchFolder folder;
  shell("cd " + shellWord(folder.path()) + " && cmake -E tar xf " + shellWord(archive));
  return contentsOf(folder.path() + "/" + member);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &before_);
  rlimit limit = before_;
  // Only the soft limit is lowered, so the destructor can raise it again without privileges.
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &before_);
  std::signal(SIGXFSZ, handler_);
}

}  // namespace tq::test
