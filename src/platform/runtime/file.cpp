/*
 * Replaces files whole and keeps writes away from files that the program holds open. Each KeptFile
 * registers its path in a shared, locked collection for as long as it lives, and the refuse
 * functions throw when a path leads to one of them. replaceFile makes that check first, lets the
 * caller write a draft in the target's own folder, and renames it over the target only once it is
 * on disk, so a failure before that leaves the old file as it was. Failures reach the caller as
 * exceptions whose text is meant for the user.
 */
#include "platform/runtime/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <system_error>

#include "platform/runtime/text.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

/// Why the system refused what was asked of a file or a folder, for the `errno` value `code`.
std::string systemReason(int code) {
  switch (code) {
    case ENOENT:
      return "La carpeta no existe.";
    case ENOTDIR:
      return "Una parte del camino no es una carpeta.";
    case EACCES:
    case EPERM:
    case EROFS:
      return "No tiene permiso para escribir ahí.";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "No queda espacio para el archivo.";
    case ENAMETOOLONG:
      return "El nombre del archivo o de una de sus carpetas es demasiado largo.";
    case ELOOP:
      return "El camino al archivo pasa por demasiados enlaces simbólicos.";
    case EISDIR:
      return "Ese nombre no es de un archivo.";
    case EINVAL:
    case EILSEQ:
      return "Ese nombre no vale para un archivo en ese disco.";
    case EBUSY:
    case ETXTBSY:
      return "El archivo está en uso.";
    case EMFILE:
    case ENFILE:
      return "El programa tiene demasiados archivos abiertos.";
    case ENOMEM:
      return "No queda memoria.";
    case EIO:
      return "El disco no respondió al escribir.";
    default:
      return "El sistema no lo permitió (error " + std::to_string(code) + ").";
  }
}

[[noreturn]] void fail(int error) { throw std::runtime_error(systemReason(error)); }

/// A new file that is removed again unless it has been given its final name.
class Draft {
 public:
  // O_EXCL makes the open fail if the name is taken, so a draft never writes into a file that was
  // there before. When this throws, the destructor does not run, and there is nothing to close or
  // remove.
  explicit Draft(const fs::path& folder)
      : path(folder / (".tqco4-" + std::to_string(std::random_device()()))),
        descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)) {
    if (descriptor < 0) fail(errno);
  }
  ~Draft() {
    close(descriptor);
    // After a successful rename the draft's name no longer exists, so this removes nothing; on
    // every other way out it deletes the unfinished file.
    unlink(path.c_str());
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  // Must stay declared before the descriptor: members are initialised in this order, and the
  // descriptor is opened by this path.
  const fs::path path;
  const int descriptor;
};

std::mutex keptMutex;
// A multiset, because two KeptFile objects may name the same path and it stays kept until both are
// gone.
std::multiset<fs::path> keptFiles;

// Gives a copy without duplicates, so that isKept can question the disk without holding the lock.
std::set<fs::path> keptNow() {
  const std::lock_guard lock(keptMutex);
  return {keptFiles.begin(), keptFiles.end()};
}

// Device and inode together tell a file whatever name or link leads to it; nothing if it cannot be
// examined.
std::optional<std::pair<dev_t, ino_t>> identity(const fs::path& path) {
  struct stat file {};
  if (stat(path.c_str(), &file) != 0) return std::nullopt;
  return std::pair{file.st_dev, file.st_ino};
}

bool isSameFile(const fs::path& one, const fs::path& other) {
  const auto found = identity(one);
  // Two missing files would both give nothing and compare equal, hence the test of the first.
  return found && found == identity(other);
}

fs::path folderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : ".";
}

/// Where a link leads, though what it leads to is not there yet.
fs::path followed(fs::path path) {
  std::error_code error;
  // The limit on hops ends the loop when links lead round in a circle.
  for (int hop = 0; hop < 40 && fs::is_symlink(path, error); ++hop) {
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    // A relative target counts from the folder of the link, not from the working folder.
    path = target.is_absolute() ? target : folderOf(path) / target;
  }
  return path;
}

bool namesFolder(const fs::path& path) {
  return !path.has_filename() || path.filename() == "." || path.filename() == "..";
}

}  // namespace

