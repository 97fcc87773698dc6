// Nearest rational fraction readouts.
#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <regex>
#include <string>

#include "design/design.h"
#include "tests/screen.h"

namespace {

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

TEST(Nrf, PrintsOneSoundLineQuicklyForAnyValue) {
  const double awkward[] = {
      0.333333,
      M_PI,
      1e-300,
      5e-7,
      1e6,
      1e300,
      DBL_MAX,
      -DBL_MAX,
      DBL_MIN,
      4.9406564584124654e-324,
      -0.333333,
      -M_PI,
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
  };
  const std::regex line("Nearest Rational Fraction = (none|-?([0-9]+-)?[0-9]+/[1-9][0-9]*)\n");
  const auto start = std::chrono::steady_clock::now();
  for (double x : awkward) {
    const std::string t = readout(x);
    EXPECT_TRUE(std::regex_match(t, line)) << x << " -> " << t;
    EXPECT_EQ(t.find("inf"), std::string::npos);
    EXPECT_EQ(t.find("nan"), std::string::npos);
  }
  const auto spent = std::chrono::steady_clock::now() - start;
  EXPECT_LT(spent, std::chrono::milliseconds(500));
}

TEST(Nrf, GivesAFractionThatIsCloseToTheValue) {
  for (double x : {M_PI, 0.333333, 0.1 + 0.2, std::sqrt(2.0), 12.3456789, 0.000123}) {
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

}  // namespace
