// Exact values of answers: decimals by their digits, fractions by their
// quotients, the count of vernier divisions on those values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "design/frin.h"
#include "design/vernier.h"
#include "exact/rational.h"
#include "exact/shortest.h"
#include "tests/screen.h"
#include "tests/shorthand.h"
#include "typed/number.h"
#include "typed/realfmt.h"

namespace {

// The form in which results are compared: lowest terms as plain integers, the sign on the
// numerator. When small is false the other two fields mean nothing, and expected values put 0
// there.
struct Terms {
  bool small;  // known, with both terms below 2^63
  std::int64_t num;
  std::uint64_t den;
};

Terms terms(const design::Rational& r) {
  Terms t{false, 0, 0};
  t.small = design::int64_terms(r, &t.num, &t.den);
  return t;
}

// The terms are compared only when both sides have them, so a value that is unexpectedly unknown
// gives one failure and not three. A false small covers two cases, an unknown value and one with a
// term of 2^63 or more; tests that must tell them apart look at known.
void expect_terms(const design::Rational& r, const Terms& want, const char* what) {
  const Terms got = terms(r);
  EXPECT_EQ(got.small, want.small) << what;
  if (want.small && got.small) {
    EXPECT_EQ(got.num, want.num) << what;
    EXPECT_EQ(got.den, want.den) << what;
  }
}

// Reads a text that must hold a number. That says nothing about the size: "1e999" passes the check
// and comes back with known false, which is how the tests below make an unknown operand.
design::Rational exact(const char* text) {
  design::Rational r;
  EXPECT_NE(design::read_exact(text, &r), nullptr) << text;
  return r;
}

TEST(ReadExact, TakesTheDigitsAsTyped) {
  // Worked example: "2.5e-3" is 25 / 10^4, or 1/400 in lowest terms. "7/8" gives 7 with one
  // character read, as a slash is not part of a decimal.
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
      // Digits past 2^64 (2^64 and 2^65), held whole until their 2s cancel.
      {"18446744073709551616e-10", {true, 18014398509481984, 9765625}, 24},
      {"36893488147419103232e-20", {true, 35184372088832, 95367431640625}, 24},
      {"9223372036854775807", {true, INT64_MAX, 1}, 19},
      {"9223372036854775808", {false, 0, 0}, 19},    // 2^63
      {"1.0000000000000000001", {false, 0, 0}, 21},  // a denominator of 10^19
  };
  for (const auto& c : cases) {
    // Dividing zero by zero gives an unknown value, so read_exact has to set known as well as the
    // terms.
    design::Rational r = design::quotient(design::Rational{}, design::Rational{});
    ASSERT_FALSE(r.known);  // what r held before is replaced, whatever it was
    const char* end = design::read_exact(c.text, &r);
    ASSERT_NE(end, nullptr) << c.text;
    EXPECT_EQ(end - c.text, c.length) << c.text;
    expect_terms(r, c.value, c.text);
  }
}

// Each power of ten an exponent may bring, up and down, as 10 multiplied
// so many times: 1e10 is ten billion, and 1e-10 its reciprocal.
TEST(ReadExact, TakesEveryPowerOfTenBelow2To63) {
  // 10^18 is the last power of ten below 2^63, about 9.22 * 10^18, so these are all the powers
  // whose terms expect_terms can compare.
  for (int e = 0; e <= 18; ++e) {
    std::int64_t power = 1;
    for (int i = 0; i < e; ++i) power *= 10;
    const std::string up = "1e" + std::to_string(e);
    const std::string down = "1e-" + std::to_string(e);
    expect_terms(exact(up.c_str()), {true, power, 1}, up.c_str());
    expect_terms(exact(down.c_str()), {true, 1, static_cast<std::uint64_t>(power)}, down.c_str());
    // The same power from digits and an exponent together.
    const std::string split = "10e" + std::to_string(e - 1);
    expect_terms(exact(split.c_str()), {true, power, 1}, split.c_str());
  }
}

