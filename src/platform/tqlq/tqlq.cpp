#include "platform/tqlq/tqlq.h"

#include "platform/dv55/globals.h"
#include "platform/dv55/tables.h"
#include "platform/runtime/text.h"

namespace tq {

// Doubling the quote is enough: every connection has backslash escapes switched off.
// Like a field, the text ends at its first NUL.
std::string FNSQLFMT(std::string_view text) {
  return "'" + replaced(text.substr(0, text.find('\0')), "'", "''") + "'";
}

std::string LEERVSV(std::string_view identifier, std::uint8_t /*flag*/,
    std::string_view /*description*/, std::string_view /*type*/, std::string_view byDefault) {
  return VSV.VSVLLAVE.read(identifier) ? VSV.VALOR.text() : std::string(byDefault);
}

std::string VERDTR(std::string_view word, std::uint8_t /*flag*/) {
  DTR.DTRLLAVE1.read(clip(word));
  return DTR.DESCRIPTOR.text();
}

bool O_VERSELFSV(std::uint8_t /*first*/, std::uint8_t /*second*/) {
  return !FSV.FSVLLAVE.read(KVX::GRUPO, KVX::SELFSV.CONCEPTO);
}

}  // namespace tq