std::string reasonOf(const std::exception& error) {
  const auto* failure = dynamic_cast<const std::system_error*>(&error);
  // Errors of the file system library arrive here too, as they derive from system_error. Only the
  // two categories tested below carry errno values; the number of another would pick the wrong
  // sentence.
  if (failure == nullptr) return error.what();
  const std::error_category& category = failure->code().category();
  const bool byErrno = category == std::generic_category() || category == std::system_category();
  return byErrno ? systemReason(failure->code().value()) : error.what();
}

// Stored absolute, so that a later change of working folder does not alter what is kept, and
// normalised by text alone, so the file need not exist yet.
KeptFile::KeptFile(const fs::path& path) : path_(fs::absolute(path).lexically_normal()) {
  const std::lock_guard lock(keptMutex);
  keptFiles.insert(path_);
}

KeptFile::~KeptFile() {
  const std::lock_guard lock(keptMutex);
  // Erasing by iterator removes one entry; erasing by value would also drop those of other
  // KeptFile objects.
  keptFiles.erase(keptFiles.find(path_));
}

// True for a kept file under any name, for the place of one not yet created, and for any folder
// above one.
bool isKept(const fs::path& path) {
  const auto target = identity(path);
  const fs::path named = followed(path);
  std::set<fs::path> folders;
  for (const fs::path& kept : keptNow()) {
    // A file that is not there yet, such as a journal, is told by its folder and name.
    if ((target && target == identity(kept)) ||
        (named.filename() == kept.filename() && isSameFile(folderOf(named), kept.parent_path()))) {
      return true;
    }
    // Stops at the root, which has no relative part and is its own parent, so the loop would
    // otherwise not end.
    for (fs::path folder = kept.parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
      folders.insert(folder);
    }
  }
  return target && std::any_of(folders.begin(), folders.end(),
                       [&](const fs::path& folder) { return target == identity(folder); });
}

void refuseUnwritable(const fs::path& path) {
  std::error_code unreadable;
  if (namesFolder(path) ||
      (fs::exists(path, unreadable) && !fs::is_regular_file(path, unreadable))) {
    throw std::runtime_error("Ese nombre no es de un archivo.");
  }
  refuseKept(path);
}

void refuseKept(const fs::path& path) {
  if (isKept(path)) {
    throw std::runtime_error(
        "No se puede escribir en ese archivo: es de la base de datos que el programa tiene "
        "abierta.");
  }
}

void refuseChosen(const std::string& path) {
  if (!isUtf8(path)) throw std::runtime_error("El nombre del archivo no es UTF-8 válido.");
  refuseKept(path);
}

fs::path fileToWrite(std::string_view typed, std::string_view extension) {
  fs::path path = fs::absolute(fs::path(typed));
  // With ".csv" as extension, "informe" becomes "informe.csv", while "informe.txt" stays as typed.
  // The check comes afterwards, on the name that will really be written.
  if (!namesFolder(path) && !path.has_extension()) path += extension;
  refuseUnwritable(path);
  return path;
}

void writeBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  file.close();
  if (!file) fail(errno);
}

void replaceFile(const fs::path& path, const std::function<void(const fs::path&)>& write) {
  refuseUnwritable(path);
  // Through a link, it is the file linked to that is replaced.
  std::error_code error;
  const fs::path target = fs::weakly_canonical(path, error);
  if (error) fail(error.value());

  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  // A rename needs permission on the folder only, so without this test a read-only file would be
  // replaced.
  if (exists && access(target.c_str(), W_OK) != 0) fail(errno);

  // In the target's folder, and so normally on the same file system, which rename requires.
  const Draft draft(target.parent_path());
  // Some disks keep no permissions, and that is no reason to give up.
  if (exists) fchmod(draft.descriptor, (old.st_mode & ACCESSPERMS) | S_IWUSR);
  // The callback must write into the existing draft and not put another file in its place, because
  // the descriptor synced next belongs to this one.
  write(draft.path);
  // The sync comes before the rename, so that the final name is not given to contents still
  // waiting to reach the disk.
  if (fsync(draft.descriptor) != 0 || rename(draft.path.c_str(), target.c_str()) != 0) fail(errno);
}

}  // namespace tq
