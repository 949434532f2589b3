// An HTML page on paper, or as a document file.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

class QPrinter;

namespace tq::desktop {

/// These two give no bytes when they fail.
QByteArray openDocumentOf(const QString& html);
QByteArray pdfOf(const QString& html);

/// What a printer made of a page.
struct Printout {
  bool taken = false;  ///< False if the printer did not take the job.
  /// A printer that prints into a file leaves it to the caller to write `bytes` there.
  std::string file;
  std::string bytes;
};

Printout printOn(QPrinter& printer, const QString& html);

}  // namespace tq::desktop
