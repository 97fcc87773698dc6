// The value printer: one value of any kind, in the look its text gives it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "tests/screen.h"
#include "typed/typed.h"

namespace {

template <typename T>
std::string printed(T value, const char* conv, const char* label = "") {
  Screen screen;
  vpr(label, &value, conv);
  return screen.text();
}

std::string printed_text(const char* text, const char* conv) {
  Screen screen;
  vpr("", text, conv);
  return screen.text();
}

TEST(Vpr, PrintsEachKindInItsOwnWidth) {
  EXPECT_EQ(printed<std::int16_t>(8, "d"), "8");
  EXPECT_EQ(printed<std::int16_t>(-32768, "%d"), "-32768");
  EXPECT_EQ(printed<std::uint16_t>(65535, "u"), "65535");
  EXPECT_EQ(printed<std::int32_t>(70000, "%ld"), "70000");
  EXPECT_EQ(printed<std::int32_t>(-2147483647 - 1, "ld"), "-2147483648");
  EXPECT_EQ(printed<std::uint32_t>(4000000000u, "%lu"), "4000000000");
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
  EXPECT_EQ(printed<double>(12.5, "\nlf"), "12.5\n");  // the '\n' before the letter is dropped, then owed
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
      "%#d",      // flags printf leaves undefined
      "%.3c",
      "%a",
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
  const std::string big = printed<double>(1e300, "lf");
  EXPECT_EQ(big.size(), 301u);
  EXPECT_EQ(big.substr(0, 4), "1000");
  EXPECT_EQ(printed<double>(-1.7976931348623157e308, "%.999lf").size(), 1u + 309u + 1u + 999u);
  EXPECT_EQ(printed<std::int16_t>(5, "%999d").size(), 999u);
  const std::string long_conv = "%d" + std::string(3000, '-');
  EXPECT_EQ(printed<std::int16_t>(5, long_conv.c_str()).size(), 3001u);
  EXPECT_EQ(printed<double>(INFINITY, "%lf"), "inf");
}

TEST(Vpr, RefusesAStringTooLongToHold) {
  const std::string s(5000, 'x');
  EXPECT_EQ(printed_text(s.c_str(), "s"), "vpr ERROR\n");
  const std::string t(4000, 'x');
  EXPECT_EQ(printed_text(t.c_str(), "s"), t);
}

TEST(Vpr, KeepsPercentLiteralsAroundTheValue) {
  EXPECT_EQ(printed<std::int16_t>(50, "%d%%"), "50%");
  EXPECT_EQ(printed<std::int16_t>(50, "%% %d"), "% 50");
}

}  // namespace
