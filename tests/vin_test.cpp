// The typed prompt: a label, the default in brackets, one answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "tests/screen.h"
#include "typed/typed.h"

namespace {

template <typename T>
T load(const unsigned char* bytes) {
  T v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

template <typename T>
struct Asked {
  T value;
  std::string shown;
  std::string unread;
};

// Asks once with `answers` waiting; dest starts as `start`.
template <typename T>
Asked<T> ask(const char* conv, double def, const std::string& answers, T start = T{},
             const char* units = "", const char* label = "n") {
  Screen screen(answers);
  T dest = start;
  vin(label, &dest, conv, def, units);
  return {dest, screen.text(), screen.unread()};
}

TEST(Vin, AsksForTheSubdivisionCount) {
  const char* label = "number of subdivisions of one major division on main scale";
  const struct {
    const char* answer;
    std::int16_t stored;
  } cases[] = {
      {"\n", 8},
      {"12\n", 12},
      {"twelve\n", 8},
      {"8.5\n", 8},
      {"  7\n", 7},
      {"-1\n", -1},
      {"+3\n", 3},
      {"   \n", 8},
      {"", 8},
      {"12\r\n", 12},
      {"12", 12},
      {"x12\n", 8},
      {"70000\n", 4464},  // the low 16 bits
      {"-32769\n", 32767},
      {"123456789012345678901234567890\n",
       static_cast<std::int16_t>(0x0ad2)},  // low bits, no overflow trap
  };
  for (const auto& c : cases) {
    const auto r = ask<std::int16_t>("d", 8.0, c.answer, 0, "", label);
    EXPECT_EQ(r.shown, std::string(label) + " [8] ? ") << c.answer;
    EXPECT_EQ(r.value, c.stored) << c.answer;
  }
}

TEST(Vin, ShowsUnitsInTheBracket) {
  EXPECT_EQ((ask<double>("lf", 2.5, "\n", 0.0, "mm", "width").shown), "width [2.5 mm] ? ");
  EXPECT_EQ((ask<double>("lf", 2.5, "\n", 0.0, "inches", "width").shown), "width [2.5 inches] ? ");
  EXPECT_EQ((ask<double>("lf", 2.5, "\n", 0.0, "%s%n", "width").shown), "width [2.5 %s%n] ? ");
}

TEST(Vin, ReadsRealsInPlainNotationOnly) {
  const struct {
    const char* answer;
    double stored;
  } cases[] = {
      {"\n", 0.875},    {"1e-1\n", 0.1}, {"7/8\n", 7.0},    {"-.5\n", -0.5}, {"inf\n", 0.875},
      {"nan\n", 0.875}, {"0x10\n", 0.0}, {" 2.5mm\n", 2.5}, {".\n", 0.875},  {"1e\n", 1.0},
  };
  for (const auto& c : cases) {
    const auto r = ask<double>("lf", 0.875, c.answer);
    EXPECT_EQ(r.shown, "n [0.875] ? ") << c.answer;
    EXPECT_EQ(r.value, c.stored) << c.answer;
  }
  EXPECT_EQ((ask<double>("lf", 0.875, "1e999\n").value), INFINITY);
}

TEST(Vin, ReadsAFloatAtFloatPrecision) {
  EXPECT_EQ((ask<float>("f", 1.0, "0.1\n").value), 0.1f);
  EXPECT_EQ((ask<float>("f", 1.0, "1e40\n").value), INFINITY);
  const auto r = ask<float>("f", 1e300, "\n");  // a default beyond a float's range
  EXPECT_EQ(r.value, INFINITY);
  EXPECT_EQ(r.shown, "n [inf] ? ");
}

TEST(Vin, TruncatesTheDefaultToTheKind) {
  const auto pos = ask<std::int16_t>("d", 3.9, "\n");
  EXPECT_EQ(pos.shown, "n [3] ? ");
  EXPECT_EQ(pos.value, 3);
  EXPECT_EQ((ask<std::int16_t>("d", -3.9, "\n").value), -3);
  EXPECT_EQ((ask<std::int16_t>("d", 40000.0, "\n").value), -25536);
  EXPECT_EQ((ask<std::int16_t>("d", NAN, "\n").value), 0);
  EXPECT_EQ((ask<std::int16_t>("d", 1e300, "\n").value), 0);  // its low 16 bits are zero
  EXPECT_EQ((ask<std::uint32_t>("lu", -1.0, "\n").value), 4294967295u);
}

TEST(Vin, KeepsTheLowBitsOfEachIntegerKind) {
  EXPECT_EQ((ask<std::int8_t>("hd", 0, "300\n").value), 44);
  EXPECT_EQ((ask<std::int8_t>("hd", 0, "-129\n").value), 127);
  EXPECT_EQ((ask<std::uint8_t>("hu", 0, "257\n").value), 1);
  EXPECT_EQ((ask<std::uint16_t>("u", 0, "-1\n").value), 65535);
  EXPECT_EQ((ask<std::int32_t>("ld", 0, "4294967297\n").value), 1);
  EXPECT_EQ((ask<std::uint32_t>("lu", 0, "-1\n").value), 4294967295u);
}

TEST(Vin, TakesTheFirstCharacterForACharacter) {
  EXPECT_EQ((ask<char>("c", 65.0, " x\n").value), ' ');
  EXPECT_EQ((ask<char>("c", 65.0, "xy\n").value), 'x');
  const auto r = ask<char>("c", 65.0, "\n");
  EXPECT_EQ(r.value, 'A');
  EXPECT_EQ(r.shown, "n [A] ? ");
}

TEST(Vin, ReplacesAStringOnlyWithAnAnswer) {
  char text[40] = "abc";
  {
    Screen screen("\n");
    vin("name", text, "s", 0.0, "mm");
    EXPECT_EQ(screen.text(), "name [abc] ? ");  // no units for a string
    EXPECT_STREQ(text, "abc");
  }
  {
    Screen screen("longer text\n");
    vin("name", text, "s", 0.0, "");
    EXPECT_STREQ(text, "longer text");
  }
  {
    Screen screen(std::string(39, 'y') + "\n");
    vin("name", text, "s", 0.0, "");
    EXPECT_EQ(std::strlen(text), 39u);
  }
}

TEST(Vin, ReadsAnOverlongAnswerWholeAndKeepsTheDefault) {
  const auto r = ask<std::int16_t>("d", 8.0, "1" + std::string(60, '2') + "\n5\n");
  EXPECT_EQ(r.value, 8);
  EXPECT_EQ(r.unread, "5\n");  // the next question gets the next line
  EXPECT_EQ((ask<std::int16_t>("d", 8.0, std::string(39, '1') + "\n").value),
            static_cast<std::int16_t>(0x71c7));  // 39 characters still fit
}

// Forty bytes, the most any kind takes, and guard bytes after them, all of
// one pattern: a refused text must leave every byte as it was.
struct Guarded {
  unsigned char bytes[40 + 8];
  Guarded() { std::memset(bytes, 0xa5, sizeof bytes); }
  bool untouched() const {
    return std::all_of(std::begin(bytes), std::end(bytes),
                       [](unsigned char b) { return b == 0xa5; });
  }
};

// Texts the printer refuses for their length alone.
const std::string kLongReal = "lf" + std::string(4091, ' ');

TEST(VinRefuses, WhatThePrinterRefuses) {
  const struct {
    const char* conv;
    const char* why;
  } cases[] = {
      {"lx", "an 'l' alone gives a text kind, which x does not fit"},
      {"%lx", "likewise, with its '%'"},
      {"%d feet", "the 'f' and 'e' of feet make a real kind"},
      {"ld %%", "the '%' makes the text the format, and it holds no conversion"},
      {"%d %d", "two conversions"},
      {"%s%s", "two conversions of the text kind"},
      {"%*d", "a width read from a second argument"},
      {"%ln", "a text kind, and no value is ever written back"},
      {"%.2f cm", "the 'c' of cm makes a character kind"},
      {"%d units", "the 's' of units makes a text kind"},
      {"d%", "a lone '%'"},
      {"%1000d", "wider than any console value"},
      {"%#d", "a flag printf leaves undefined"},
      {"%.3c", "a precision on a character"},
      {kLongReal.c_str(), "\"%.0lf\" and 4,091 blanks take more than 4095 characters"},
  };
  for (const auto& c : cases) {
    Guarded dest;
    Screen screen("12\n");
    vin("label", dest.bytes, c.conv, 8.0, "mm");
    EXPECT_EQ(screen.text(), "label [VIN ERROR\n") << c.conv << ": " << c.why;
    EXPECT_TRUE(dest.untouched()) << c.conv;
    std::int16_t next = 0;  // nothing was read: the next question gets the line
    vin("next", &next, "d", 8.0, "");
    EXPECT_EQ(next, 12) << c.conv;
  }
}

// The printer's limit counts the value too: "1,000" and the blanks do not
// fit where "10" and the blanks do, so the prompt takes the one and refuses
// the other, as the printer does.
TEST(VinRefuses, ADefaultTooLongToShow) {
  const std::string conv = "%d" + std::string(4091, ' ');
  EXPECT_EQ(printed<std::int16_t>(1000, conv.c_str()), "vpr ERROR\n");
  const auto refused = ask<std::int16_t>(conv.c_str(), 1000.0, "12\n", 5);
  EXPECT_EQ(refused.shown, "n [VIN ERROR\n");
  EXPECT_EQ(refused.value, 5);
  EXPECT_EQ(refused.unread, "12\n");
  const auto taken = ask<std::int16_t>(conv.c_str(), 10.0, "12\n", 5);
  EXPECT_EQ(taken.shown, "n [10" + std::string(4091, ' ') + "] ? ");
  EXPECT_EQ(taken.value, 12);
}

TEST(VinRefuses, ANullDestination) {
  Screen screen("12\n");
  vin("label", nullptr, "d", 8.0, "");
  EXPECT_EQ(screen.text(), "label [VIN ERROR\n");
  EXPECT_EQ(screen.unread(), "12\n");
}

TEST(Vin, AcceptsTextsThePrinterAccepts) {
  const struct {
    const char* conv;
    const char* shown;
  } cases[] = {
      {"%d mm", "n [8 mm] ? "},    // words after the conversion
      {"lf mm", "n [8 mm] ? "},    // a real's text rebuilt around its 'f'
      {"%5.1lf", "n [  8.0] ? "},  // the caller's own look
      {"%d%%", "n [8%] ? "},       // a literal percent sign
      {"l%hhd", "n [l8] ? "},      // a 16-bit kind, shown through %hhd
      {"%x ld", "n [8 ld] ? "},    // any integer letter fits an integer kind
  };
  for (const auto& c : cases) {
    Guarded dest;
    Screen screen("\n");
    vin("n", dest.bytes, c.conv, 8.0, "");
    EXPECT_EQ(screen.text(), c.shown) << c.conv;
    EXPECT_FALSE(dest.untouched()) << c.conv;
  }
}

TEST(Vin, TakesTheEndOfInputForAnEmptyAnswer) {
  EXPECT_EQ((ask<std::int16_t>("d", 8.0, "").value), 8);
  EXPECT_EQ((ask<double>("lf", 0.875, "").value), 0.875);
  EXPECT_EQ((ask<char>("c", 65.0, "").value), 'A');
  EXPECT_EQ((ask<std::int32_t>("ld", 8.0, "12").value), 12);  // a last line without its line feed
  char text[40] = "kept";
  Screen screen("");
  vin("name", text, "s", 0.0, "");
  EXPECT_STREQ(text, "kept");
}

TEST(Vin, ReportsATextWithoutAKindAndReadsNothing) {
  const auto r = ask<std::int16_t>("x", 8.0, "12\n", 5, "", "count");
  EXPECT_EQ(r.shown, "count [cf ERROR\nVIN ERROR\n");
  EXPECT_EQ(r.value, 5);
  EXPECT_EQ(r.unread, "12\n");
}

}  // namespace

namespace {

TEST(VinLook, ShowsTheDefaultGroupedOrInEngineeringForm) {
  EXPECT_EQ((ask<double>("lf", 10500.0, "\n").shown), "n [10,500] ? ");
  EXPECT_EQ((ask<std::int32_t>("ld", 1234567.0, "\n").shown), "n [1,234,567] ? ");
  EXPECT_EQ((ask<double>("le", 0.00012, "\n").shown), "n [120 E-6] ? ");
  // A grouped default typed back reads as its digits.
  EXPECT_EQ((ask<double>("lf", 10500.0, "10,500\n").value), 10500.0);
}

// Every kind the printer groups reads its answer grouped the same way; the
// 8-bit kinds, never grouped, end the number at the comma. Each answer is
// read as the kind's type, so a real keeps its fraction and an integer
// drops it.
TEST(Vin, ReadsDigitsGroupedAsThePrinterGroupsThem) {
  const struct {
    const char* scenario;
    const char* conv;
    const char* answer;
    double stored;
  } cases[] = {
      {"a double, the span typed back", "lf", "70,800\n", 70800.0},
      {"a double, three groups and a fraction", "lf", "1,234,567.5\n", 1234567.5},
      {"a float", "f", "1,234.5\n", 1234.5},
      {"a 16-bit count, negative", "d", "-2,024\n", -2024.0},
      {"a 16-bit count as %08d prints it", "d", "00,001,234\n", 1234.0},
      {"an unsigned 16-bit count", "u", "65,535\n", 65535.0},
      {"a 32-bit count", "ld", "1,234,567\n", 1234567.0},
      {"an unsigned 32-bit count", "lu", "4,294,967,295\n", 4294967295.0},
      {"an integer drops the fraction", "ld", "1,234.9\n", 1234.0},
      {"a last group of two ends the number", "lf", "70,80\n", 70.0},
      {"a comma after a zero ends it", "lf", "0,02\n", 0.0},
      {"a first group of four ends it", "d", "1234,567\n", 1234.0},
      {"an 8-bit count takes no groups", "hd", "1,000\n", 1.0},
      {"nor does an unsigned one", "hu", "1,000\n", 1.0},
  };
  for (const auto& c : cases) {
    alignas(8) unsigned char dest[8] = {};
    Screen screen(c.answer);
    vin("n", dest, c.conv, 0.0, "");
    double got = 0.0;
    switch (cf(c.conv)) {
      case CF_HINT:
        got = static_cast<std::int8_t>(dest[0]);
        break;
      case CF_HUINT:
        got = dest[0];
        break;
      case CF_INT:
        got = load<std::int16_t>(dest);
        break;
      case CF_UINT:
        got = load<std::uint16_t>(dest);
        break;
      case CF_LONG:
        got = load<std::int32_t>(dest);
        break;
      case CF_ULONG:
        got = load<std::uint32_t>(dest);
        break;
      case CF_FLOAT:
        got = load<float>(dest);
        break;
      default:
        got = load<double>(dest);
        break;
    }
    EXPECT_EQ(got, c.stored) << c.scenario;
  }
}

}  // namespace
