#include "platform/classes/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tq {
namespace {

TEST(Settings, KeepAnyTextAndOtherSectionsAndSetADamagedFileAside) {
  const IniClass settings("PRUEBA.INI");
  const IniClass::Section awkward{{" a=b ", "[x]\n%41;"}, {";", " ñ "}, {"", ""}};
  settings.write("uno]", awkward);
  settings.write("dos", {{"k", "v"}});
  EXPECT_EQ(settings.read("uno]"), awkward);

  std::ofstream(settings.path()) << "basura";
  EXPECT_THROW(settings.read("dos"), SettingsError);
  settings.write("dos", {{"k", "w"}});
  EXPECT_EQ(settings.read("dos").at("k"), "w");
  EXPECT_EQ(std::filesystem::file_size(settings.path() + ".bak"), 6U);

  EXPECT_THROW(IniClass("PRUEBA.INI/dentro").write("dos", {}), SettingsError);
}

}  // namespace
}  // namespace tq
