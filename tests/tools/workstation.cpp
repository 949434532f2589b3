// tqco4-workstation LOCATION TASK [STATEMENTS]
// A second process at work on the programme of tests/system. It prints every message that is not a
// question, and kills itself when it is about to send statement number STATEMENTS.

#include <csignal>
#include <iostream>
#include <map>

#include "platform/dv55/dv55.h"
#include "platform/dv55/tables.h"
#include "platform/kvx55/security.h"
#include "platform/runtime/text.h"
#include "support/faults.h"
#include "support/scripted_user.h"
#include "tqco4/tqco4.h"

using namespace tq;

namespace {

void agreeToEverything(test::ScriptedUser& user) {
  while (user.isOpen() && user.window().isMessage) {
    if (!user.front().ends_with('?')) std::cout << user.front() << '\n';
    user.send({Input::Type::Press, user.window().body.children.back().children.front().name});
  }
}

void regenerate(test::ScriptedUser& user) {
  user.open([] {
    CUR.CURLLAVE.read("C");
    PCR.PCRLLAVE.read("C", "1");
    O_CREAHCU();
    O_CREAPCRR();
    O_CREAEHCU(2, 1);
  });
  agreeToEverything(user);
}

/// Adds one to a type's weight through its form, starting again when someone else was quicker.
void raiseWeight(test::ScriptedUser& user) {
  do {
    user.quit();
    user.open(
        [] {
          HABT.HABTLLAVE.read("T");
          TQCO4::FRMHABT();
        },
        Request::Change);
    user.enter("?HABT:PONDERADOR", std::to_string(wholeNumber(user.value("?HABT:PONDERADOR")) + 1));
    user.press("?OK");
  } while (user.front().find("Otra estación de trabajo cambió") != std::string::npos);
  agreeToEverything(user);
}

void deleteInstitution(test::ScriptedUser& user) {
  user.open(CO4::BRWITT);
  user.press("?Delete:3");
  agreeToEverything(user);
}

/// Enrols the employee whose document is D3 in the programme.
void enrolParticipant(test::ScriptedUser& user) {
  user.open(TQCO4::BRWPCR);
  user.press("?Insert:4");
  user.enter("?EHC:DOCTO_IDENT", "D3");
  user.press("?OK");
  agreeToEverything(user);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const std::map<std::string, std::pair<void (*)(test::ScriptedUser&), int>> tasks{
      {"regenerate", {regenerate, 1}}, {"regenerate-10-times", {regenerate, 10}},
      {"raise-weight-25-times", {raiseWeight, 25}}, {"delete-institution", {deleteInstitution, 1}},
      {"enrol-participant", {enrolParticipant, 1}}};
  openDatabase(arguments.at(0));
  signIn();

  std::int64_t left = arguments.size() > 2 ? wholeNumber(arguments[2]) : -1;
  const test::Faults fuse(
      arguments[0], [&](const std::string&) { return --left == 0 && std::raise(SIGKILL) != 0; });
  test::ScriptedUser user;
  const auto& [task, times] = tasks.at(arguments.at(1));
  for (int round = 0; round < times; ++round) task(user);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
