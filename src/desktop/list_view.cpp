/*
 * Draws one list of the program as a table whose rows are only a stretch of a longer one, and
 * turns mouse and scroll input into messages for the program. The state is held once, in the
 * view's state_: the model, header, cell painter and row bar all read it there, so a change is
 * seen by all of them at once. New state comes in through apply, which swaps the rows, measures
 * and fits the columns, and puts the scroll position back. Clicks and scrolling go out through
 * send_, and the highlight moves only when a later apply says so. While adjusting_ is set, changes
 * made by the code are not taken for the user's.
 */
#include "desktop/list_view.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <numeric>

#include "desktop/theme.h"

namespace tq::desktop {
namespace {

constexpr int kPadding = 7;
constexpr int kRowHeight = 25;
constexpr int kWidestColumn = 420;
constexpr int kNarrowedColumn = 190;
constexpr int kShortenedDescription = 70;
/// A column wider than this many characters describes its row, to whichever side its format sets
/// it: no number is that wide.
constexpr std::size_t kDescription = 30;
// How near either end of the held rows the view may come before askForMore asks for the next
// stretch.
constexpr int kReadAheadRows = 8;

int sum(const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); }

// The width is in characters, and the limit is exclusive: a column of 30 is not a description, one
// of 31 is.
bool isDescription(const ColumnState& column) {
  return column.width > kDescription && !column.checkBox;
}

Qt::Alignment alignmentOf(const ColumnState& column) {
  if (column.checkBox) return Qt::AlignCenter;
  return Qt::AlignVCenter | (column.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft);
}

/// Broken at the blank that leaves the two lines most alike.
QString onTwoLines(QString text) {
  // On a tie the earlier blank wins: "Fecha de alta" has 13 characters and blanks at 5 and 8, both
  // 3 away from even, so it breaks after "Fecha". A text without a blank comes back as it was.
  qsizetype best = -1;
  for (qsizetype at = text.indexOf(' '); at > 0; at = text.indexOf(' ', at + 1)) {
    if (text.mid(at + 1) == ":") break;  // A colon stays with its word.
    if (best < 0 || qAbs(2 * at - text.size()) < qAbs(2 * best - text.size())) best = at;
  }
  return best < 0 ? text : text.replace(best, 1, '\n');
}

int indexOf(const ListState& list, const std::string& id) {
  const auto found = std::find_if(
      list.rows.begin(), list.rows.end(), [&](const auto& row) { return row->id == id; });
  return found == list.rows.end() ? -1 : static_cast<int>(found - list.rows.begin());
}

}  // namespace

// Keeps no rows of its own. Since it refers to the view's state, apply may assign that state
// directly when the rows are the same, without telling the model.
class ListView::Model final : public QAbstractTableModel {
 public:
  explicit Model(ListView& view) : QAbstractTableModel(&view), state_(view.state_) {}

  // Takes all the old rows out and puts the new ones in. No column signal is sent, so the new
  // state must have as many columns as the list was built with. The argument must not be the
  // view's own state, whose rows are cleared before it is copied.
  void replace(const ListState& state) {
    // Keeping the columns, unlike a reset, keeps their widths.
    if (!state_.rows.empty()) {
      beginRemoveRows({}, 0, rowCount({}) - 1);
      state_.rows.clear();
      endRemoveRows();
    }
    // Qt allows no insertion of an empty range, so an empty list is assigned without the signals.
    if (!state.rows.empty()) beginInsertRows({}, 0, static_cast<int>(state.rows.size()) - 1);
    state_ = state;
    if (!state.rows.empty()) endInsertRows();
  }

