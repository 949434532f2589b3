#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/classes/request.h"
#include "platform/runtime/display.h"

namespace tq::test {

using Lines = std::vector<std::string>;

/// A person at a workstation. Window procedures run on this user's own thread, with its own record
/// buffers and connection; every call here returns once they are waiting again, or have ended.
///
/// Whatever a person could not do throws std::logic_error: working a control that is hidden,
/// disabled, read-only, on another tab, or not in the front window, or that only shows a value.
class ScriptedUser final : private Display {
 public:
  static constexpr int kRowsInView = 20;

  ScriptedUser();
  /// Closes what is still open.
  ~ScriptedUser() override;

  /// Runs a procedure. A lambda may prime buffers before it calls the window or generator.
  void open(const Procedure& procedure, Request request = Request::None);
  /// Closes every window without a question, as the end of the program would.
  void quit();

  // Doing.

  /// Replaces the text of an entry or text box, and stays in it.
  void type(const std::string& name, const std::string& text);
  /// Types, then leaves with Tab.
  void enter(const std::string& name, const std::string& text);
  /// A button or a check box.
  void press(const std::string& name);
  /// On a list, the key says that the user sees kRowsInView of its rows.
  void key(int code);
  /// An entry of a drop list, or a tab of a sheet, by its text.
  void choose(const std::string& name, const std::string& text);
  /// Clicks the first row of a list that has a cell with this text.
  void click(const std::string& list, const std::string& cell);
  void clickHeader(
      const std::string& list, const std::string& header, int mouseKey = key::MouseLeft);
  /// Puts the cursor on a control.
  void focus(const std::string& name);
  /// Types on the list that has the cursor.
  void typeOnList(const std::string& characters);
  /// Presses a button of the message box in front, and gives "caption: text".
  std::string answer(const std::string& button = "?OK");
  /// Any input at all, unchecked.
  void send(const Input& input);

  // Looking.

  bool isOpen() const { return !screen_.empty(); }
  const Screen& screen() const { return screen_; }
  const WindowState& window() const;
  /// The front window's procedure identifier; "caption: text" of a message; blank if none is open.
  std::string front() const;
  const ControlState& control(const std::string& name) const;
  const std::string& value(const std::string& name) const { return control(name).value; }
  bool sees(const std::string& name) const { return !control(name).hidden; }
  bool canUse(const std::string& name) const;
  /// The rows that a list holds, with "|" between the cells.
  Lines rows(const std::string& list) const;
  /// One column of those rows.
  Lines column(const std::string& list, std::size_t index = 0) const;
  /// A cell of the highlighted row; blank for an empty list.
  std::string highlighted(const std::string& list, std::size_t index = 0) const;
  /// "group/header" or "header" for each column.
  Lines headers(const std::string& list) const;

  /// GLOBALRESPONSE after the procedure has returned.
  Response response() const { return response_; }
  /// A field of this user's record buffers, such as "HAB:HABILIDAD"; dates as yyyymmdd.
  std::string buffer(const std::string& field);

  /// What the next file dialog answers.
  std::optional<std::string> fileToChoose;
  std::vector<FileFilter> offeredFilters;
  /// The page that was last sent to the printer.
  std::string printed;
  std::string clipboard;
  bool askedToEnd = false;

 private:
  Input waitForInput(const Screen& screen) override;
  void clear() override { screen_.clear(); }
  std::optional<std::string> chooseFile(const std::vector<FileFilter>& filters) override;
  std::optional<std::string> chooseFileToSave(
      const std::string& proposed, const FileFilter& filter) override;
  std::string convert(const std::string& html, DocumentFormat format) override;
  bool print(const std::string& html) override;
  void copyToClipboard(const std::string& text) override { clipboard = text; }
  void endProgram() override { askedToEnd = true; }

  const ControlState& usable(const std::string& name) const;
  /// Lets the user's thread run until it waits again.
  void handOver(std::function<void()> job);
  /// On the user's thread: runs jobs until there is an input, or the user leaves.
  void serve();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> job_;
  bool working_ = true;
  bool resumed_ = false;
  Input input_;
  std::exception_ptr failure_;
  Screen screen_;
  Response response_ = Response::None;
  std::thread thread_;
};

}  // namespace tq::test
