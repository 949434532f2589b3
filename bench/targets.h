// Speed targets. Each is a ratio between two things timed in the same run, or an amount of memory.
#pragma once

#include <functional>
#include <string>

#include "support/scratch_database.h"
#include "support/scripted_user.h"

namespace tq::bench {

/// Prints one line, and makes the run fail if `measured` is above `limit`.
using Report = std::function<void(const std::string& name, double measured, double limit)>;

/// Declared at namespace scope, it has `measure` run once for each database.
struct Targets {
  Targets(
      const std::string& group, const std::function<void(sql::Dialect, const Report&)>& measure);
};

using Work = std::function<void()>;

/// The median time of `subject` over that of `baseline`. They take turns, so that both meet the
/// same machine; `reset` runs before each, untimed.
double ratio(
    const Work& subject, const Work& baseline, int rounds, const Work& reset = [] {});

/// The same user at two databases, a large one and a small one, which the two functions fill.
class LargeAndSmall {
 public:
  using Step = std::function<void(test::ScriptedUser&)>;

  LargeAndSmall(sql::Dialect dialect, const Work& fillLarge, const Work& fillSmall);

  void onBoth(const Step& step);
  /// What a step costs on the large one over what it costs on the small one.
  double ratio(
      const Step& step, const Step& reset = [](test::ScriptedUser&) {});

  test::ScriptedUser& large() { return large_.user; }

 private:
  struct Site {
    Site(sql::Dialect dialect, const Work& fill);
    test::ScratchDatabase database;
    test::ScriptedUser user;
  };

  Site large_;
  Site small_;
};

}  // namespace tq::bench
