/*
 * Keeps the library's shared managers and passes start and stop on to the modules it uses. INIT
 * may replace the error and settings managers with the host's; until then the accessors give the
 * library's own. Nothing resets the two flags, so INIT after KILL does not start the library
 * again.
 */
#include "frame/frame.h"

#include <atomic>

#include "embedded/help_topics.h"
#include "platform/dv55/dv55.h"
#include "platform/dv55/tables.h"
#include "platform/kvx55/help.h"
#include "platform/qidu0/qidu0.h"
#include "platform/tqco2/tqco2.h"
#include "platform/tqcomun/tqcomun.h"
#include "platform/tqlq/tqlq.h"
#include "tqco4/tqco4.h"

namespace tq {
namespace {

/// Built when the library is loaded and released, last member first, when it is unloaded.
struct Library {
  Library() { addHelpTopics(embedded::kHelpTopics); }

  ErrorClass ownErrors;
  IniClass ownSettings{"TQCO4.INI"};
  TranslatorClass translator;
  FuzzyClass fuzzyMatcher{{{1, true}, {2, false}}};

  // Initialised from the members above, which must therefore be declared first.
  std::atomic<ErrorClass*> errors = &ownErrors;
  std::atomic<IniClass*> settings = &ownSettings;
  std::atomic<bool> started = false;
  std::atomic<bool> stopped = false;
} library;

}  // namespace

ErrorClass& errorManager() { return *library.errors; }
IniClass& settingsManager() { return *library.settings; }
const TranslatorClass& translator() { return library.translator; }

}  // namespace tq

void TQCO4::INIT(tq::ErrorClass* errors, tq::IniClass* settings) {
  using tq::library;
  // exchange returns the old value, so one call gets through even if two threads arrive together;
  // the arguments of later calls are ignored.
  if (library.started.exchange(true)) return;
  if (errors != nullptr) library.errors = errors;
  if (settings != nullptr) library.settings = settings;
  for (tq::Table* table : tq::allTables()) table->setErrorHandler(library.errors);

  // The modules receive the host's arguments unchanged, null included.
  DV55::INIT(errors, settings);
  TQCOMUN::INIT(errors, settings);
  TQLQ::INIT(errors, settings);
  TQCO2::INIT(errors, settings);
  QIDU0::INIT(errors, settings);
}

void TQCO4::KILL() {
  if (tq::library.stopped.exchange(true)) return;
  DV55::KILL();
  TQCOMUN::KILL();
  TQLQ::KILL();
  TQCO2::KILL();
  QIDU0::KILL();
}
