// Reading numbers from answers: plain decimal syntax, defined for any text.
#include "typed/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// decval returns a pointer just past what it read, or null, so each case checks where reading
// stopped as well as the value. In "  -.5e1x" two blanks, the sign, ".5" and "e1" make 7
// characters and the x is left; in "1e+" no digit follows the exponent's sign, so the 1 alone is
// read.
TEST(Decval, ReadsPlainDecimalAndExponentNotation) {
  const struct {
    const char* text;
    double value;
    int length;  // characters read, -1 for no number
  } cases[] = {
      {"1.5", 1.5, 3},
      {"  -.5e1x", -5.0, 7},
      {"+2.", 2.0, 3},
      {"1e", 1.0, 1},
      {"1e+", 1.0, 1},
      {"1E-2", 0.01, 4},
      {"0x10", 0.0, 1},
      {"007", 7.0, 3},
      {"\t\v\f\r\n 3", 3.0, 7},
      {"-0", -0.0, 2},
      {"1e99999999999999999999", INFINITY, 22},
      {"1e-99999999999", 0.0, 14},
      {"inf", 0, -1},
      {"nan", 0, -1},
      {"infinity", 0, -1},
      {".", 0, -1},
      {"", 0, -1},
      {"-", 0, -1},
      {"+.e1", 0, -1},
      {"e5", 0, -1},
      {"--1", 0, -1},
      {"0x", 0.0, 1},
  };
  for (const auto& c : cases) {
    // None of the cases expects this value, so finding it unchanged after a refusal shows that
    // decval wrote nothing.
    double v = 12345.0;
    const char* end = quorvel::decval(c.text, &v);
    if (c.length < 0) {
      EXPECT_EQ(end, nullptr) << c.text;
      EXPECT_EQ(v, 12345.0) << c.text;
    } else {
      ASSERT_NE(end, nullptr) << c.text;
      EXPECT_EQ(end - c.text, c.length) << c.text;
      EXPECT_EQ(v, c.value) << c.text;
      // -0.0 == 0.0 holds, so the comparison above would pass a "-0" that had lost its sign.
      EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
    }
  }
  // The cast picks the double overload, since decval also takes a float pointer. With no text the
  // null result pointer must not be written through.
  EXPECT_EQ(quorvel::decval(nullptr, static_cast<double*>(nullptr)), nullptr);
}

// The syntax every real reader shares, taken apart.
TEST(NumberText, TakesANumberApart) {
  const struct {
    const char* text;
    const char* whole;
    const char* fraction;
    long exponent;
    int length;  // characters read, -1 for no number
    bool negative;
  } cases[] = {
      {" -12.50e+3x", "12", "50", 3, 10, true},
      {".5", "", "5", 0, 2, false},
      {"7.", "7", "", 0, 2, false},
      {"+1e", "1", "", 0, 2, false},
      {"1e-99999999999", "1", "", -999999, 14, false},  // counted while below the limit
      {".", "", "", 0, -1, false},
      {"e5", "", "", 0, -1, false},
      {"-", "", "", 0, -1, false},
  };
  for (const auto& c : cases) {
    quorvel::NumberText t;
    const char* end = quorvel::number_text(c.text, &t);
    if (c.length < 0) {
      EXPECT_EQ(end, nullptr) << c.text;
      continue;
    }
    ASSERT_NE(end, nullptr) << c.text;
    EXPECT_EQ(end - c.text, c.length) << c.text;
    EXPECT_EQ(t.negative, c.negative) << c.text;
    // Each part is a pair of bounds, so a missing one shows as an empty string: ".5" has nothing
    // between whole and whole_end.
    EXPECT_EQ(std::string(t.whole, t.whole_end), c.whole) << c.text;
    EXPECT_EQ(std::string(t.fraction, t.fraction_end), c.fraction) << c.text;
    EXPECT_EQ(t.exponent, c.exponent) << c.text;
  }
  quorvel::NumberText t;
  EXPECT_EQ(quorvel::number_text(nullptr, &t), nullptr);
}

TEST(Decval, RoundsLikeStrtodForEveryPlainNumber) {
  // A fixed seed gives the same 20000 texts on each run, so a failure can be repeated.
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) {
    std::string t;
    if (rng() % 2) t += '-';
    const int digits = 1 + static_cast<int>(rng() % 30);
    for (int d = 0; d < digits; ++d) t += static_cast<char>('0' + rng() % 10);
    // The offset from the end is at most digits - 1, so the point lands after the first digit or
    // later: "-123" may become "-1.23" or "-123.", but not "-.123".
    if (rng() % 2) t.insert(t.size() - static_cast<std::size_t>(rng() % digits), ".");
    // Exponents from -350 to 349 go past both ends of a double's range, so overflow to infinity
    // and underflow to zero are compared too.
    if (rng() % 2) t += "e" + std::to_string(static_cast<int>(rng() % 700) - 350);
    double v;
    ASSERT_NE(quorvel::decval(t.c_str(), &v), nullptr) << t;
    ASSERT_EQ(v, std::strtod(t.c_str(), nullptr)) << t;
    float f;
    // The float is read from the text itself; narrowing v instead would round twice and could
    // differ from strtof in the last bit.
    quorvel::decval(t.c_str(), &f);
    ASSERT_EQ(f, std::strtof(t.c_str(), nullptr)) << t;
  }
}

