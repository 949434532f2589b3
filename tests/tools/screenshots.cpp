// tqco4-screenshots FOLDER [MENU-ENTRY...]
// Draws every window that the menu leads to, on the sample data, into FOLDER/<identifier>.png.
// tqco4-screenshots --readme FOLDER
// Draws the README's pictures, of the windows as the steps of its main road leave them.

#include <QApplication>
#include <QDir>

#include <iostream>

#include "desktop/theme.h"
#include "desktop/window_view.h"
#include "platform/runtime/text.h"
#include "support/offscreen.h"
#include "support/scratch_database.h"
#include "support/tour.h"
#include "tqco4/tqco4.h"

using namespace tq;

namespace {

void draw(const test::ScriptedUser& user, const std::string& path) {
  desktop::WindowView view(
      user.screen().back(), [](const Input&) {}, nullptr);
  view.show();
  view.activateWindow();
  QApplication::processEvents();
  view.grab().save(desktop::qt(path));
  std::cout << path << ' ' << view.width() << 'x' << view.height() << '\n';
}

/// Every tab of a form; of a list, whose tabs only change its order, the first.
void drawWindow(test::ScriptedUser& user, const std::string& folder) {
  const std::string stem = folder + "/" + upper(replaced(user.front(), ":", "_"));
  draw(user, stem + ".png");
  const ControlState* found = findControl(user.window().body, "?CURRENTTAB");
  if (found == nullptr || found->children.back().kind != Kind::Tab) return;
  const ControlState sheet = *found;
  for (std::size_t tab = 1; tab < sheet.children.size(); ++tab) {
    user.choose(sheet.name, sheet.children[tab].text);
    draw(user, stem + "-" + std::to_string(tab + 1) + ".png");
  }
  user.choose(sheet.name, sheet.children.front().text);
}

/// The programme window as the menu opens it, the attendance of the day that it highlights, and its
/// form once Insert is pressed and the course typed, before Enter saves it.
void drawTheMainRoad(const std::string& folder) {
  const test::ScratchDatabase database(
      test::dialectUnderTest, test::ScratchDatabase::Content::Sample);
  test::ScriptedUser user;
  const host::MenuEntry* programmes = host::findMenuEntry("TQCO4:BRWPCR");
  if (programmes == nullptr) throw std::logic_error("the menu has no programmes");
  test::openEntry(user, *programmes);
  draw(user, folder + "/programmes.png");
  user.press("?Button16");
  draw(user, folder + "/attendance.png");
  user.press("?Close");
  user.key(key::Insert);
  user.type("?PCR:CURSO", "AUXILIOS");
  draw(user, folder + "/programme.png");
  user.quit();
}

}  // namespace

int main(int argc, char** argv) try {
  const bool readme = argc == 3 && std::string(argv[1]) == "--readme";
  if (argc < 2 || (!readme && std::string(argv[1]).starts_with("-"))) {
    throw std::runtime_error(
        "usage: tqco4-screenshots FOLDER [MENU-ENTRY...]\n       tqco4-screenshots --readme "
        "FOLDER");
  }
  const std::string folder = argv[readme ? 2 : 1];
  const test::Lines wanted(argv + 2, argv + argc);
  const test::ScratchFolder home;
  setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
  const test::Offscreen application;
  QDir().mkpath(desktop::qt(folder));

  TQCO4::INIT(nullptr, nullptr);
  if (readme) {
    drawTheMainRoad(folder);
    return 0;
  }
  test::Lines seen;
  for (const host::MenuSection& section : host::menu()) {
    for (const host::MenuEntry& entry : section.entries) {
      if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), entry.name) == wanted.end())
        continue;
      // Some buttons write at once, so each entry starts from the sample data anew.
      const test::ScratchDatabase database(
          test::dialectUnderTest, test::ScratchDatabase::Content::Sample);
      test::ScriptedUser user;
      test::tour(user, entry, seen, [&] { drawWindow(user, folder); });
    }
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
