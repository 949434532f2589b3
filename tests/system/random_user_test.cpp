// Someone who presses and types at random meets no crash, no hang and no stop message.
// TQCO4_RANDOM_SEED tries other paths.

#include <random>
#include <thread>

#include "host/sample_data.h"
#include "platform/runtime/text.h"
#include "support/fixtures.h"
#include "support/tour.h"

namespace tq::test {
namespace {

class RandomUser {
 public:
  /// Works through the section's entries, and fails at a window that shows `failure`.
  void workIn(const host::MenuSection& section, std::size_t steps, const std::string& failure) {
    for (const host::MenuEntry& entry : section.entries) {
      for (std::size_t step = 0; step < steps / section.entries.size(); ++step) {
        if (!user_.isOpen()) user_.open([&] { entry.open(); });
        ASSERT_THAT(user_.front(), testing::Not(testing::ContainsRegex(failure)))
            << entry.name << ", step " << step;
        doAnything();
      }
      user_.quit();
    }
  }

 private:
  template <class Items>
  auto anyOf(const Items& items) {
    return *std::next(std::begin(items), static_cast<long>(random_() % std::size(items)));
  }

  int below(std::size_t count) { return static_cast<int>(random_() % count); }

  Input anyKey() {
    constexpr int kKeys[] = {key::Tab, key::Tab, key::Shift + key::Tab, key::Enter, key::Enter,
        key::Insert, key::Delete, key::Up, key::Down, key::Home, key::End, key::PageDown,
        key::PageUp, key::Escape, key::Ctrl + key::Tab, 704, 734, 584, key::Alt + 'I',
        key::Alt + 'C', key::Alt + 'A', key::Alt + 'S'};
    return {.type = Input::Type::Key, .code = anyOf(kKeys)};
  }

  std::string anyText() {
    const std::string texts[] = {"", " ", "0", "7", "-3", "12,5", "999", "01.02.2027", "28.02.2027",
        "31.02.2027", "09:30", "ALTURAS", "PREV", "CFA", "P001", "05", "TALLER", "1102003400",
        "O'Neil; --", "ñandú 😀", "%_\\", std::string(300, 'x')};
    return anyOf(texts);
  }

  Input anyInputFor(const ControlState& control) {
    using Type = Input::Type;
    if (control.kind == Kind::Button || control.kind == Kind::CheckBox)
      return {Type::Press, control.name};
    if (control.kind == Kind::DropList)
      return {Type::Choose, control.name, {}, below(control.choices.size())};
    if (control.kind == Kind::Calendar)
      return {Type::Edit, control.name, sqlDate(*dayNumber({2026, 12, 1}) + below(90))};
    if (control.kind != Kind::List) return {Type::Edit, control.name, anyText()};
    switch (below(4)) {
      case 0:
        return {Type::ClickHeader, control.name, {}, below(control.list.columns.size()),
            anyOf(std::array{1, 257, 513})};
      case 1:
        return {Type::Character, control.name, anyOf(std::array{" ", "a", "0", "ñ", "'"})};
      default:
        return {Type::ClickRow, control.name, {}, below(control.list.rows.size() + 1)};
    }
  }

  void doAnything() {
    std::vector<ControlState> usable = flattened(user_.window().body);
    std::erase_if(usable, [&](const ControlState& control) {
      return control.kind < Kind::Entry || control.readOnly || !user_.canUse(control.name);
    });
    user_.send(below(3) == 0 ? anyKey() : anyInputFor(anyOf(usable)));
  }

  static unsigned seed() {
    const char* given = std::getenv("TQCO4_RANDOM_SEED");
    return given != nullptr ? static_cast<unsigned>(wholeNumber(given)) : 1;
  }

  std::mt19937 random_{seed()};
  ScriptedUser user_;
};

class RandomWork : public DatabaseTest, public testing::WithParamInterface<std::size_t> {
 protected:
  RandomWork() {
    setClock([] { return Moment{*dayNumber({2026, 12, 15}), 1}; });
    host::addSampleData();
  }

 private:
  const WorkingFolder exportsGoHere_;
};

TEST_P(RandomWork, MeetsNoFailureInAnyEntryWindow) {
  RandomUser().workIn(host::menu().at(GetParam()), 3000, "Proceso detenido|rechazó la operación");
}

INSTANTIATE_TEST_SUITE_P(
    MenuSection, RandomWork, testing::Range<std::size_t>(0, host::menu().size()));

// A generator may rightly stop here, when another window has just removed its programme.
TEST_F(RandomWork, GoesOnInSeveralWindowsAtOnce) {
  std::vector<std::jthread> hands;
  for (const host::MenuSection& section : host::menu())
    hands.emplace_back([&] { RandomUser().workIn(section, 600, "rechazó la operación"); });
}

}  // namespace
}  // namespace tq::test
