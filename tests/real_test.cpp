// The real nearest an exact value: rounded once, as a division of two exact
// reals is, ties to even, on machine-size terms and on wide ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "exact/rational.h"
#include "tests/ratio.h"

namespace {

TEST(NearestReal, IsTheQuotientRoundedOnce) {
  // Both terms are reals exactly, so the division rounds exactly once too.
  const struct {
    std::int64_t num;
    std::int64_t den;
  } cases[] = {
      {1, 10},
      {59, 180},
      {-3, 2},
      {1, 3},
      {2, 3},
      {59, 360},
      {23, 12},
      {1, 7},
      {355, 113},
      {-1, 180},
      {123456789, 1000},
      {9007199254740991, 3},
      {1, 1729382256910270464},  // 3 * 2^59: wide digits
  };
  for (const auto& c : cases) {
    char text[64];
    std::snprintf(text, sizeof text, "%lld/%lld", static_cast<long long>(c.num),
                  static_cast<long long>(c.den));
    EXPECT_EQ(design::real(ratio(text)), static_cast<double>(c.num) / static_cast<double>(c.den))
        << text;
  }
}

TEST(NearestReal, RoundsHalvesToEven) {
  // 2^53 + 1 lies halfway between two reals: the even one, 2^53.
  EXPECT_EQ(design::real(ratio("9007199254740993")), 9007199254740992.0);
  EXPECT_EQ(design::real(ratio("9007199254740995")), 9007199254740996.0);
  // (2^53 + 1) / 2^60, the same tie on a wide denominator.
  EXPECT_EQ(design::real(ratio("9007199254740993/1152921504606846976")), 0.0078125);
  // Just past the halfway point, on the widest denominator, 2^64 - 1: up.
  EXPECT_EQ(design::real(ratio("1/18446744073709551615")), std::ldexp(1.0, -64));
}

TEST(NearestReal, HoldsTheEnds) {
  // The ends of 64-bit terms: 2^64 - 1 rounds up to 2^64, and 1 / (2^64 - 1)
  // and 1 / 10^19 are reals of their own.
  EXPECT_EQ(design::real(ratio("18446744073709551615")), std::ldexp(1.0, 64));
  EXPECT_EQ(design::real(ratio("-18446744073709551615")), -std::ldexp(1.0, 64));
  EXPECT_EQ(design::real(ratio("1e-19")), 1e-19);
  EXPECT_EQ(design::real(ratio("1e19")), 1e19);
  EXPECT_EQ(design::real(ratio("0")), 0.0);
  EXPECT_FALSE(std::signbit(design::real(ratio("-0"))));
  // Beyond them nothing is known, however near the reals' own range.
  for (const char* text : {"1e999", "1e380", "-1e380", "1e-385", "5e-324", "1e20", "1e-20"}) {
    EXPECT_TRUE(std::isnan(design::real(ratio(text)))) << text;
  }
  // 1 - 10^-19 needs all 64 bits of its denominator, and is 1 to the nearest real.
  EXPECT_EQ(design::real(design::sum(ratio("1"), ratio("-1e-19"))), 1.0);
}

}  // namespace
