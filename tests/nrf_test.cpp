// Nearest rational fraction readouts.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <regex>
#include <string>

#include "design/nrf.h"
#include "fuzz/reference.h"
#include "tests/reals.h"
#include "tests/screen.h"

namespace {

// The nearest double to pi (M_PI is POSIX, not C++: Windows lacks it).
constexpr double kPi = 3.141592653589793;

std::string readout(double x) {
  Screen screen;
  design::nrf(x);
  return screen.text();
}

TEST(Nrf, KeepsTheFractionsOfTheExpansion) {
  const struct {
    double x;
    const char* fraction;
  } cases[] = {
      {0.03125, "1/32"},
      {0.125, "1/8"},
      {0.375, "3/8"},
      {0.21875, "7/32"},
      {0.1, "1/10"},
      {1.5, "1-1/2"},
      {1.0, "1/1"},
      {2.0, "1-1/1"},
      {0.3333333, "1/3"},
      {0.0, "0/1"},
      {0.75, "3/4"},
      {2.75, "2-3/4"},
      {0.34375, "11/32"},
      {1.375, "1-3/8"},
      {0.333333, "333333/1000000"},  // the remainder after 1/3 is above the tolerance
      {0.5e-6, "0/1"},               // no step at all below the tolerance
      {1e-6, "0/1"},                 // nor at it
      {-0.375, "-3/8"},
      {-1.5, "-1-1/2"},
      {-0.0, "0/1"},
      {1e6, "1000000/1"},
      {-2.5e6, "-2500000/1"},
      {1234567.5, "1234568/1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readout(c.x), std::string("Nearest Rational Fraction = ") + c.fraction + "\n") << c.x;
  }
}

TEST(Nrf, ComputesTheWholePartAtOnceForLargeValues) {
  const design::Fraction f = design::nearest(999999.5);
  EXPECT_EQ(f.whole, 999999.0);
  EXPECT_EQ(f.numerator, 1.0);
  EXPECT_EQ(f.denominator, 2.0);
  EXPECT_EQ(readout(123456.25), "Nearest Rational Fraction = 123456-1/4\n");
}

// Values whose expansion is long, noisy or never starts.
const double kAwkward[] = {
    0.333333,
    kPi,
    1e-300,
    5e-7,
    1e6,
    1e300,
    DBL_MAX,
    -DBL_MAX,
    DBL_MIN,
    4.9406564584124654e-324,
    -0.333333,
    -kPi,
    0.1 + 0.2,
    1.0 / 3.0,
    std::sqrt(2.0),
    999999.999999,
    0.9999999999999999,
    INFINITY,
    -INFINITY,
    NAN,
    std::nextafter(1e6, 0.0),
    1e-6,
    1.0000001e-6,
    0.123456789012345,
    0.6180339887498949,  // every partial quotient 1: the slowest-growing denominators
};

TEST(Nrf, PrintsOneSoundLineForAnyValue) {
  const std::regex line("Nearest Rational Fraction = (none|-?([0-9]+-)?[0-9]+/[1-9][0-9]*)\n");
  for (double x : kAwkward) {
    const std::string t = readout(x);
    EXPECT_TRUE(std::regex_match(t, line)) << x << " -> " << t;
    EXPECT_EQ(t.find("inf"), std::string::npos);
    EXPECT_EQ(t.find("nan"), std::string::npos);
  }
}

// The expansion ends by its own rules, whatever the value: each convergent's
// denominator is at least a Fibonacci number (the k-th step's at least
// F(k+1)), and none passes 2^53, which F(79) does; a value above 1 spends
// one more step on its partial quotient 0. So no value takes more than 78
// steps, and the last-resort bound on steps is never what stops it.
TEST(Nrf, EndsItsExpansionWithinTheStepsADoubleAllows) {
  constexpr int kMostSteps = 78;
  for (double x : kAwkward) {
    EXPECT_LE(design::nearest(x).steps, kMostSteps) << std::hexfloat << x;
  }
  std::mt19937_64 rng(1218);
  for (int i = 0; i < 100000; ++i) {
    const double x = interesting_real(rng);
    ASSERT_LE(design::nearest(x).steps, kMostSteps) << std::hexfloat << x;
  }
}

TEST(Nrf, GivesAFractionThatIsCloseToTheValue) {
  for (double x : {kPi, 0.333333, 0.1 + 0.2, std::sqrt(2.0), 12.3456789, 0.000123}) {
    const design::Fraction f = design::nearest(x);
    ASSERT_TRUE(f.finite);
    ASSERT_GT(f.denominator, 0.0);
    EXPECT_NEAR(f.whole + f.numerator / f.denominator, x, 1e-6 * std::fmax(1.0, x)) << x;
  }
}

TEST(Nrf, HasNoFractionForWhatIsNotFinite) {
  EXPECT_EQ(readout(INFINITY), "Nearest Rational Fraction = none\n");
  EXPECT_EQ(readout(-INFINITY), "Nearest Rational Fraction = none\n");
  EXPECT_EQ(readout(NAN), "Nearest Rational Fraction = none\n");
}

// The readout's whole numbers are printed as integers where they fit; each
// must still be what "%.0lf" prints, ties away from zero included.
TEST(Nrf, PrintsEachPartAsPercentZeroLfDoes) {
  std::mt19937_64 rng(1216);
  for (int i = 0; i < 10000; ++i) {
    const double x = interesting_real(rng);
    const design::Fraction f = design::nearest(x);
    std::string want = "Nearest Rational Fraction = ";
    if (!f.finite) {
      want += "none";
    } else {
      if (f.negative) want += "-";
      if (f.whole != 0.0) want += reference::format('f', 0, f.whole) + "-";
      want +=
          reference::format('f', 0, f.numerator) + "/" + reference::format('f', 0, f.denominator);
    }
    ASSERT_EQ(readout(x), want + "\n") << std::hexfloat << x;
  }
}

}  // namespace
