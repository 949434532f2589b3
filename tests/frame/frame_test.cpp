#include "platform/classes/errors.h"
#include "platform/dv55/dv55.h"
#include "programming/programme_fixture.h"

namespace tq::test {
namespace {

/// The entries work once in a process, so each case has a process of its own.
void inNewProcess(const std::function<bool()>& holds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(holds() ? 0 : 1), testing::ExitedWithCode(0), "");
}

/// A host's error manager, which keeps what it is told and shows nothing.
struct Recorder : ErrorClass {
  void report(const std::string& outcome, const std::exception& /*error*/) override {
    outcomes.push_back(outcome);
  }
  Lines outcomes;
};

using HostsManager = ProgrammeTest;

// A form's failed delete goes to the manager of the first INIT, even after KILL and another INIT;
// the programme window's delete of a whole programme tells its failure in a stop message.
TEST_F(HostsManager, IsTheFirstOneGivenAndHearsAFormsFailedDeleteButNotAWholeDeletes) {
  inNewProcess([this] {
    Recorder first;
    Recorder second;
    TQCO4::INIT(&first, nullptr);
    TQCO4::KILL();
    TQCO4::INIT(&second, nullptr);
    const Faults faults(database.location(), "DELETE FROM EHCU");
    openOnProgramme(TQCO4::FRMPCR, Request::Delete);
    const bool asked = user.answer("?Yes").ends_with("¿Desea borrar este registro?");
    const bool closed = !user.isOpen() && user.response() == Response::Cancelled;
    const Lines reported = first.outcomes;
    user.open(TQCO4::BRWPCR);
    user.press("?Button17");
    user.answer("?OK");
    const std::string stop = user.answer("?GoOn");
    user.quit();
    return asked && closed && reported == Lines{"No se borró el registro."} &&
           first.outcomes == reported && second.outcomes.empty() &&
           stop.starts_with("Proceso detenido: ") && stop.find("EHCU") != std::string::npos;
  });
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
