#include "platform/runtime/display.h"

#include <mutex>
#include <utility>

namespace tq {
namespace {

std::mutex turnMutex;
thread_local int turnsHeld = 0;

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
  if (turnsHeld++ == 0) turnMutex.lock();
}

Turn::~Turn() {
  if (--turnsHeld == 0) turnMutex.unlock();
}

Pause::Pause() : held_(std::exchange(turnsHeld, 0)) {
  if (held_ > 0) turnMutex.unlock();
}

Pause::~Pause() {
  if (held_ > 0) turnMutex.lock();
  turnsHeld = held_;
}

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