TEST(ReadExact, KnowsWhatItCannotHold) {
  EXPECT_TRUE(exact("1e19").known);  // beyond 2^63, but within 64 bits
  EXPECT_TRUE(exact("1e-19").known);
  // 10^20 and 10^-20 pass 64 bits; so do 39 significant digits, whatever
  // their 2s and 5s, and 5^28 in a denominator.
  for (const char* text : {"1e20", "1e-20", "1e999", "1e-999", "1e99999999999999999999",
                           "1.00000000000000000000000000000000000001", "4e-28"}) {
    // A number too large to hold is still a number: exact() checks that reading succeeded, and
    // only known is false. The loop below has the other outcome, a null pointer for text with no
    // number in it.
    EXPECT_FALSE(exact(text).known) << text;
  }
  for (const char* text : {"abc", ".", "", " ", "-", "inf", "nan", "e5"}) {
    design::Rational r;
    EXPECT_EQ(design::read_exact(text, &r), nullptr) << text;
  }
}

TEST(Shortest, ReadsARealAsTheDigitsThatShowIt) {
  // The value expected is that of the shortest decimal, not the double's own binary value. 1.0 / 3
  // becomes 3333333333333333 / 10^16 and not 1/3, and 0.1 + 0.2 becomes 30000000000000004 / 10^17,
  // reduced by 4.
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
      {0x1p-10, {true, 1, 1024}},
      {0.9999999999999999, {true, 9999999999999999, 10000000000000000}},  // below a power of 2
      {4503599627370497.0, {true, 4503599627370497, 1}},                  // 2^52 + 1
      {1.5e17, {true, 150000000000000000, 1}},
      {9007199254740994.0 * 512, {true, 4611686018427389000, 1}},  // 2^62 + 2^10, shortest
  };
  for (const auto& c : cases) expect_terms(design::shortest(c.x), c.value, "shortest");
  // 10^19 lies between 2^63 and 2^64, so it is known although int64_terms cannot give it; hence
  // known is checked directly.
  EXPECT_TRUE(design::shortest(1e19).known);
  EXPECT_TRUE(design::shortest(1e-19).known);
  // Beyond 64-bit terms: below 2^-64, from 2^64 up, and digits that need
  // more than 27 places.
  for (double x : {5e-324, 1e-300, 1e-20, 2e19, 1.2345678901234567e-12, 0x1p-52}) {
    EXPECT_FALSE(design::shortest(x).known) << x;
  }
  // Infinity and NaN have no digits, so the answer is unknown rather than some large or zero
  // value.
  EXPECT_FALSE(design::shortest(std::numeric_limits<double>::infinity()).known);
  EXPECT_FALSE(design::shortest(std::numeric_limits<double>::quiet_NaN()).known);
}

