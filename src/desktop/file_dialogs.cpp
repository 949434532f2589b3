#include "desktop/file_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QMimeDatabase>

namespace tq::desktop {
namespace {

class IconsByName final : public QFileIconProvider {
 public:
  QIcon icon(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::icon(info);
    return QIcon::fromTheme(typeOf(info).iconName(), QFileIconProvider::icon(File));
  }

  QString type(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QMimeType type = typeOf(info);
    return type.comment().isEmpty() ? type.name() : type.comment();
  }

 private:
  QMimeType typeOf(const QFileInfo& info) const {
    return types_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
  }

  QMimeDatabase types_;
};

/// A folder model starts listing as soon as it is made, but what it finds reaches Qt's thread,
/// which asks for the icons and types, only once the dialog that holds the model is on the screen.
/// So it is in time to change the models of a dialog when it is polished, just before it is shown.
class FolderModelsByName final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Polish && qobject_cast<QDialog*>(target) != nullptr) {
      for (QFileSystemModel* model : target->findChildren<QFileSystemModel*>())
        model->setIconProvider(&icons_);
    }
    return false;
  }

 private:
  IconsByName icons_;
};

}  // namespace

void listFilesByName() {
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  qApp->installEventFilter(new FolderModelsByName(qApp));
}

}  // namespace tq::desktop
