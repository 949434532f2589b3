#include <gtest/gtest.h>

#include "platform/runtime/date.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace tq {
namespace {

TEST(Text, CountsAndCutsByCharacter) {
  EXPECT_EQ(length("añejo😀"), 6U);
  EXPECT_EQ(cut("ñañá😀x", 5), "ñañá😀");
  EXPECT_EQ(cut("ñañá", 1), "ñ");
  EXPECT_EQ(padded("é", 3), "é  ");
  EXPECT_EQ(upper("peña ÷ acción"), "PEÑA ÷ ACCIÓN");
  EXPECT_EQ(toWindows1252("ñ€😀z"), "\xF1\x80?z");
}

// Bytes that are not UTF-8 count as an SQLite file counts them, and each such character becomes
// one "?" in an audit image and one U+FFFD on the screen.
TEST(Text, CountsBytesThatAreNotUtf8AsTheFileDoes) {
  const std::tuple<std::string, std::size_t, std::string> cases[] = {
      {"Pe\xF1"
       "a",
          4, "Pe?a"},                          // Latin-1: the ñ takes no byte after it.
      {"\xC3\xA9\xA9\xA9\xA9\xA9x", 2, "?x"},  // A lead byte takes every byte that may follow.
      {"\xA9\xA9x", 3, "??x"},                 // A byte that only follows stands alone.
      {"\xC0\x80\xED\xA0\x80\xF4\x90\x80\x80", 3, "???"},  // Spelt too long, half a pair, too high.
  };
  for (const auto& [text, characters, image] : cases) {
    EXPECT_EQ(length(text), characters) << text;
    EXPECT_EQ(toWindows1252(text), image) << text;
    EXPECT_EQ(wellFormed(text), replaced(image, "?", "\uFFFD")) << text;
  }
}

TEST(Text, OnOneLineKeepsWordsApartAndDropsTheOtherControls) {
  const std::pair<std::string, std::string> cases[] = {
      {"Técnicas\nde campo\t(x)", "Técnicas de campo (x)"},
      {"Calle 10 # 5-20\r\nBarrio Norte", "Calle 10 # 5-20 Barrio Norte"},
      {"uno\r\r\n\n dos \t tres", "uno dos tres"},
      {"a\u2028b\u2029c\x0B\x0C\u0085d", "a b c d"},
      {"\r\n  1102019238\r\n", "1102019238"},
      {"  sangría\x01\x7F\u0080\u009F sí", "  sangría sí"},
      {"a\x1B\nb", "a b"},
      {"\t\n", ""},
  };
  for (const auto& [pasted, kept] : cases) EXPECT_EQ(oneLine(pasted), kept) << pasted;
}

TEST(Text, ComposesEachLetterWithItsAccents) {
  const std::pair<std::string, std::string> cases[] = {
      {"disen\u0303o", "diseño"},
      {"abce\u0301", "abcé"},
      {"N\u0303U\u0308", "ÑÜ"},
      // Marks in either order, and a letter that comes composed with one of them.
      {"e\u0323\u0302", "\u1EC7"},
      {"e\u0302\u0323", "\u1EC7"},
      {"\u00EA\u0323", "\u1EC7"},
      {"a\u0301\u0301", "\u00E1\u0301"},
      {"\u0301a", "\u0301a"},
      // Characters that stand for others, and one that Unicode keeps apart.
      {"\u212B\u2126", "\u00C5\u03A9"},
      {"\u0915\u093C", "\u0915\u093C"},
      {"\u1100\u1161\u11A8", "\uAC01"},
      {"plain ASCII, ñ and 😀", "plain ASCII, ñ and 😀"},
      {"e\u0301\xFF", "e\u0301\xFF"},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(composed(typed), kept) << typed;
  EXPECT_TRUE(isUtf8("Peña 😀"));
  for (const char* bad : {"Pe\xF1"
                          "a",
           "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3"})
    EXPECT_FALSE(isUtf8(bad)) << bad;
}

TEST(Dates, AreDayNumbersThatPackAndTravelAsSqlText) {
  const Day day = *dayNumber({2024, 2, 29});
  EXPECT_EQ(sqlDate(day + 1), "20240301");
  EXPECT_EQ(fromSqlDate("2024-02-29"), day);
  EXPECT_EQ(packedDate(day), 0x07E8021DU);
  EXPECT_EQ(packedDate(0), 0U);
  EXPECT_GT(*dayNumber({1900, 1, 1}), 0);
  EXPECT_FALSE(dayNumber({2023, 2, 29}));
  EXPECT_EQ(timeOfDay(8, 0), 2880001);
}

TEST(Picture, Shows) {
  const std::int64_t day = *dayNumber({2024, 3, 5});
  const std::tuple<const char*, Value, const char*> cases[] = {
      {"@s4", "añejo", "añej"},
      {"@n10.2", 100.0, "100.00"},
      {"@n-7.2", -12.5, "-12.50"},
      {"@n7.3", -0.0001, "0.000"},
      {"@n3", 123456.0, "123456"},
      {"@n04", std::int64_t{98}, "0098"},
      {"@N2", "07", "7"},
      {"@d6.", day, "05.03.2024"},
      {"@D6.", std::int64_t{0}, ""},
      {"@D06", day, "05/03/2024"},
      {"@D12", day, "20240305"},
      {"@t1", std::int64_t{2880001}, "08:00"},
      {"@t1", std::int64_t{2880001 + 18 * 360000}, "26:00"},
  };
  for (const auto& [picture, value, shown] : cases)
    EXPECT_EQ(Picture(picture).format(value), shown) << picture;
}

TEST(Picture, ParsesWhatItCanShowAndRefusesTheRest) {
  setClock([] { return Moment{*dayNumber({2024, 3, 5}), 1}; });
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"@s4", "ab  ", "ab"},
      {"@n10.2", "12,5", "12.50"},
      {"@n10.2", "-.5", "-0.50"},
      {"@n3", "-999", "-999"},
      {"@n3", "", "0"},
      {"@n3", "1000", nullptr},
      {"@n-7.2", "1000", nullptr},
      {"@n6", "1.000", nullptr},
      {"@n10.2", "1.234,5", nullptr},
      {"@n6", "12a", nullptr},
      {"@n6", "-", nullptr},
      {"@d6.", "5/3/24", "05.03.2024"},
      {"@d6.", "050370", "05.03.1970"},
      {"@d6.", "29022024", "29.02.2024"},
      {"@d6.", " ", ""},
      {"@d6.", "31.02.2024", nullptr},
      {"@d6.", "1.1.202", nullptr},
      {"@d6.", "1.257.2024", nullptr},
      // Day 0 is the first of January of the year 1, and the blank date: no spelling reaches it.
      {"@d6.", "01.01.0001", nullptr},
      {"@d6.", "1/1/0001", nullptr},
      {"@d6.", "1-1-0001", nullptr},
      {"@d6.", "1.1.1", nullptr},
      {"@d6.", "1 1 1", nullptr},
      {"@d6.", "01010001", nullptr},
      {"@D06", "01/01/0001", nullptr},
      {"@D12", "00010101", nullptr},
      {"@d6.", "31.12.1799", nullptr},
      {"@d6.", "01.01.0026", nullptr},
      {"@d6.", "1.1.0", nullptr},
      {"@d6.", "01.01.10000", nullptr},
      {"@d6.", "01.01.1800", "01.01.1800"},
      {"@d6.", "31.12.9999", "31.12.9999"},
      // Two digits give a year from 80 years ago to 19 years ahead.
      {"@d6.", "1.1.43", "01.01.2043"},
      {"@d6.", "1.1.44", "01.01.1944"},
      {"@d6.", "1.1.01", "01.01.2001"},
      {"@D12", "20240305", "20240305"},
      {"@t1", "830", "08:30"},
      {"@t1", "0", "00:00"},
      {"@t1", "23:59", "23:59"},
      {"@t1", "25:00", nullptr},
      {"@t1", "8:5", nullptr},
  };
  for (const auto& [notation, typed, shown] : cases) {
    const Picture picture(notation);
    const std::optional<Value> value = picture.parse(typed);
    EXPECT_EQ(value ? picture.format(*value) : "refused", shown != nullptr ? shown : "refused")
        << notation << ' ' << typed;
  }
  setClock({});
}

}  // namespace
}  // namespace tq
