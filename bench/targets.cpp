/*
 * Registers each measure once for each database, times work in turns, and turns missed targets
 * into the exit status. Targets objects are built before main and only register; the measures run
 * later, from main, and their reports count up `missed`. LargeAndSmall serves two databases
 * through one connection factory, which looks up the location that the calling thread has set.
 */
#include "targets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace tq::bench {
namespace {

int missed = 0;

/// The database of the calling thread, while two are in use.
thread_local std::string siteLocation;

/// The targets print their own lines.
class Silent final : public benchmark::BenchmarkReporter {
  // False would stop the library from running the benchmarks.
  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& /*runs*/) override {}
};

// Needs at least one value. An odd count gives the true middle, index 50 of 101; an even one gives
// the upper of the two.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

Targets::Targets(
    const std::string& group, const std::function<void(sql::Dialect, const Report&)>& measure) {
  for (const sql::Dialect dialect : {sql::Dialect::Sqlite, sql::Dialect::Postgres}) {
    const char* database = dialect == sql::Dialect::Sqlite ? "SQLite" : "PostgreSQL";
    // Captured by copy, here and in the benchmark below, because both are called long after the
    // constructor has returned.
    const Report report = [=](const std::string& name, double measured, double limit) {
      // A value equal to the limit meets it, and one that is not a number misses it.
      const bool met = measured <= limit;
      missed += met ? 0 : 1;
      std::printf("%-52s %-11s %7.2f   target %5.2f   %s\n", name.c_str(), database, measured,
          limit, met ? "met" : "MISSED");
      std::fflush(stdout);
    };
    // The measure does its own rounds, so the library is held to a single iteration.
    benchmark::RegisterBenchmark((group + "/" + database).c_str(), [=](benchmark::State& state) {
      while (state.KeepRunning()) measure(dialect, report);
    })->Iterations(1);
  }
}

double ratio(const Work& subject, const Work& baseline, int rounds, const Work& reset) {
  const auto seconds = [&](const Work& work) {
    reset();
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::vector<double> subjectTimes;
  std::vector<double> baselineTimes;
  for (int round = 0; round < rounds; ++round) {
    subjectTimes.push_back(seconds(subject));
    baselineTimes.push_back(seconds(baseline));
  }
  return median(subjectTimes) / median(baselineTimes);
}

LargeAndSmall::Site::Site(sql::Dialect dialect, const Work& fill) : database(dialect) {
  // The fill names no database, so it has to run while this one is in use, before the next Site is
  // made.
  fill();
  // A server does this by itself soon after a load. Nothing does it for an SQLite file.
  if (dialect == sql::Dialect::Postgres) test::execute("VACUUM ANALYZE");
  // The location is kept for each thread, so it is set from within the user's own.
  user.open([this] { siteLocation = database.location(); });
}

LargeAndSmall::LargeAndSmall(sql::Dialect dialect, const Work& fillLarge, const Work& fillSmall)
    : large_(dialect, fillLarge), small_(dialect, fillSmall) {
  // Both sites are filled by now. From here a new connection goes to the database of the thread
  // that asks for it.
  sql::useDatabase([] { return sql::connect(siteLocation); });
}

void LargeAndSmall::onBoth(const Step& step) {
  step(large_.user);
  step(small_.user);
}

double LargeAndSmall::ratio(const Step& step, const Step& reset) {
  // The qualified name is needed because this method hides the free function. The reset acts on
  // both users before either one's turn.
  return bench::ratio(
      [&] { step(large_.user); }, [&] { step(small_.user); }, 101, [&] { onBoth(reset); });
}

}  // namespace tq::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tq::bench::Silent silent;
  benchmark::RunSpecifiedBenchmarks(&silent);
  return tq::bench::missed == 0 ? 0 : 1;
}
