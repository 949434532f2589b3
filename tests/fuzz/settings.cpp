// A settings file is either reported as damaged, or read as something that survives being written.

#include "platform/classes/settings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using tq::IniClass;
  const std::string text(data, size);
  IniClass::Sections sections;
  try {
    sections = IniClass::parse(text);
  } catch (const tq::SettingsError&) {
    sections[text][text] = text;
  }
  if (IniClass::parse(IniClass::format(sections)) != sections) std::abort();
  return 0;
}
