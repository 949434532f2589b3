/*
 * Keeps a run of consecutive view rows in a deque, with a copy of the highlighted one, so that a
 * list can scroll without loading the whole table. Most movements read through readPage, which
 * leaves out the records that source_ does not show; hold then replaces the run, while readMore
 * extends it at one end and trims the other. seek jumps by offset instead. The two "more" flags
 * tell whether reading can go on, the two row counts are guesses for a scroll bar, and publish
 * hands the result to a ListState.
 */
#include "platform/classes/row_cursor.h"

#include <algorithm>

namespace tq {
namespace {

constexpr std::size_t kPageRows = 60;
constexpr std::size_t kHeldRows = 5 * kPageRows;
constexpr std::int64_t kCountedRows = 50'000;

using From = View::From;

}  // namespace

RowCursor::Page RowCursor::readPage(From from, Record position) const {
  Page page;
  // Records left out do not count towards the page, so reading goes on until 60 are shown or the
  // view ends. With 40 shown of the first 60 and 50 of the next, the page holds 90.
  do {
    const std::vector<Record> records = view_.read(from, position, kPageRows);
    for (const Record& record : records) {
      if (auto shown = source_.present(record)) page.rows.push_back({record, std::move(shown)});
    }
    page.more = records.size() == kPageRows;
    // Goes on from the last record read, shown or not: a batch left out entirely would otherwise
    // be read again without end.
    if (page.more) position = source_.positionOf(records.back());
    // The position is now a record already read, which AtOrAfter would return twice.
    if (from == From::AtOrAfter) from = From::After;
  } while (page.more && page.rows.size() < kPageRows);
  return page;
}

void RowCursor::hold(const Page& before, const Page& after) {
  // Rows read backwards come nearest first; reversed, they stand in the view's order.
  rows_.assign(before.rows.rbegin(), before.rows.rend());
  rows_.insert(rows_.end(), after.rows.begin(), after.rows.end());
  moreBefore_ = before.more;
  moreAfter_ = after.more;
  estimateExtent();
  highlighted_.reset();
  // This index is the first row of `after`; if that is empty, highlight clamps it to the last row
  // of `before`.
  highlight(static_cast<int>(before.rows.size()));
}

// Only the database's estimate is read, never a count of a large table, so it costs the same for
// any size. The rows at an end that has been reached are known; after a jump into the middle,
// such as a locator's, the handle stays about where it was.
void RowCursor::estimateExtent() {
  if (!moreBefore_ && !moreAfter_) {
    rowsBefore_ = rowsAfter_ = 0;
    return;
  }
  // The 2 leaves room for a row at each end, so the clamp below has valid bounds. With 120 held
  // and an estimate of 100, `all` is 122, `beyond` is 2, and each side gets 1.
  const std::int64_t all = std::max(view_.estimatedRows(), std::int64_t{heldRows()} + 2);
  const std::int64_t beyond = all - heldRows();
  if (!moreBefore_) {
    rowsBefore_ = 0;
  } else if (!moreAfter_) {
    rowsBefore_ = beyond;
  } else {
    rowsBefore_ = std::clamp<std::int64_t>(rowsBefore_, 1, beyond - 1);
  }
  rowsAfter_ = moreAfter_ ? beyond - rowsBefore_ : 0;
}

void RowCursor::clear() { hold({}, {}); }
void RowCursor::goToFirst() { hold({}, readPage(From::After, {})); }
void RowCursor::goToLast() { hold(readPage(From::Before, {}), {}); }

void RowCursor::goTo(const Record& position) {
  if (position.empty()) return goToFirst();
  const Page after = readPage(From::AtOrAfter, position);
  hold(readPage(From::Before, position), after);
}

void RowCursor::highlight(int index) {
  if (rows_.empty()) return;
  // A copy, so it survives when readMore or seek drops the row from rows_.
  highlighted_ = rows_[std::clamp(index, 0, static_cast<int>(rows_.size()) - 1)];
  ++moves_;
}

int RowCursor::highlightedIndex() const {
  const auto found = std::find_if(rows_.begin(), rows_.end(),
      [&](const Row& row) { return row.shown->id == highlighted_->shown->id; });
  return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void RowCursor::moveBy(int rows) {
  if (!highlighted_) return goToFirst();
  // The highlighted row may have been scrolled out of those held; the move starts from its place,
  // so that is read back first.
  if (highlightedIndex() < 0) goTo(source_.positionOf(highlighted_->record));
  // No more than one page, so that a single readMore reaches the target or the end.
  rows = std::clamp(rows, -static_cast<int>(kPageRows), static_cast<int>(kPageRows));
  const int target = highlightedIndex() + rows;
  if (target < 0 || target >= static_cast<int>(rows_.size())) readMore(rows > 0);
  // The index is looked up again because readMore shifts it. With 300 held, index 290 and a move
  // of 20, 60 rows come in and 60 go: the row is now at 230 and the target at 250.
  highlight(highlightedIndex() + rows);
}

void RowCursor::readMore(bool forwards) {
  if (!(forwards ? moreAfter_ : moreBefore_)) return;
  const Row& edge = forwards ? rows_.back() : rows_.front();
  const Page page =
      readPage(forwards ? From::After : From::Before, source_.positionOf(edge.record));
  (forwards ? moreAfter_ : moreBefore_) = page.more;
  std::int64_t& ahead = forwards ? rowsAfter_ : rowsBefore_;
  std::int64_t& behind = forwards ? rowsBefore_ : rowsAfter_;
  // Stays at 1 or more while there are rows to read, however low the guess was.
  ahead = page.more ? std::max<std::int64_t>(ahead - std::ssize(page.rows), 1) : 0;
  for (const Row& row : page.rows) {
    forwards ? rows_.push_back(row) : rows_.push_front(row);
    if (rows_.size() <= kHeldRows) continue;
    forwards ? rows_.pop_front() : rows_.pop_back();
    (forwards ? moreBefore_ : moreAfter_) = true;
    ++behind;
  }
}

// Only this jump, which the user asks for, counts rows, and no more than a middling table has.
void RowCursor::seek(double share) {
  const std::int64_t counted = view_.countUpTo(kCountedRows);
  const std::int64_t all =
      counted < kCountedRows ? counted : std::max(counted, view_.estimatedRows());
  // A share of 1 in 200 rows gives 200, which is brought back to 199, the last row.
  const auto offset =
      std::clamp<std::int64_t>(static_cast<std::int64_t>(share * static_cast<double>(all)), 0,
          std::max<std::int64_t>(all - 1, 0));
  const std::vector<Record> records = view_.readAt(offset, kPageRows);
  if (records.empty()) return;
  rows_.clear();
  for (const Record& record : records) {
    if (auto shown = source_.present(record)) rows_.push_back({record, std::move(shown)});
  }
  moreBefore_ = offset > 0;
  moreAfter_ = records.size() == kPageRows;
  rowsBefore_ = offset;
  rowsAfter_ = moreAfter_ ? std::max<std::int64_t>(all - offset - heldRows(), 1) : 0;
}

void RowCursor::forEach(const std::function<void(const Row&)>& visit) const {
  for (Record position;;) {
    const Page page = readPage(From::After, position);
    for (const Row& row : page.rows) visit(row);
    if (!page.more) return;
    // When `more` is set the page is full, so back() exists.
    position = source_.positionOf(page.rows.back().record);
  }
}

void RowCursor::publish(ListState& state) const {
  for (const Row& row : rows_) state.rows.push_back(row.shown);
  state.highlighted = highlightedIndex();
  state.moves = moves_;
  state.moreBefore = moreBefore_;
  state.moreAfter = moreAfter_;
  state.rowsBefore = rowsBefore_;
  state.rowsAfter = rowsAfter_;
}

}  // namespace tq