  int rowCount(const QModelIndex&) const override { return static_cast<int>(state_.rows.size()); }
  int columnCount(const QModelIndex&) const override {
    return static_cast<int>(state_.columns.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    // Each cell is drawn on one line, so a line break in its text becomes a blank.
    return qt(state_.rows[index.row()]->cells[index.column()]).replace('\n', ' ');
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return qt(state_.columns[section].header).trimmed();
  }

 private:
  ListState& state_;
};

/// A header of one or two lines: groups above their columns, and long titles wrapped.
class ListView::Header final : public QHeaderView {
 public:
  explicit Header(ListView& view) : QHeaderView(Qt::Horizontal, &view), view_(view) {
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    bold.setPixelSize(12);
    titleFont_ = bold;
    setSectionsClickable(true);
    setMinimumSectionSize(16);
    // Qt reports the second press of a quick pair as a double click; connecting both signals makes
    // it count as one more click on the header.
    for (const auto signal : {&QHeaderView::sectionClicked, &QHeaderView::sectionDoubleClicked}) {
      connect(this, signal, [this](int section) {
        view_.send_(
            {Input::Type::ClickHeader, view_.name_, {}, section, key::MouseLeft + modifiers_});
      });
    }
  }

  // A text of two lines is as wide as its longer line, which is what wrapping a title gains.
  int widthOf(const QString& text) const {
    return QFontMetrics(titleFont_).size(0, text).width() + 2 * kPadding + 2;
  }

  QString title(int section, bool wrap) const {
    const ColumnState& column = view_.state_.columns[section];
    const QString text = qt(column.header).trimmed();
    const QString arrow = column.sort == 0 ? "" : column.sort > 0 ? " ↑" : " ↓";
    // A column under a group is never wrapped, for its title has only the lower half of the
    // header. The arrow is added after the break, so it ends the last line.
    return (wrap && column.group.empty() ? onTwoLines(text) : text) + arrow;
  }

  void setTwoLines(bool twoLines) { setFixedHeight(twoLines ? 44 : 28); }

 protected:
  // The keys are noted before the base class handles the release, because it emits sectionClicked
  // from there and the message adds them. With both held, Shift wins.
  void mouseReleaseEvent(QMouseEvent* event) override {
    modifiers_ = event->modifiers().testFlag(Qt::ShiftModifier)     ? key::Shift
                 : event->modifiers().testFlag(Qt::ControlModifier) ? key::Ctrl
                                                                    : 0;
    QHeaderView::mouseReleaseEvent(event);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(viewport());
    painter.fillRect(rect(), colour::kWindow);
    painter.setFont(titleFont_);
    const std::vector<ColumnState>& columns = view_.state_.columns;
    QRect group;
    for (int section = 0; section < count(); ++section) {
      const ColumnState& column = columns[section];
      QRect cell(sectionViewportPosition(section), 0, sectionSize(section), height());
      // Neighbouring columns with the same group share one cell above them. Its rectangle grows
      // column by column and is painted and emptied at the last of the run: for groups A, A, B,
      // the first is painted at the second column and the other at the third.
      if (!column.group.empty()) {
        group |= QRect(cell.left(), 0, cell.width(), height() / 2);
        cell.setTop(height() / 2);
        if (section + 1 == count() || columns[section + 1].group != column.group) {
          paintCell(painter, std::exchange(group, {}), qt(column.group), Qt::AlignCenter);
        }
      }
      // The title is wrapped only if it does not fit on one line at the column's present width.
      paintCell(painter, cell, title(section, widthOf(title(section, false)) > cell.width()),
          alignmentOf(column));
    }
  }

 private:
  static void paintCell(
      QPainter& painter, const QRect& cell, const QString& text, Qt::Alignment alignment) {
    painter.setPen(colour::kLine);
    // Only the right and bottom edges are drawn, so that neighbouring cells share a single line.
    painter.drawLine(cell.topRight(), cell.bottomRight());
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    painter.setPen(colour::kMuted);
    painter.drawText(cell.adjusted(kPadding, 0, -kPadding, 0), static_cast<int>(alignment), text);
  }

  ListView& view_;
  QFont titleFont_;
  int modifiers_ = 0;
};

class ListView::Cells final : public QStyledItemDelegate {
 public:
  explicit Cells(ListView& view) : QStyledItemDelegate(&view), view_(view) {}