// The same decimals as digits, found by halving the count of digits: the
// fewest that read back, a carry into a new place kept as k's last 0.
TEST(Shortest, GivesTheFewestDigitsThatReadBack) {
  // The magnitude is k / 10^places: 12345.678 is 12345678 with 3 places, and 1e19 is 1 with -19.
  // The sign is dropped, as -0.975 shows. After a carry k is 10 while count stays 1, so count must
  // not be worked out from k.
  const struct {
    double x;
    bool found;
    std::uint64_t k;
    int places, count;
  } cases[] = {
      {0.1, true, 1, 1, 1},
      {1.0 / 3, true, 3333333333333333, 16, 16},
      {0.1 + 0.2, true, 30000000000000004, 17, 17},
      {-0.975, true, 975, 3, 3},
      {1e19, true, 1, -19, 1},
      {1e-19, true, 10, 20, 1},  // also just below
      {1e-7, true, 10, 8, 1},    // the real is just below 10^-7: rounding carried
      {12345.678, true, 12345678, 3, 8},
      {1.2345678901234567e-12, false, 0, 0, 0},  // 28 places and more
      {1e300, false, 0, 0, 0},
      {0.0, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    design::ShortestDigits s{};
    ASSERT_EQ(design::shortest_digits(c.x, &s), c.found) << c.x;
    // Where nothing is found, s holds no result to compare; zero is such a case.
    if (!c.found) continue;
    EXPECT_EQ(s.k, c.k) << c.x;
    EXPECT_EQ(s.places, c.places) << c.x;
    EXPECT_EQ(s.count, c.count) << c.x;
  }
}

// The digits are found by halving, which holds only if more digits never
// read back worse. Where the gaps either side differ, at a power of two, a
// nearer rounding below could still fall outside the narrower gap: so every
// power of two in reach, and its neighbours, is checked against the
// definition, "%.<count - 1>e" reading back and one digit fewer not.
TEST(Shortest, TheFewestDigitsAtEveryPowerOfTwo) {
  // The definition in code: print x with the given number of significant digits, read the text,
  // compare. The e form has one digit before the point, so the precision is one less than the
  // digits. It relies on realfmt and decval both rounding correctly.
  auto reads_back = [](double x, int digits) {
    char text[64];
    quorvel::Conversion e;
    e.letter = 'e';
    e.prec = digits - 1;
    quorvel::realfmt(text, sizeof text, e, x);
    double back = 0;
    return quorvel::decval(text, &back) != nullptr && back == x;
  };
  for (int power = -66; power < 64; ++power) {
    const double two = std::ldexp(1.0, power);
    // Below a power of two doubles lie half as far apart as above it, so the power and the double
    // on either side cover the uneven gap and the even ones next to it.
    for (double x : {two, std::nextafter(two, 0.0), std::nextafter(two, 1e300)}) {
      design::ShortestDigits s{};
      if (!design::shortest_digits(x, &s)) continue;  // past 27 places
      EXPECT_TRUE(reads_back(x, s.count)) << x;
      // With a single digit there is nothing shorter to try, and the precision would become -1.
      if (s.count > 1) {
        EXPECT_FALSE(reads_back(x, s.count - 1)) << x;
      }
    }
  }
}

TEST(Arithmetic, IsExactAndInLowestTerms) {
  expect_terms(design::quotient(exact("0.5"), exact("0.75")), {true, 2, 3}, "1/2 / 3/4");
  expect_terms(design::sum(exact("0.5"), exact("0.25")), {true, 3, 4}, "1/2 + 1/4");
  expect_terms(design::sum(exact("0.5"), exact("-0.5")), {true, 0, 1}, "1/2 - 1/2");
  expect_terms(design::sum(exact("-0.5"), exact("0.25")), {true, -1, 4}, "-1/2 + 1/4");
  expect_terms(design::quotient(exact("-1"), exact("-3")), {true, 1, 3}, "-1 / -3");
  // Dividing by zero gives an unknown value instead of stopping the program, and an unknown
  // operand makes the result unknown, as the next line shows.
  EXPECT_FALSE(design::quotient(exact("1"), exact("0")).known);
  EXPECT_FALSE(design::sum(exact("1e999"), exact("1")).known);
}

TEST(Arithmetic, MultipliesAndSubtracts) {
  expect_terms(design::product(exact("2"), exact("0.75")), {true, 3, 2}, "2 * 3/4");
  // 2/3 * 3/4 is 6/12 before reduction, so this fails if the product is left unreduced.
  expect_terms(design::product(design::quotient(exact("2"), exact("3")), exact("0.75")),
               {true, 1, 2}, "2/3 * 3/4");
  expect_terms(design::product(exact("-0.5"), exact("-4")), {true, 2, 1}, "-1/2 * -4");
  expect_terms(design::product(exact("-0.5"), exact("0")), {true, 0, 1}, "-1/2 * 0");
  expect_terms(design::difference(exact("0.5"), design::quotient(exact("1"), exact("3"))),
               {true, 1, 6}, "1/2 - 1/3");
  expect_terms(design::difference(exact("0.25"), exact("0.5")), {true, -1, 4}, "1/4 - 1/2");
  // Equal negative values must leave 0/1, with no trace of the sign.
  expect_terms(design::difference(exact("-0.25"), exact("-0.25")), {true, 0, 1}, "-1/4 - -1/4");
  expect_terms(design::whole(-7), {true, -7, 1}, "whole -7");
  expect_terms(design::whole(0), {true, 0, 1}, "whole 0");
  expect_terms(design::absolute(exact("-1.5")), {true, 3, 2}, "|-3/2|");
  // ratio takes whole terms and reduces them itself: 2 / 1000000 becomes 1/500000.
  expect_terms(design::ratio(2, 1000000), {true, 1, 500000}, "2 / 10^6, lowest terms");
  expect_terms(design::ratio(360, 127), {true, 360, 127}, "360 / 127");
  expect_terms(design::ratio(0, 7), {true, 0, 1}, "0 / 7");
  // A zero denominator is accepted as an argument and answered with an unknown value, as with
  // quotient.
  EXPECT_FALSE(design::ratio(1, 0).known);
  expect_terms(design::decimal_unit(0), {true, 1, 1}, "10^0");
  expect_terms(design::decimal_unit(4), {true, 1, 10000}, "10^-4");
  // The argument counts decimal places, so 18 gives 10^-18, the smallest unit whose denominator
  // still fits below 2^63.
  expect_terms(design::decimal_unit(18), {true, 1, 1000000000000000000}, "10^-18");
  EXPECT_TRUE(design::decimal_unit(19).known);   // 10^19 is beyond 2^63, within 64 bits
  EXPECT_FALSE(design::decimal_unit(20).known);  // 10^20 is beyond 64 bits
  EXPECT_FALSE(design::product(exact("1e999"), exact("1")).known);
  EXPECT_FALSE(design::difference(exact("1"), exact("1e999")).known);
}

// One writer for an answer's fraction and a drawn line's multiple of one:
// lowest terms after cancelling k, a numerator past 64 bits, and snprintf's
// way with a short buffer.
TEST(FractionText, WritesEveryMultipleInLowestTerms) {
  // The largest signed and unsigned 64-bit values. kTop over kTop - 1 is in lowest terms, since
  // neighbouring integers share no factor, so it makes the longest fraction.
  constexpr std::uint64_t kMax = (std::uint64_t{1} << 63) - 1;
  constexpr std::uint64_t kTop = ~std::uint64_t{0};
  // What is written is k times r. In 60 * 59/180 the 60 divides the denominator and leaves 59/3.
  // INT64_MIN has no positive counterpart in 64 signed bits, so its sign cannot be taken off by
  // plain negation. Zero is written without a sign even when r is negative.
  const struct {
    const char* scenario;
    std::int64_t k;
    design::Rational r;
    const char* want;
  } cases[] = {
      {"a fraction as it is", 1, design::ratio(49, 50), "49/50"},
      {"a whole number bare", 1, design::whole(10), "10"},
      {"below zero", 1, design::negated(design::ratio(1, 3)), "-1/3"},
      {"k cancels the denominator", 60, design::ratio(59, 180), "59/3"},
      {"a negative k", -10, design::whole(1), "-10"},
      {"two signs make none", -3, design::negated(design::ratio(1, 2)), "3/2"},
      {"nothing times a negative value: no sign", 0, design::negated(design::ratio(3, 2)), "0"},
      {"the most negative k", INT64_MIN, design::whole(1), "-9223372036854775808"},
      {"(2^63 - 1)^2 / 3: past 64 bits", INT64_MAX, design::ratio(kMax, 3),
       "85070591730234615847396907784232501249/3"},
      {"39 digits over 20", INT64_MAX - 2, design::ratio(kTop, kTop - 1),
       "170141183460469231667123699457900675075/18446744073709551614"},
      {"not known", 2, design::unknown_value(), "unknown"},
  };
  for (const auto& c : cases) {
    // kMultipleSize has to hold a product whose numerator runs to 39 digits; kFractionSize, used
    // below, is for a fraction without a multiplier.
    char text[design::kMultipleSize];
    const int n = design::fraction_text(c.k, c.r, text, sizeof text);
    EXPECT_STREQ(text, c.want) << c.scenario;
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.want))) << c.scenario;
  }
  char one[design::kFractionSize];
  design::fraction_text(design::ratio(kTop, kTop - 1), one, sizeof one);
  EXPECT_STREQ(one, "18446744073709551615/18446744073709551614") << "r alone is k = 1";
  char shortened[6];
  // "7/1000" has 6 characters and would need 7 bytes. The buffer gets five characters and the
  // terminator, while the result is still 6, so a caller sees the cut by comparing the result with
  // the size.
  EXPECT_EQ(design::fraction_text(7, design::ratio(1, 1000), shortened, sizeof shortened), 6);
  EXPECT_STREQ(shortened, "7/100") << "cut short as snprintf cuts";
}

