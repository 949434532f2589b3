#include "platform/classes/errors.h"
#include "platform/dv55/dv55.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

/// The entries work once in a process, so each case has a process of its own.
void inNewProcess(bool (*holds)()) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(holds() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(Frame, TheHostsManagerReachesTablesAndSiblingsOnTheFirstInitOnly) {
  inNewProcess([] {
    ErrorClass first;
    ErrorClass second;
    TQCO4::INIT(&first, nullptr);
    TQCO4::INIT(&second, nullptr);
    const std::vector<Table*> tables = allTables();
    const bool reached = &sharedErrors() == &first &&
                         std::all_of(tables.begin(), tables.end(),
                             [&](Table* table) { return table->errorHandler() == &first; });
    TQCO4::KILL();
    const bool stopped = &sharedErrors() != &first;
    DV55::INIT(&second, nullptr);
    TQCO4::KILL();
    return reached && stopped && &sharedErrors() == &second;
  });
}

TEST(Frame, WithoutAManagerTablesGetTheLibrarysOwnAndSiblingsGetNone) {
  inNewProcess([] {
    TQCO4::INIT(nullptr, nullptr);
    return HAB.errorHandler() != nullptr && HAB.errorHandler() != &sharedErrors();
  });
}

}  // namespace
}  // namespace tq::test
