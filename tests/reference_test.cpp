// The reference's own tie rounding by hand, for a printf that ignores the
// rounding mode: where printf follows it (glibc), against printf under a
// directed mode over a sample of ties in every form and layout; everywhere,
// on ties whose text the rules fix.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "fuzz/reference.h"
#include "typed/format.h"

namespace {

// Ties whose rounding away from zero the C rules and a pencil settle,
// including one whose double lies coarser than the decimal place.
TEST(Reference, RoundsTiesAwayFromZero) {
  const struct {
    const char* conv;
    double v;
    const char* text;
  } cases[] = {
      {"%.2f", 180216894546414.125, "180216894546414.13"},
      {"%.0f", 0.5, "1"},
      {"%.0f", -2.5, "-3"},
      {"%.0f", 99.5, "100"},  // the carry runs past the front
      {"%.4f", 0.03125, "0.0313"},
      {"%.4f", 0.96875, "0.9688"},
      {"%#.0f", 2.5, "3."},
      {"%+08.1f", 0.25, "+00000.3"},
      {"%-6.0f", 0.5, "1     "},
      {"% .1f", -0.75, "-0.8"},
      {"%.2e", 1.125, "1.13e+00"},
      {"%.0e", 9.5, "1e+01"},  // a new digit in front moves the exponent
      {"%#.0E", 0.25, "3.E-01"},
      {"%.1g", 9.5, "1e+01"},
      {"%.1g", 0.25, "0.3"},
      {"%#.2g", 0.125, "0.13"},
      {"%.2g", 10.5, "11"},
      {"%.7g", 1234.5625, "1234.563"},
      {"%.6G", 0.0009765625, "0.000976563"},
      {"%.13G", 9.5367431640625e-07, "9.536743164063E-07"},
      {"%013.5e", -0.0009765625, "-09.76563e-04"},
  };
  for (const auto& c : cases) {
    quorvel::Conversion k;
    ASSERT_TRUE(quorvel::one_conversion(c.conv, &k)) << c.conv;
    ASSERT_TRUE(reference::is_tie(c.v, k.letter, k.prec)) << c.conv << " of " << c.v;
    EXPECT_EQ(reference::tie_by_hand(c.conv, c.v), c.text) << c.conv << " of " << c.v;
    EXPECT_EQ(reference::format(c.conv, k.letter, k.prec, c.v), c.text) << c.conv << " of " << c.v;
  }
}

// The significant digits of |v|'s exact expansion (at most 17 for the
// values below), trailing zeros left out.
int significant_digits(double v) {
  char t[64];
  std::snprintf(t, sizeof t, "%.40e", std::fabs(v));
  std::string digits = std::string(1, t[0]) + std::string(t + 2, std::strchr(t, 'e'));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return static_cast<int>(digits.size());
}

TEST(Reference, RoundsTiesByHandAsPrintfDoesUnderADirectedMode) {
  if (!reference::printf_follows_rounding()) {
    GTEST_SKIP() << "this printf ignores the rounding mode: nothing to hold the hand rounding to";
  }
  std::mt19937_64 rng(1219);
  int ties = 0;
  for (int i = 0; i < 50000; ++i) {
    // An odd number over a power of two: its expansion ends in a 5, so it is
    // a tie one digit before its last, in each form.
    const double odd = static_cast<double>((rng() >> (11 + rng() % 50)) | 1);
    const double v = std::ldexp(odd, -static_cast<int>(1 + rng() % 30)) * (rng() % 2 ? 1 : -1);
    quorvel::Conversion c;
    c.letter = "eEfFgG"[rng() % 6];
    const int sig = significant_digits(v);
    switch (c.letter | 0x20) {
      case 'f': {
        char t[64];
        std::snprintf(t, sizeof t, "%.40f", std::fabs(v));
        std::string decimals = std::strchr(t, '.') + 1;
        while (decimals.back() == '0') decimals.pop_back();
        c.prec = static_cast<int>(decimals.size()) - 1;
        break;
      }
      case 'e':
        c.prec = sig - 2;
        break;
      default:
        c.prec = sig - 1;
        break;
    }
    if (c.prec < 0) continue;
    c.minus = rng() % 6 == 0;
    c.plus = rng() % 6 == 0;
    c.space = rng() % 6 == 0;
    c.hash = rng() % 6 == 0;
    c.zero = rng() % 6 == 0;
    c.width = rng() % 3 == 0 ? static_cast<int>(rng() % 30) : -1;
    char conv[32];
    quorvel::conversion_text(c, "", conv, sizeof conv);
    if (!reference::is_tie(v, c.letter, c.prec)) continue;
    ++ties;
    ASSERT_EQ(reference::tie_by_hand(conv, v), reference::format(conv, c.letter, c.prec, v))
        << conv << " of " << std::hexfloat << v;
  }
  EXPECT_GT(ties, 30000);  // the sample is ties in all
}

}  // namespace
