// The value printer and the prompt at the edges of what they take: the
// conversion texts accepted and refused, the text around a value, the size
// of a printed text, and reals at the ends of their range.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/screen.h"
#include "typed/realfmt.h"
#include "typed/typed.h"

namespace {

template <typename T>
std::string shown(const char* conv, double def) {
  Screen screen("\n");
  T dest{};
  vin("n", &dest, conv, def, "");
  return screen.text();
}

TEST(KitLimits, AcceptsEveryConversionPrintfDefinesForTheKind) {
  const struct {
    const char* conv;
    std::string (*print)(const char*);
    const char* text;
  } cases[] = {
      {"%#x d", [](const char* c) { return printed<std::int16_t>(255, c); }, "0xff d"},
      {"%#o d", [](const char* c) { return printed<std::int16_t>(8, c); }, "010 d"},
      {"%lld", [](const char* c) { return printed<std::int32_t>(70000, c); }, "70,000"},
      {"%hhd", [](const char* c) { return printed<std::int8_t>(-5, c); }, "-5"},
      {"%hhu", [](const char* c) { return printed<std::uint8_t>(250, c); }, "250"},
      {"%dl", [](const char* c) { return printed<std::int32_t>(1234, c); }, "1,234l"},
      {"%X u", [](const char* c) { return printed<std::uint16_t>(65535, c); }, "FFFF u"},
      {"(%.2lf)", [](const char* c) { return printed<double>(3.14159, c); }, "(3.14)"},
      {"[%u]", [](const char* c) { return printed<std::uint16_t>(42, c); }, "[42]"},
      {"%05hu", [](const char* c) { return printed<std::uint8_t>(255, c); }, "00255"},  // no ','
      {"%dhh", [](const char* c) { return printed<std::int8_t>(5, c); }, "5hh"},
      {"%%%d", [](const char* c) { return printed<std::int16_t>(50, c); }, "%50"},
      {"s", [](const char* c) { return printed_text("", c); }, ""},  // nothing, and no error
      {"%-3s|", [](const char* c) { return printed_text("", c); }, "   |"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.print(c.conv), c.text) << c.conv;
}

TEST(KitLimits, RefusesWhatPrintfLeavesUndefined) {
  const char* const texts[] = {
      "%9999d",    // a width beyond any console value
      "%1000d",    // the first width refused
      "%.1000lf",  // the first precision refused
      "%!.0lf",    // no such flag
      "%5,2f",     // no such letter
      "%hlf",      // a length letter standing for the conversion
      "%05s",      // '0' on a string
      "%03c",      // '0' on a character
      "%.0c",      // a precision on a character
      "%#u",       // '#' on an unsigned
  };
  for (const char* conv : texts) {
    double storage[2] = {0.0, 0.0};
    Screen screen;
    vpr("", storage, conv);
    const std::string out = screen.text();
    EXPECT_TRUE(out == "vpr ERROR\n" || out == "cf ERROR\nvpr ERROR\n") << conv << " -> " << out;
  }
}

TEST(KitLimits, PrintsAThreeDigitWidthOrPrecisionWhole) {
  EXPECT_EQ(printed<std::int16_t>(5, "%100d"), std::string(99, ' ') + "5");
  EXPECT_EQ(printed<double>(1.0, "%.100lf"), "1." + std::string(100, '0'));
  EXPECT_EQ(printed<std::int16_t>(5, "%999d").size(), 999u);
  EXPECT_EQ(printed<std::int16_t>(5, "%99d"), std::string(98, ' ') + "5");  // not "%099d"
  EXPECT_EQ(printed<std::int16_t>(5, "%10d"), std::string(9, ' ') + "5");
  EXPECT_EQ(printed<std::int16_t>(5, "%9d"), std::string(8, ' ') + "5");  // not "%09d"
}

TEST(KitLimits, LabelsWithAnyFirstByte) {
  EXPECT_EQ(printed<std::int16_t>(8, "d", "\xc3\xa9"), "\xc3\xa9 = 8");
  EXPECT_EQ(printed<std::int16_t>(8, "d", "\x7f"), "\x7f = 8");
}

// Everything printed fits in 4095 characters: 4095 is printed whole, one
// more is "vpr ERROR", never a text cut short and never nothing.
TEST(KitLimits, PrintsAText4095CharactersLongAndRefusesOneMore) {
  const struct {
    const char* scenario;
    std::size_t before, value, after;  // characters before, of and after the value
    bool printed;
  } cases[] = {
      // A string value is 40 characters at most (its char[40], NUL or not).
      {"words after a string, 4095 in all", 0, 40, 4055, true},
      {"words after a string, 4096 in all", 0, 40, 4056, false},
      {"words before a string, 4095 in all", 4055, 40, 0, true},
      {"words before a string, 4096 in all", 4056, 40, 0, false},
      {"words both sides, 4095 in all", 2000, 40, 2055, true},
  };
  for (const auto& c : cases) {
    const std::string value(c.value, 'x');
    const std::string conv = std::string(c.before, '-') + "%s" + std::string(c.after, '-');
    const std::string out = printed_text(value.c_str(), conv.c_str());
    if (c.printed) {
      EXPECT_EQ(out, std::string(c.before, '-') + value + std::string(c.after, '-')) << c.scenario;
    } else {
      EXPECT_EQ(out, "vpr ERROR\n") << c.scenario;
    }
  }
}

// The same limit when the digit grouping or the engineering form lengthens
// the number: what fits before the rewriting may not fit after it.
TEST(KitLimits, RefusesANumberThatOutgrowsTheLimitWhenRewritten) {
  const std::string words(4082, '-');  // and 13 characters of a grouped number
  EXPECT_EQ(printed<std::int32_t>(2147483647, (words + "%ld").c_str()), words + "2,147,483,647");
  EXPECT_EQ(printed<std::int32_t>(2147483647, (words + "-%ld").c_str()), "vpr ERROR\n");
  EXPECT_EQ(printed<std::int32_t>(2147483647, (words + "--%ld").c_str()), "vpr ERROR\n");
  // "%.0le" formats "1e+04", 5 characters, and rewrites it as "12.345678 E3".
  const std::string more(4083, '-');
  EXPECT_EQ(printed<double>(12345.678, (more + "%.0le").c_str()), more + "12.345678 E3");
  EXPECT_EQ(printed<double>(12345.678, (more + "-%.0le").c_str()), "vpr ERROR\n");
}

// A real's text with no '%' is held to the same limit, and so is the format
// it stands for: "1" and 4091 words would fit, but "%.0lf" and those words
// would not ("%.0f" for a float, one shorter; "%.10lf" for an infinity).
TEST(KitLimits, PrintsARealWithItsWordsIn4095CharactersAndItsFormatToo) {
  const struct {
    bool is_float;
    double value;
    std::size_t words;
    const char* shown;  // null: "vpr ERROR"
  } cases[] = {
      {false, 12345.678, 4085, "12,345.678"},  // 4095 characters
      {false, 12345.678, 4086, nullptr},
      {false, 1.0, 4090, "1"},  // the format "%.0lf" and the words: 4095 characters
      {false, 1.0, 4091, nullptr},
      {true, 1.0, 4091, "1"},  // "%.0f" and the words: 4095
      {true, 1.0, 4092, nullptr},
      // No number of places reads an infinity back: it stands for "%.10lf".
      {false, INFINITY, 4089, "inf"},
      {false, INFINITY, 4090, nullptr},
  };
  for (const auto& c : cases) {
    const std::string words(c.words, '-');
    const std::string out = c.is_float
                                ? printed<float>(static_cast<float>(c.value), ("f" + words).c_str())
                                : printed<double>(c.value, ("lf" + words).c_str());
    EXPECT_EQ(out, c.shown ? c.shown + words : "vpr ERROR\n")
        << (c.is_float ? "float " : "double ") << c.value << ", " << c.words;
  }
}

TEST(KitLimits, RefusesAConversionText4096CharactersLong) {
  // "12,345" and the words: 6 + 4089 characters printed, from a text of 4091.
  EXPECT_EQ(printed<std::int16_t>(12345, ("%d" + std::string(4089, '-')).c_str()),
            "12,345" + std::string(4089, '-'));
  EXPECT_EQ(printed<std::int16_t>(12345, ("%d" + std::string(4090, '-')).c_str()), "vpr ERROR\n");
  EXPECT_EQ(printed<std::int16_t>(1, ("%d" + std::string(4093, '-')).c_str()),
            "1" + std::string(4093, '-'));  // a text of 4095 characters
  EXPECT_EQ(printed<std::int16_t>(1, ("%d" + std::string(4094, '-')).c_str()), "vpr ERROR\n");
  EXPECT_EQ(printed<std::int16_t>(1, ("d" + std::string(4093, '-')).c_str()),
            "1" + std::string(4093, '-'));
  // The '%' put in front makes a format of 4096 characters.
  EXPECT_EQ(printed<std::int16_t>(1, ("d" + std::string(4094, '-')).c_str()), "vpr ERROR\n");
}

// A float default rounds to the nearest float; from halfway between the
// largest float and 2^128 on, that is an infinity.
TEST(KitLimits, ShowsAFloatDefaultAtTheOverflowBoundary) {
  const double boundary = (2.0 - 0x1p-24) * 0x1p127;
  const char* largest = "n [340,282,346,638,528,859,811,704,183,484,516,925,440] ? ";
  EXPECT_EQ(shown<float>("f", boundary), "n [inf] ? ");
  EXPECT_EQ(shown<float>("f", -boundary), "n [-inf] ? ");
  EXPECT_EQ(shown<float>("f", std::nextafter(boundary, 0.0)), largest);
  EXPECT_EQ(shown<float>("f", FLT_MAX), largest);
  EXPECT_EQ(shown<float>("f", std::nextafter(static_cast<double>(FLT_MAX), 0.0)), largest);
}

// The span's default shows the decimals it needs, up to nine and never ten.
TEST(KitLimits, ShowsARealDefaultWithAtMostNineDecimals) {
  const struct {
    double def;
    const char* text;
  } cases[] = {
      {1e-9, "n [0.000000001] ? "},
      {3e-9, "n [0.000000003] ? "},
      {1.000000001, "n [1.000000001] ? "},
      {1.0 / 3.0, "n [0.333333333] ? "},
      {2e-10, "n [0] ? "},                   // nearer 0 than the tolerance
      {0.12345678901, "n [0.12345679] ? "},  // eight places are within 1e-9
      {0.123456785, "n [0.123456785] ? "},
  };
  for (const auto& c : cases) EXPECT_EQ(shown<double>("lf", c.def), c.text) << c.def;
}

// A '%' text without a precision has printf's six, and an exact tie at the
// sixth place rounds away from zero like every other.
TEST(KitLimits, RoundsATieAtTheDefaultSixPlaces) {
  EXPECT_EQ(printed<double>(0.0078125, "%lf"), "0.007813");  // 2^-7
  EXPECT_EQ(printed<double>(1000.125, "%lg"), "1,000.13");   // six digits
  EXPECT_EQ(printed<float>(0.0078125f, "%f"), "0.007813");
  char text[32];
  EXPECT_EQ(quorvel::realfmt(text, sizeof text, "%e", 1.0078125), 12);  // 1 + 2^-7
  EXPECT_STREQ(text, "1.007813e+00");
}

// A %g tie that rounds to a whole number: the point goes with the decimals,
// unless '#' keeps it.
TEST(KitLimits, RoundsAGeneralTieToAWholeNumber) {
  const struct {
    const char* conv;
    double v;
    const char* text;
  } cases[] = {
      {"%.1g", 2.5, "3"},
      {"%#.1g", 2.5, "3."},
      {"%.3g", 200.5, "201"},
      {"%#.3g", 200.5, "201."},
  };
  for (const auto& c : cases) {
    char text[32];
    quorvel::realfmt(text, sizeof text, c.conv, c.v);
    EXPECT_STREQ(text, c.text) << c.conv << " " << c.v;
  }
}

// The smallest subnormal, 2^-1074, has 751 significant digits, the last a 5:
// to 749 decimals it is an exact tie, which rounds up from printf's digits.
TEST(KitLimits, RoundsATieOfTheSmallestSubnormal) {
  const double tiny = 4.9406564584124654e-324;
  char exact[800];
  std::snprintf(exact, sizeof exact, "%.750e", tiny);  // every digit: no rounding
  std::string digits(exact, std::strchr(exact, 'e'));
  ASSERT_EQ(digits.back(), '5');
  digits.pop_back();
  ASSERT_EQ((digits.back() - '0') % 2, 0);  // printf would keep it
  digits.back() = static_cast<char>(digits.back() + 1);
  char text[800];
  quorvel::realfmt(text, sizeof text, "%.749e", tiny);
  EXPECT_EQ(std::string(text), digits + "e-324");
}

TEST(KitLimits, WritesTheEngineeringFormAtTheSmallestExponents) {
  EXPECT_EQ(printed<double>(4.654646513474999e-301, "le"), "465.464651347 E-303");
  EXPECT_EQ(printed<double>(1e-300, "le"), "1 E-300");
  EXPECT_EQ(printed<double>(2.5e-308, "le"), "25 E-309");
  EXPECT_EQ(printed<double>(DBL_MIN, "le"), "22.250738585 E-309");
}

}  // namespace
