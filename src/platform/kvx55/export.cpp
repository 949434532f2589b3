/*
 * Turns a table of values into a titled listing of plain text and lets the user send it to a file
 * or a printer. The entry point at the end first builds the listing from the columns that the
 * option lines allow, then hands it to a window that offers the formats they allow. The listing
 * does not change afterwards; the chosen format and file name do, and on export they decide how it
 * is rendered and where it goes.
 */
#include "platform/kvx55/export.h"

#include <algorithm>

#include "platform/classes/window.h"
#include "platform/kvx55/help.h"
#include "platform/kvx55/listing.h"
#include "platform/runtime/file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// Positions in the option list: the IDs of the columns separated by commas, the delimiter, and the
// formats separated by bars. They are read with at(), so a list too short for one throws.
enum OptionLine { kColumnsLine = 0, kDelimiterLine = 1, kOutputsLine = 7 };

enum class Format { Html, Spreadsheet, Document, Delimited, Xml, Pdf, Printer };

struct Output {
  Format format;
  std::string option;  ///< The word of the option line that offers it.
  std::string title;
  std::string extension;
};

// Compares whole items: 1 is not found in 10,11, as a search for the substring would have it.
bool isListed(const std::string& item, const std::string& line, char separator) {
  const std::vector<std::string> items = split(line, separator);
  return std::find(items.begin(), items.end(), item) != items.end();
}

std::vector<Output> outputsOffered(const Q5& options) {
  std::vector<Output> outputs{
      {Format::Html, "HTML", "Página HTML", ".html"},
      {Format::Spreadsheet, "EXCEL", "Hoja de cálculo", ".xlsx"},
      {Format::Document, "WORD", "Documento de texto", ".odt"},
      {Format::Delimited, "ASCII", "Texto delimitado", ".csv"},
      {Format::Xml, "XML", "XML", ".xml"},
      {Format::Pdf, "PRT", "Impresión en PDF", ".pdf"},
      {Format::Printer, "PRT", "Impresora", ""},
  };
  // Both entries with PRT stay or go together: that one word offers the PDF and the printer.
  std::erase_if(outputs, [&](const Output& output) {
    return !isListed(output.option, options.at(kOutputsLine), '|');
  });
  return outputs;
}

/// XML cannot hold most control characters, and a cell has no use for the rest; nor can it hold
/// bytes that are not UTF-8, or U+FFFE and U+FFFF, which stand for the replacement character.
std::string printable(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const auto [size, code] = firstCharacter(text);
    if (size == 0 || code == 0xFFFE || code == 0xFFFF) {
      result += "\uFFFD";
    } else if (code < ' ') {
      result += ' ';
    } else {
      result += text.substr(0, size);
    }
    // A size of 0 marks a byte that starts no valid character; moving on by at least one byte
    // keeps the loop from standing still on it.
    text.remove_prefix(std::max<std::size_t>(size, 1));
  }
  return clip(result);
}

Listing listingOf(
    const QHL5& columns, const QDAT& rows, const Q5& options, const std::string& title) {
  Listing listing{printable(title), {}, {}, std::vector<Listing::Line>(rows.size())};
  for (const ExportColumn& column : columns) {
    if (column.NOMBRE == kNotExported ||
        !isListed(std::to_string(column.ID), options.at(kColumnsLine), ',')) {
      continue;
    }
    listing.headers.push_back(printable(column.NOMBRE));
    listing.widths.push_back(std::max<int>(column.LONGITUD, 1));
    const Picture picture(column.PICT.c_str());
    for (std::size_t row = 0; row < rows.size(); ++row) {
      // IDs count from 1 and cells from 0: the column with ID 3 reads cell 2.
      listing.rows[row].push_back(printable(picture.format(rows[row].at(column.ID - 1))));
    }
  }
  return listing;
}

class ExportWindow : public Window {
 public:
  ExportWindow(Listing listing, const Q5& options, const std::string& defaultPath)
      : Window({.id = "KVX55:WinExpExcel", .caption = "Exportar"}),
        listing_(std::move(listing)),
        delimiter_(options.at(kDelimiterLine)),
        outputs_(outputsOffered(options)) {
    std::vector<std::string> titles;
    for (const Output& each : outputs_) titles.push_back(each.title);
    // Set before output() is used, which looks the format up by this title. at() throws when the
    // options offer no format.
    format_ = titles.at(0);
    file_ = defaultPath.empty() ? "" : defaultPath + output().extension;
    rowCount_ = std::to_string(listing_.rows.size());
    columnTitles_ = join(listing_.headers, ", ");

    const Control file = entry("Archivo :", file_, Picture::text(file_.width())).required();
    layout({sheet("?CURRENTTAB",
        {tab("Exportación",
            {
                group("Datos", {display("Título :", title_ = listing_.title, "@s100"),
                                   display("Columnas :", columnTitles_, "@s100"),
                                   display("Filas :", rowCount_, "@s10")}),
                group("Destino",
                    {dropList("Formato :", format_, join(titles, "|"))
                            .tip("Formato en que se exporta")
                            .onAccept([this] { matchExtension(); }),
                        row({file.tip("Carpeta y nombre del archivo"),
                                lookupButton("?LookupFile")
                                    .tip("Elegir el archivo")
                                    .serves(file)
                                    .onPress([this] { browse(); })})
                            .enabledWhen([this] { return output().format != Format::Printer; })}),
            })})});
    const Control go = button("?OK", "E&xportar", "export.ico").onPress([this] { send(); });
    footer({go, closeButton.named("?Cancel").text("&Cancelar").icon("cancelar.ico"),
               helpButton.onPress([this] { showHelp(identity()); })},
        go);
  }

