#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tq::bench {

/// A database reached through its driver alone: what our own layers are measured against.
class BareDriver {
 public:
  static std::unique_ptr<BareDriver> connect(const std::string& location);
  virtual ~BareDriver() = default;

  /// Prepares a statement with the parameters $1, $2, ..., and gives its number.
  virtual int prepare(const std::string& statement) = 0;
  /// These two read every column of every row, and give the number of rows.
  virtual int run(int statement, const std::vector<const char*>& parameters) = 0;
  virtual int runText(const std::string& statement) = 0;
};

}  // namespace tq::bench
