#include "desktop/documents.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace tq::desktop {
namespace {

struct Page : QTextDocument {
  explicit Page(const QString& html) { setHtml(html); }
  QString title() const { return metaInformation(DocumentTitle); }
};

}  // namespace

QByteArray openDocumentOf(const QString& html) {
  const Page page(html);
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