  // Paints the whole cell without the base class, so the marks for the highlighted row come from
  // the state and not from Qt's selection. Red prevails over the highlight, and the text turns
  // white on the two strong colours.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
      const QModelIndex& index) const override {
    const ListState& list = view_.state_;
    const ColumnState& column = list.columns[index.column()];
    const bool highlighted = index.row() == list.highlighted;
    const bool red = list.rows[index.row()]->red[index.column()];
    const bool strong = red || (highlighted && view_.hasCursor_);
    const QColor plain = index.row() % 2 == 0 ? Qt::white : colour::kStripe;
    const QColor marked = view_.hasCursor_ ? colour::kAccent : colour::kAccentPale;
    painter->fillRect(option.rect, red ? colour::kDanger : highlighted ? marked : plain);

    const QString text = index.data().toString();
    if (column.checkBox) return paintBox(*painter, option.rect, text);
    const QRect room = option.rect.adjusted(kPadding, 0, -kPadding, 0);
    painter->setPen(strong ? Qt::white : colour::kInk);
    painter->drawText(room, static_cast<int>(alignmentOf(column)),
        option.fontMetrics.elidedText(text, Qt::ElideRight, room.width() + 1));
  }

 private:
  /// Ticked for "1". An empty cell, which nobody has marked yet, is fainter than a cleared one.
  static void paintBox(QPainter& painter, const QRect& cell, const QString& text) {
    // In a row of 25 pixels the centre is at 12, so the box runs from 5 to 20.
    const QRect box(cell.center() - QPoint(7, 7), QSize(16, 16));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour::kMuted, 1, text.isEmpty() ? Qt::DotLine : Qt::SolidLine));
    painter.setBrush(Qt::white);
    // The half pixel puts the one-pixel outline on whole pixels, which antialiasing would
    // otherwise blur over two.
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    if (text == "1") iconNamed("Aceptar.ICO").paint(&painter, box.adjusted(1, 1, -1, -1));
    painter.restore();
  }

  ListView& view_;
};

/// Beside the list, it spans the whole table as far as the database can tell without counting:
/// the rows held are a stretch of it. Dropped beyond them, it asks for the rows where it lies.
class ListView::RowBar final : public QScrollBar {
 public:
  explicit RowBar(ListView& view) : QScrollBar(Qt::Vertical, &view), view_(view) {
    setObjectName("extent");
    setFocusPolicy(Qt::NoFocus);
    // Values count rows of the whole table, so rowsBefore is taken off to reach the held ones.
    // With 1000 rows before and a held maximum of 180, 1100 scrolls the list to 100. At 5000 a
    // drag leaves the list alone until the release, while any other move stops at 180.
    connect(this, &QScrollBar::valueChanged, [this](int value) {
      if (following_) return;
      QScrollBar& held = *view_.verticalScrollBar();
      const std::int64_t top = value - view_.state_.rowsBefore;
      if (!isSliderDown() || (top >= 0 && top <= held.maximum()))
        held.setValue(static_cast<int>(std::clamp<std::int64_t>(top, 0, held.maximum())));
    });
  }

  /// Shows where the rows in view lie, unless the user is moving the handle.
  void follow() {
    // Setting the range or the value emits valueChanged; the flag keeps that from scrolling the
    // list in turn.
    const QScopedValueRollback following(following_, true);
    const QScrollBar& held = *view_.verticalScrollBar();
    const ListState& list = view_.state_;
    setPageStep(held.pageStep());
    // With 1000 rows before, a held maximum of 180 and 3820 rows after, the bar runs from 0 to
    // 5000.
    setRange(0, static_cast<int>(list.rowsBefore + held.maximum() + list.rowsAfter));
    if (!isSliderDown()) setValue(static_cast<int>(list.rowsBefore + held.value()));
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Read before the base class handles the release, which lets go of the handle.
    const bool dragged = isSliderDown();
    QScrollBar::mouseReleaseEvent(event);
    const ListState& list = view_.state_;
    const std::int64_t top = value() - list.rowsBefore;
    // A drop within the held rows has already scrolled the list through valueChanged.
    if (!dragged || (top >= 0 && top <= view_.verticalScrollBar()->maximum())) return;
    view_.send_({Input::Type::Focus, view_.name_});
    // The two ends are asked for by key, as exact places; anything between them is only a share of
    // the table. On a bar up to 5000, a drop at 2500 sends half of kShareOfAll. The maximum cannot
    // be zero in that branch, since the value lies strictly between the ends.
    if (value() == minimum() || value() == maximum()) {
      view_.send_({.type = Input::Type::Key,
          .number = view_.rowsInView(),
          .code = value() == minimum() ? key::Home : key::End});
    } else {
      const double share = static_cast<double>(value()) / maximum();
      view_.send_({Input::Type::Seek, view_.name_, {}, static_cast<int>(share * kShareOfAll)});
    }
  }

