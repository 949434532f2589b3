/*
 * Stores named values in a text file of bracketed sections and key=value lines, escaping whatever
 * would upset that syntax. read parses the whole file and picks one section; write loads them all,
 * replaces one, and renames a finished draft over the old file. Parsing problems surface as
 * SettingsError, which write answers by setting the file aside and starting from an empty set.
 */
#include "platform/classes/settings.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runtime/file.h"
#include "platform/runtime/text.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void damaged() { throw SettingsError("El archivo de configuración está dañado."); }

/// Writes as %XX whatever the file's own syntax would take for its own, outer blanks included.
std::string escaped(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Unsigned, so that the bytes of accented UTF-8 letters do not count as below a blank, and the
    // shift gives a valid index into kHex.
    const auto byte = static_cast<unsigned char>(text[at]);
    const bool outerBlank = byte == ' ' && (at == 0 || at + 1 == text.size());
    // " a=b" becomes "%20a%3Db". Line breaks are escaped too, which keeps an entry on one line.
    if (byte < ' ' || outerBlank || std::string_view("%=[];").find(text[at]) != std::string::npos) {
      result += {'%', kHex[byte >> 4], kHex[byte & 0xF]};
    } else {
      result += text[at];
    }
  }
  return result;
}

std::string unescaped(std::string_view text) {
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    unsigned byte = static_cast<unsigned char>(text[at]);
    if (byte == '%') {
      const std::string_view hex = text.substr(at + 1, 2);
      // Both digits must be there: "%3D" gives "=", while "%4" or a "%" at the end is damage.
      if (std::from_chars(hex.begin(), hex.end(), byte, 16).ptr - hex.begin() != 2) damaged();
      at += 2;
    }
    result += static_cast<char>(byte);
  }
  return result;
}

/// A damaged file is copied aside whole before another takes its place, or it stays as it is.
void setAside(const fs::path& damaged) {
  std::error_code unknown;
  // With no regular file there is nothing to copy, and write goes on to try its rename.
  if (!fs::is_regular_file(damaged, unknown)) return;
  const fs::path copy = damaged.string() + ".bak";
  try {
    replaceFile(copy, [&](const fs::path& draft) {
      fs::copy_file(damaged, draft, fs::copy_options::overwrite_existing);
    });
  } catch (const std::runtime_error&) {
    throw SettingsError("No se puede escribir " + copy.string() + ".");
  }
}

}  // namespace

std::string userFolder(const char* variable, const char* underHome) {
  const char* base = std::getenv(variable);
  // A relative path in the variable is ignored, as if it were unset. An absolute one takes the
  // place of both HOME and `underHome`.
  if (base != nullptr && *base == '/') return fs::path(base) / "tqco4";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / underHome / "tqco4";
}

std::string IniClass::path() const {
  return userFolder("XDG_CONFIG_HOME", ".config") + "/" + fileName_;
}

IniClass::Sections IniClass::parse(std::string_view text) {
  Sections sections;
  // Stays valid as sections are added, since a std::map does not move its elements.
  Section* section = nullptr;
  for (const std::string& raw : split(text, '\n')) {
    const std::string line = trim(raw);
    if (line.empty() || line.starts_with(';')) continue;
    if (line.starts_with('[') && line.ends_with(']')) {
      section = &sections[unescaped(line.substr(1, line.size() - 2))];
      continue;
    }
    // The first "=" divides the line, and blanks are trimmed before unescaping so that escaped
    // ones survive: "a%3Db = c=d" gives the key "a=b" and the value "c=d". A repeated key keeps
    // its last value.
    const std::size_t equals = line.find('=');
    if (section == nullptr || equals == std::string::npos) damaged();
    (*section)[unescaped(trim(line.substr(0, equals)))] = unescaped(trim(line.substr(equals + 1)));
  }
  return sections;
}

std::string IniClass::format(const Sections& sections) {
  std::string text;
  for (const auto& [name, values] : sections) {
    text += "[" + escaped(name) + "]\n";
    for (const auto& [key, value] : values) text += escaped(key) + "=" + escaped(value) + "\n";
  }
  return text;
}

IniClass::Sections IniClass::load() const {
  std::error_code unknown;
  if (!fs::exists(path(), unknown)) return {};
  std::ifstream file(path(), std::ios::binary);
  // A directory can open as a stream without an error, hence the second test.
  if (!file || !fs::is_regular_file(path(), unknown)) {
    throw SettingsError("No se puede leer " + path() + ".");
  }
  std::ostringstream text;
  text << file.rdbuf();
  return parse(text.str());
}

IniClass::Section IniClass::read(const std::string& section) const { return load()[section]; }

void IniClass::write(const std::string& section, const Section& values) const {
  const fs::path target = path();
  std::error_code failure;
  Sections sections;
  try {
    sections = load();
  } catch (const SettingsError&) {
    // If the copy fails this throws, and the old file is left untouched. Otherwise `sections` is
    // still empty, and the new file holds just the section being written.
    setAside(target);
  }
  sections[section] = values;

  // Beside the target, so that the rename stays within one file system; the process number keeps
  // two programs from sharing a draft.
  const fs::path draft = path() + "." + std::to_string(getpid());
  fs::create_directories(target.parent_path(), failure);
  std::ofstream file(draft, std::ios::binary);
  file << format(sections);
  // Closing flushes the text, so a full disk shows in `file` before the draft can replace the
  // target.
  file.close();
  if (file) fs::rename(draft, target, failure);
  if (!file || failure) {
    fs::remove(draft, failure);
    throw SettingsError("No se puede escribir " + path() + ".");
  }
}

}  // namespace tq
