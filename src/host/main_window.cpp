/*
 * Draws the menu as one card per section and runs each opened entry in a WindowThread of its own.
 * threads_ holds them in the order of opening and is changed only on this window's thread: a
 * thread that ends posts its clean-up here. Closing asks about unsaved work, then ends the entry
 * windows one by one, and the main window goes when the list is empty.
 */
#include "host/main_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "desktop/theme.h"
#include "platform/classes/errors.h"

namespace tq::host {

using desktop::makeLabel;
using desktop::qt;

namespace {

class EntryButton final : public QPushButton {
 public:
  /// The second click of a double click runs `clickedAgain`, and is no click of the button.
  EntryButton(const QString& title, std::function<void()> clickedAgain)
      : QPushButton(title), clickedAgain_(std::move(clickedAgain)) {}

 protected:
  // The base class would take this as another press, and the entry would be opened twice.
  void mouseDoubleClickEvent(QMouseEvent* /*event*/) override { clickedAgain_(); }

  /// Left and Right go to the nearest entry of the next section.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)
      return QPushButton::keyPressEvent(event);
    // Buttons of different sections have different parents, so both positions are converted to
    // window coordinates before they are compared.
    const auto offset = [this](const QWidget* other) {
      return other->mapTo(window(), QPoint()) - mapTo(window(), QPoint());
    };
    const int side = event->key() == Qt::Key_Left ? -1 : 1;
    const auto distance = [&](const QWidget* other) {
      // A pair compares its first part first: the nearest column wins, and height decides only
      // within it. Among offsets (300, 40), (300, 0) and (600, 0), the second is chosen.
      return std::pair(qAbs(offset(other).x()), qAbs(offset(other).y()));
    };
    QWidget* nearest = nullptr;
    for (QWidget* other : window()->findChildren<QPushButton*>()) {
      // The product is positive only on the side of the key pressed. This button and those
      // straight above or below it give 0 and drop out.
      if (offset(other).x() * side > 0 &&
          (nearest == nullptr || distance(other) < distance(nearest)))
        nearest = other;
    }
    // At the outermost section nothing is found and the focus stays where it is.
    if (nearest != nullptr) nearest->setFocus();
  }

 private:
  std::function<void()> clickedAgain_;
};

}  // namespace

MainWindow::MainWindow(const std::string& user, bool userIsKnown, const std::string& database)
    : notice_(makeLabel("notice")) {
  setWindowTitle("TQCO4 · Capacitación");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 12);
  layout->setSpacing(8);
  layout->addWidget(makeLabel("title", "Capacitación de personal"));
  auto* signedIn = new desktop::ElidingLabel("note", 1);
  signedIn->setText(qt("Usuario: " + user + "   ·   Base de datos: " + database));
  layout->addWidget(signedIn);

  auto* sections = new QHBoxLayout;
  for (const MenuSection& section : menu()) sections->addWidget(buildSection(section), 1);
  layout->addSpacing(6);
  layout->addLayout(sections, 1);
  layout->addWidget(notice_);
  if (!userIsKnown)
    notice_->setText("Su usuario no está registrado. Pida acceso al administrador.");
}

QWidget* MainWindow::buildSection(const MenuSection& section) {
  auto* card = new QFrame;
  card->setProperty("card", true);
  auto* layout = new QVBoxLayout(card);
  layout->setSpacing(1);
  QLabel* title = makeLabel("section", qt(section.title));
  title->setIndent(8);
  layout->addWidget(title);
  layout->addSpacing(4);
  for (const MenuEntry& entry : section.entries) {
    auto* button = new EntryButton(qt(entry.title), [this] {
      // That click has raised the menu over the window which the first one opened.
      if (!threads_.empty()) threads_.back()->bringForward();
    });
    button->setObjectName(qt(entry.name));
    button->setProperty("role", "entry");
    // Makes Enter press the focused button, as Space does.
    button->setAutoDefault(true);
    // The reference stays valid because the entry lives in the static table behind menu().
    connect(button, &QPushButton::clicked, [this, &entry] { open(entry); });
    layout->addWidget(button);
  }
  layout->addStretch();
  return card;
}

void MainWindow::open(const MenuEntry& entry) {
  if (closing_) return;
  notice_->clear();
  // The slot is made first, empty, because the listener needs its iterator before the thread
  // exists. Iterators of a std::list survive the adding and removing of other elements.
  const auto place = threads_.emplace(threads_.end());
  // Runs from a zero timer, so the slot is filled by then even if the thread ends at once, and the
  // WindowThread is not destroyed inside its own callback. everShown is asked before erase, which
  // destroys the object.
  const auto forget = [this, place, &entry] {
    if (!(*place)->everShown()) notice_->setText(qt("No tiene acceso a «" + entry.title + "»."));
    threads_.erase(place);
    if (closing_) close();
  };
  const auto procedure = [&entry] {
    try {
      entry.open();
    } catch (const std::exception& error) {
      standardErrors().report("La ventana tuvo que cerrarse.", error);
    }
  };
  *place = std::make_unique<desktop::WindowThread>(
      procedure, desktop::WindowThread::Listener{
                     .finished = [=, this] { QTimer::singleShot(0, this, forget); },
                     .endRequested = [this] { QTimer::singleShot(0, this, &QWidget::close); }});
}

bool MainWindow::mayLoseWork() {
  const auto unsaved = [](const auto& thread) { return thread->hasUnsavedWork(); };
  // With no entry open this is true at once, and no question is asked.
  if (std::none_of(threads_.begin(), threads_.end(), unsaved)) return true;
  QMessageBox question(QMessageBox::NoIcon, "Salir",
      "Hay cambios sin guardar. ¿Desea salir y descartarlos?", QMessageBox::Yes | QMessageBox::No,
      this);
  question.setIconPixmap(desktop::iconNamed("question").pixmap(32));
  question.setDefaultButton(QMessageBox::No);
  return question.exec() == QMessageBox::Yes;
}

// The entry windows close one at a time, the newest first; each calls close() again as it ends.
void MainWindow::closeEvent(QCloseEvent* event) {
  // Once true it stays true, so the later calls skip the question. With two entries open, the
  // first close is refused and the newer one told to quit; the second does the same for the older
  // one; the third finds the list empty and is accepted.
  closing_ = closing_ || mayLoseWork();
  event->setAccepted(closing_ && threads_.empty());
  if (closing_ && !threads_.empty()) threads_.back()->quit();
}

}  // namespace tq::host