 private:
  ListView& view_;
  bool following_ = false;
};

ListView::ListView(const ControlState& control, Send send,
    std::function<const ControlState*(const std::string&)> describe)
    : name_(control.name),
      send_(std::move(send)),
      describe_(std::move(describe)),
      model_(new Model(*this)),
      header_(new Header(*this)),
      extent_(new RowBar(*this)),
      contentWidths_(control.list.columns.size()),
      textWidths_(control.list.columns.size()) {
  // Only the columns are taken here, before setModel asks for their number; the rows come with the
  // first apply.
  state_.columns = control.list.columns;
  setHorizontalHeader(header_);
  // The table's own bar is hidden but still does the scrolling, one step a row; the row bar
  // follows it and drives it.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::TabFocus);
  setModel(model_);
  setItemDelegate(new Cells(*this));
  setSelectionMode(NoSelection);
  setShowGrid(false);
  setAutoScroll(false);
  setAttribute(Qt::WA_InputMethodEnabled);  // For accented letters typed on the list.
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerItem);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, [this] {
    askForMore();
    showExtent();
  });
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, [this] { showExtent(); });
  // The first width that changes outside the code's own adjusting is the user's, and from then on
  // fitColumns leaves the columns alone.
  connect(header_, &QHeaderView::sectionResized, [this] { userSizedColumns_ |= !adjusting_; });
  measureColumns();
}

void ListView::apply(const ListState& state, bool hasCursor) {
  // The cursor is not part of the list's state, so a change of it alone must still repaint the
  // rows.
  if (std::exchange(hasCursor_, hasCursor) != hasCursor) viewport()->update();
  if (state == state_) return;
  // Copied because state_ is about to be overwritten, and restoreScroll needs the old rows to find
  // the one that was at the top.
  const ListState before = state_;
  {
    // Taking the rows out moves the scroll bar; without this the list would ask for more rows in
    // the middle of the change, and fitted widths would pass for the user's.
    const QScopedValueRollback adjusting(adjusting_, true);
    const int top = verticalScrollBar()->value();
    if (state.rows == before.rows) {
      state_ = state;
    } else {
      model_->replace(state);
      measureColumns();
      const int minimum = minimumSizeHint().width();
      if (std::exchange(minimumWidth_, minimum) != minimum) updateGeometry();
    }
    fitColumns();
    // Brings the scroll bar's range up to date with the new rows; a position set before that would
    // be cut to the old range.
    updateGeometries();
    restoreScroll(before, top);
  }
  viewport()->update();
  header_->viewport()->update();
  showExtent();
  // Outside the block above, since it does nothing while adjusting_ is set.
  askForMore();
}

void ListView::showExtent() {
  extent_->follow();
  const bool needed = extent_->maximum() > 0;
  // Asks whether the bar would show with the list, so it also works before the list is on the
  // screen. The bar is switched before the margin, which resizes the viewport and can lead back
  // here through resizeEvent; by then the two agree and the recursion ends.
  if (extent_->isVisibleTo(this) != needed) {
    extent_->setVisible(needed);
    setViewportMargins(0, 0, needed ? extent_->sizeHint().width() : 0, 0);
    updateGeometry();
    fitColumns();
  }
  // Beside the rows, in the margin kept for it.
  const int width = extent_->sizeHint().width();
  const QRect rows = viewport()->geometry();
  extent_->setGeometry(contentsRect().right() + 1 - width, rows.top(), width, rows.height());
}

