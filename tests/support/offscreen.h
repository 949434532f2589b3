#pragma once

#include <QApplication>

#include <optional>

namespace tq::test {

/// The program's Qt application, on an invisible screen of 1366 by 768.
class Offscreen {
 public:
  Offscreen();

 private:
  int argumentCount_ = 1;
  char* programName_;
  std::optional<QApplication> application_;
};

}  // namespace tq::test
