#pragma once

#include "platform/classes/control.h"
#include "platform/classes/errors.h"
#include "platform/classes/language.h"
#include "platform/classes/request.h"
#include "platform/classes/table.h"
#include "platform/runtime/display.h"

namespace tq {

struct WindowIdentity {
  std::string id;  ///< The procedure identifier.
  std::string caption;
  std::string help = {};  ///< The help identifier, when it is not `id`.
};

/// The window manager: takes the request, runs the event loop, owns the cursor and decides when a
/// typed value reaches its field. Used as it is, it makes a dialog; lists and forms derive from it.
///
/// A failure thrown by any rule of the window is reported, and the window stays open.
class Window {
 public:
  explicit Window(WindowIdentity identity);
  virtual ~Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Closes with the cancelled response, as Escape does. A form's is its Cancel button.
  const Control closeButton;
  /// F1 presses it.
  const Control helpButton;

  /// What the window holds, from top to bottom.
  void layout(Controls controls) { content_ = std::move(controls); }
  /// The buttons at the foot, in place of Close and Help. Enter presses `byDefault`.
  void footer(Controls buttons, std::optional<Control> byDefault = std::nullopt);

  /// Runs once the user has been let in, before rights are applied and lists are read.
  void onOpen(std::function<void()> step) { openingSteps_.push_back(std::move(step)); }
  /// Keeps the caller's current row of a table in its buffer, whatever is read meanwhile.
  void keep(Table& table) { kept_.emplace_back(&table, table.record()); }
  void setErrors(ErrorClass& errors) { errors_ = &errors; }
  void setTranslator(const TranslatorClass& translator) { translator_ = &translator; }
  void setCaption(std::string caption) { identity_.caption = std::move(caption); }
  void setStatus(std::string status) { status_ = std::move(status); }

  /// Opens the window and returns when it has closed. The answer is also left in GLOBALRESPONSE.
  Response run();

  const WindowIdentity& identity() const { return identity_; }
  Request request() const { return request_; }
  /// The control of that name, or nothing.
  std::optional<Control> find(const std::string& name) const;
  /// Throws std::logic_error for a name that the window does not have.
  Control operator[](const std::string& name) const;
  Control operator[](const Field& field) const { return (*this)["?" + field.name()]; }
  /// Every control, in window order.
  Controls controls() const;

  /// Puts the cursor on a control, choosing its tab if need be.
  void focus(const Control& control);
  /// Does what a click would; nothing if the button is hidden or disabled.
  void press(const Control& button);
  /// Takes text typed into an entry or a text box as its editor would leave it, unchecked.
  static void type(const Control& control, std::string_view text);
  /// Gives a control's field a value as if the user had entered it. False if a check refuses it.
  bool enter(const Control& control, const Value& value);
  /// Accepts what is pending and looks for blank required fields. False if one holds the cursor.
  bool acceptAll();
  void close(Response response) { response_ = response; }

  /// Hands a request to another window. A window that only views calls nothing.
  virtual Response call(const Procedure& procedure, Request request);
  /// Has a row chosen in a list; it is then current in its table's buffer.
  bool select(const Procedure& list) { return call(list, Request::Select) == Response::Completed; }

  /// The question that comes before a row is deleted.
  bool confirmsDelete() const;

  /// Runs `work`. If it fails, tells the user `outcome` and why, and answers false.
  bool attempt(
      const std::string& outcome, const std::function<void()>& work, const Table* table = nullptr);

 protected:
  // The steps of run(), in their order.

  /// Completes the layout.
  virtual void build() {}
  /// False ends the window before anything is read.
  virtual bool admit() { return true; }
  virtual void prepare() {}
  /// Runs after the opening steps. False ends the window before it is shown.
  virtual bool applyRights() { return true; }
  virtual void load() {}
  /// The window is on the screen.
  virtual void shown() {}
  /// True if the key has been dealt with.
  virtual bool takeKey(int /*code*/) { return false; }
  /// Brings buffers and descriptions up to date after an input that may have changed them.
  virtual void refresh() {}
  virtual void cancel() { close(Response::Cancelled); }
  /// Runs once, however the window ends.
  virtual void finish() {}

  virtual bool hasUnsavedWork() const { return false; }

  Response response() const { return response_; }
  const Controls& content() const { return content_; }
  const std::optional<Control>& focused() const { return focus_; }
  void restoreKept() const;
  /// Something may have read into the buffers: refresh() is due.
  void touch() { stale_ = true; }

 private:
  bool start();
  void loop();
  WindowState state();
  void take(const Input& given);
  void takeStandardKey(int code);
  static bool store(const Control& control);
  bool accept(const Control& control);
  bool acceptTyped();
  bool acceptTypedBeforeAction();
  bool leaveFor(const Control& control);
  void choose(const Control& control, int entry);
  void moveCursor(int step);
  void turnSheet(int step);
  void takeMnemonic(char letter);

  Turn turn_;
  WindowIdentity identity_;
  Request request_;
  Response response_ = Response::None;
  ErrorClass* errors_ = &standardErrors();
  const TranslatorClass* translator_ = nullptr;
  Controls content_;
  Controls footer_;
  std::optional<Control> body_;
  std::optional<Control> focus_;
  std::optional<Control> defaultButton_;
  std::vector<std::function<void()>> openingSteps_;
  std::vector<std::pair<Table*, Record>> kept_;
  std::string status_;
  std::string notice_;
  bool stale_ = false;
  bool reported_ = false;  ///< A failure has been reported since the last input.
};

}  // namespace tq
