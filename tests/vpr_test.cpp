// The value printer: one value of any kind, in the look its text gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "tests/screen.h"
#include "typed/rewrite.h"
#include "typed/typed.h"
#include "typed/value.h"

namespace {

TEST(Vpr, PrintsEachKindInItsOwnWidth) {
  EXPECT_EQ(printed<std::int16_t>(8, "d"), "8");
  EXPECT_EQ(printed<std::int16_t>(-32768, "%d"), "-32,768");
  EXPECT_EQ(printed<std::uint16_t>(65535, "u"), "65,535");
  EXPECT_EQ(printed<std::int32_t>(70000, "%ld"), "70,000");
  EXPECT_EQ(printed<std::int32_t>(-2147483647 - 1, "ld"), "-2,147,483,648");
  EXPECT_EQ(printed<std::int8_t>(-5, "%hd"), "-5");
  EXPECT_EQ(printed<std::uint8_t>(250, "hu"), "250");
  EXPECT_EQ(printed<char>('A', "c"), "A");
  EXPECT_EQ(printed<char>('A', "%3c"), "  A");
  EXPECT_EQ(printed_text("abc", "s"), "abc");
  EXPECT_EQ(printed_text("abc", "%5s"), "  abc");
  EXPECT_EQ(printed_text("100%", "s"), "100%");  // a value is never a format
  EXPECT_EQ(printed<float>(3.14159f, "%.2f"), "3.14");
  EXPECT_EQ(printed<double>(3.14159, "%.2lf"), "3.14");
}

TEST(Vpr, LabelsTheValue) {
  EXPECT_EQ(printed<double>(12.5, "lf", "width"), "width = 12.5");
  EXPECT_EQ(printed<std::int16_t>(8, "d", "a%sb"), "a%sb = 8");
}

TEST(Vpr, GivesARealJustTheDecimalsItNeeds) {
  EXPECT_EQ(printed<double>(0.875, "lf"), "0.875");
  EXPECT_EQ(printed<double>(0.03125, "lf"), "0.03125");
  EXPECT_EQ(printed<double>(4.0, "lf"), "4");
  EXPECT_EQ(printed<double>(1.0 / 3.0, "lf"), "0.333333333");
  EXPECT_EQ(printed<float>(0.1f, "f"), "0.1");
  EXPECT_EQ(printed<double>(12.5, "%Lg"), "12.5");  // a double, whatever 'L' means here
  EXPECT_EQ(printed<double>(1.0 / 3.0, "lf mm"), "0.333333333 mm");
}

TEST(Vpr, RoundsTiesAwayFromZero) {
  EXPECT_EQ(printed<double>(0.03125, "%.4lf"), "0.0313");
  EXPECT_EQ(printed<double>(-2.5, "%.0lf"), "-3");
  EXPECT_EQ(printed<float>(0.21875f, "%.4f"), "0.2188");
}

TEST(Vpr, EndsWithALineFeedOnlyWhenTheTextAsksAndTheValueLacksOne) {
  EXPECT_EQ(printed<std::uint32_t>(7, "lu\n"), "7\n");
  EXPECT_EQ(printed<std::int16_t>(7, "%d\n"), "7\n");
  EXPECT_EQ(printed<double>(12.5, "\nlf"),
            "12.5\n");  // the '\n' before the letter is dropped, then owed
}

TEST(Vpr, RefusesATextThatDoesNotFitTheValue) {
  const char* const texts[] = {
      "%ln",      // a string kind, and no value is ever written back
      "%*d",      // would read a second argument
      "%s%s",     // likewise
      "%lx",      // an 'l' alone: a string kind
      "%.2f cm",  // a character kind
      "%d f",     // a real kind for %d
      "d%",       // a lone '%'
      "%%d",      // no conversion at all
      "%1000d",   // wider than any console value
      "%.1000lf",
      "%#d",  // flags printf leaves undefined
      "%.3c",     "%a",
  };
  for (const char* conv : texts) {
    double storage[2] = {0.0, 0.0};
    Screen screen;
    vpr("label", storage, conv);
    const std::string out = screen.text();
    EXPECT_TRUE(out == "vpr ERROR\n" || out == "cf ERROR\nvpr ERROR\n") << conv << " -> " << out;
  }
  Screen screen;
  vpr("label", nullptr, "d");
  EXPECT_EQ(screen.text(), "vpr ERROR\n");
}

TEST(Vpr, ReportsABadKindTwice) {
  std::int16_t n = 8;
  Screen screen;
  vpr("label", &n, "x");
  EXPECT_EQ(screen.text(), "cf ERROR\nvpr ERROR\n");
}

TEST(Vpr, PrintsLongNumbersWhole) {
  EXPECT_EQ(printed<double>(-1.7976931348623157e308, "%.999lf").size(),
            1u + 309u + 102u + 1u + 999u);
  EXPECT_EQ(printed<std::int16_t>(5, "%999d").size(), 999u);
  const std::string long_conv = "%d" + std::string(3000, '-');
  EXPECT_EQ(printed<std::int16_t>(5, long_conv.c_str()).size(), 3001u);
  EXPECT_EQ(printed<double>(INFINITY, "%lf"), "inf");
}

TEST(Vpr, ReadsAStringToItsFortyBytes) {
  // A char[40] filled to the end, no NUL: exactly the 40 are read (the heap
  // holds nothing after them, so ASan sees a read one byte too far).
  std::unique_ptr<char[]> full(new char[40]);
  std::memset(full.get(), 'x', 40);
  EXPECT_EQ(printed_text(full.get(), "s"), std::string(40, 'x'));
  EXPECT_EQ(printed_text(full.get(), "%42s"), "  " + std::string(40, 'x'));
  const std::string longer(4000, 'y');
  EXPECT_EQ(printed_text(longer.c_str(), "s"), std::string(40, 'y'));
  EXPECT_EQ(printed_text("caliper", "s"), "caliper");
}

TEST(Vpr, RefusesATextTooLongToHold) {
  // A string in a text too long for the printer; and any other kind: words
  // (no letter that names a kind) around a character in a wide field.
  const std::string words = std::string(4090, 'w') + "%s";
  EXPECT_EQ(printed_text("xxxxxx", words.c_str()), "vpr ERROR\n");
  for (const std::size_t before : {3500u, 3097u, 3096u}) {
    const std::string words = std::string(before, 'w') + "%999c";
    const std::string shown = std::string(before, 'w') + std::string(998, ' ') + "x";
    EXPECT_EQ(printed<char>('x', words.c_str()), before + 999 <= 4095 ? shown : "vpr ERROR\n")
        << before << " characters before the conversion";
  }
}

// An integer kind's value holding the low bits of `bits`, printed.
std::string printed_bits(std::uint64_t bits, const char* conv) {
  const quorvel::Value v = quorvel::from_bits(cf(conv), bits);
  Screen screen;
  vpr("", v.bytes, conv);
  return screen.text();
}

TEST(Vpr, KeepsPrintfsShorterLengthLettersForIntegerKinds) {
  const struct {
    std::uint64_t bits;
    const char* conv;
    cf_kind kind;
    const char* shown;
  } cases[] = {
      {300, "l%hhd", CF_INT, "l44"},          // the low 8 bits, as signed
      {57592, "%hhu hl", CF_UINT, "248 hl"},  // the low 8 bits, as unsigned
      {0xffff, "%hhd l", CF_INT, "-1 l"},    {0xff7f, "%hhu l", CF_UINT, "127 l"},
      {70000, "%hd f", CF_LONG, "4,464 f"},   // the low 16 bits of a 32-bit value
      {0xfffe0000, "%hu f", CF_LONG, "0 f"},  //
      {0xffff, "%hd l", CF_INT, "-1 l"},      // a 16-bit value's own 16 bits
      {0xfb, "%hhd", CF_HINT, "-5"},          // an 8-bit value's own 8 bits
      {250, "%hhd u", CF_HUINT, "-6 u"},      // unsigned 250 read as signed
      {0xfb, "%hx d", CF_HINT, "fffb d"},     // -5 widened to its 16-bit int first
      {0xfb, "%hhx d", CF_HINT, "fb d"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cf(c.conv), c.kind) << c.conv;
    EXPECT_EQ(printed_bits(c.bits, c.conv), c.shown) << c.conv;
  }
}

TEST(Vpr, NeverWidensAValueForALongerLengthLetter) {
  const struct {
    std::uint64_t bits;
    const char* conv;
    cf_kind kind;
    const char* shown;
  } cases[] = {
      {0xffff, "%lu hd", CF_UINT, "65,535 hd"},  // 16 bits, not 32
      {0xffff, "%lx hd", CF_INT, "ffff hd"},     // the 16-bit -1, not a 32-bit one
      {0xfffffffb, "%lld", CF_LONG, "-5"},       // a 32-bit value stays 32 bits
      {0xffffffff, "%llu", CF_ULONG, "4,294,967,295"},
      {0xffffffff, "%Lx d", CF_LONG, "ffffffff d"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cf(c.conv), c.kind) << c.conv;
    EXPECT_EQ(printed_bits(c.bits, c.conv), c.shown) << c.conv;
  }
}

TEST(Vpr, DoesWhatItsHeaderSays) {
  const struct {
    const char* behaviour;
    std::string shown;
    const char* want;
  } cases[] = {
      {"a year is grouped", printed<std::int16_t>(2024, "d"), "2,024"},
      {"a field grows by its commas", printed<std::int16_t>(1234, "%8d"), "    1,234"},
      {"a real's integer digits are grouped", printed<double>(1234567.891, "lf"), "1,234,567.891"},
      {"hexadecimal is not grouped", printed<std::uint16_t>(0x1234, "%x u"), "1234 u"},
      {"nor octal", printed<std::uint16_t>(01234, "%o u"), "1234 u"},
      {"an exponent form is in threes", printed<double>(1234567.891, "le"), "1.234567891 E6"},
      {"the text's precision is not kept there", printed<double>(1234567.891, "%.2le"),
       "1.234567891 E6"},
      {"%g's exponent form too", printed<double>(1e-5, "lg"), "10 E-6"},
      {"words are never grouped", printed<std::int16_t>(1234, "%d mm2 1000"), "1,234 mm2 1000"},
      {"nor taken for an exponent", printed<double>(1234.5, "%.1lf degree"), "1,234.5 degree"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, c.want) << c.behaviour;
}

TEST(Vpr, KeepsPercentLiteralsAroundTheValue) {
  EXPECT_EQ(printed<std::int16_t>(50, "%d%%"), "50%");
  EXPECT_EQ(printed<std::int16_t>(50, "%% %d"), "% 50");
}

}  // namespace

namespace {

TEST(VprEngineering, RewritesExponentFormsInThrees) {
  EXPECT_EQ(printed<double>(12345.678, "le"), "12.345678 E3");  // 1.2345678e+04 first
  EXPECT_EQ(printed<double>(0.00012, "le"), "120 E-6");
  EXPECT_EQ(printed<double>(-0.00012, "le"), "-120 E-6");
  EXPECT_EQ(printed<double>(0.001, "le"), "1 E-3");
  EXPECT_EQ(printed<double>(1000.0, "lE"), "1 E3");
  EXPECT_EQ(printed<double>(1e300, "le"), "1 E300");
  EXPECT_EQ(printed<double>(1.7976931348623157e308, "le"), "179.769313486 E306");
  EXPECT_EQ(printed<double>(5e-324, "le"), "4.940656458 E-324");  // no overflow scaling it up
  EXPECT_EQ(printed<double>(1e-5, "lg"), "10 E-6");               // %g chose the exponent form
  EXPECT_EQ(printed<double>(0.00012, "le mm"), "120 E-6 mm");
  EXPECT_EQ(printed<double>(0.00012, "%.3le"), "120 E-6");  // the mantissa's own decimals
}

TEST(VprEngineering, WorksAtTheKindsPrecision) {
  // The float nearest 12345.678 is 12345.677734375; its mantissa, kept a
  // float at every step, reads back as 12.345677.
  EXPECT_EQ(printed<float>(12345.678f, "e"), "12.345677 E3");
  EXPECT_EQ(printed<double>(12345.677734375, "le"), "12.345677734 E3");
  // The float nearest 0.00012 lies a little below it, and each float step
  // (1.1999999, 11.999999, 119.99999) keeps that: a double would round it off.
  EXPECT_EQ(printed<float>(0.00012f, "e"), "119.99999 E-6");
}

TEST(VprEngineering, RoundsTheMantissaLikeEveryOtherReal) {
  // 0.0000015625 = 1.5625e-6: the mantissa 1.5625 needs four places, and a
  // tie at fewer is never asked for; an explicit tie in %e is.
  EXPECT_EQ(printed<double>(0.0000015625, "le"), "1.5625 E-6");
  EXPECT_EQ(printed<double>(1.125, "%.2le"), "1.125 E0");
}

TEST(VprEngineering, EndsForZeroAndLeavesWhatIsNotFinite) {
  EXPECT_EQ(printed<double>(0.0, "le"), "0 E0");
  EXPECT_EQ(printed<double>(-0.0, "le"), "0 E0");
  EXPECT_EQ(printed<float>(0.0f, "%e"), "0 E0");
  EXPECT_EQ(printed<double>(INFINITY, "le"), "inf");
  EXPECT_EQ(printed<double>(-INFINITY, "lE"), "-INF");
  EXPECT_EQ(printed<double>(NAN, "le"), "nan");
}

TEST(VprGrouping, GroupsIntegerDigitsOfEveryWideKind) {
  EXPECT_EQ(printed<std::int16_t>(1000, "d"), "1,000");
  EXPECT_EQ(printed<std::int16_t>(999, "d"), "999");
  EXPECT_EQ(printed<std::int16_t>(-1234, "d"), "-1,234");
  EXPECT_EQ(printed<std::uint16_t>(65535, "u"), "65,535");
  EXPECT_EQ(printed<std::int32_t>(-2147483647 - 1, "ld"), "-2,147,483,648");
  EXPECT_EQ(printed<std::uint32_t>(4000000000u, "lu"), "4,000,000,000");
  EXPECT_EQ(printed<double>(1234567.891, "lf"), "1,234,567.891");
  EXPECT_EQ(printed<double>(-123.4, "lf"), "-123.4");
  EXPECT_EQ(printed<double>(1234567.0, "lg"), "1,234,567");
  EXPECT_EQ(printed<float>(1048576.0f, "f"), "1,048,576");
}

TEST(VprGrouping, LeavesTheNarrowKindsAlone) {
  EXPECT_EQ(printed<std::uint8_t>(255, "%5hu"), "  255");
  EXPECT_EQ(printed_text("12345", "s"), "12345");
  EXPECT_EQ(printed<char>('7', "c"), "7");
}

TEST(VprGrouping, GroupsAfterTheFieldWidth) {
  EXPECT_EQ(printed<std::int16_t>(1234, "%8d"), "    1,234");  // the field grows
  EXPECT_EQ(printed<std::int16_t>(1234, "%-6d|"), "1,234  |");
  EXPECT_EQ(printed<std::int16_t>(1234, "%+d"), "+1,234");
  EXPECT_EQ(printed<double>(-1234.5, "%12.1lf"), "     -1,234.5");
}

TEST(VprGrouping, GroupsOnlyTheNumberNotTheWordsAroundIt) {
  EXPECT_EQ(printed<std::int16_t>(1234, "%d mm"), "1,234 mm");
  EXPECT_EQ(printed<std::int16_t>(1234, "%d mm2"), "1,234 mm2");
  EXPECT_EQ(printed<std::int16_t>(1234, "%d m.m"), "1,234 m.m");
  EXPECT_EQ(printed<std::int16_t>(1234, "2x %d"), "2x 1,234");
  EXPECT_EQ(printed<double>(1234.5, "%.1lf degree"), "1,234.5 degree");  // an 'e' in the words
  // "units" holds an 's': a string kind, which %d does not fit.
  EXPECT_EQ(printed<std::int16_t>(1234, "%d units"), "vpr ERROR\n");
}

TEST(VprGrouping, NeverCutsAHugeNumberShort) {
  const std::string t = printed<double>(1e300, "lf");
  EXPECT_EQ(t.size(), 301u + 100u);
  EXPECT_EQ(t.substr(0, 8), "1,000,00");
  EXPECT_EQ(std::count(t.begin(), t.end(), ','), 100);
  const std::string w = printed<double>(-1.7976931348623157e308, "%999.3lf");
  EXPECT_EQ(w.size(), 999u + 102u);  // 309 integer digits gain 102 separators
}

TEST(Group, InsertsSeparatorsInPlace) {
  const struct {
    const char* text;
    const char* grouped;
  } cases[] = {
      {"1234567", "1,234,567"},
      {"-1234", "-1,234"},
      {"-123.4", "-123.4"},
      {"    1234", "    1,234"},
      {"123", "123"},
      {"1234.5678", "1,234.5678"},
      {"inf", "inf"},
      {"", ""},
      {"00001234", "00,001,234"},
  };
  for (const auto& c : cases) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s", c.text);
    EXPECT_EQ(quorvel::group(buf, sizeof buf), static_cast<int>(std::strlen(c.grouped))) << c.text;
    EXPECT_STREQ(buf, c.grouped) << c.text;
  }
  char tight[8] = "1234567";  // needs 10 with its separators
  EXPECT_EQ(quorvel::group(tight, sizeof tight), -1);
  EXPECT_STREQ(tight, "1234567");
}

}  // namespace
