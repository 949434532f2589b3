#pragma once

#include <deque>
#include <optional>

#include "platform/classes/view.h"
#include "platform/runtime/window_state.h"

namespace tq {

/// The rows of a view that lie around a highlighted one. However large the table, it holds a few
/// pages and reads at most two to get anywhere.
class RowCursor {
 public:
  struct Source {
    /// How a record is shown; null to leave it out.
    std::function<std::shared_ptr<const RowState>(const Record&)> present;
    /// A record's sort values in the view's order.
    std::function<Record(const Record&)> positionOf;
  };

  struct Row {
    Record record;
    std::shared_ptr<const RowState> shown;
  };

  RowCursor(const View& view, Source source) : view_(view), source_(std::move(source)) {}

  const std::optional<Row>& highlighted() const { return highlighted_; }

  void clear();
  void goToFirst();
  void goToLast();
  /// To the first row at or after a position; to the last row if there is none.
  void goTo(const Record& position);
  /// Down, or up for a negative number, as far as there are rows.
  void moveBy(int rows);
  /// To one of the rows held.
  void highlight(int index);
  /// Reads on at one end, and lets go of rows at the other.
  void readMore(bool forwards);
  /// Holds the rows from about that share of the way down, where the user has dropped the scroll
  /// bar's handle. The highlighted row stays as it is.
  void seek(double share);

  /// Visits every row of the view, in order.
  void forEach(const std::function<void(const Row&)>& visit) const;

  void publish(ListState& state) const;

 private:
  struct Page {
    std::vector<Row> rows;
    bool more = false;
  };

  Page readPage(View::From from, Record position) const;
  void hold(const Page& before, const Page& after);
  /// Guesses how many rows lie beyond those held, so that a scroll bar can tell where they are.
  void estimateExtent();
  int heldRows() const { return static_cast<int>(rows_.size()); }
  int highlightedIndex() const;

  const View& view_;
  Source source_;
  std::deque<Row> rows_;
  std::optional<Row> highlighted_;
  bool moreBefore_ = false;
  bool moreAfter_ = false;
  std::int64_t rowsBefore_ = 0;  ///< About how many rows come before those held.
  std::int64_t rowsAfter_ = 0;
  int moves_ = 0;
};

}  // namespace tq
