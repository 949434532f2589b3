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

  enum class Loss {
    Statement,  ///< The connection goes down before the statement reaches the database.
    Answer,     ///< The database runs the statement, and the connection goes down with its answer.
  };
  /// The connection goes down at the first statement that contains a text. `fails` as above.
  Faults(std::string location, const std::string& containing, Loss loss, Picker fails = nullptr);
  ~Faults();
  Faults(const Faults&) = delete;
  Faults& operator=(const Faults&) = delete;

 private:
  std::string location_;
};

}  // namespace tq::test
