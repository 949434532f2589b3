#pragma once

#include <functional>
#include <string>

namespace tq::test {

/// While it lives, every connection of the process fails the statements that a test picks.
/// The statement is not sent, as if the database had refused it. ROLLBACK always goes through.
class Faults {
 public:
  using Picker = std::function<bool(const std::string& statement)>;

  Faults(std::string location, Picker fails);
  /// Fails every statement that contains a text.
  Faults(std::string location, const std::string& containing);
  ~Faults();
  Faults(const Faults&) = delete;
  Faults& operator=(const Faults&) = delete;

 private:
  std::string location_;
};

}  // namespace tq::test
