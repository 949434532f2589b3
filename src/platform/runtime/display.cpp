#include "platform/runtime/display.h"

#include <mutex>
#include <utility>

namespace tq {
namespace {

std::mutex turnMutex;
thread_local int turnsHeld = 0;

std::function<std::function<void()>()>& saver() {
  static std::function<std::function<void()>()> save;
  return save;
}

}  // namespace

struct TurnTaking {
  /// The thread that last gave up the turn to wait, while nobody has taken it since.
  static inline Wait* lastWaiting = nullptr;

  /// If another thread gave up the turn to wait, what it left is what it must find again: it is
  /// kept for it before anything changes.
  static void take(const Wait* self = nullptr) {
    turnMutex.lock();
    if (lastWaiting != nullptr && lastWaiting != self && saver()) {
      lastWaiting->putBack_ = saver()();
    }
    lastWaiting = nullptr;
  }
};

namespace {

thread_local Display* attached = nullptr;
thread_local Screen screen;
thread_local int lastSerial = 0;

}  // namespace

const ControlState* findControl(const ControlState& root, const std::string& name) {
  if (root.name == name) return &root;
  for (const ControlState& child : root.children) {
    if (const ControlState* found = findControl(child, name)) return found;
  }
  return nullptr;
}

void attachDisplay(Display* display) { attached = display; }

Display& currentDisplay() {
  static NoDisplay none;
  return attached != nullptr ? *attached : none;
}

Turn::Turn() {
  if (turnsHeld++ == 0) TurnTaking::take();
}

Turn::~Turn() {
  if (--turnsHeld == 0) turnMutex.unlock();
}

Pause::Pause() : held_(std::exchange(turnsHeld, 0)) {
  if (held_ > 0) turnMutex.unlock();
}

Pause::~Pause() {
  if (held_ > 0) TurnTaking::take();
  turnsHeld = held_;
}

Wait::Wait() : held_(std::exchange(turnsHeld, 0)) {
  if (held_ == 0) return;
  TurnTaking::lastWaiting = this;
  turnMutex.unlock();
}

Wait::~Wait() {
  if (held_ == 0) return;
  TurnTaking::take(this);
  turnsHeld = held_;
  if (putBack_) std::exchange(putBack_, nullptr)();
}

void keepAcrossWaits(std::function<std::function<void()>()> save) { saver() = std::move(save); }

ScreenSlot::ScreenSlot() : serial_(++lastSerial), depth_(screen.size()) {}

ScreenSlot::~ScreenSlot() {
  screen.resize(depth_);
  if (screen.empty()) currentDisplay().clear();
}

void ScreenSlot::show(WindowState state) const {
  state.serial = serial_;
  screen.resize(depth_);
  screen.push_back(std::make_shared<const WindowState>(std::move(state)));
}

Input ScreenSlot::ask(WindowState state) const {
  show(std::move(state));

  const Pause pause;
  return currentDisplay().waitForInput(screen);
}

}  // namespace tq