/// The rows in view stay where they were, unless the highlighted one has moved out of sight.
void ListView::restoreScroll(const ListState& before, int top) {
  // Rows are matched by id, not by position: if 50 rows were added in front, the one at 10 is
  // found at 60 and the list scrolls there.
  const int sameTop = before.rows.empty() ? -1 : indexOf(state_, before.rows[top]->id);
  const int page = rowsInView();
  // If the top row is gone, the highlighted one goes to the middle: row 40 with 12 in view gives
  // 34.
  top = sameTop >= 0 ? sameTop : state_.highlighted - page / 2;
  // Only a new count of moves forces the highlighted row into view; otherwise a user who has
  // scrolled away from it stays there.
  if (state_.moves != before.moves && state_.highlighted >= 0) {
    // A row clicked at the foot, only partly in view, stays under the mouse for the second click.
    const bool clicked = std::exchange(clickedRow_, {}) == state_.rows[state_.highlighted]->id;
    // With 12 whole rows in view and row 40 highlighted, the top may lie from 29 to 40, or from 28
    // after a click, which leaves row 40 partly showing below the others.
    top = std::clamp(top, state_.highlighted - page + (clicked ? 0 : 1), state_.highlighted);
  }
  verticalScrollBar()->setValue(top);
}

void ListView::askForMore() {
  // A list that is hidden or in the middle of a change asks for nothing; apply calls again once
  // the change is done.
  if (adjusting_ || !isVisible()) return;
  const QScrollBar& bar = *verticalScrollBar();
  // With a maximum of 180 it asks from 172 on. If both ends are near, the rows after go first and
  // those before wait for a later call.
  if (state_.moreAfter && bar.value() >= bar.maximum() - kReadAheadRows) {
    send_({Input::Type::More, name_, {}, 1});
  } else if (state_.moreBefore && bar.value() <= kReadAheadRows) {
    send_({Input::Type::More, name_, {}, -1});
  }
}

// Counts whole rows only, so 310 pixels hold 12, and never less than one, so that a page always
// moves.
int ListView::rowsInView() const { return std::max(1, viewport()->height() / kRowHeight); }

/// Columns only ever widen, so that they do not jump about as the rows change.
void ListView::measureColumns() {
  for (std::size_t column = 0; column < contentWidths_.size(); ++column) {
    // Even an empty column gets room for its declared width, up to five digits.
    const int expected = static_cast<int>(std::min<std::size_t>(state_.columns[column].width, 5));
    int widest = fontMetrics().horizontalAdvance('0') * expected;
    std::size_t longest = 0;
    for (const auto& row : state_.rows) {
      const std::string& cell = row->cells[column];
      // Lengths are in bytes and only a rough guide to width, so cells up to three bytes shorter
      // than the longest so far are still measured.
      if (cell.size() + 3 < longest) continue;  // Too short to be the widest.
      longest = std::max(longest, cell.size());
      widest = std::max(widest, fontMetrics().horizontalAdvance(qt(cell)));
    }
    textWidths_[column] = std::max(textWidths_[column], widest + 2 * kPadding + 2);
    // The full width is kept beside the capped one, so that giveToCutDescriptions knows how much
    // of a text is hidden.
    contentWidths_[column] = std::min(textWidths_[column], kWidestColumn);
  }
}

std::vector<int> ListView::naturalWidths(bool wrapHeaders) const {
  const std::vector<ColumnState>& columns = state_.columns;
  std::vector<int> widths;
  int groupWidth = 0;
  for (std::size_t at = 0; at < columns.size(); ++at) {
    int width = std::max(
        contentWidths_[at], header_->widthOf(header_->title(static_cast<int>(at), wrapHeaders)));
    if (at > 0 && columns[at - 1].group != columns[at].group) groupWidth = 0;
    // The last column of a group takes what the group's title lacks: a title of 200 over columns
    // of 80 and 90 makes the second 120. Columns without a group form runs too, but their empty
    // title asks only for its padding.
    if (at + 1 == columns.size() || columns[at + 1].group != columns[at].group) {
      width = std::max(width, header_->widthOf(qt(columns[at].group)) - groupWidth);
    }
    groupWidth += widths.emplace_back(width);
  }
  return widths;
}

