// The objects that exist once for the library.
#pragma once

#include "platform/classes/errors.h"
#include "platform/classes/language.h"
#include "platform/classes/settings.h"

namespace tq {

/// The host's manager if it gave one to TQCO4::INIT, else the library's own.
ErrorClass& errorManager();
IniClass& settingsManager();

const TranslatorClass& translator();

}  // namespace tq
