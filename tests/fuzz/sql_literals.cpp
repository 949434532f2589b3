// Whatever the text, the database reads its literal as exactly one value: that text.
// It runs on SQLite, and also on the server of scripts/with-postgres when there is one.

#include <cstdlib>
#include <vector>

#include "platform/sql/connection.h"
#include "platform/tqlq/tqlq.h"

namespace {

using namespace tq;

std::vector<std::unique_ptr<sql::Connection>> connectAll() {
  std::vector<std::unique_ptr<sql::Connection>> databases;
  databases.push_back(sql::connect("/dev/null"));
  if (const char* socket = std::getenv("TQCO4_TEST_POSTGRES")) {
    databases.push_back(
        sql::connect(std::string("postgresql:///postgres?user=tester&host=") + socket));
  }
  return databases;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static const auto kDatabases = connectAll();
  const std::string text(data, size);
  for (const auto& database : kDatabases) {
    std::vector<std::string> values;
    try {
      database->runText("SELECT " + FNSQLFMT(text), [&](const sql::Row& row) {
        for (int column = 0; column < row.size(); ++column) values.emplace_back(row.text(column));
      });
    } catch (const sql::Error& error) {
      // Bytes that are not UTF-8 are no text; the server turns the whole statement down.
      if (error.detail.starts_with("invalid byte sequence")) continue;
      throw;
    }
    if (values != std::vector{text.substr(0, text.find('\0'))}) std::abort();
  }
  return 0;
}
