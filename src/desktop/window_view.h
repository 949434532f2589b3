#pragma once

#include <QWidget>

#include <map>

#include "desktop/editors.h"

namespace tq::desktop {

/// One window on the screen: lays its controls out once, then follows their state.
class WindowView final : public QWidget {
 public:
  WindowView(std::shared_ptr<const WindowState> state, Send send, QWidget* caller);
  ~WindowView() override;

  const WindowState& state() const { return *state_; }
  void apply(std::shared_ptr<const WindowState> state);

  /// Sends a key to the window procedure, or else to the editor with the cursor.
  void takeKey(QKeyEvent& event);
  /// Hands composed text, such as an accented letter, to the control with the cursor.
  void takeComposedText(QInputMethodEvent& event);
  /// Tells the procedure when a click puts the cursor into an editor.
  void noteClick(QWidget& target);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  /// A control's widget, and the label of its prompt if it has one.
  struct Part {
    QWidget* widget = nullptr;
    QLabel* prompt = nullptr;
    std::function<void(const ControlState&)> update = {};
    std::vector<Part> children = {};
  };

  Part build(const ControlState& control);
  Part buildStack(const ControlState& control);
  Part buildRow(const ControlState& control);
  Part buildBeside(const ControlState& control);
  Part buildSheet(const ControlState& control);
  Part buildFooter(const ControlState& control);
  Part buildList(const ControlState& control);

  /// Prompts that stand one below the other end at the same edge, whatever groups they are in.
  static void alignPrompts(const Part& column, const ControlState& control);
  static void gatherPrompts(
      const Part& part, const ControlState& control, std::vector<QLabel*>& prompts);

  static void update(const Part& part, const ControlState& control);
  void showStatus();
  void placeCursor();
  void takeSize();

  const ControlState* focusedControl() const;
  QWidget* focusedWidget() const;
  bool takeListKey(const QKeyEvent& event, int code);

  std::shared_ptr<const WindowState> state_;
  Send send_;
  Part root_;
  ElidingLabel* status_;
  std::map<std::string, QWidget*> focusable_;
  std::string cursorOn_;
};

}  // namespace tq::desktop
