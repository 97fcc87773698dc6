// The exact stand-ins for the maths library, checked against it.
#include "typed/exact.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

// Any double at all, finite or not, from its bits.
double any_double(std::mt19937_64& rng) {
  const std::uint64_t bits = rng();
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// Doubles where rounding is interesting: halves, near-halves, modest sizes.
double near_whole(std::mt19937_64& rng) {
  const double base = static_cast<double>(static_cast<std::int64_t>(rng() % 2000001) - 1000000);
  switch (rng() % 4) {
    case 0:
      return base + 0.5;
    case 1:
      return std::nextafter(base + 0.5, 0.0);
    case 2:
      return std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 64));
    default:
      return base + static_cast<double>(rng() % 1000) / 1000.0;
  }
}

// Equal to the bit, so that -0 and 0 differ.
bool same(double a, double b) {
  std::uint64_t x, y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return (std::isnan(a) && std::isnan(b)) || x == y;
}

TEST(Exact, TruncFloorAndRoundAgreeWithTheLibraryToTheBit) {
  std::mt19937_64 rng(1);
  for (int i = 0; i < 200000; ++i) {
    const double v = i % 2 ? any_double(rng) : near_whole(rng);
    ASSERT_TRUE(same(quorvel::trunc_exact(v), std::trunc(v))) << std::hexfloat << v;
    ASSERT_TRUE(same(quorvel::floor_exact(v), std::floor(v))) << std::hexfloat << v;
    ASSERT_TRUE(same(quorvel::round_exact(v), std::round(v))) << std::hexfloat << v;
  }
  EXPECT_EQ(quorvel::round_exact(2.5), 3.0);
  EXPECT_EQ(quorvel::round_exact(-2.5), -3.0);
  EXPECT_EQ(quorvel::round_exact(0.49999999999999994), 0.0);  // no x + 0.5 rounding up
}

// The low 32 bits, against the C library's remainder of 2^32.
TEST(Exact, LowBitsAreFmodsRemainder) {
  std::mt19937_64 rng(2);
  for (int i = 0; i < 200000; ++i) {
    double v = std::trunc(any_double(rng));
    if (!std::isfinite(v)) continue;
    if (i % 2) v = std::trunc(near_whole(rng) * 1e6);
    double r = std::fmod(v, 0x1p32);
    if (r < 0) r += 0x1p32;
    ASSERT_EQ(quorvel::low_bits(v), static_cast<std::uint32_t>(r)) << v;
  }
  EXPECT_EQ(quorvel::low_bits(40000), 40000u);
  EXPECT_EQ(quorvel::low_bits(-1), 0xffffffffu);
  EXPECT_EQ(quorvel::low_bits(1e300), 0u);
}

TEST(Exact, MulSubIsAFusedMultiplySubtract) {
  // As the fraction readout uses it: c a numerator, b a denominator, a the
  // whole part c / b holds.
  std::mt19937_64 rng(3);
  for (int i = 0; i < 200000; ++i) {
    const double b =
        std::floor(std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 53))) + 1;
    const double x = static_cast<double>(rng() % 1000000) +
                     static_cast<double>(rng() >> 11) / 9007199254740992.0;
    const double c = x * b;
    const double a = std::floor(c / b);
    if (a < 1) continue;
    ASSERT_TRUE(same(quorvel::mul_sub(a, b, c), std::fma(-a, b, c))) << a << " " << b << " " << c;
  }
}

TEST(Exact, PowersOfTenAreTheNearestDoubles) {
  for (int k = -340; k <= 320; ++k) {
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", k);
    ASSERT_EQ(quorvel::pow10_exact(k), std::strtod(text, nullptr)) << k;
  }
  EXPECT_EQ(quorvel::pow10_exact(22), 1e22);
  EXPECT_EQ(quorvel::pow10_exact(-999), 0.0);
  EXPECT_EQ(quorvel::pow10_exact(-1000), 0.0);
  EXPECT_EQ(quorvel::pow10_exact(999), INFINITY);
  EXPECT_EQ(quorvel::pow10_exact(1000), INFINITY);
  EXPECT_EQ(quorvel::pow10_exact(-5000), 0.0);
  EXPECT_EQ(quorvel::pow10_exact(5000), INFINITY);
}

TEST(Exact, DecimalExponentIsTheExponentFormsOwn) {
  std::mt19937_64 rng(4);
  for (int i = 0; i < 20000; ++i) {
    double v = std::fabs(any_double(rng));
    if (!std::isfinite(v) || v == 0.0) continue;
    if (i % 3 == 0) {  // next to a power of ten, where log10 slips
      v = quorvel::pow10_exact(static_cast<int>(rng() % 600) - 300);
      v = rng() % 2 ? std::nextafter(v, 0.0) : std::nextafter(v, INFINITY);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.40e", v);
    ASSERT_EQ(quorvel::dec_exponent(v),
              static_cast<int>(std::strtol(std::strchr(text, 'e') + 1, nullptr, 10)))
        << std::hexfloat << v;
  }
  EXPECT_EQ(quorvel::dec_exponent(999.9999999999999), 2);
  EXPECT_EQ(quorvel::dec_exponent(1000.0), 3);
  EXPECT_EQ(quorvel::dec_exponent(1e23), 23);  // the double nearest, just below 10^23
  EXPECT_EQ(quorvel::dec_exponent(5e-324), -324);
  EXPECT_EQ(quorvel::dec_exponent(DBL_MAX), 308);
}

}  // namespace
