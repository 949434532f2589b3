#pragma once

#include "platform/runtime/text.h"
#include "platform/tqlq/tqlq.h"

namespace tq {

/// A setting of the wider system, as the windows keep one: at most 20 characters, without
/// trailing blanks.
inline std::string systemVariable(
    std::string_view identifier, std::string_view description, std::string_view byDefault) {
  return clip(cut(LEERVSV(identifier, 0, description, "Alfanumerica", byDefault), 20));
}

}  // namespace tq
