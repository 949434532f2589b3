// Composed form (NFC), by ICU, which follows the Unicode version of the system.
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <optional>

#include "platform/runtime/text.h"

namespace tq {
namespace {

bool succeeded(UErrorCode status) { return U_SUCCESS(status) != 0; }

/// Runs one of ICU's conversions twice: first for the size of its result, then for the result.
/// Nothing if it fails.
template <typename Result, typename Convert>
std::optional<Result> converted(const Convert& convert) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t size = convert(nullptr, 0, status);
  if (status != U_BUFFER_OVERFLOW_ERROR && !succeeded(status)) return std::nullopt;
  Result result(static_cast<std::size_t>(size), {});
  status = U_ZERO_ERROR;
  convert(result.data(), size, status);
  return succeeded(status) ? std::optional(std::move(result)) : std::nullopt;
}

std::optional<std::u16string> utf16Of(std::string_view text) {
  return converted<std::u16string>([&](UChar* into, int32_t room, UErrorCode& status) {
    int32_t size = 0;
    u_strFromUTF8(into, room, &size, text.data(), static_cast<int32_t>(text.size()), &status);
    return size;
  });
}

std::optional<std::string> utf8Of(std::u16string_view units) {
  return converted<std::string>([&](char* into, int32_t room, UErrorCode& status) {
    int32_t size = 0;
    u_strToUTF8(into, room, &size, units.data(), static_cast<int32_t>(units.size()), &status);
    return size;
  });
}

}  // namespace

std::string composed(std::string_view text) {
  // Below U+0300, whose first byte is CC, no character decomposes or combines.
  const auto isPlain = [](char byte) { return static_cast<unsigned char>(byte) < 0xCC; };
  if (std::all_of(text.begin(), text.end(), isPlain) || !isUtf8(text)) return std::string(text);

  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
  const std::optional<std::u16string> units = utf16Of(text);
  if (!succeeded(status) || !units) return std::string(text);
  const auto size = static_cast<int32_t>(units->size());
  if (unorm2_isNormalized(nfc, units->data(), size, &status) != 0 && succeeded(status)) {
    return std::string(text);
  }
  const auto result = converted<std::u16string>([&](UChar* into, int32_t room, UErrorCode& fault) {
    return unorm2_normalize(nfc, units->data(), size, into, room, &fault);
  });
  const std::optional<std::string> back = result ? utf8Of(*result) : std::nullopt;
  return back ? *back : std::string(text);
}

}  // namespace tq
