#include "platform/kvx55/listing.h"

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <system_error>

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

/// The spreadsheet library tells its failures on the standard error, where no user looks: they are
/// told in the window instead, and while it works it is given nowhere else to write them.
class Muted {
 public:
  Muted() : lock_(mutex), saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~Muted() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  Muted(const Muted&) = delete;
  Muted& operator=(const Muted&) = delete;

 private:
  static inline std::mutex mutex;
  std::lock_guard<std::mutex> lock_;
  int saved_;
};

std::uint32_t numberAt(std::string_view bytes, std::size_t at, int size) {
  if (at + size > bytes.size()) return 0;
  std::uint32_t number = 0;
  for (int byte = size - 1; byte >= 0; --byte)
    number = number << 8 | static_cast<unsigned char>(bytes[at + byte]);
  return number;
}

/// A member of the archive unpacked, or nothing if it cannot be.
std::optional<std::string> unpacked(std::string_view archive, std::size_t entry) {
  const std::uint32_t method = numberAt(archive, entry + 10, 2);
  const std::uint32_t packedSize = numberAt(archive, entry + 20, 4);
  const std::uint32_t size = numberAt(archive, entry + 24, 4);
  const std::size_t local = numberAt(archive, entry + 42, 4);
  const std::size_t start =
      local + 30 + numberAt(archive, local + 26, 2) + numberAt(archive, local + 28, 2);
  if (numberAt(archive, local, 4) != 0x04034b50 || start + packedSize > archive.size()) return {};
  if (method == 0) return std::string(archive.substr(start, packedSize));
  std::string bytes(size, '\0');
  z_stream stream{};
  if (method != 8 || inflateInit2(&stream, -MAX_WBITS) != Z_OK) return {};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(archive.data() + start));
  stream.avail_in = packedSize;
  stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
  stream.avail_out = size;
  const int result = inflate(&stream, Z_FINISH);
  inflateEnd(&stream);
  if (result != Z_STREAM_END || stream.avail_out != 0) return {};
  return bytes;
}

/// True if the markup ends with the closing tag of its first element.
bool endsWhole(std::string_view markup) {
  std::size_t open = markup.find('<');
  while (open != std::string_view::npos && open + 1 < markup.size() &&
         (markup[open + 1] == '?' || markup[open + 1] == '!')) {
    open = markup.find('<', open + 1);
  }
  if (open == std::string_view::npos) return false;
  const std::size_t end = markup.find_first_of(" \t\r\n/>", open + 1);
  if (end == std::string_view::npos) return false;
  const std::string closing = "</" + std::string(markup.substr(open + 1, end - open - 1)) + ">";
  const std::size_t last = markup.find_last_not_of(" \t\r\n");
  return last != std::string_view::npos && markup.substr(0, last + 1).ends_with(closing);
}

/// The library packs each part of a workbook from a temporary file of its own, and does not notice
/// when the disk took only part of that file: every part must end as its markup does.
bool isWholeWorkbook(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string archive{std::istreambuf_iterator<char>(file), {}};
  if (archive.size() < 22) return false;
  const std::size_t directoryEnd = archive.rfind("PK\x05\x06");
  if (directoryEnd == std::string::npos) return false;
  const std::uint32_t members = numberAt(archive, directoryEnd + 10, 2);
  std::size_t entry = numberAt(archive, directoryEnd + 16, 4);
  for (std::uint32_t member = 0; member < members; ++member) {
    if (numberAt(archive, entry, 4) != 0x02014b50) return false;
    const std::size_t nameSize = numberAt(archive, entry + 28, 2);
    const std::string name = archive.substr(entry + 46, nameSize);
    const std::optional<std::string> bytes = unpacked(archive, entry);
    if (!bytes || ((name.ends_with(".xml") || name.ends_with(".rels")) && !endsWhole(*bytes)))
      return false;
    entry += 46 + nameSize + numberAt(archive, entry + 30, 2) + numberAt(archive, entry + 32, 2);
  }
  return members > 0;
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
  const Muted muted;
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
  errno = 0;
  const lxw_error closed = workbook_close(book);
  // What the library failed to write into a file, the system says why.
  if (const int failure = errno; closed != LXW_NO_ERROR && failure != 0)
    throw std::system_error(failure, std::generic_category());
  if (closed != LXW_NO_ERROR || !whole) throw std::runtime_error(kFailure);
  if (!isWholeWorkbook(path)) throw std::runtime_error("No queda espacio para el archivo.");
}

}  // namespace tq
