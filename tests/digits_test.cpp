// The digits of whole numbers and their grouping: tables of named cases,
// and the grouped writer checked against the grouping of the plain digits.
#include "typed/digits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

// Zero has no digits here, so its count is 0, not 1. The other values sit on both sides of powers
// of ten (999 and 1000) and of 2^32, up to the largest 64-bit value with its 20 digits.
TEST(Digits, CountsTheDigitsOfAWholeNumber) {
  const struct {
    std::uint64_t v;
    int count;
  } cases[] = {
      {0, 0},
      {7, 1},
      {10, 2},
      {999, 3},
      {1000, 4},
      {4294967295U, 10},
      {4294967296U, 10},
      {9999999999999999U, 16},
      {10000000000000000U, 17},
      {18446744073709551615U, 20},
  };
  for (const auto& c : cases) EXPECT_EQ(quorvel::digit_count(c.v), c.count) << c.v;
}

TEST(Digits, WritesTheDigitsWithZerosInFront) {
  const struct {
    std::uint64_t v;
    // The fewest digits to write: shorter numbers get zeros in front, longer ones are never cut.
    // Those zeros are grouped too, so 1234 with least 7 gives 0,001,234, while 0 with least 0
    // gives an empty text.
    int least;
    const char* plain;
    const char* grouped;
  } cases[] = {
      {0, 0, "", ""},
      {0, 1, "0", "0"},
      {7, 3, "007", "007"},
      {42, 1, "42", "42"},
      {999, 1, "999", "999"},
      {1234, 7, "0001234", "0,001,234"},
      {1234567, 1, "1234567", "1,234,567"},
      {4294967296U, 1, "4294967296", "4,294,967,296"},
      {18446744073709551615U, 1, "18446744073709551615", "18,446,744,073,709,551,615"},
      {5, 12, "000000000005", "000,000,000,005"},
      {0, 3, "000", "000"},
      {5, 2, "05", "05"},
      {59, 1, "59", "59"},
      {100, 2, "100", "100"},
      {999, 4, "0999", "0,999"},
      {1000, 3, "1000", "1,000"},
  };
  for (const auto& c : cases) {
    char out[40];
    EXPECT_EQ(quorvel::whole_digits(c.v, c.least, out, sizeof out),
              static_cast<int>(std::strlen(c.plain)));
    EXPECT_STREQ(out, c.plain);
    EXPECT_EQ(quorvel::grouped_digits(c.v, c.least, out, sizeof out),
              static_cast<int>(std::strlen(c.grouped)));
    EXPECT_STREQ(out, c.grouped);
  }
}

// As snprintf: the length is the whole text's, and a text that does not fit
// is not written at all, so no byte past the buffer is touched.
TEST(Digits, WritesNothingThatDoesNotFit) {
  char out[8] = "xxxxxxx";
  EXPECT_EQ(quorvel::whole_digits(12345678, 1, out, sizeof out), 8);
  EXPECT_STREQ(out, "");
  // 123,456 takes 7 characters and a terminator, so size 7 is one byte short and size 8 just fits.
  EXPECT_EQ(quorvel::grouped_digits(123456, 1, out, 7), 7);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(quorvel::grouped_digits(123456, 1, out, sizeof out), 7);
  EXPECT_STREQ(out, "123,456");
  EXPECT_EQ(quorvel::whole_digits(9, 1, out, 0), 1);
  // The buffer still holds 123,456 here, so the empty text below shows that a refused write leaves
  // a terminator at the front.
  EXPECT_EQ(quorvel::whole_digits(42, 1, out, 2), 2);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(quorvel::whole_digits(42, 1, out, 3), 2);
  EXPECT_STREQ(out, "42");
}

// The grouped writer and the grouping of a written run are one rule.
TEST(Digits, GroupsAsTheTextIsGrouped) {
  std::mt19937_64 rng(2026);
  for (int i = 0; i < 20000; ++i) {
    // The random shift spreads the values over all bit lengths; unshifted, nearly all would have
    // 19 or 20 digits.
    const std::uint64_t v = rng() >> (rng() % 64);
    const int least = static_cast<int>(rng() % 24);
    char plain[64];
    const int n = quorvel::whole_digits(v, least, plain, sizeof plain);
    // The anchor n - 3 is where the last group of three starts. For runs of up to three digits it
    // is zero or negative, and no comma goes in.
    const int m = quorvel::group_from(plain, static_cast<std::size_t>(n), n - 3, sizeof plain);
    char grouped[64];
    ASSERT_EQ(quorvel::grouped_digits(v, least, grouped, sizeof grouped), m) << v;
    ASSERT_STREQ(grouped, plain) << v << " " << least;
  }
}

// Commas go before the anchor and every third place to its left, but only where the character
// before is a digit. In 1-2-345678 with anchor 7, place 7 follows a 5 and gets one, place 4
// follows a minus and is passed over, and place 1 follows the 1 and gets one.
TEST(Digits, GroupsOnlyWhereADigitStandsBefore) {
  const struct {
    const char* text;
    long anchor;
    const char* grouped;
  } cases[] = {
      {"1234567", 4, "1,234,567"},       {"-1234", 2, "-1,234"}, {"    1234", 5, "    1,234"},
      {"1234.5", 1, "1,234.5"},          {"123", 0, "123"},      {"-123.4", 1, "-123.4"},
      {"1-2-345678", 7, "1,-2-345,678"},
  };
  for (const auto& c : cases) {
    char buf[32];
    // Grouping happens in place, so the text is copied to a buffer with room for the commas.
    std::snprintf(buf, sizeof buf, "%s", c.text);
    EXPECT_EQ(quorvel::group_from(buf, std::strlen(buf), c.anchor, sizeof buf),
              static_cast<int>(std::strlen(c.grouped)))
        << c.text;
    EXPECT_STREQ(buf, c.grouped) << c.text;
  }
}

}  // namespace