TEST(Decval, KeepsEveryDigitThatDecidesTheRounding) {
  // Halfway between 1 and the next double, then a 1 far beyond any digit
  // kept verbatim: only the last digit makes it round up.
  const std::string half = "1.00000000000000011102230246251565404236316680908203125";
  double v;
  // Trailing zeros leave an exact tie, and a tie goes to the even neighbour, 1.0.
  quorvel::decval((half + std::string(2000, '0')).c_str(), &v);
  EXPECT_EQ(v, 1.0);
  quorvel::decval((half + std::string(2000, '0') + "1").c_str(), &v);
  EXPECT_EQ(v, std::nextafter(1.0, 2.0));
  quorvel::decval(("1" + std::string(400, '0')).c_str(), &v);
  EXPECT_EQ(v, INFINITY);
  // This is 10^-401, less than half the smallest subnormal double, so it rounds to zero.
  quorvel::decval(("0." + std::string(400, '0') + "1").c_str(), &v);
  EXPECT_EQ(v, 0.0);
}

TEST(Intval, ReadsAsPercentDReadsWithoutOverflow) {
  // The bits are the value modulo 2^64: -3 is 2^64 - 3, written here as all ones less 2, and 2^64
  // + 1 comes back as 1. Reading stops at a point, and a blank between sign and digit means no
  // number.
  const struct {
    const char* text;
    std::uint64_t bits;
    int length;
  } cases[] = {
      {"12", 12, 2},
      {" -3.9", ~std::uint64_t{0} - 2, 3},
      {"70000", 70000, 5},
      {"+0", 0, 2},
      {"18446744073709551617", 1, 20},  // 2^64 + 1
      {"x1", 0, -1},
      {"-", 0, -1},
      {"", 0, -1},
      {"- 1", 0, -1},
  };
  for (const auto& c : cases) {
    std::uint64_t bits = 99;
    const char* end = quorvel::intval(c.text, &bits);
    if (c.length < 0) {
      EXPECT_EQ(end, nullptr) << c.text;
    } else {
      ASSERT_NE(end, nullptr) << c.text;
      EXPECT_EQ(end - c.text, c.length) << c.text;
      EXPECT_EQ(bits, c.bits) << c.text;
    }
  }
}

// Digits typed back as the printer groups them lose their commas; every
// other comma is left to end the number.
TEST(Ungrouped, TakesOutTheCommasOfThePrintersGroups) {
  // A comma goes only between a first group of one to three digits and a group of exactly three.
  // In "1,234,56" the first comma qualifies, but 56 is too short, so the second stays.
  const struct {
    const char* scenario;
    const char* text;
    const char* copy;
  } cases[] = {
      {"two groups", "70,800", "70800"},
      {"three groups and a fraction", "1,234,567.5", "1234567.5"},
      {"a sign and blanks before, words after", " -2,024 mm", " -2024 mm"},
      {"zeros grouped as digits", "00,001,234", "00001234"},
      {"an exponent after the groups", "+1,000e3", "+1000e3"},
      {"a last group too short ends there", "1,234,56", "1234,56"},
      {"a group too long ends there", "1,2345", "1,2345"},
      {"a first group of two only", "70,80", "70,80"},
      {"a comma after a zero", "0,02", "0,02"},
      {"a first group of four", "1234,567", "1234,567"},
      {"no digits before the comma", ",123", ",123"},
      {"a comma after the point", "1.234,567", "1.234,567"},
      {"a blank inside", "1, 234", "1, 234"},
      {"a plain number", "12", "12"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    char out[40];
    // True means that the copy fitted, not that a comma was removed: "12" comes back unchanged
    // with true.
    EXPECT_TRUE(quorvel::ungrouped(c.text, out, sizeof out)) << c.scenario;
    EXPECT_STREQ(out, c.copy) << c.scenario;
  }
}

TEST(Ungrouped, KeepsToItsBuffer) {
  char out[6] = "#####";
  // The copy "1234567" needs 8 bytes with its terminator and there are 6. The filler shows that a
  // refusal leaves an empty string, not a part of the number.
  EXPECT_FALSE(quorvel::ungrouped("1,234,567", out, sizeof out));
  EXPECT_STREQ(out, "");
  EXPECT_TRUE(quorvel::ungrouped("1,234", out, sizeof out));
  EXPECT_STREQ(out, "1234");
  EXPECT_TRUE(quorvel::ungrouped(nullptr, out, sizeof out));
  EXPECT_STREQ(out, "");
  // With size 0 there is no room even for a terminator.
  EXPECT_FALSE(quorvel::ungrouped("1", out, 0));
}

}  // namespace