/// The narrowest a column is drawn when room lacks: a description down to its first words, any
/// other column only if it is wide, and none narrower than its header.
std::vector<int> ListView::narrowestWidths(const std::vector<int>& natural) const {
  std::vector<int> widths;
  for (std::size_t at = 0; at < natural.size(); ++at) {
    const int header = header_->widthOf(header_->title(static_cast<int>(at), true));
    const int floor = isDescription(state_.columns[at]) ? kShortenedDescription : kNarrowedColumn;
    // A description of 400 with a header of 110 may shrink to 110, and another column of 300 with
    // a header of 90 to 190; one of 120 stays at 120.
    widths.push_back(std::min(natural[at], std::max(header, floor)));
  }
  return widths;
}

/// Widens the descriptions whose texts are cut, each as far as its text goes, while there is room.
void ListView::giveToCutDescriptions(std::vector<int>& widths, int spare) const {
  std::vector<int> lacks;
  for (std::size_t at = 0; at < widths.size(); ++at) {
    const bool cut = isDescription(state_.columns[at]) && textWidths_[at] > widths[at];
    lacks.push_back(cut ? textWidths_[at] - widths[at] : 0);
  }
  int lacking = sum(lacks);
  // Without spare room this is zero or less, and the loop below does nothing.
  int left = std::min(spare, lacking);
  for (std::size_t at = 0; at < widths.size() && left > 0; ++at) {
    // Each part is a share of what is still left, so rounding loses no pixel: 100 spare for lacks
    // of 200 and 100 gives 66, then the remaining 34.
    const int part = lacks[at] == 0 ? 0 : left * lacks[at] / lacking;
    left -= part;
    lacking -= lacks[at];
    widths[at] += part;
  }
}

// Starts from the natural widths, wrapping the titles only if they do not fit on one line, then
// spreads the difference from the viewport's width over the columns, whether it is room to spare
// or room lacking.
void ListView::fitColumns() {
  if (userSizedColumns_) return;
  const QScopedValueRollback adjusting(adjusting_, true);
  const std::vector<ColumnState>& columns = state_.columns;
  const int room = viewport()->width();
  const std::vector<int> onOneLine = naturalWidths(false);
  std::vector<int> widths = sum(onOneLine) > room ? naturalWidths(true) : onOneLine;
  header_->setTwoLines(
      widths != onOneLine || std::any_of(columns.begin(), columns.end(),
                                 [](const auto& column) { return !column.group.empty(); }));

  // Spare room goes first to the descriptions that it lets show more of, then mostly to the long
  // texts; and only they give up what is lacking: first the descriptions, which say the most in
  // their first words, then any other wide column.
  giveToCutDescriptions(widths, room - sum(widths));
  const std::vector<int> narrowest = narrowestWidths(widths);
  std::vector<int> shares;
  const int spare = room - sum(widths);
  int shortened = 0;
  for (std::size_t at = 0; at < columns.size(); ++at) {
    if (isDescription(columns[at])) shortened += widths[at] - narrowest[at];
  }
  // True if the descriptions alone can give up all that is lacking; then the other columns get a
  // share of zero and keep their widths.
  const bool enough = shortened >= -spare;
  for (std::size_t at = 0; at < columns.size(); ++at) {
    // With room to spare the shares are the declared widths in characters, held between 8 and 80,
    // so that no column takes nearly all or nothing. Otherwise they are the pixels each column can
    // give up.
    shares.push_back(spare >= 0
                         ? static_cast<int>(std::clamp<std::size_t>(columns[at].width, 8, 80))
                     : enough && !isDescription(columns[at]) ? 0
                                                             : widths[at] - narrowest[at]);
  }
  int unshared = sum(shares);
  // Shrinking stops at the narrowest widths: lacking 300 with only 200 to give, the columns give
  // 200 and the list scrolls sideways.
  int left = std::max(spare, -unshared);
  for (std::size_t at = 0; at < columns.size(); ++at) {
    // Works for growing and shrinking alike: lacking 100 with shares of 150 and 50, the first
    // loses 75 and the second 25.
    const int part = shares[at] == 0 ? 0 : left * shares[at] / unshared;
    left -= part;
    unshared -= shares[at];
    setColumnWidth(static_cast<int>(at), widths[at] + part);
  }
}

