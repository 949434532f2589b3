#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "desktop/window_view.h"
#include "platform/runtime/display.h"

namespace tq::desktop {

/// One window procedure on a thread of its own, and the windows that it has open.
///
/// The Display functions run on that thread; all else runs on Qt's, and never waits for it.
class WindowThread final : public QObject, public Display {
 public:
  struct Listener {
    std::function<void()> finished;
    std::function<void()> endRequested;
  };

  WindowThread(std::function<void()> procedure, Listener listener);
  /// Closes what is still open, and waits for the thread.
  ~WindowThread() override;

  bool hasUnsavedWork() const;
  bool everShown() const { return everShown_; }
  /// True while the procedure has input to work on, or some is being held for it.
  bool isBusy() const { return busy_ || !held_.empty(); }
  /// The window that takes input, or null.
  WindowView* front() const { return views_.empty() ? nullptr : views_.back().get(); }
  void bringForward() const;
  /// Closes the windows from the front backwards, without asking.
  void quit();

  Input waitForInput(const Screen& screen) override;
  void clear() override;
  std::optional<std::string> chooseFile(const std::vector<FileFilter>& filters) override;
  std::optional<std::string> chooseFileToSave(
      const std::string& proposed, const FileFilter& filter) override;
  std::string convert(const std::string& html, DocumentFormat format) override;
  bool print(const std::string& html) override;
  void copyToClipboard(const std::string& text) override;
  void endProgram() override;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  struct Addressed {
    int window;
    Input input;
  };

  struct Held {
    QPointer<QWidget> target;
    std::unique_ptr<QEvent> event;
  };

  void post(std::function<void()> work);
  /// Has Qt's thread start some work, and waits, as for the user, until `resume` or `quit`.
  void awaitScreen(const std::function<void()>& start);

  void runPosted();
  void resume();
  /// One of Qt's own dialogs, modal to this thread's windows alone. Resumes when it closes.
  void openDialog(QDialog* dialog, std::function<void()> accepted);
  void send(int window, Input input);
  void show(const Screen& screen, int inputsTaken);
  void closeViewsFrom(std::size_t depth);
  bool owns(const QWidget* window) const;
  void deliver(QWidget* target, QEvent& event);

  Listener listener_;
  std::vector<std::unique_ptr<WindowView>> views_;
  std::vector<QPointer<WindowView>> justClosed_;
  QDialog* dialog_ = nullptr;
  std::deque<Held> held_;
  int inputsSent_ = 0;
  bool busy_ = true;
  bool delivering_ = false;
  bool everShown_ = false;

  // Shared by the two threads.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Addressed> inputs_;
  int inputsTaken_ = 0;
  bool quitting_ = false;
  bool awaiting_ = false;

  // The procedure's thread never calls Qt: it leaves work here and rings.
  std::mutex postedMutex_;
  std::deque<std::function<void()>> posted_;
  int bell_;
  QSocketNotifier ear_;

  std::thread thread_;
};

}  // namespace tq::desktop
