// What is exported, and its shape in each format.
#pragma once

#include <string>
#include <vector>

namespace tq {

/// A titled table. Its texts are as the user sees them, and hold no control characters.
struct Listing {
  using Line = std::vector<std::string>;

  std::string title;
  Line headers;
  std::vector<int> widths;  ///< In characters.
  std::vector<Line> rows;
};

/// Also what documents and printouts are made from.
std::string htmlOf(const Listing& listing);
std::string xmlOf(const Listing& listing);
std::string delimitedTextOf(const Listing& listing, const std::string& delimiter);
/// Throws std::runtime_error.
void writeSpreadsheet(const Listing& listing, const std::string& path);

}  // namespace tq
