#include "platform/classes/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/file.h"
#include "support/files.h"

namespace tq::test {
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

// A damaged file is set aside whole before another takes its place, or it stays where it was: a
// full disk cuts neither it nor the copy that an earlier one left.
TEST(Settings, ADamagedFileThatCannotBeSetAsideWholeStaysAsItWas) {
  const IniClass settings("DAÑADO.INI");
  std::filesystem::create_directories(std::filesystem::path(settings.path()).parent_path());
  const std::string damaged(6000, '[');
  writeBytes(settings.path(), damaged);
  writeBytes(settings.path() + ".bak", "anterior");
  {
    const FileSizeLimit fullDisk(4096);
    EXPECT_THROW(settings.write("dos", {{"k", "v"}}), SettingsError);
  }
  EXPECT_TRUE(contentsOf(settings.path()) == damaged);
  EXPECT_EQ(contentsOf(settings.path() + ".bak"), "anterior");

  settings.write("dos", {{"k", "v"}});
  EXPECT_TRUE(contentsOf(settings.path() + ".bak") == damaged);
  EXPECT_EQ(settings.read("dos").at("k"), "v");
}

}  // namespace
}  // namespace tq::test
