#include "desktop/documents.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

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

}  // namespace

QByteArray openDocumentOf(const QString& html) {
  const Page page(html);
  for (QTextFrame* frame : page.rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) fixColumnWidths(*table);
  }
  QBuffer file;
  return QTextDocumentWriter(&file, "odf").write(&page) ? file.data() : QByteArray();
}

QByteArray pdfOf(const QString& html) {
  const Page page(html);
  QBuffer file;
  file.open(QIODevice::WriteOnly);
  QPdfWriter writer(&file);
  writer.setTitle(page.title());
  page.print(&writer);
  return file.data();
}

bool printOn(QPrinter& printer, const QString& html) {
  const Page page(html);
  printer.setDocName(page.title());
  page.print(&printer);
  return printer.printerState() != QPrinter::Error;
}

}  // namespace tq::desktop
