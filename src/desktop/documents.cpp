#include "desktop/documents.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QCursor>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

#include <array>
#include <cerrno>
#include <thread>

namespace tq::desktop {
namespace {

struct Page : QTextDocument {
  explicit Page(const QString& html) {
    // The screen's font is measured in pixels, and a printer's pixels are tiny.
    QFont font = defaultFont();
    font.setPointSize(10);
    setDefaultFont(font);
    setHtml(html);
  }
  QString title() const { return metaInformation(DocumentTitle); }
};

/// Word processors ignore a column width that is given as a percentage.
void fixColumnWidths(QTextTable& table) {
  constexpr qreal kPointsBetweenMargins = 480;
  QTextTableFormat format = table.format();
  QList<QTextLength> widths = format.columnWidthConstraints();
  for (QTextLength& width : widths)
    width = QTextLength(QTextLength::FixedLength, width.value(kPointsBetweenMargins));
  format.setColumnWidthConstraints(widths);
  table.setFormat(format);
}

/// A long page takes a while to compose, and meanwhile no window answers: the pointer says so.
class Busy {
 public:
  Busy() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~Busy() { QGuiApplication::restoreOverrideCursor(); }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

/// A file name that leads into memory, for what does not tell when a write fails. Unlike a file, a
/// pipe takes all that is written to it, whatever the room on the disks.
class Pipe {
 public:
  Pipe() {
    if (pipe2(ends_.data(), O_CLOEXEC) != 0) return;
    reader_ = std::thread([this] {
      std::array<char, 65536> chunk{};
      for (;;) {
        const ssize_t got = read(ends_[0], chunk.data(), chunk.size());
        if (got > 0) {
          bytes_.append(chunk.data(), static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
          return;
        }
      }
    });
  }
  ~Pipe() {
    closeEntry();
    if (reader_.joinable()) reader_.join();
    if (ends_[0] >= 0) close(ends_[0]);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  /// Empty if there is no pipe.
  QString name() const {
    return ends_[1] < 0 ? QString() : "/proc/self/fd/" + QString::number(ends_[1]);
  }
  /// All that was written, once whatever opened the name has closed it again.
  std::string drained() {
    closeEntry();
    if (reader_.joinable()) reader_.join();
    return std::move(bytes_);
  }

 private:
  void closeEntry() {
    if (ends_[1] >= 0) close(std::exchange(ends_[1], -1));
  }

  std::array<int, 2> ends_ = {-1, -1};
  std::string bytes_;
  std::thread reader_;
};

}  // namespace

QByteArray openDocumentOf(const QString& html) {
  const Busy busy;
  const Page page(html);
  for (QTextFrame* frame : page.rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) fixColumnWidths(*table);
  }
  QBuffer file;
  return QTextDocumentWriter(&file, "odf").write(&page) ? file.data() : QByteArray();
}

QByteArray pdfOf(const QString& html) {
  const Busy busy;
  const Page page(html);
  QBuffer file;
  file.open(QIODevice::WriteOnly);
  QPdfWriter writer(&file);
  writer.setTitle(page.title());
  page.print(&writer);
  return file.data();
}

Printout printOn(QPrinter& printer, const QString& html) {
  const Busy busy;
  const Page page(html);
  printer.setDocName(page.title());
  const QString file = printer.outputFileName();
  if (file.isEmpty()) {
    page.print(&printer);
    return {printer.printerState() != QPrinter::Error, {}, {}};
  }
  // Qt's printer leaves what it wrote into its file when the disk took only part of it, and does
  // not say so. It prints into memory instead, and the caller writes the file as any other.
  Pipe memory;
  if (memory.name().isEmpty()) return {false, {}, {}};
  printer.setOutputFileName(memory.name());
  page.print(&printer);
  printer.setOutputFileName(file);
  const bool taken = printer.printerState() != QPrinter::Error;
  std::string bytes = memory.drained();
  return {taken && !bytes.empty(), file.toStdString(), std::move(bytes)};
}

}  // namespace tq::desktop