TEST(Compare, OrdersExactlyWithoutProducts) {
  const design::Rational third = design::quotient(exact("1"), exact("3"));
  // In the last case both values are just above 1: they are 1 + 1/(n - 1) and 1 + 1/(n - 2), and
  // the second has the smaller denominator and so is larger. Multiplying crosswise in 64 bits
  // would wrap and could give the wrong order.
  const struct {
    const char* what;
    design::Rational a, b;
    int order;
  } cases[] = {
      {"1/3 > 0.333", third, exact("0.333"), 1},
      {"-1/2 < 1/3", exact("-0.5"), third, -1},
      {"2/4 = 1/2", design::quotient(exact("2"), exact("4")), exact("0.5"), 0},
      {"-1/2 > -2/3", exact("-0.5"), design::quotient(exact("-2"), exact("3")), 1},
      {"0 < 1/10^19", exact("0"), exact("1e-19"), -1},
      {"0 = -0", exact("0"), exact("-0"), 0},
      {"equal whole parts", exact("7.25"), exact("7.2"), 1},
      // Cross products of 128 bits.
      {"n / (n - 1) < (n - 1) / (n - 2), n = 2^64 - 1",
       design::quotient(exact("18446744073709551615"), exact("18446744073709551614")),
       design::quotient(exact("18446744073709551614"), exact("18446744073709551613")), -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(design::compare(c.a, c.b), c.order) << c.what;
    // Swapping the operands must turn the sign round, so each case also tests the opposite order,
    // and an equal pair must give 0 both ways.
    EXPECT_EQ(design::compare(c.b, c.a), -c.order) << c.what;
  }
  // So 0 does not prove equality: a caller has to look at known before trusting it.
  EXPECT_EQ(design::compare(exact("1e999"), exact("1")), 0);  // nothing to order
}

TEST(Decimals, CountsThePlacesOfAFiniteDecimal) {
  // A fraction ends as a decimal only if its reduced denominator has no prime factors but 2 and 5,
  // and the larger of their powers is the number of places: 0.03125 is 1/32 = 1/2^5, so 5. 48 has
  // the factor 3 and gives -1, the same answer as for an unknown value.
  const struct {
    design::Rational r;
    int places;
  } cases[] = {
      {exact("1.5"), 1},         {exact("0.03125"), 5},
      {exact("0.04"), 2},        {exact("7"), 0},
      {exact("0"), 0},           {exact("-19.6667"), 4},
      {exact("1.5e3"), 0},       {design::quotient(exact("1"), exact("3")), -1},
      {exact("1e999"), -1},      {design::quotient(exact("1"), exact("48")), -1},
      {exact("0.833333333"), 9},
  };
  for (const auto& c : cases) EXPECT_EQ(design::decimals(c.r), c.places);
}

TEST(FloorOf, IsTheFloorWithinSixtyFourBits) {
  // The floor goes down, not towards zero: -3.5 gives -4 and -0.001 gives -1. At the low end
  // -9223372036854775807.5 still fits, since its floor is exactly INT64_MIN, while half a unit
  // below INT64_MIN does not.
  const struct {
    const char* text;
    bool fits;
    std::int64_t floor;
  } cases[] = {
      {"3.5", true, 3},
      {"-3.5", true, -4},
      {"-4", true, -4},
      {"0", true, 0},
      {"0.999", true, 0},
      {"-0.001", true, -1},
      {"9223372036854775807.5", true, INT64_MAX},
      {"9223372036854775808", false, 0},  // 2^63
      {"-9223372036854775808", true, INT64_MIN},
      {"-9223372036854775807.5", true, INT64_MIN},
      {"-9223372036854775808.5", false, 0},
      {"1e999", false, 0},
  };
  for (const auto& c : cases) {
    std::int64_t f = 12345;
    EXPECT_EQ(design::floor_of(exact(c.text), &f), c.fits) << c.text;
    // When the floor does not fit, only the false result counts; f is not looked at.
    if (c.fits) {
      EXPECT_EQ(f, c.floor) << c.text;
    }
  }
}

TEST(Real, IsTheNearestDouble) {
  // Above 2^53 doubles are 2 apart, so each odd integer there is a tie. 2^53 + 1 goes down to 2^53
  // and 2^53 + 3 up to 2^53 + 4, the even neighbours. Adding 1/1024 to the first breaks the tie
  // upwards, which is lost if the whole part is rounded on its own.
  const struct {
    const char* what;
    design::Rational r;
    double x;
  } cases[] = {
      {"1/3", design::quotient(exact("1"), exact("3")), 1.0 / 3},
      {"5/6", design::quotient(exact("5"), exact("6")), 0.8333333333333334},
      {"59/3", design::quotient(exact("59"), exact("3")), 19.666666666666668},
      {"-2/7", design::quotient(exact("-2"), exact("7")), -2.0 / 7},
      {"0.1", exact("0.1"), 0.1},
      {"0", exact("0"), 0.0},
      {"2^53 + 1: a tie, to even", exact("9007199254740993"), 9007199254740992.0},
      {"2^53 + 3: a tie, to even", exact("9007199254740995"), 9007199254740996.0},
      {"just above the tie", design::sum(exact("9007199254740993"), exact("0.0009765625")),
       9007199254740994.0},
      {"the widest whole number", exact("18446744073709551615"), 0x1p64},
      {"the widest denominator", design::quotient(exact("1"), exact("18446744073709551615")),
       0x1p-64},
      {"1/10^19", exact("1e-19"), 1e-19},
      {"-10^19", exact("-1e19"), -1e19},
  };
  for (const auto& c : cases) EXPECT_EQ(design::real(c.r), c.x) << c.what;
  // An unknown value becomes NaN. isnan is needed, because NaN compares unequal even to itself and
  // EXPECT_EQ would fail.
  EXPECT_TRUE(std::isnan(design::real(exact("1e999"))));
  EXPECT_TRUE(std::isnan(design::real(exact("1e-380"))));  // beyond 64-bit terms: not known
  // 3^130 / 10^380, about 10^-318: terms far beyond 64 bits, not known.
  EXPECT_TRUE(std::isnan(
      design::real(exact("106111661199647248543687855752712667991103904330482569981872649"
                         "e-380"))));
}

// k r rounded once from its exact value, which strtod (correctly rounded)
// reads from the product's decimal digits.
TEST(RealMultiple, RoundsTheExactProductOnceEvenBeyond64Bits) {
  // The product column is worked out in full: 101 * 1.000000000000000001 is
  // 101.000000000000000101, whose numerator over 10^18 is past 2^64. Rounding r to a double first
  // and then multiplying would round twice.
  const struct {
    const char* what;
    std::int64_t k;
    const char* r;
    const char* product;
  } cases[] = {
      {"numerator about 1.01e20", 101, "1.000000000000000001", "101.000000000000000101"},
      {"negative k", -3, "1.000000000000000003", "-3.000000000000000009"},
      {"k near 2^62", 4611686018427387904, "0.999999999999999999",
       "4611686018427387899.388313981572612096"},
      {"digits of both", 7, "0.1234567890123456789", "0.8641975230864197523"},
      {"k cancels the denominator", 5, "0.3", "1.5"},
      {"64-bit terms", 49, "0.02", "0.98"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(design::real_multiple(c.k, exact(c.r)), std::strtod(c.product, nullptr)) << c.what;
  }
  // 1/6 has no finite decimal for strtod to read, so this product, 5/6, is compared with a literal
  // instead.
  EXPECT_EQ(design::real_multiple(5, design::quotient(exact("1"), exact("6"))), 0.8333333333333334);
  EXPECT_EQ(design::real_multiple(0, exact("0.5")), 0.0);
  EXPECT_TRUE(std::isnan(design::real_multiple(3, exact("1e999"))));
}

TEST(EntryExact, GivesTheValueOfTheEntryAsTyped) {
  // A hyphen before a fraction joins it to the whole number and does not subtract: "1-1/2" is 3/2
  // and "1 - 3 / 8" is 11/8, while "1--5/1" is 1 + (-5) = -4. Blanks or a tab join in the same
  // way, so "2\t3/8" is 19/8. Text without a usable value gives a known 0, but "1e999" alone is
  // unknown.
  const struct {
    const char* entry;
    Terms value;
  } cases[] = {
      {"0.1", {true, 1, 10}},        {"1-1/2", {true, 3, 2}},      {"1/12", {true, 1, 12}},
      {"-3/8", {true, 27, 8}},       {"1 - 3 / 8", {true, 11, 8}}, {"1/2.5e1", {true, 1, 25}},
      {"0.5/0.25", {true, 2, 1}},    {"1--5/1", {true, -4, 1}},    {"1e19/1e18", {true, 10, 1}},
      {"abc", {true, 0, 1}},         {"1/0", {true, 0, 1}},        {"1/", {true, 0, 1}},
      {"1e999/1e999", {true, 0, 1}},  // no value, as for the 64-bit reading
      {"1e999", {false, 0, 0}},      {"2.5 mm", {true, 5, 2}},     {"1 1/2", {true, 3, 2}},
      {"2  3/8", {true, 19, 8}},     {"2\t3/8", {true, 19, 8}},    {"1 1/3", {true, 4, 3}},
      {"1.5 1/2", {true, 3, 4}},     {"1 1/0", {true, 0, 1}},
  };
  for (const auto& c : cases) {
    // The entry is copied into a line buffer of its own, so entry_value works on an array and not
    // on the string literal.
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
  // The count is major / (nsub * least): 1 / (8 * 0.03125) = 4 and 0.6 / (24 * 0.001) = 25, while
  // 1 / (8 * 0.03) = 4.166... is not whole. kNotWhole also covers whole counts outside 16 bits,
  // such as 32768; kUnknown means the values themselves could not be held.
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
    // A count is compared only when one was found; in the other outcomes nvern is not looked at.
    if (c.count == Count::kWhole) {
      EXPECT_EQ(nvern, c.nvern) << c.major;
    }
  }
  std::int16_t nvern = 0;
  // (2^63 - 1) times (2^63 - 1): the guard, not a wrapped product, says no.
  design::Rational tiny = design::quotient(exact("1"), exact("9223372036854775807"));
  // The true quotient, (2^63 - 1)^2, is whole but far beyond 16 bits. A product wrapped to 64 bits
  // could come out as a small number and pass for a count.
  EXPECT_EQ(design::vernier_count(exact("9223372036854775807"), 1, tiny, &nvern), Count::kNotWhole);
}

TEST(FrinExact, GivesTheDefaultsDigitsForAnEmptyLine) {
  // Three lines of input for three calls, one line each: two empty ones, which take the default,
  // then a typed 0.1. The calls must stay in this order.
  Screen screen("\n\n0.1\n");
  design::Rational r;
  EXPECT_EQ(shorthand::frin("x", 0.03125, &r), 0.03125);
  // r is checked after each call because the next one overwrites it. For an empty line it holds
  // the default's shortest decimal, here 0.03125 = 1/32, so a default is as exact as a typed
  // answer.
  expect_terms(r, {true, 1, 32}, "default 0.03125");
  EXPECT_EQ(shorthand::frin("x", 1.0, &r), 1.0);
  expect_terms(r, {true, 1, 1}, "default 1");
  EXPECT_EQ(shorthand::frin("x", 1.0, &r), 0.1);
  expect_terms(r, {true, 1, 10}, "0.1");
}

}  // namespace
