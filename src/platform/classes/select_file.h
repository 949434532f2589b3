#pragma once

#include "platform/classes/window.h"

namespace tq {

/// The file-selection component. It neither opens the file nor changes the current directory.
class SelectFileClass {
 public:
  /// The dialog starts with the first filter.
  explicit SelectFileClass(std::vector<FileFilter> filters) : filters_(std::move(filters)) {}

  /// Enters the full path of the file that the user chooses. The entry stays as it is if the user
  /// cancels, if the file is one of the open database's, or if the path does not fit its field.
  void ask(Window& window, const Control& entry) const;

 private:
  std::vector<FileFilter> filters_;
};

}  // namespace tq
