// Text is UTF-8 throughout, and every width counts characters, not bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tq {

std::size_t length(std::string_view text);

/// The first character of a text, if it is well-formed UTF-8 (no overlong form, no surrogate,
/// nothing past U+10FFFF): its size in bytes and its code point. {0, 0} if it is not.
std::pair<std::size_t, char32_t> firstCharacter(std::string_view text);

bool isUtf8(std::string_view text);

/// In UTF-8 throughout: each character that is not, counted as length() counts it, becomes one
/// U+FFFD. So whatever reads it as UTF-8, a screen above all, has the characters that the widths
/// count, and an edit of one of them costs no other.
std::string wellFormed(std::string_view text);

/// In composed form (NFC): a letter and the accents after it are one character wherever Unicode
/// has one for them, as a keyboard would have typed it. A text that is not UTF-8 stays as it is.
std::string composed(std::string_view text);

/// The first `width` characters.
std::string cut(std::string_view text, std::size_t width);

/// Exactly `width` characters: cut, or filled up with blanks.
std::string padded(std::string_view text, std::size_t width);

/// Without trailing blanks.
std::string clip(std::string_view text);

/// On one line: a line break or a tab between words becomes one blank, and at either end it goes;
/// every other control character goes too.
std::string oneLine(std::string_view text);

/// As a text box keeps it: its lines and tabs, a line ending in "\n" alone, and no other control
/// character, a NUL above all, which would end the text where it is stored.
std::string withoutControls(std::string_view text);

/// True if the text holds a control character, a line break or a tab included.
bool hasControls(std::string_view text);

/// Without leading or trailing white space.
std::string trim(std::string_view text);

/// In capitals, accented letters included.
std::string upper(std::string_view text);

/// True for a text of nothing but white space.
bool isBlank(std::string_view text);

/// Equal apart from case and trailing blanks.
bool sameWord(std::string_view one, std::string_view other);

std::string replaced(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

std::string zeroFilled(std::int64_t number, std::size_t digits);

/// The whole number that the text begins with, or 0.
std::int64_t wholeNumber(std::string_view text);

/// One byte per character; "?" stands for a character that the code page lacks.
std::string toWindows1252(std::string_view text);

/// How names lose their accents for sorting. "~" follows every letter, which puts Ñ after N.
/// The database indexes are built on this table: changing it changes the schema.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kFoldedLetters{{
    {"á", "A"},
    {"é", "E"},
    {"í", "I"},
    {"ó", "O"},
    {"ú", "U"},
    {"ü", "U"},
    {"ñ", "N~"},
    {"Á", "A"},
    {"É", "E"},
    {"Í", "I"},
    {"Ó", "O"},
    {"Ú", "U"},
    {"Ü", "U"},
    {"Ñ", "N~"},
}};

/// The text by which a name sorts: no case, no accents.
std::string folded(std::string_view text);

/// How a search takes a letter with an accent, in either case: as the plain letter, Ñ as N. Only
/// searches use it, so it holds no "~", and it holds the letters of names from other languages too.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 53> kSearchedLetters{{
    {"á", "A"},
    {"à", "A"},
    {"â", "A"},
    {"ã", "A"},
    {"ä", "A"},
    {"å", "A"},
    {"ç", "C"},
    {"é", "E"},
    {"è", "E"},
    {"ê", "E"},
    {"ë", "E"},
    {"í", "I"},
    {"ì", "I"},
    {"î", "I"},
    {"ï", "I"},
    {"ñ", "N"},
    {"ó", "O"},
    {"ò", "O"},
    {"ô", "O"},
    {"õ", "O"},
    {"ö", "O"},
    {"ú", "U"},
    {"ù", "U"},
    {"û", "U"},
    {"ü", "U"},
    {"ý", "Y"},
    {"ÿ", "Y"},
    {"Á", "A"},
    {"À", "A"},
    {"Â", "A"},
    {"Ã", "A"},
    {"Ä", "A"},
    {"Å", "A"},
    {"Ç", "C"},
    {"É", "E"},
    {"È", "E"},
    {"Ê", "E"},
    {"Ë", "E"},
    {"Í", "I"},
    {"Ì", "I"},
    {"Î", "I"},
    {"Ï", "I"},
    {"Ñ", "N"},
    {"Ó", "O"},
    {"Ò", "O"},
    {"Ô", "O"},
    {"Õ", "O"},
    {"Ö", "O"},
    {"Ú", "U"},
    {"Ù", "U"},
    {"Û", "U"},
    {"Ü", "U"},
    {"Ý", "Y"},
}};

/// The text that a search compares: no case, no accents, Ñ as N. Unlike folded(), it holds no
/// character that the text lacks, so a search finds only what was typed.
std::string searched(std::string_view text);

}  // namespace tq
