#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/window_state.h"

namespace tq {

struct FileFilter {
  std::string name;
  std::string pattern;
};

enum class DocumentFormat { OpenDocument, Pdf };

/// Shows the windows of one thread to a user. Every call comes from that thread.
class Display {
 public:
  virtual ~Display() = default;

  /// Shows the screen and blocks until the user does something in its last window.
  virtual Input waitForInput(const Screen& screen) = 0;

  /// The thread's last window has closed.
  virtual void clear() = 0;

  /// The full path of an existing file, or nothing if the user cancels.
  virtual std::optional<std::string> chooseFile(const std::vector<FileFilter>& filters) = 0;

  /// The full path of a file to write, or nothing if the user cancels. It may exist already.
  virtual std::optional<std::string> chooseFileToSave(
      const std::string& proposed, const FileFilter& filter) = 0;

  /// The bytes of a document that holds an HTML page. Throws std::runtime_error.
  virtual std::string convert(const std::string& html, DocumentFormat format) = 0;

  /// Prints an HTML page where the user says; false if the user cancels. Throws std::runtime_error.
  virtual bool print(const std::string& html) = 0;

  virtual void copyToClipboard(const std::string& text) = 0;

  /// The user has asked, from a stop message, to end the program.
  virtual void endProgram() = 0;
};

/// The display of a thread that was given none: every window closes as it opens.
class NoDisplay : public Display {
 public:
  Input waitForInput(const Screen&) override { return {Input::Type::Quit}; }
  void clear() override {}
  std::optional<std::string> chooseFile(const std::vector<FileFilter>&) override { return {}; }
  std::optional<std::string> chooseFileToSave(const std::string&, const FileFilter&) override {
    return {};
  }
  std::string convert(const std::string&, DocumentFormat) override {
    throw std::runtime_error("Sin pantalla no se puede componer un documento.");
  }
  bool print(const std::string&) override { return false; }
  void copyToClipboard(const std::string&) override {}
  void endProgram() override {}
};

/// Gives the calling thread its display.
void attachDisplay(Display* display);
Display& currentDisplay();

/// Window threads take turns, so that the process-wide values need no locks of their own.
/// A thread has the turn while it holds a Turn (they nest), except while it waits for its user.
class Turn {
 public:
  Turn();
  ~Turn();
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
};

/// Gives up the turn for as long as the user takes.
class Pause {
 public:
  Pause();
  ~Pause();
  Pause(const Pause&) = delete;
  Pause& operator=(const Pause&) = delete;

 private:
  int held_;
};

/// Gives up the turn while the thread waits for something other than its user, such as the
/// database, so that the other windows go on meanwhile. The values that keepAcrossWaits() names
/// are as they were once the wait is over, whatever the other windows made of them.
class Wait {
 public:
  Wait();
  ~Wait();
  Wait(const Wait&) = delete;
  Wait& operator=(const Wait&) = delete;

 private:
  friend struct TurnTaking;

  int held_;
  std::function<void()> putBack_;
};

/// `save` copies the process-wide values that a window sets before a call that reads them, and
/// gives what puts the copy back.
void keepAcrossWaits(std::function<std::function<void()>()> save);

/// A window's place on top of its thread's screen.
class ScreenSlot {
 public:
  ScreenSlot();
  ~ScreenSlot();
  ScreenSlot(const ScreenSlot&) = delete;
  ScreenSlot& operator=(const ScreenSlot&) = delete;

  /// What the window looks like from now on, also under the windows that it opens.
  void show(WindowState state) const;
  /// Shows the window so, and waits for the user.
  Input ask(WindowState state) const;

 private:
  int serial_;
  std::size_t depth_;
};

}  // namespace tq
