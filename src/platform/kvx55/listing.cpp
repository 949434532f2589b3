#include "platform/kvx55/listing.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "platform/runtime/text.h"

namespace tq {
namespace {

std::string markupOf(std::string text) {
  for (const auto& [sign, entity] :
      {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}}) {
    text = replaced(text, sign, entity);
  }
  return text;
}

std::string delimitedCell(std::string text, const std::string& delimiter) {
  // A spreadsheet would run such a text as a formula, in quotes or not.
  if (trim(text).find_first_of("=+-@") == 0) text.insert(0, "'");
  // Some readers split at a comma as well.
  if (text.find_first_of(delimiter + "\",") == std::string::npos) return text;
  return '"' + replaced(text, "\"", "\"\"") + '"';
}

std::string delimitedLine(Listing::Line cells, const std::string& delimiter) {
  for (std::string& cell : cells) cell = delimitedCell(cell, delimiter);
  return join(cells, delimiter) + "\r\n";
}

}  // namespace

std::string htmlOf(const Listing& listing) {
  const std::string title = markupOf(listing.title);
  std::string page = R"(<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<title>)" + title + R"(</title>
<style>
body { font-family: Inter, sans-serif; font-size: 10pt; }
h2, td { white-space: pre-wrap; }
h2 { font-size: 13pt; }
table { margin-top: 12px; border-collapse: collapse; border-color: #b4bbc5; border-style: solid; }
th { background-color: #e8ecf1; }
</style>
</head>
<body>
<h2>)" + title + R"(</h2>
<table width="100%" border="1" cellspacing="0" cellpadding="4">
<thead><tr>)";
  const int whole = std::max(1, std::accumulate(listing.widths.begin(), listing.widths.end(), 0));
  for (std::size_t index = 0; index < listing.headers.size(); ++index) {
    page += R"(<th align="left" width=")" + std::to_string(100 * listing.widths[index] / whole) +
            "%\">" + markupOf(listing.headers[index]) + "</th>";
  }
  page += "</tr></thead>\n<tbody>\n";
  for (const Listing::Line& row : listing.rows) {
    page += "<tr>";
    for (const std::string& cell : row) page += "<td>" + markupOf(cell) + "</td>";
    page += "</tr>\n";
  }
  return page + "</tbody>\n</table>\n</body>\n</html>\n";
}

std::string xmlOf(const Listing& listing) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<listado titulo=\"" +
                     markupOf(listing.title) + "\">\n";
  for (const Listing::Line& row : listing.rows) {
    text += "  <fila>\n";
    for (std::size_t index = 0; index < row.size(); ++index) {
      text += "    <campo nombre=\"" + markupOf(listing.headers[index]) + "\">" +
              markupOf(row[index]) + "</campo>\n";
    }
    text += "  </fila>\n";
  }
  return text + "</listado>\n";
}

std::string delimitedTextOf(const Listing& listing, const std::string& delimiter) {
  // Without the byte-order mark, spreadsheets misread the accents.
  std::string text = "\uFEFF" + delimitedLine(listing.headers, delimiter);
  for (const Listing::Line& row : listing.rows) text += delimitedLine(row, delimiter);
  return text;
}

// Every cell is text: none is a formula, and a document number keeps its leading zeros.
void writeSpreadsheet(const Listing& listing, const std::string& path) {
  constexpr const char* kFailure = "No se pudo escribir la hoja de cálculo.";
  lxw_workbook* book = workbook_new(path.c_str());
  if (book == nullptr) throw std::runtime_error(kFailure);
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Listado");
  lxw_format* titleLook = workbook_add_format(book);
  format_set_bold(titleLook);
  format_set_font_size(titleLook, 13);
  lxw_format* headerLook = workbook_add_format(book);
  format_set_bold(headerLook);
  format_set_bg_color(headerLook, 0xE8ECF1);
  format_set_bottom(headerLook, LXW_BORDER_THIN);

  bool whole = true;
  lxw_row_t row = 0;
  const auto addLine = [&](const Listing::Line& cells, lxw_format* look) {
    lxw_col_t column = 0;
    for (const std::string& cell : cells) {
      // In this format "_x0041_" stands for a character, unless its underscore is written so too.
      const std::string text = replaced(cell, "_x", "_x005F_x");
      whole &= worksheet_write_string(sheet, row, column++, text.c_str(), look) == LXW_NO_ERROR;
    }
    ++row;
  };
  addLine({listing.title}, titleLook);
  addLine({}, nullptr);
  addLine(listing.headers, headerLook);
  worksheet_freeze_panes(sheet, row, 0);
  for (const Listing::Line& cells : listing.rows) addLine(cells, nullptr);

  lxw_col_t column = 0;
  for (const int width : listing.widths) {
    worksheet_set_column(sheet, column, column, width, nullptr);
    ++column;
  }
  worksheet_fit_to_pages(sheet, 1, 0);
  worksheet_ignore_errors(sheet, LXW_IGNORE_NUMBER_STORED_AS_TEXT, "A1:XFD1048576");
  if (workbook_close(book) != LXW_NO_ERROR || !whole) throw std::runtime_error(kFailure);
}

}  // namespace tq
