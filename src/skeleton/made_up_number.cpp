#include "skeleton/made_up_number.h"

#include <mutex>
#include <set>

#include "platform/runtime/date.h"
#include "platform/runtime/text.h"

namespace tq {

std::string madeUpNumber() {
  // Remembering them all, not just the last, also covers a clock that is set back.
  static std::mutex mutex;
  static std::set<std::pair<Day, TimeOfDay>> given;

  const std::lock_guard lock(mutex);
  Moment moment = now();
  while (!given.emplace(moment.day, moment.time).second) ++moment.time;
  return sqlDate(moment.day) + zeroFilled(moment.time, 8);
}

}  // namespace tq
