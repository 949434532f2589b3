// How a request reaches a window procedure and its answer comes back.
#pragma once

#include <cstdint>
#include <functional>

namespace tq {

enum class Request : std::uint8_t {
  None = 0,
  Insert = 1,
  Change = 2,
  Delete = 3,
  Select = 4,
  View = 6
};
enum class Response : std::uint8_t { None = 0, Completed = 1, Cancelled = 2 };

extern thread_local Request GLOBALREQUEST;
extern thread_local Response GLOBALRESPONSE;
/// A form's record-scrolling request. No form has scrolling buttons, so every window clears it.
extern thread_local int VCRREQUEST;

/// A window procedure: it returns when its window has closed.
using Procedure = std::function<void()>;

inline Response callWith(Request request, const Procedure& procedure) {
  GLOBALREQUEST = request;
  procedure();
  return GLOBALRESPONSE;
}

}  // namespace tq