 private:
  const Output& output() const {
    // Dereferenced without a test for end(), which holds as long as format_ is one of the titles;
    // the constructor and the drop list both take it from outputs_.
    return *std::find_if(outputs_.begin(), outputs_.end(),
        [this](const Output& each) { return format_ == each.title; });
  }

  /// An extension of the user's own is left alone.
  void matchExtension() {
    fs::path path = file_.text();
    const auto isOfPath = [&](const Output& each) { return path.extension() == each.extension; };
    // lista.html becomes lista.xlsx when the spreadsheet is chosen, while lista.dat stays. If the
    // printer is among the outputs, its empty extension also matches a name without one, so lista
    // then becomes lista.xlsx.
    if (output().format == Format::Printer || !path.has_filename() ||
        std::none_of(outputs_.begin(), outputs_.end(), isOfPath)) {
      return;
    }
    file_ = path.replace_extension(output().extension).string();
  }

  void browse() {
    const FileFilter filter{output().title, "*" + output().extension};
    const std::optional<std::string> path = currentDisplay().chooseFileToSave(file_.text(), filter);
    if (!path) return;
    try {
      refuseChosen(*path);
    } catch (const std::runtime_error& refused) {
      message(refused.what(), identity().caption, Icon::Exclamation);
      return;
    }
    file_ = *path;
  }

  void send() {
    if (!acceptAll()) return;
    attempt("No se pudo exportar.", [this] {
      // The window closes only on success: a false result, as from save() when the user declines
      // to replace a file, leaves it open with the choices intact.
      if (output().format == Format::Printer ? currentDisplay().print(htmlOf(listing_)) : save())
        close(Response::Completed);
    });
  }

  /// False if the user would rather keep the file that is there.
  bool save() {
    const fs::path path = fileToWrite(file_.text(), output().extension);
    // With an error_code the test gives false instead of throwing, so a path that cannot be
    // examined brings no question, and any failure is left to the writing below.
    if (std::error_code unreadable;
        fs::is_regular_file(path, unreadable) &&
        !agreesTo("El archivo ya existe:|" + path.string() + "||¿Desea reemplazarlo?",
            identity().caption)) {
      return false;
    }
    replaceFile(path, [this](const fs::path& draft) { write(draft); });
    message("Se guardó el archivo:|" + path.string(), identity().caption, Icon::Information);
    return true;
  }

  void write(const fs::path& path) const {
    const auto converted = [this](DocumentFormat format) {
      return currentDisplay().convert(htmlOf(listing_), format);
    };
    switch (output().format) {
      case Format::Html:
        return writeBytes(path, htmlOf(listing_));
      case Format::Spreadsheet:
        return writeSpreadsheet(listing_, path);
      case Format::Document:
        return writeBytes(path, converted(DocumentFormat::OpenDocument));
      case Format::Delimited:
        return writeBytes(path, delimitedTextOf(listing_, delimiter_));
      case Format::Xml:
        return writeBytes(path, xmlOf(listing_));
      case Format::Pdf:
      // send() prints without coming here, so Printer only completes the switch.
      case Format::Printer:
        return writeBytes(path, converted(DocumentFormat::Pdf));
    }
  }

  Listing listing_;
  std::string delimiter_;
  std::vector<Output> outputs_;
  Text title_{"LOC:TITULO", 100};
  Text columnTitles_{"LOC:COLUMNAS", 100};
  Text rowCount_{"LOC:FILAS", 10};
  Text format_{"LOC:FORMATO", 30};
  Text file_{"LOC:ARCHIVO", 4096};
};

}  // namespace
}  // namespace tq

// Three parameters are ignored, and the result of run() is dropped, so the caller cannot tell an
// export from a cancellation.
void KVX55::WINEXPEXCEL(const tq::QHL5& columns, const tq::QDAT& rows, const tq::Q5& options,
    std::int16_t /*number*/, const std::string& title, std::uint8_t /*flag*/,
    std::uint8_t /*optionalFlag*/, const std::string& defaultPath) {
  tq::ExportWindow(tq::listingOf(columns, rows, options, title), options, defaultPath).run();
}
