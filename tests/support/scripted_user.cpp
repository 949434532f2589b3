/*
 * Plays a person at the keyboard by running window procedures on a second thread, in strict turns
 * with the test. `working_` says whose turn it is: handOver() gives the user's thread a job and
 * sleeps until that thread waits again. A procedure that needs input calls waitForInput(), which
 * stores the screen and serves jobs from inside the running one; send() leaves an input and ends
 * that inner loop, so the procedure goes on. Because one side sleeps while the other runs, members
 * such as `screen_` and `input_` are used without holding the lock.
 */
#include "support/scripted_user.h"

#include <algorithm>
#include <utility>

#include "platform/dv55/tables.h"
#include "platform/runtime/text.h"
#include "platform/sql/database.h"

namespace tq::test {
namespace {

using Type = Input::Type;

/// Whether a control lies inside `root` without being on a tab that is not chosen.
bool isInView(const ControlState& root, const ControlState& control) {
  // Compares addresses, so `control` must belong to the tree under `root`; a copy of it would not
  // be found.
  if (&root == &control) return true;
  int tab = 0;
  return std::any_of(root.children.begin(), root.children.end(), [&](const ControlState& child) {
    // `tab` counts just the children that are tabs, since the first test skips the increment for
    // others. With `chosen` 1, tab 0 is passed over and tab 1 is searched.
    return (child.kind != Kind::Tab || tab++ == root.chosen) && isInView(child, control);
  });
}

int placeOf(const Lines& texts, const std::string& text) {
  const auto found = std::find(texts.begin(), texts.end(), text);
  if (found == texts.end())
    throw std::logic_error("no \"" + text + "\" among " + join(texts, ", "));
  return static_cast<int>(found - texts.begin());
}

}  // namespace

// Returns once the thread has attached its display and waits for a job. `working_` starts as true,
// so the wait cannot end too early.
ScriptedUser::ScriptedUser() {
  thread_ = std::thread([this] {
    attachDisplay(this);
    serve();
    const std::lock_guard lock(mutex_);
    // The last hand-over comes from the destructor and is still waiting for its turn when serve()
    // ends. Without this it would wait for ever.
    working_ = false;
    changed_.notify_all();
  });
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !working_; });
}

ScriptedUser::~ScriptedUser() {
  // Closing the windows first brings the thread back to the outer serve(), which the next job then
  // ends.
  quit();
  handOver([this] { resumed_ = true; });
  thread_.join();
}

// Two of these can be active at once: the outer one, which runs the job of open(), and one inside
// waitForInput(). Setting `resumed_` ends the innermost, and the exchange resets it so that the
// outer one carries on.
void ScriptedUser::serve() {
  while (!std::exchange(resumed_, false)) {
    std::unique_lock lock(mutex_);
    working_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return working_; });
    const std::function<void()> job = std::move(job_);
    // The job may reach waitForInput() and lock the mutex again, so it must not be held here.
    lock.unlock();
    try {
      job();
    } catch (...) {
      // An exception may not leave the thread. It is kept for handOver(), which throws it in the
      // test.
      failure_ = std::current_exception();
    }
  }
}

// For an input, the wait lasts beyond the job itself, until the procedure asks for input again or
// returns, because serve() gives up its turn at the start of a round.
void ScriptedUser::handOver(std::function<void()> job) {
  std::unique_lock lock(mutex_);
  job_ = std::move(job);
  working_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return !working_; });
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

Input ScriptedUser::waitForInput(const Screen& screen) {
  // The exception passes through the window procedure, and unless caught there it reaches the test
  // by way of `failure_`.
  if (sql::inTransaction()) throw std::logic_error("a transaction is open while the user thinks");
  screen_ = screen;
  serve();
  return input_;
}

// The answer is not used up: later dialogs get the same one until the test changes `fileToChoose`.
std::optional<std::string> ScriptedUser::chooseFile(const std::vector<FileFilter>& filters) {
  offeredFilters = filters;
  return fileToChoose;
}

std::optional<std::string> ScriptedUser::chooseFileToSave(
    const std::string& /*proposed*/, const FileFilter& filter) {
  return chooseFile({filter});
}

/// Only a real display composes documents: this gives the page under the format's name.
std::string ScriptedUser::convert(const std::string& html, DocumentFormat format) {
  return (format == DocumentFormat::Pdf ? "PDF of " : "ODT of ") + html;
}

bool ScriptedUser::print(const std::string& html) {
  printed = html;
  return true;
}

void ScriptedUser::open(const Procedure& procedure, Request request) {
  if (isOpen()) throw std::logic_error("still open: " + front());
  // Reset first, so that a procedure that throws does not leave the response of the one before.
  response_ = Response::None;
  // Captures copies, since the procedure is still running after open() has returned with a window
  // waiting.
  handOver([=, this] { response_ = callWith(request, procedure); });
}

void ScriptedUser::quit() {
  while (isOpen()) send({Type::Quit});
}

void ScriptedUser::send(const Input& input) {
  // Called for its check. With no window waiting, `resumed_` would end the outer serve() and with
  // it the thread.
  window();
  input_ = input;
  handOver([this] { resumed_ = true; });
}

void ScriptedUser::type(const std::string& name, const std::string& text) {
  const ControlState& entry = usable(name);
  if (entry.readOnly ||
      (entry.kind != Kind::Entry && entry.kind != Kind::Spin && entry.kind != Kind::TextBox)) {
    throw std::logic_error(name + " cannot be typed into");
  }
  send({Type::Edit, name, text});
}