QSize ListView::sizeHint() const {
  return {std::max(sum(naturalWidths(false)) + 60, 620), 44 + 12 * kRowHeight};
}

/// Room for every column at its narrowest, so that a list beside others takes from them what it
/// lacks rather than scroll sideways.
QSize ListView::minimumSizeHint() const {
  const int columns = sum(narrowestWidths(naturalWidths(true)));
  const int bar = extent_->isVisibleTo(this) ? extent_->sizeHint().width() : 0;
  return {std::max(columns + bar + 2 * frameWidth(), 200), 44 + 2 * kRowHeight + 14};
}

void ListView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  // Comes before fitColumns because the row bar may take some of the width that the columns are
  // fitted to.
  showExtent();
  fitColumns();
  // The first size comes after the first rows: a list that opens on a primed row must show it.
  const QScopedValueRollback adjusting(adjusting_, true);
  updateGeometries();
  // Scrolling to the column already at the left edge keeps the list from moving sideways; without
  // one, the first is taken.
  if (state_.highlighted >= 0)
    scrollTo(model_->index(state_.highlighted, std::max(0, columnAt(0))));
}

// A scroll bar that comes up before the list is on the screen takes its room without a resize.
void ListView::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  fitColumns();
  updateGeometries();
}

void ListView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (!state_.rows.empty()) return;
  QPainter painter(viewport());
  painter.setPen(hasCursor_ ? colour::kAccent : colour::kMuted);
  painter.drawText(viewport()->rect(), Qt::AlignCenter, "No hay registros");
}

bool ListView::isOnBox(const QPoint& point) const {
  const QModelIndex index = indexAt(point);
  // The whole cell counts as the box, not only the square drawn in it.
  return index.isValid() && state_.columns[index.column()].checkBox;
}

void ListView::mousePressEvent(QMouseEvent* event) {
  const int row = rowAt(event->pos().y());
  // A press below the last row only gives the list the focus.
  if (row < 0) return send_({Input::Type::Focus, name_});
  const bool ticks = event->button() == Qt::LeftButton && isOnBox(event->pos());
  // Noted before the message goes out, so that restoreScroll finds it even if the new state
  // arrives during the call.
  clickedRow_ = state_.rows[row]->id;
  // The last number tells the kinds of click apart: 0 for a plain one, 1 for one that ticks a box,
  // and 2 for the double click sent below.
  send_({Input::Type::ClickRow, name_, {}, row, ticks ? 1 : 0});
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends the second press here instead of to mousePressEvent. It counts only on the row that
  // is highlighted by now, so two quick clicks on different rows open nothing.
  const bool onRow = state_.highlighted >= 0 && rowAt(event->pos().y()) == state_.highlighted;
  if (event->button() == Qt::LeftButton && onRow && !isOnBox(event->pos())) {
    send_({Input::Type::ClickRow, name_, {}, state_.highlighted, 2});
  }
}

void ListView::contextMenuEvent(QContextMenuEvent* event) { openMenu(event->globalPos()); }

void ListView::openMenu(const QPoint& where) {
  if (state_.menu.empty()) return;
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const std::string& name : state_.menu) {
    // The result is used unchecked, so describe_ must know every name in the list's menu.
    const ControlState& button = *describe_(name);
    menu->addAction(iconNamed(button.icon), qt(button.text),
            [this, name] {
              send_({Input::Type::Press, name});
            })
        ->setEnabled(!button.disabled);
  }
  menu->popup(where);
}

}  // namespace tq::desktop
