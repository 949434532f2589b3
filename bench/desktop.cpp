#include <QTest>

#include <malloc.h>

#include "desktop/window_thread.h"
#include "platform/dv55/tables.h"
#include "platform/runtime/text.h"
#include "support/offscreen.h"
#include "targets.h"
#include "tqco4/catalogue.h"

namespace tq::bench {
namespace {

/// Enough for Qt's own caches of glyphs and styles to fill before the heap is first read. With the
/// text drawn without shaping they take a few hundred rounds to fill: after fifty they still grow,
/// and stop growing well before this many.
constexpr int kWarmUp = 250;
constexpr int kCycles = 200;

double kilobytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e3;
}

/// The list of competencies on the Qt screen, as a clerk works it: a few pages, the insert form
/// opened and cancelled, and the list closed.
void workTheList() {
  bool finished = false;
  desktop::WindowThread thread(
      CO4::BRWHAB, {.finished = [&] { finished = true; }, .endRequested = [] {}});
  const auto settle = [&] {
    if (!QTest::qWaitFor([&] { return !thread.isBusy(); }, 60000))
      throw std::runtime_error("the window did not answer");
  };
  settle();
  for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageDown,
           Qt::Key_Insert, Qt::Key_Escape, Qt::Key_Escape}) {
    if (thread.front() == nullptr) throw std::runtime_error("the list closed too soon");
    QTest::keyClick(thread.front()->windowHandle(), key);
    settle();
  }
  if (!QTest::qWaitFor([&] { return finished; }, 60000))
    throw std::runtime_error("the list did not close");
}

/// What Qt was asked to delete later is gone before the heap is read.
void letQtTidy() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// What a closed window held is freed: memory late in the run is what it was early in it.
const Targets desktop("desktop", [](sql::Dialect dialect, const Report& report) {
  const test::ScratchDatabase database(dialect);
  test::execute("INSERT INTO HABT VALUES ('TECNICA', 'Conocimientos del oficio', 1)");
  std::vector<Record> rows;
  for (int number = 0; number < 1'000; ++number)
    rows.push_back({zeroFilled(number, 4), "Técnica número " + std::to_string(number), "TECNICA"});
  HAB.add(rows);
  const test::Offscreen screen;

  for (int cycle = 0; cycle < kWarmUp; ++cycle) workTheList();
  letQtTidy();
  const double early = kilobytesInUse();
  for (int cycle = 0; cycle < kCycles; ++cycle) workTheList();
  letQtTidy();
  report("Qt list and form opened and closed: kB kept a time", (kilobytesInUse() - early) / kCycles,
      0.25);
});

}  // namespace
}  // namespace tq::bench
