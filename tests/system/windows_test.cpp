// Several windows of one workstation, each on its thread, take turns; a wait for the database
// holds up none of the others.

#include <signal.h>

#include <chrono>
#include <future>

#include "platform/dv55/globals.h"
#include "platform/runtime/display.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The two promises fix the order: the window sets its values and gives up its turn, this thread
// overwrites them in a turn of its own, and only then may the window go on.
TEST(Turns, AWindowFindsItsRightsAndLookupIndexAsItLeftThemAfterAWait) {
  std::promise<void> waiting;
  std::promise<void> changed;
  std::string index;
  int adds = -1;
  std::thread window([&] {
    const Turn turn;
    GLO::INDICEMTD = "CUR:TPCurso";
    KVX::A_ADI = 1;
    {
      // Gives up the turn for this block alone. Were it kept, `other` below could not begin, and
      // `changed` would never be set.
      const Wait wait;
      waiting.set_value();
      changed.get_future().wait();
    }
    index = GLO::INDICEMTD;
    adds = KVX::A_ADI;
  });
  waiting.get_future().wait();
  {
    const Turn other;
    GLO::INDICEMTD = "PCR:DIRIGIDAA";
    KVX::A_ADI = 0;
  }
  changed.set_value();
  window.join();
  EXPECT_EQ(index, "CUR:TPCurso");
  EXPECT_EQ(adds, 1);
}

class Windows : public WindowTest {};

TEST_F(Windows, OneThatWaitsForALockHoldsUpNoOther) {
  execute("INSERT INTO HABT VALUES ('DIR', 'Directivas', 25)");
  ScriptedUser saving;
  saving.open(TQCO4::FRMHABT, Request::Insert);
  saving.enter("?HABT:TIPOCOMP", "NUE");

  // Another workstation writes meanwhile.
  sql::Transaction elsewhere;
  // The save runs on its own thread because it blocks on the write lock that `elsewhere` holds.
  auto saved = std::async(std::launch::async, [&] { saving.press("?OK"); });
  std::this_thread::sleep_for(300ms);
  const auto start = Clock::now();
  user.open(TQCO4::BRWHABT);
  EXPECT_EQ(user.column("?BROWSE:1"), Lines{"DIR"});
  user.quit();
  EXPECT_LT(Clock::now() - start, 2s);
  // The save is still pending, so the list was opened and read during the wait, not after it.
  EXPECT_EQ(saved.wait_for(0s), std::future_status::timeout);

  // Must come before `get()`, which would otherwise wait for a save that is itself waiting for
  // this lock.
  elsewhere.commit();
  saved.get();
  EXPECT_EQ(saving.response(), Response::Completed);
  EXPECT_EQ(query("SELECT TIPOCOMP FROM HABT ORDER BY 1"), (Lines{"DIR", "NUE"}));
}

TEST_F(Windows, ASilentServerIsGivenUpInBoundedTime) {
  if (dialectUnderTest != sql::Dialect::Postgres) GTEST_SKIP() << "SQLite has no server";
  const pid_t server = static_cast<pid_t>(std::stol(query("SELECT pg_backend_pid()").front()));
  // A stopped process keeps its connection open but answers nothing, so only the client's own time
  // limit can end the query.
  ASSERT_EQ(kill(server, SIGSTOP), 0);
  const auto start = Clock::now();
  EXPECT_THAT([] { query("SELECT 1"); },
      testing::Throws<sql::Error>(testing::Field(&sql::Error::fault, sql::Fault::Unreachable)));
  const auto waited = Clock::now() - start;
  // Comes before the check of the time, so the server process runs again whatever that check
  // finds.
  kill(server, SIGCONT);
  EXPECT_LT(waited, std::chrono::milliseconds(sql::kAnswerWaitMilliseconds) + 5s);
  EXPECT_EQ(query("SELECT 1"), Lines{"1"});  // On a new connection.
}

}  // namespace
}  // namespace tq::test
