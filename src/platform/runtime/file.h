// Writing a file so that it is either whole or as it was. Failures throw std::runtime_error.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tq {

/// What went wrong, in words for the user: for a failure of the system, which the standard library
/// words in English, the reason of its `errno`.
std::string reasonOf(const std::exception& error);

void writeBytes(const std::filesystem::path& path, std::string_view bytes);

/// Has `write` fill a draft beside `path`, and only then puts the draft in its place.
void replaceFile(const std::filesystem::path& path,
    const std::function<void(const std::filesystem::path& draft)>& write);

/// While it lives, no dialog, export or print of the program deletes, renames or writes over the
/// file at `path`, which need not exist yet. An open database keeps its file and those beside it.
class KeptFile {
 public:
  explicit KeptFile(const std::filesystem::path& path);
  ~KeptFile();
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;

 private:
  std::filesystem::path path_;
};

/// True if `path` is a kept file or a folder that holds one, however it is spelt: relative,
/// through a link or "..", or another name of the same file.
bool isKept(const std::filesystem::path& path);

/// Throws std::runtime_error, saying why, unless `path` names a file that may be written over:
/// neither a folder nor a kept file.
void refuseUnwritable(const std::filesystem::path& path);

/// Throws std::runtime_error, saying why, if `path` is a kept file or a folder that holds one.
void refuseKept(const std::filesystem::path& path);

/// Throws std::runtime_error, saying why, unless a dialog of the display may have chosen `path`:
/// its name is UTF-8, as every text that the program keeps, and it is no kept file.
void refuseChosen(const std::string& path);

/// The file that a name typed by the user stands for: absolute, and given `extension` if it has
/// none. Throws as refuseUnwritable() does.
std::filesystem::path fileToWrite(std::string_view typed, std::string_view extension);

}  // namespace tq
