#include "platform/runtime/text.h"

#include <algorithm>
#include <charconv>

namespace tq {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// Takes the first character off a text that is not empty. Bytes that are not UTF-8, which another
/// program may have stored in an SQLite file, are counted as SQLite counts them: a byte from C0 on
/// takes every continuation byte after it, and any other byte stands alone. So a text that the
/// file holds within its column's width is read whole.
std::string_view takeCharacter(std::string_view& text) {
  std::size_t size = 1;
  if (static_cast<unsigned char>(text.front()) >= 0xC0) {
    while (size < text.size() && continuesCharacter(text[size])) ++size;
  }
  const std::string_view character = text.substr(0, size);
  text.remove_prefix(size);
  return character;
}

/// U+FFFD for what is not a character of UTF-8: a stray or missing byte, a character spelt with
/// more bytes than it needs, half of a UTF-16 pair, or one past U+10FFFF.
char32_t codePoint(std::string_view character) {
  constexpr std::array<char32_t, 5> kLowest{0, 0, 0x80, 0x800, 0x10000};
  const auto first = static_cast<unsigned char>(character.front());
  const std::size_t size = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
  if ((first >= 0x80 && first < 0xC0) || first >= 0xF8 || character.size() != size) {
    return U'\uFFFD';
  }
  if (size == 1) return first;
  char32_t code = first & (0x7FU >> size);
  for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
  const bool halfOfAPair = code >= 0xD800 && code <= 0xDFFF;
  return code < kLowest[size] || code > 0x10FFFF || halfOfAPair ? U'\uFFFD' : code;
}

/// A line, a paragraph or a spreadsheet's cell ends there.
bool isBreak(char32_t code) {
  return code == U'\t' || code == U'\n' || code == U'\v' || code == U'\f' || code == U'\r' ||
         code == 0x85 || code == 0x2028 || code == 0x2029;
}

/// U+0000 to U+001F and U+007F to U+009F.
bool isControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

char upperAscii(char byte) {
  return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte;
}

}  // namespace

std::pair<std::size_t, char32_t> firstCharacter(std::string_view text) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead};
  // The range of the second byte keeps out overlong forms, surrogates and what lies past U+10FFFF.
  struct Form {
    unsigned char firstLead, lastLead, lowSecond, highSecond;
    std::size_t size;
  };
  constexpr std::array<Form, 8> kForms{{{0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
      {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
      {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4}}};
  for (const Form& form : kForms) {
    if (lead < form.firstLead || lead > form.lastLead) continue;
    if (text.size() < form.size || byte(1) < form.lowSecond || byte(1) > form.highSecond) break;
    char32_t code = lead & (0x7F >> form.size);
    for (std::size_t at = 1; at < form.size; ++at) {
      if ((byte(at) & 0xC0) != 0x80) return {0, 0};
      code = code << 6 | (byte(at) & 0x3F);
    }
    return {form.size, code};
  }
  return {0, 0};
}

bool isUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t size = firstCharacter(text).first;
    if (size == 0) return false;
    text.remove_prefix(size);
  }
  return true;
}

std::string wellFormed(std::string_view text) {
  if (isUtf8(text)) return std::string(text);
  std::string result;
  while (!text.empty()) {
    const std::string_view character = takeCharacter(text);
    result += codePoint(character) == U'\uFFFD' ? "\uFFFD" : character;
  }
  return result;
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) takeCharacter(text);
  return count;
}

std::string cut(std::string_view text, std::size_t width) {
  if (text.size() <= width) return std::string(text);
  std::string_view rest = text;
  for (; width > 0 && !rest.empty(); --width) takeCharacter(rest);
  return std::string(text.substr(0, text.size() - rest.size()));
}

std::string padded(std::string_view text, std::size_t width) {
  std::string result = cut(text, width);
  return result.append(width - length(result), ' ');
}

std::string clip(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string oneLine(std::string_view text) {
  std::string result;
  bool broken = false;  // Since the last word, a line or a cell has ended.
  while (!text.empty()) {
    const std::string_view character = takeCharacter(text);
    const char32_t code = codePoint(character);
    if (isBreak(code)) {
      broken = true;
      if (code == U'\r' && text.starts_with('\n')) text.remove_prefix(1);
      continue;
    }
    if (isControl(code)) continue;
    if (broken) {
      // The blanks on either side of a break belong to it.
      if (code == U' ') continue;
      result = clip(result);
      if (!result.empty()) result += ' ';
      broken = false;
    }
    result += character;
  }
  return broken ? clip(result) : result;
}

std::string withoutControls(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const std::string_view character = takeCharacter(text);
    const char32_t code = codePoint(character);
    if (code == U'\r') {
      if (!text.starts_with('\n')) result += '\n';
    } else if (code == U'\n' || code == U'\t' || !isControl(code)) {
      result += character;
    }
  }
  return result;
}

bool hasControls(std::string_view text) {
  while (!text.empty()) {
    if (isControl(codePoint(takeCharacter(text)))) return true;
  }
  return false;
}

std::string trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first));
}

std::string upper(std::string_view text) {
  std::string result(text);
  for (std::size_t at = 0; at < result.size(); ++at) {
    // The small letters from à to þ (all but ÷) are C3 A0 to C3 BE, 0x20 above their capitals.
    const auto byte = static_cast<unsigned char>(result[at]);
    const bool accented =
        at > 0 && result[at - 1] == '\xC3' && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7;
    result[at] = accented ? static_cast<char>(byte - 0x20) : upperAscii(result[at]);
  }
  return result;
}

bool isBlank(std::string_view text) {
  return text.find_first_not_of(kWhiteSpace) == std::string_view::npos;
}

bool sameWord(std::string_view one, std::string_view other) {
  return upper(clip(one)) == upper(clip(other));
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string result;
  for (const std::string& piece : pieces) {
    if (&piece != &pieces.front()) result += separator;
    result += piece;
  }
  return result;
}

std::string zeroFilled(std::int64_t number, std::size_t digits) {
  std::string text = std::to_string(number);
  return text.insert(number < 0 ? 1 : 0, digits - std::min(digits, text.size()), '0');
}

std::int64_t wholeNumber(std::string_view text) {
  const std::string digits = trim(text);
  std::int64_t number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

std::string toWindows1252(std::string_view text) {
  constexpr std::u32string_view kFrom0x80 = U"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";
  std::string bytes;
  while (!text.empty()) {
    const char32_t code = codePoint(takeCharacter(text));
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
      bytes += static_cast<char>(code);
    } else {
      const std::size_t at = kFrom0x80.find(code);
      bytes += at == std::u32string_view::npos ? '?' : static_cast<char>(0x80 + at);
    }
  }
  return bytes;
}

namespace {

template <std::size_t Count>
std::string withoutCaseOrAccents(std::string_view text,
    const std::array<std::pair<std::string_view, std::string_view>, Count>& letters) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), upperAscii);
  if (result.find('\xC3') == std::string::npos) return result;
  for (const auto& [letter, plain] : letters) result = replaced(result, letter, plain);
  return result;
}

}  // namespace

std::string folded(std::string_view text) { return withoutCaseOrAccents(text, kFoldedLetters); }

std::string searched(std::string_view text) { return withoutCaseOrAccents(text, kSearchedLetters); }

}  // namespace tq
