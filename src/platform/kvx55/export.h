// The export engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tq {

/// The title of a column that is left out.
inline constexpr const char* kNotExported = "ZXNOEXPORT";

struct ExportColumn {
  std::int16_t ID;  ///< Its place in a row, from 1.
  std::string NOMBRE;
  std::int16_t LONGITUD;  ///< In characters.
  std::string PICT;
};

using QHL5 = std::vector<ExportColumn>;
/// Each row's values, unformatted.
using QDAT = std::vector<std::vector<std::string>>;
/// Eight option lines. The first lists the columns ("1,2,"), the second is the delimiter, and the
/// last lists the outputs on offer ("HTML|XML|"). The others change nothing.
using Q5 = std::vector<std::string>;

}  // namespace tq

namespace KVX55 {

/// Lets the user send rows to a file or a printer. `defaultPath` has no extension.
void WINEXPEXCEL(const tq::QHL5& columns, const tq::QDAT& rows, const tq::Q5& options,
    std::int16_t number, const std::string& title, std::uint8_t flag, std::uint8_t optionalFlag = 0,
    const std::string& defaultPath = {});

}  // namespace KVX55
