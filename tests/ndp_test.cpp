// Decimal places: the fewest with which a real prints and reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "fuzz/reference.h"
#include "tests/reals.h"
#include "tests/screen.h"
#include "typed/typed.h"

namespace {

TEST(Ndp, FindsTheFewestDecimalsThatReadBack) {
  const struct {
    double value;
    const char* conv;
    int places;
  } cases[] = {
      {0.1, "lf", 1},     {0.875, "lf", 3},     {4.0, "lf", 0},        {1.0 / 3.0, "lf", 9},
      {1e-10, "lf", 0},   {0.03125, "lf", 5},   {-2.5, "lf", 1},       {12345.678, "le", 7},
      {0.00012, "le", 1}, {1e300, "lf", 0},     {2.0 / 3.0, "lf", 9},  {2e-9, "lf", 9},
      {0.5e-9, "lf", 0},  {INFINITY, "lf", 10}, {-INFINITY, "lf", 10}, {NAN, "lf", 10},
      {1e-5, "lg", 0},
  };
  for (const auto& c : cases) {
    Screen screen;
    EXPECT_EQ(ndp(&c.value, c.conv), c.places) << c.value << " " << c.conv;
    EXPECT_EQ(screen.text(), "");
  }
}

TEST(Ndp, ReadsAFloatBackAtFloatPrecision) {
  const float f = 0.1f;  // 0.100000001490116...: 0.1 read back as a float is the same value
  EXPECT_EQ(ndp(&f, "f"), 1);
  const float g = 0.875f;
  EXPECT_EQ(ndp(&g, "%f"), 3);
}

TEST(Ndp, ReadsNothingForAKindThatIsNotReal) {
  const char one = 'x';  // a one-byte location: reading a double here would overrun
  Screen screen;
  EXPECT_EQ(ndp(&one, "d"), 0);
  const double real = 1.5;  // one decimal as a real; under "d" not a real at all
  EXPECT_EQ(ndp(&real, "d"), 0);
  EXPECT_EQ(ndp(nullptr, "lf"), 0);
  EXPECT_EQ(screen.text(), "");
}

}  // namespace

namespace {

// The answer by the book: every trial formatted and read back.
int ndp_by_trials(double v) {
  for (int n = 0; n <= 9; ++n) {
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", n, v);
    // printf's own rounding differs from the kit's only at exact ties, which
    // are never within 1e-9 unless n is 9 either way.
    if (std::fabs(v - std::strtod(text, nullptr)) < 1e-9) return n;
  }
  return 10;
}

TEST(Ndp, AgreesWithFormattingEveryTrial) {
  std::mt19937_64 rng(99);
  for (int i = 0; i < 100000; ++i) {
    // Short decimals, their neighbours, and arbitrary values, up to 1e7.
    const int places = static_cast<int>(rng() % 11);
    double v = static_cast<double>(rng() % 100000000) / std::pow(10.0, places);
    if (rng() % 3 == 0) v = std::nextafter(v, rng() % 2 ? 0.0 : 1e9);
    if (rng() % 5 == 0)
      v = std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 60));
    if (rng() % 2) v = -v;
    ASSERT_EQ(ndp(&v, "lf"), ndp_by_trials(v)) << std::hexfloat << v;
  }
}

}  // namespace

namespace {

// Every letter and both kinds against the trials done the slow way (which
// format at every precision and read back with strtod). The fixed form is
// the one found without formatting, so it gets most of the sample.
TEST(Ndp, AgreesWithTheReferenceForEveryLetterAndKind) {
  std::mt19937_64 rng(1213);
  for (int i = 0; i < 60000; ++i) {
    const double d = interesting_real(rng);
    const bool is_float = rng() % 3 == 0;
    const float f = static_cast<float>(reference::as_float(d));
    const char* conv = is_float ? "f\0e\0g\0E\0G\0F" : "lf\0le\0lg\0lE\0lG\0lF";
    const int pick = i % 6 < 3 ? 0 : i % 6 - 2;  // half of them "f" or "lf"
    conv += static_cast<std::ptrdiff_t>(pick) * (is_float ? 2 : 3);
    const double v = is_float ? static_cast<double>(f) : d;
    const int places = is_float ? ndp(&f, conv) : ndp(&d, conv);
    ASSERT_EQ(places, reference::ndp(is_float, v, *std::strpbrk(conv, "eEfFgG")))
        << conv << " of " << std::hexfloat << v;
  }
}

}  // namespace
