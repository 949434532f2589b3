#pragma once

#include <QTableView>

#include <functional>

#include "platform/runtime/window_state.h"

namespace tq::desktop {

using Send = std::function<void(Input)>;

/// Draws a list. It decides nothing: clicks and scrolling go back to the window procedure.
class ListView final : public QTableView {
 public:
  /// `describe` finds the buttons that the right-click menu offers.
  ListView(const ControlState& control, Send send,
      std::function<const ControlState*(const std::string&)> describe);

  void apply(const ListState& state, bool hasCursor);
  int rowsInView() const;
  void openMenu(const QPoint& where);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* /*event*/) override {}
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  class Model;
  class Header;
  class Cells;
  class RowBar;

  bool isOnBox(const QPoint& point) const;
  void measureColumns();
  std::vector<int> naturalWidths(bool wrapHeaders) const;
  std::vector<int> narrowestWidths(const std::vector<int>& natural) const;
  void giveToCutDescriptions(std::vector<int>& widths, int spare) const;
  void fitColumns();
  void restoreScroll(const ListState& before, int top);
  void showExtent();
  void askForMore();

  std::string name_;
  Send send_;
  std::function<const ControlState*(const std::string&)> describe_;
  ListState state_;
  Model* model_;
  Header* header_;
  RowBar* extent_;
  std::vector<int> contentWidths_;
  std::vector<int> textWidths_;  ///< Room for the widest text of each column, however wide.
  std::string clickedRow_;
  int minimumWidth_ = 0;  ///< As the layout last heard it.
  bool hasCursor_ = false;
  bool adjusting_ = false;
  bool userSizedColumns_ = false;
};

}  // namespace tq::desktop
