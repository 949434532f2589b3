#include "platform/runtime/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <random>

namespace tq {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      throw std::runtime_error("La carpeta no existe.");
    case EACCES:
    case EPERM:
    case EROFS:
      throw std::runtime_error("No tiene permiso para escribir ahí.");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      throw std::runtime_error("No queda espacio para el archivo.");
    default:
      throw std::runtime_error(
          std::string("No se pudo escribir el archivo: ") + std::strerror(error));
  }
}

/// A new file that is removed again unless it has been given its final name.
class Draft {
 public:
  explicit Draft(const fs::path& folder)
      : path(folder / (".tqco4-" + std::to_string(std::random_device()()))),
        descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)) {
    if (descriptor < 0) fail(errno);
  }
  ~Draft() {
    close(descriptor);
    unlink(path.c_str());
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  const fs::path path;
  const int descriptor;
};

}  // namespace

void writeBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  file.close();
  if (!file) fail(errno);
}

void replaceFile(const fs::path& path, const std::function<void(const fs::path&)>& write) {
  // Through a link, it is the file linked to that is replaced.
  std::error_code error;
  const fs::path target = fs::weakly_canonical(path, error);
  if (error) fail(error.value());

  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) throw std::runtime_error("Ese nombre no es de un archivo.");
  if (exists && access(target.c_str(), W_OK) != 0) fail(errno);

  const Draft draft(target.parent_path());
  // Some disks keep no permissions, and that is no reason to give up.
  if (exists) fchmod(draft.descriptor, (old.st_mode & ACCESSPERMS) | S_IWUSR);
  write(draft.path);
  if (fsync(draft.descriptor) != 0 || rename(draft.path.c_str(), target.c_str()) != 0) fail(errno);
}

}  // namespace tq
