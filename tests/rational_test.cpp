// Exact values of answers: decimals by their digits, fractions by their
// quotients, the count of vernier divisions on those values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>

#include "design/design.h"
#include "design/rational.h"
#include "design/vernier.h"
#include "tests/screen.h"

namespace {

struct Terms {
  bool small;  // known, with both terms below 2^63
  std::int64_t num;
  std::uint64_t den;
};

Terms terms(const design::Rational& r) {
  Terms t{false, 0, 0};
  t.small = design::small(r, &t.num, &t.den);
  return t;
}

void expect_terms(const design::Rational& r, const Terms& want, const char* what) {
  const Terms got = terms(r);
  EXPECT_EQ(got.small, want.small) << what;
  if (want.small && got.small) {
    EXPECT_EQ(got.num, want.num) << what;
    EXPECT_EQ(got.den, want.den) << what;
  }
}

design::Rational exact(const char* text) {
  design::Rational r;
  EXPECT_NE(design::read_exact(text, &r), nullptr) << text;
  return r;
}

TEST(ReadExact, TakesTheDigitsAsTyped) {
  const struct {
    const char* text;
    Terms value;
    int length;  // characters read
  } cases[] = {
      {"0.1", {true, 1, 10}, 3},
      {"2.5e-3", {true, 1, 400}, 6},
      {" -1.50x", {true, -3, 2}, 6},
      {"7/8", {true, 7, 1}, 1},
      {"+.5", {true, 1, 2}, 3},
      {"5.", {true, 5, 1}, 2},
      {"1e", {true, 1, 1}, 1},  // no exponent digits: the number ends before the e
      {"1000e-3", {true, 1, 1}, 7},
      {"-0", {true, 0, 1}, 2},
      {"0e999999", {true, 0, 1}, 8},
      {"0.03125", {true, 1, 32}, 7},
      // 2^70 / 10^22: more digits than 64 bits hold, yet 2^48 / 5^22 in lowest terms.
      {"0.1180591620717411303424", {true, 281474976710656, 2384185791015625}, 24},
      {"9223372036854775807", {true, INT64_MAX, 1}, 19},
      {"9223372036854775808", {false, 0, 0}, 19},    // 2^63
      {"1.0000000000000000001", {false, 0, 0}, 21},  // a denominator of 10^19
  };
  for (const auto& c : cases) {
    design::Rational r = design::quotient(design::Rational{}, design::Rational{});
    ASSERT_FALSE(r.known);  // what r held before is replaced, whatever it was
    const char* end = design::read_exact(c.text, &r);
    ASSERT_NE(end, nullptr) << c.text;
    EXPECT_EQ(end - c.text, c.length) << c.text;
    expect_terms(r, c.value, c.text);
  }
}

TEST(ReadExact, KnowsWhatItCannotHold) {
  EXPECT_TRUE(exact("1e20").known);  // beyond 2^63, but held exactly
  for (const char* text : {"1e999", "1e-999", "1e99999999999999999999"}) {
    EXPECT_FALSE(exact(text).known) << text;
  }
  for (const char* text : {"abc", ".", "", " ", "-", "inf", "nan", "e5"}) {
    design::Rational r;
    EXPECT_EQ(design::read_exact(text, &r), nullptr) << text;
  }
}

TEST(Shortest, ReadsARealAsTheDigitsThatShowIt) {
  const struct {
    double x;
    Terms value;
  } cases[] = {
      {0.1, {true, 1, 10}},
      {0.03125, {true, 1, 32}},
      {0.6, {true, 3, 5}},
      {1.0, {true, 1, 1}},
      {-0.975, {true, -39, 40}},
      {9 * (0.7 / 7), {true, 8999999999999999, 10000000000000000}},
      {1.0 / 3, {true, 3333333333333333, 10000000000000000}},
      {0.1 + 0.2, {true, 7500000000000001, 25000000000000000}},  // 17 digits: 0.30000000000000004
      {1e300, {false, 0, 0}},
  };
  for (const auto& c : cases) expect_terms(design::shortest(c.x), c.value, "shortest");
  EXPECT_TRUE(design::shortest(5e-324).known);
  EXPECT_FALSE(design::shortest(std::numeric_limits<double>::infinity()).known);
  EXPECT_FALSE(design::shortest(std::numeric_limits<double>::quiet_NaN()).known);
}

TEST(Arithmetic, IsExactAndInLowestTerms) {
  expect_terms(design::quotient(exact("0.5"), exact("0.75")), {true, 2, 3}, "1/2 / 3/4");
  expect_terms(design::sum(exact("0.5"), exact("0.25")), {true, 3, 4}, "1/2 + 1/4");
  expect_terms(design::sum(exact("0.5"), exact("-0.5")), {true, 0, 1}, "1/2 - 1/2");
  expect_terms(design::sum(exact("-0.5"), exact("0.25")), {true, -1, 4}, "-1/2 + 1/4");
  expect_terms(design::quotient(exact("-1"), exact("-3")), {true, 1, 3}, "-1 / -3");
  EXPECT_FALSE(design::quotient(exact("1"), exact("0")).known);
  EXPECT_FALSE(design::sum(exact("1e999"), exact("1")).known);
}

TEST(EntryExact, GivesTheValueOfTheEntryAsTyped) {
  const struct {
    const char* entry;
    Terms value;
  } cases[] = {
      {"0.1", {true, 1, 10}},        {"1-1/2", {true, 3, 2}},      {"1/12", {true, 1, 12}},
      {"-3/8", {true, 27, 8}},       {"1 - 3 / 8", {true, 11, 8}}, {"1/2.5e1", {true, 1, 25}},
      {"0.5/0.25", {true, 2, 1}},    {"1--5/1", {true, -4, 1}},    {"1e20/1e19", {true, 10, 1}},
      {"abc", {true, 0, 1}},         {"1/0", {true, 0, 1}},        {"1/", {true, 0, 1}},
      {"1e999/1e999", {true, 0, 1}},  // no value, as for the 64-bit reading
      {"1e999", {false, 0, 0}},      {"2.5 mm", {true, 5, 2}},
  };
  for (const auto& c : cases) {
    char line[80];
    std::snprintf(line, sizeof line, "%s", c.entry);
    design::Rational r;
    r.known = false;  // whatever it held before: the entry's value replaces it
    design::entry_value(line, &r);
    expect_terms(r, c.value, c.entry);
  }
}

TEST(VernierCount, IsWholeOnExactValuesOnly) {
  using design::Count;
  const struct {
    const char *major, *least;
    int nsub;
    Count count;
    int nvern;
  } cases[] = {
      {"1", "0.03125", 8, Count::kWhole, 4},
      {"0.7", "0.01", 7, Count::kWhole, 10},
      {"0.6", "0.001", 24, Count::kWhole, 25},
      {"1", "0.03", 8, Count::kNotWhole, 0},
      {"0.9", "0.031", 15, Count::kNotWhole, 0},
      {"0", "0.03125", 8, Count::kWhole, 0},
      {"-1", "0.03125", 8, Count::kWhole, -4},
      {"1", "-0.03125", -8, Count::kWhole, 4},
      // The 16-bit bounds.
      {"32767", "1", 1, Count::kWhole, 32767},
      {"-32768", "1", 1, Count::kWhole, -32768},
      {"32768", "1", 1, Count::kNotWhole, 0},
      {"40000", "1", 1, Count::kNotWhole, 0},
      {"-32769", "1", 1, Count::kNotWhole, 0},
      // Terms near 2^63: their products are never formed.
      {"9223372036854775807", "9223372036854775807", 1, Count::kWhole, 1},
      {"9223372036854775807", "0.0000000000000000001", 1, Count::kUnknown, 0},
      {"1.00000000000000001", "1", 1, Count::kNotWhole, 0},
      {"1e20", "1", 1, Count::kUnknown, 0},
  };
  for (const auto& c : cases) {
    std::int16_t nvern = 0;
    const auto nsub = static_cast<std::int16_t>(c.nsub);
    EXPECT_EQ(design::vernier_count(exact(c.major), nsub, exact(c.least), &nvern), c.count)
        << c.major << " / " << c.nsub << " / " << c.least;
    if (c.count == Count::kWhole) {
      EXPECT_EQ(nvern, c.nvern) << c.major;
    }
  }
  std::int16_t nvern = 0;
  // (2^63 - 1) times (2^63 - 1): the guard, not a wrapped product, says no.
  design::Rational tiny = design::quotient(exact("1"), exact("9223372036854775807"));
  EXPECT_EQ(design::vernier_count(exact("9223372036854775807"), 1, tiny, &nvern), Count::kNotWhole);
}

TEST(FrinExact, GivesTheDefaultsDigitsForAnEmptyLine) {
  Screen screen("\n\n0.1\n");
  design::Rational r;
  EXPECT_EQ(design::frin("x", 0.03125, &r), 0.03125);
  expect_terms(r, {true, 1, 32}, "default 0.03125");
  EXPECT_EQ(design::frin("x", 1.0, &r), 1.0);
  expect_terms(r, {true, 1, 1}, "default 1");
  EXPECT_EQ(design::frin("x", 1.0, &r), 0.1);
  expect_terms(r, {true, 1, 10}, "0.1");
}

}  // namespace
