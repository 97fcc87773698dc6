// The real nearest an exact value: rounded once, as a division of two exact
// reals is, ties to even, on machine-size terms and on wide ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "design/rational.h"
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
  // Just past the halfway point, on a denominator of 2^70 + 1: up.
  EXPECT_EQ(design::real(ratio("1/1180591620717411303425")), std::ldexp(1.0, -70));
}

TEST(NearestReal, HoldsTheEnds) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(design::real(ratio("1e380")), inf);
  EXPECT_EQ(design::real(ratio("-1e380")), -inf);
  EXPECT_EQ(design::real(ratio("1e-385")), 0.0);
  EXPECT_EQ(design::real(ratio("5e-324")), 5e-324);
  EXPECT_EQ(design::real(ratio("0")), 0.0);
  EXPECT_FALSE(std::signbit(design::real(ratio("-0"))));
  EXPECT_TRUE(std::isnan(design::real(ratio("1e999"))));  // not known
  EXPECT_TRUE(std::isnan(design::real(ratio("1e400"))));  // nor this: 10^400 is no Wide
  // 1 - 10^-385: a denominator of 1279 bits, whose tenfold remainder would
  // not fit; the digits come out all the same.
  EXPECT_EQ(design::real(design::sum(ratio("1"), ratio("-1e-385"))), 1.0);
  // (10^85 + 1) / 10^385: the digits of a wide remainder, kept to the sticky one.
  const std::string wide_digits = "1" + std::string(84, '0') + "1e-385";
  EXPECT_EQ(design::real(ratio(wide_digits.c_str())), 1e-300);
}

}  // namespace
