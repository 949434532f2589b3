/*
 * Lets a procedure made of blocking calls run on a thread of its own while its windows live on
 * Qt's thread. The procedure's side posts closures that an eventfd wakes Qt to run, then sleeps on
 * changed_ until an input or a dialog's result arrives. Inputs come back through a queue under
 * mutex_, and counts of those sent and taken tell whether a posted screen is still current. An
 * application-wide event filter holds keys and clicks while the procedure is busy, and they are
 * replayed once its next screen is up.
 */
#include "desktop/window_thread.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QTimer>

#include "desktop/documents.h"
#include "desktop/theme.h"
#include "platform/runtime/file.h"

namespace tq::desktop {
namespace {

constexpr int kLingerMilliseconds = 3000;

bool isTyping(const QEvent& event) {
  return event.type() == QEvent::KeyPress || event.type() == QEvent::InputMethod;
}

bool isClicking(const QEvent& event) {
  return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonRelease ||
         event.type() == QEvent::MouseButtonDblClick || event.type() == QEvent::ContextMenu ||
         event.type() == QEvent::Close;
}

QString nameFilter(const FileFilter& filter) {
  return qt(filter.name + " (" + filter.pattern + ")");
}

std::string chosenIn(const QFileDialog& dialog) {
  return dialog.selectedFiles().value(0).toStdString();
}

}  // namespace

WindowThread::WindowThread(std::function<void()> procedure, Listener listener)
    : listener_(std::move(listener)),
      bell_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      ear_(bell_, QSocketNotifier::Read) {
  connect(&ear_, &QSocketNotifier::activated, this, &WindowThread::runPosted);
  qApp->installEventFilter(this);
  // Started last, with the members built and the notifier connected, because the procedure may
  // post at once.
  thread_ = std::thread([this, procedure = std::move(procedure)] {
    attachDisplay(this);
    procedure();
    // Queued behind whatever the procedure posted before, so its last work on the screen runs
    // before the listener hears that it has finished.
    post([this] {
      busy_ = false;
      held_.clear();
      listener_.finished();
    });
  });
}

WindowThread::~WindowThread() {
  // The bell must outlast the join, since the procedure can ring it until its last moment. Work
  // still queued after the join is not run.
  quit();
  thread_.join();
  ear_.setEnabled(false);
  close(bell_);
  closeViewsFrom(0);
  for (const QPointer<WindowView>& view : justClosed_) delete view;
}

bool WindowThread::hasUnsavedWork() const {
  return std::any_of(
      views_.begin(), views_.end(), [](const auto& view) { return view->state().unsaved; });
}

void WindowThread::bringForward() const {
  if (front() == nullptr) return;
  front()->raise();
  front()->activateWindow();
}

void WindowThread::quit() {
  // Rejecting emits finished, whose handler calls resume(), and that takes mutex_: it has to come
  // before the lock below, or this thread would wait for itself.
  if (dialog_ != nullptr) dialog_->reject();
  const std::lock_guard lock(mutex_);
  quitting_ = true;
  changed_.notify_all();
}

// On the procedure's thread.

void WindowThread::post(std::function<void()> work) {
  const std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(work));
  // Rung under the lock that runPosted() holds while it resets the bell, so no work can be left in
  // the queue with the bell silent.
  eventfd_write(bell_, 1);
}

Input WindowThread::waitForInput(const Screen& screen) {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Inputs already waiting are taken without showing the screens in between; on quitting, too,
    // they are handed out before Quit.
    if (inputs_.empty() && !quitting_) {
      post([this, screen, taken = inputsTaken_] { show(screen, taken); });
      changed_.wait(lock, [this] { return !inputs_.empty() || quitting_; });
    }
    if (inputs_.empty()) return {Input::Type::Quit};
    Addressed next = std::move(inputs_.front());
    inputs_.pop_front();
    ++inputsTaken_;
    // An input for a window other than the top one is dropped, yet counted as taken: otherwise
    // show() would find the counts unequal for good and refuse each later screen. `screen` must
    // not be empty.
    if (next.window == screen.back()->serial) return std::move(next.input);
  }
}

void WindowThread::clear() {
  post([this] { closeViewsFrom(0); });
}

void WindowThread::awaitScreen(const std::function<void()>& start) {
  const Pause pause;
  std::unique_lock lock(mutex_);
  // Set and posted with mutex_ held, which only the wait releases, so resume() cannot come too
  // early and be missed.
  awaiting_ = true;
  post([this, &start] {
    // `start` belongs to the waiting caller. quit() may have ended the wait before this runs, and
    // then it must not be touched.
    if (!quitting_) start();
  });
  changed_.wait(lock, [this] { return !awaiting_ || quitting_; });
}

