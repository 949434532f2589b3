#include "desktop/file_dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <functional>

#include "platform/runtime/file.h"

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

std::filesystem::path pathOf(const QString& path) { return path.toStdString(); }

/// Tells the user why a dialog may not take a file; false if it may.
bool isRefused(QWidget* dialog, const std::function<void()>& refuse) {
  try {
    refuse();
    return false;
  } catch (const std::runtime_error& refused) {
    QMessageBox::warning(dialog, dialog->windowTitle(), QString::fromStdString(refused.what()));
    return true;
  }
}

bool isRefusedToWrite(QWidget* dialog, const QString& file) {
  return isRefused(dialog, [&] { refuseUnwritable(pathOf(file)); });
}

/// What a file dialog lists, but with the database's files and the folders that hold them out of
/// reach of its "Borrar" and "Cambiar de nombre" and of a drag, and no other file renamed to one of
/// their names or dragged in beside them under one.
class KeepsTheDatabase final : public QIdentityProxyModel {
 public:
  explicit KeepsTheDatabase(QFileDialog* dialog) : QIdentityProxyModel(dialog), dialog_(dialog) {}

  static bool isKept(const QModelIndex& index) {
    return index.isValid() &&
           tq::isKept(pathOf(index.data(QFileSystemModel::FilePathRole).toString()));
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
    if (!isKept(index)) return flags;
    // A folder on the way to the database may still be entered, but takes no entry dropped on it.
    flags &= ~(
        Qt::ItemIsEditable | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    return files()->isDir(mapToSource(index)) ? flags : flags & ~Qt::ItemIsEnabled;
  }

  QFileSystemModel* files() const { return static_cast<QFileSystemModel*>(sourceModel()); }

  // As the folder model itself does when it refuses a name, it says so before the view puts the
  // old name back.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    const QString folder = index.parent().data(QFileSystemModel::FilePathRole).toString();
    if (role == Qt::EditRole &&
        isRefused(dialog_, [&] { refuseKept(pathOf(folder + "/" + value.toString())); })) {
      return false;
    }
    return QIdentityProxyModel::setData(index, value, role);
  }

 private:
  QFileDialog* dialog_;
};

/// A folder model less the database's files, for a completion that should not offer them: its
/// list, once shown, would take the next press of a button only to close.
class WithoutTheDatabase final : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
    const QModelIndex entry = files->index(row, 0, parent);
    return files->isDir(entry) || !tq::isKept(pathOf(files->filePath(entry)));
  }
};

/// Completes a whole path from a folder model behind a proxy, as Qt completes one from the model
/// itself.
class CompletesPaths final : public QCompleter {
 public:
  using QCompleter::QCompleter;

  QStringList splitPath(const QString& path) const override {
    if (path.isEmpty()) return {completionPrefix()};
    QStringList parts = path.split('/');
    if (path.startsWith('/')) parts[0] = "/";
    return parts;
  }

  QString pathFromIndex(const QModelIndex& index) const override {
    return index.data(QFileSystemModel::FilePathRole).toString();
  }
};

/// The print dialog takes the name of the file to print into only once it is not one of the
/// database's: it opens a file that it is given to check it, which would drop SQLite's locks. Nor
/// does it complete a name to one of them.
void refuseDatabaseFiles(QPrintDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  auto* file = dialog.findChild<QLineEdit*>("filename");
  if (buttons == nullptr || file == nullptr ||
      !QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) {
    return;
  }
  if (auto* folders = file->completer() != nullptr
                          ? qobject_cast<QFileSystemModel*>(file->completer()->model())
                          : nullptr) {
    auto* offered = new WithoutTheDatabase(file);
    offered->setSourceModel(folders);
    file->setCompleter(new CompletesPaths(offered, file));
  }
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, file] {
    if (!file->isEnabled() || !isRefusedToWrite(&dialog, file->text()))
      QMetaObject::invokeMethod(&dialog, "_q_checkFields");
  });
}

/// A file dialog takes none of the database's files; one that names a file to write, before it asks
/// whether to replace a file that exists.
void refuseDatabaseFiles(QFileDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  if (buttons == nullptr ||
      !QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(accept()))) {
    return;
  }
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] {
    // It is polished as it is made, before it is told what it is for; and a folder's name takes it
    // to that folder.
    const QString chosen = dialog.selectedFiles().value(0);
    const bool refused = !QFileInfo(chosen).isDir() &&
                         (dialog.acceptMode() == QFileDialog::AcceptSave
                                 ? isRefusedToWrite(&dialog, chosen)
                                 : isRefused(&dialog, [&] { refuseKept(pathOf(chosen)); }));
    if (!refused) static_cast<QDialog&>(dialog).accept();
  });
}

/// The menu of a file dialog offers "Borrar" and "Cambiar de nombre" by the folder's permissions,
/// whatever the entry under the pointer: over one that is kept it offers them disabled.
void disableMenuOverKept(QObject* target, const QContextMenuEvent& event) {
  auto* view = qobject_cast<QAbstractItemView*>(target);
  if (view == nullptr && target->parent() != nullptr)
    view = qobject_cast<QAbstractItemView*>(target->parent());
  const auto* kept = view != nullptr ? dynamic_cast<KeepsTheDatabase*>(view->model()) : nullptr;
  if (kept == nullptr) return;
  const QModelIndex under = event.reason() == QContextMenuEvent::Keyboard
                                ? view->currentIndex()
                                : view->indexAt(view->viewport()->mapFromGlobal(event.globalPos()));
  const auto* dialog = qobject_cast<QFileDialog*>(view->window());
  if (dialog == nullptr || dialog->testOption(QFileDialog::ReadOnly)) return;
  QFileSystemModel* files = kept->files();
  files->setReadOnly(KeepsTheDatabase::isKept(under));
  if (files->isReadOnly()) QTimer::singleShot(0, files, [files] { files->setReadOnly(false); });
}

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
      if (auto* files = qobject_cast<QFileDialog*>(target)) {
        files->setProxyModel(new KeepsTheDatabase(files));
        refuseDatabaseFiles(*files);
      } else if (auto* print = qobject_cast<QPrintDialog*>(target)) {
        refuseDatabaseFiles(*print);
      }
    } else if (event->type() == QEvent::ContextMenu) {
      disableMenuOverKept(target, static_cast<QContextMenuEvent&>(*event));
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
