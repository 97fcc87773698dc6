// The fewest digits that read back, over the whole range of doubles, held
// to their definition: the smallest d for which printf's d-digit rounding
// (an exact tie rounded away from zero, fuzz/reference.h) reads back, and
// those digits. The exact oracle (GMP) is the shortest fuzz harness's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "exact/binary.h"
#include "exact/shortest.h"
#include "fuzz/reference.h"

namespace {

// The definition reads back with the C library's strtod, which on Windows
// (wine's msvcrt) is not correctly rounded: "3.839223843572815e-239" reads
// as 2^-792, not as the double below it, which is nearer. The digits do not
// come from strtod, so they are the same there; the named scenarios hold them.
#ifdef _WIN32
constexpr bool kStrtodMisreads = true;
#else
constexpr bool kStrtodMisreads = false;
#endif
constexpr const char* kMisreads = "the C library's strtod is not correctly rounded here";

// The definition: count and digits (count of them) of the smallest d.
struct Fewest {
  int count;
  std::string digits;
};

Fewest by_definition(double a) {
  for (int d = 1;; ++d) {
    const std::string text = reference::format('e', d - 1, a);
    if (d < 17 && std::strtod(text.c_str(), nullptr) != a) continue;
    std::string digits = text.substr(0, text.find('e'));
    if (digits.size() > 1) digits.erase(1, 1);  // the point
    return Fewest{d, digits};
  }
}

// k's leading count digits: a carry's k ends in one 0 more.
std::string leading(const design::ShortestDigits& s) {
  return std::to_string(s.k).substr(0, static_cast<std::size_t>(s.count));
}

void expect_definition(double x) {
  design::ShortestDigits s{};
  ASSERT_TRUE(design::fewest_digits(x, &s)) << x;
  const Fewest want = by_definition(std::fabs(x));
  EXPECT_EQ(s.count, want.count) << std::hexfloat << x;
  EXPECT_EQ(leading(s), want.digits) << std::hexfloat << x;
}

struct Case {
  const char* scenario;
  double x;
  std::uint64_t k;
  int places, count;
};

const Case kCases[] = {
    {"a power of ten, tiny", 1e-300, 1, 300, 1},
    {"a power of ten, subnormal, held below it", 1e-320, 10, 321, 1},
    {"a power of ten, huge", 1e300, 1, -300, 1},
    {"a power of ten held just below it: a carry", 1e23, 10, -22, 1},
    {"the largest power of ten", 1e308, 1, -308, 1},
    {"the smallest subnormal", 5e-324, 5, 324, 1},
    {"three times the smallest subnormal", 1.5e-323, 15, 324, 2},
    {"the largest subnormal", 2.225073858507201e-308, 2225073858507201, 323, 16},
    {"the smallest normal", 2.2250738585072014e-308, 22250738585072014, 324, 17},
    {"the largest double", 1.7976931348623157e308, 17976931348623157, -292, 17},
    {"2^53", 9007199254740992.0, 9007199254740992, 0, 16},
    {"2^53 - 1", 9007199254740991.0, 9007199254740991, 0, 16},
    {"2^53 + 2", 9007199254740994.0, 9007199254740994, 0, 16},
    {"2^64, beyond 64-bit terms", 18446744073709551616.0, 18446744073709552, -3, 17},
    {"2^-67, below the old reach", 0x1p-67, 6776263578034403, 36, 16},
    {"a tie, rounded away from zero", 1125899906842624.25, 11258999068426243, 1, 17},
    {"a tie, negative", -1125899906842624.25, 11258999068426243, 1, 17},
    {"a carry into a new place", 1e-7, 10, 8, 1},
    {"more than 27 places", 1.2345678901234567e-12, 12345678901234567, 28, 17},
};

TEST(FewestDigits, NamedScenarios) {
  for (const Case& c : kCases) {
    design::ShortestDigits s{};
    ASSERT_TRUE(design::fewest_digits(c.x, &s)) << c.scenario;
    EXPECT_EQ(s.k, c.k) << c.scenario;
    EXPECT_EQ(s.places, c.places) << c.scenario;
    EXPECT_EQ(s.count, c.count) << c.scenario;
    expect_definition(c.x);
  }
}

TEST(FewestDigits, NoneForZeroInfinityOrNaN) {
  design::ShortestDigits s{};
  for (double x : {0.0, -0.0, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    EXPECT_FALSE(design::fewest_digits(x, &s)) << x;
  }
}

// The digits are found by halving, which holds only if more digits never
// read back worse; where the gaps either side differ, at a power of two, a
// nearer rounding below could fall outside the narrower gap: so every power
// of two, and its neighbours, against the definition.
TEST(FewestDigits, EveryPowerOfTwo) {
  if (kStrtodMisreads) GTEST_SKIP() << kMisreads;
  for (std::uint64_t biased = 0; biased < 2047; ++biased) {
    const double two = biased == 0 ? 0x1p-1074 : quorvel::of_bits(biased << 52);
    for (double x : {two, std::nextafter(two, 0.0), std::nextafter(two, HUGE_VAL)}) {
      if (x != 0.0 && std::isfinite(x)) expect_definition(x);
    }
  }
}

// Any pattern of bits, and the first subnormals one by one.
TEST(FewestDigits, RandomRealsAndSubnormals) {
  if (kStrtodMisreads) GTEST_SKIP() << kMisreads;
  std::mt19937_64 bits(25);
  for (int i = 0; i < 4000; ++i) {
    const double x = quorvel::of_bits(bits());
    if (x != 0.0 && std::isfinite(x)) expect_definition(x);
  }
  for (std::uint64_t m = 1; m < 200; ++m) expect_definition(quorvel::of_bits(m));
}

// Within the reach of exact values, the same digits as shortest_digits.
TEST(FewestDigits, AgreesWithShortestDigitsWhereThatAnswers) {
  std::mt19937_64 bits(26);
  std::uniform_real_distribution<double> unit(1.0, 2.0);
  for (int i = 0; i < 20000; ++i) {
    const double x = std::ldexp(unit(bits), static_cast<int>(bits() % 140) - 70);
    design::ShortestDigits all{}, reach{};
    ASSERT_TRUE(design::fewest_digits(x, &all));
    if (!design::shortest_digits(x, &reach)) continue;
    EXPECT_EQ(reach.k, all.k) << x;
    EXPECT_EQ(reach.places, all.places) << x;
  }
}

}  // namespace