void ScriptedUser::enter(const std::string& name, const std::string& text) {
  type(name, text);
  key(key::Tab);
}

void ScriptedUser::press(const std::string& name) {
  const Kind kind = usable(name).kind;
  if (kind != Kind::Button && kind != Kind::CheckBox)
    throw std::logic_error(name + " cannot be pressed");
  send({Type::Press, name});
}

void ScriptedUser::key(int code) {
  const ControlState* focused = findControl(window().body, window().focus);
  const bool onList = focused != nullptr && focused->kind == Kind::List;
  send({.type = Type::Key, .number = onList ? kRowsInView : 0, .code = code});
}

void ScriptedUser::choose(const std::string& name, const std::string& text) {
  const ControlState& chooser = usable(name);
  // The number sent counts the choices first and then the tabs. A sheet without choices thus gets
  // the plain index of its tab.
  Lines offered = chooser.choices;
  for (const ControlState& child : chooser.children) {
    if (child.kind == Kind::Tab) offered.push_back(child.text);
  }
  send({Type::Choose, name, {}, placeOf(offered, text)});
}

void ScriptedUser::click(const std::string& list, const std::string& cell) {
  const auto& held = usable(list).list.rows;
  const auto row = std::find_if(held.begin(), held.end(), [&](const auto& each) {
    return std::find(each->cells.begin(), each->cells.end(), cell) != each->cells.end();
  });
  if (row == held.end()) throw std::logic_error(list + " has no cell \"" + cell + "\"");
  // The row number counts from the first row the list holds, and the first match wins when several
  // rows have the cell.
  send({Type::ClickRow, list, {}, static_cast<int>(row - held.begin())});
}

void ScriptedUser::clickHeader(const std::string& list, const std::string& header, int mouseKey) {
  usable(list);
  send({Type::ClickHeader, list, {}, placeOf(headers(list), header), mouseKey});
}

void ScriptedUser::focus(const std::string& name) {
  // Relies on the order of Kind: what is declared before Entry cannot take the cursor.
  if (usable(name).kind < Kind::Entry) throw std::logic_error(name + " cannot take the cursor");
  send({Type::Focus, name});
}

void ScriptedUser::typeOnList(const std::string& characters) {
  for (std::string rest = characters; !rest.empty();) {
    const std::string character = cut(rest, 1);
    rest.erase(0, character.size());
    // Looked up anew for each character, because the first one may move the cursor from the list
    // to an entry.
    const ControlState& target = usable(window().focus);
    // An Edit carries the whole new text, so the character is added to what stands there: "a" and
    // then "b" sends "ab".
    send(target.kind == Kind::List ? Input{Type::Character, target.name, character}
                                   : Input{Type::Edit, target.name, target.value + character});
  }
}

std::string ScriptedUser::answer(const std::string& button) {
  if (!window().isMessage) throw std::logic_error("no message, but " + front());
  // Taken before the press, which closes the message.
  std::string text = front();
  press(button);
  return text;
}

const WindowState& ScriptedUser::window() const {
  if (!isOpen()) throw std::logic_error("no window is open");
  return *screen_.back();
}

std::string ScriptedUser::front() const {
  if (!isOpen()) return {};
  return window().isMessage ? window().caption + ": " + value("?Message") : window().id;
}

// The reference points into the screen last shown. Copy what is needed after the next input.
const ControlState& ScriptedUser::control(const std::string& name) const {
  const ControlState* found = findControl(window().body, name);
  if (found == nullptr) throw std::logic_error("no " + name + " in " + front());
  return *found;
}

bool ScriptedUser::canUse(const std::string& name) const {
  const ControlState& found = control(name);
  // All three conditions count: a control on a tab behind another is neither hidden nor disabled.
  return !found.hidden && !found.disabled && isInView(window().body, found);
}

const ControlState& ScriptedUser::usable(const std::string& name) const {
  if (!canUse(name)) throw std::logic_error(name + " is hidden or disabled in " + front());
  return control(name);
}

Lines ScriptedUser::rows(const std::string& list) const {
  Lines lines;
  for (const auto& row : control(list).list.rows) lines.push_back(join(row->cells, "|"));
  return lines;
}

Lines ScriptedUser::column(const std::string& list, std::size_t index) const {
  Lines cells;
  for (const auto& row : control(list).list.rows) cells.push_back(row->cells.at(index));
  return cells;
}

std::string ScriptedUser::highlighted(const std::string& list, std::size_t index) const {
  const ListState& state = control(list).list;
  // A negative index means that no row is highlighted.
  return state.highlighted < 0 ? "" : state.rows[state.highlighted]->cells.at(index);
}

Lines ScriptedUser::headers(const std::string& list) const {
  Lines titles;
  for (const ColumnState& each : control(list).list.columns) {
    titles.push_back((each.group.empty() ? "" : each.group + "/") + each.header);
  }
  return titles;
}

std::string ScriptedUser::buffer(const std::string& field) {
  std::optional<std::string> text;
  // Runs on the user's thread, as the record buffers belong to it. The job does not set
  // `resumed_`, so a waiting window stays as it is. Capturing by reference works because
  // handOver() waits for the job to finish.
  handOver([&] {
    for (const Table* table : allTables()) {
      for (const Field* each : table->fields()) {
        if (each->name() == field) text = textOf(each->stored(each->value()));
      }
    }
  });
  if (!text) throw std::logic_error("no field " + field);
  return *text;
}

}  // namespace tq::test
