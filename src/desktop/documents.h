// An HTML page on paper, or as a document file.
#pragma once

#include <QByteArray>
#include <QString>

class QPrinter;

namespace tq::desktop {

/// These two give no bytes when they fail.
QByteArray openDocumentOf(const QString& html);
QByteArray pdfOf(const QString& html);

/// False if the printer does not take the job.
bool printOn(QPrinter& printer, const QString& html);

}  // namespace tq::desktop
