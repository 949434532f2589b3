#include "platform/classes/browse_window.h"

namespace tq {

void BrowseWindow::build() {
  if (!content().empty()) return;
  Controls parts = heading_;
  int number = 0;
  for (Browse& each : lists_) {
    parts.push_back(++number == 1 ? each.pane() : each.pane("?SHEET" + std::to_string(number)));
  }
  layout(std::move(parts));
}

void BrowseWindow::load() {
  // Reading one list may overwrite what the caller primed for the next.
  std::vector<Record> primed;
  for (const Browse& each : lists_) primed.push_back(each.view_.table.record());
  auto record = primed.begin();
  for (Browse& each : lists_) each.open(*record++);
  if (!focused()) focus(lists_.front().control);
}

void BrowseWindow::reload() {
  for (Browse& each : lists_) {
    if (each.parent_ == nullptr) each.reload();
  }
  refresh();
}

void BrowseWindow::refresh() {
  // One list's look-ups may read into another's buffer, and they may fail.
  const auto restoreRows = [this] {
    for (const Browse& each : lists_) each.restoreRow();
    restoreKept();
  };
  try {
    for (Browse& each : lists_) each.makeCurrent();
  } catch (const sql::Error&) {
    restoreRows();
    throw;
  }
  restoreRows();
}

}  // namespace tq
