#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tq {

/// The settings file is damaged or cannot be written. `what()` is for the user.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The settings manager: named values in the sections of a file in the user's settings folder.
/// Names and values may hold any text.
class IniClass {
 public:
  using Section = std::map<std::string, std::string>;
  using Sections = std::map<std::string, Section>;

  explicit IniClass(std::string fileName) : fileName_(std::move(fileName)) {}

  std::string path() const;

  /// Empty when there is no such section or no file yet.
  Section read(const std::string& section) const;

  /// Replaces one section. The file is replaced whole or not at all; a damaged one is first set
  /// aside as ".bak".
  void write(const std::string& section, const Section& values) const;

  static Sections parse(std::string_view text);
  static std::string format(const Sections& sections);

 private:
  Sections load() const;

  std::string fileName_;
};

/// The program's folder under an XDG base folder, such as ("XDG_DATA_HOME", ".local/share").
std::string userFolder(const char* variable, const char* underHome);

}  // namespace tq
