#pragma once

#include <string>

namespace tq::test {

/// Blank for a file that is not there.
std::string contentsOf(const std::string& path);

/// One member of a zip archive, such as a spreadsheet or a document.
std::string memberOf(const std::string& archive, const std::string& member);

}  // namespace tq::test