// Gives nullopt when the dialog is cancelled or the program quits. Qt's thread fills `path`, and
// resume() passes through mutex_ before it is read here.
std::optional<std::string> WindowThread::chooseFile(const std::vector<FileFilter>& filters) {
  std::optional<std::string> path;
  awaitScreen([&] {
    QStringList kinds;
    for (const FileFilter& filter : filters) kinds << nameFilter(filter);
    auto* dialog = new QFileDialog(front(), {}, {}, kinds.join(";;"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    openDialog(dialog, [dialog, &path] { path = chosenIn(*dialog); });
  });
  return path;
}

std::optional<std::string> WindowThread::chooseFileToSave(
    const std::string& proposed, const FileFilter& filter) {
  std::optional<std::string> path;
  awaitScreen([&] {
    auto* dialog = new QFileDialog(front(), {}, qt(proposed), nameFilter(filter));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    openDialog(dialog, [dialog, &path] { path = chosenIn(*dialog); });
  });
  return path;
}

std::string WindowThread::convert(const std::string& html, DocumentFormat format) {
  std::string bytes;
  awaitScreen([&] {
    bytes = (format == DocumentFormat::Pdf ? pdfOf : openDocumentOf)(qt(html)).toStdString();
    resume();
  });
  if (bytes.empty()) throw std::runtime_error("No se pudo componer el documento.");
  return bytes;
}

bool WindowThread::print(const std::string& html) {
  std::optional<Printout> printed;
  awaitScreen([&] {
    const auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    openDialog(new QPrintDialog(printer.get(), front()),
        [printer, &html, &printed] { printed = printOn(*printer, qt(html)); });
  });
  if (!printed) return false;
  if (!printed->taken) throw std::runtime_error("La impresora no aceptó el trabajo.");
  if (!printed->file.empty()) {
    replaceFile(printed->file,
        [&printed](const std::filesystem::path& draft) { writeBytes(draft, printed->bytes); });
  }
  return true;
}

void WindowThread::copyToClipboard(const std::string& text) {
  post([text] { QApplication::clipboard()->setText(qt(text)); });
}

void WindowThread::endProgram() {
  post([this] { listener_.endRequested(); });
}

// On Qt's thread.

void WindowThread::runPosted() {
  std::unique_lock lock(postedMutex_);
  eventfd_t rings = 0;
  // One read resets the counter however often it rang: after three posts it goes from 3 to 0, and
  // this one call runs all three.
  eventfd_read(bell_, &rings);
  const std::deque<std::function<void()>> due = std::exchange(posted_, {});
  lock.unlock();
  // Run unlocked, since work may itself post; that goes into the emptied queue and rings again.
  for (const auto& work : due) work();
}

void WindowThread::resume() {
  const std::lock_guard lock(mutex_);
  awaiting_ = false;
  changed_.notify_all();
}

void WindowThread::openDialog(QDialog* dialog, std::function<void()> accepted) {
  dialog_ = dialog;
  connect(dialog, &QDialog::finished, this, [this, accepted = std::move(accepted)](int result) {
    // The order matters: `accepted` may read the dialog and write to locals of the waiting
    // procedure, so resume(), which frees it to return, comes last. The dialog is still emitting
    // its signal, so it is deleted later.
    if (result == QDialog::Accepted) accepted();
    releaseStyle(*dialog_);
    std::exchange(dialog_, nullptr)->deleteLater();
    resume();
  });
  dialog->open();
}

void WindowThread::send(int window, Input input) {
  busy_ = true;
  ++inputsSent_;
  const std::lock_guard lock(mutex_);
  inputs_.push_back({window, std::move(input)});
  changed_.notify_all();
}

void WindowThread::show(const Screen& screen, int inputsTaken) {
  // With five inputs sent and three taken, a screen made after the third is skipped, and the one
  // posted after the fifth is shown.
  if (inputsTaken != inputsSent_) return;  // Already out of date; another is on its way.
  busy_ = false;
  everShown_ = true;

  std::size_t kept = 0;
  // With windows 7 and 9 open and a screen of 7 and 12, one is kept, 9 closes, and 12 opens with 7
  // as its parent.
  while (kept < std::min(views_.size(), screen.size()) &&
         views_[kept]->state().serial == screen[kept]->serial) {
    ++kept;
  }
  closeViewsFrom(kept);
  for (std::size_t depth = 0; depth < screen.size(); ++depth) {
    if (depth < kept) {
      // Compared by address: the same state object counts as unchanged, so a change has to arrive
      // as a new one.
      if (&views_[depth]->state() != screen[depth].get()) views_[depth]->apply(screen[depth]);
      continue;
    }
    const Send toProcedure = [this, window = screen[depth]->serial](
                                 Input input) { send(window, std::move(input)); };
    views_.push_back(std::make_unique<WindowView>(screen[depth], toProcedure, front()));
    front()->show();
    front()->activateWindow();
  }

  // A delivered event that leads to send() sets busy_ again and leaves the rest for the next
  // screen.
  while (!busy_ && !held_.empty()) {
    const Held next = std::move(held_.front());
    held_.pop_front();
    deliver(next.target, *next.event);
  }
}

void WindowThread::closeViewsFrom(std::size_t depth) {
  if (depth > 0 && depth < views_.size()) views_[depth - 1]->activateWindow();
  // Keys that are already on their way to a closing window are meant for its caller, and Qt would
  // drop them with it. So it lingers, hidden, for a moment.
  std::erase(justClosed_, nullptr);
  for (; views_.size() > depth; views_.pop_back()) {
    WindowView* view = justClosed_.emplace_back(views_.back().release());
    view->hide();
    QTimer::singleShot(kLingerMilliseconds, view, &QObject::deleteLater);
  }
}

bool WindowThread::owns(const QWidget* window) const {
  const auto isIt = [&](const auto& view) { return view.get() == window; };
  return front() != nullptr && (std::any_of(views_.begin(), views_.end(), isIt) ||
                                   std::any_of(justClosed_.begin(), justClosed_.end(), isIt));
}

// This filter, not Qt, makes a window modal to its caller: Qt would drop the keys that reach the
// caller while the new window is still coming up, and those are the ones typed ahead.
bool WindowThread::eventFilter(QObject* target, QEvent* event) {
  if (!target->isWidgetType()) return false;
  const auto isTarget = [&](const auto& view) { return view.get() == target; };
  if (event->type() == QEvent::WindowActivate && target != front() &&
      std::any_of(views_.begin(), views_.end(), isTarget))
    bringForward();

  const bool shortcut = event->type() == QEvent::ShortcutOverride;
  // What deliver() sends passes through this filter again, and has to be let through to reach its
  // widget.
  if (delivering_ || !(shortcut || isTyping(*event) || isClicking(*event))) return false;
  auto* widget = static_cast<QWidget*>(target);
  if (!owns(widget->window())) return false;
  // The calendar's year box is an editor that the procedure knows nothing of, and the Enter or
  // Escape that ends it must not go on to close the calendar. A Tab ends it as Enter does, and then
  // moves the window's cursor, which Qt alone would move where the window does not know it is.
  if (widget->objectName() == "qt_calendar_yearedit") {
    if (!isTyping(*event)) return false;
    const bool leaves = event->type() == QEvent::KeyPress &&
                        (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab ||
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backtab);
    {
      const QScopedValueRollback delivering(delivering_, true);
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(widget, leaves ? &enter : event);
    }
    if (!leaves) {
      event->accept();
      return true;
    }
  }

  if (shortcut) {
    // Mnemonics are the procedure's: an accepted shortcut comes back as a key.
    event->accept();
    return true;
  }
  if (isBusy()) {
    held_.push_back({widget, std::unique_ptr<QEvent>(event->clone())});
  } else {
    deliver(widget, *event);
  }
  // The procedure has the event now, whatever its control did with it. Left ignored, Qt would hand
  // it on to the control's parents, and each would bring it here as one more key or click. Only
  // the procedure closes a window.
  event->setAccepted(event->type() != QEvent::Close);
  return true;
}

void WindowThread::deliver(QWidget* target, QEvent& event) {
  const QScopedValueRollback delivering(delivering_, true);
  if (event.type() == QEvent::KeyPress) {
    // The front window gets the key whatever its target was, so one typed at a window since closed
    // reaches its caller.
    front()->takeKey(static_cast<QKeyEvent&>(event));
  } else if (event.type() == QEvent::InputMethod) {
    front()->takeComposedText(static_cast<QInputMethodEvent&>(event));
  } else if (target == nullptr) {
    return;
  } else if (target->window() == front() || event.type() == QEvent::MouseButtonRelease) {
    // A release goes to its own widget even behind the front window, or the widget that took the
    // press could stay pressed.
    if (event.type() == QEvent::MouseButtonPress) front()->noteClick(*target);
    QApplication::sendEvent(target, &event);
  } else {
    bringForward();
  }
}

}  // namespace tq::desktop
