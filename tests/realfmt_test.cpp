// Rounding of reals to text: exact decimal ties go away from zero, every
// other value prints exactly as printf prints it.
#include "typed/realfmt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

std::string fmt(const char* conv, double v) {
  char out[4096];
  const int n = typed::realfmt(out, sizeof out, conv, v);
  EXPECT_EQ(n, static_cast<int>(std::strlen(out))) << conv;
  return out;
}

struct Case {
  const char* conv;
  double value;
  const char* text;
};

void check(const Case* cases, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_EQ(fmt(cases[i].conv, cases[i].value), cases[i].text)
        << cases[i].conv << " of " << cases[i].value;
  }
}

TEST(Realfmt, ExactTiesRoundAwayFromZero) {
  const Case cases[] = {
      {"%.4lf", 0.03125, "0.0313"},
      {"%.0lf", 2.5, "3"},
      {"%.0lf", -2.5, "-3"},
      {"%.4lf", 0.21875, "0.2188"},
      {"%.2e", 1.125, "1.13e+00"},
      {"%.0f", 0.5, "1"},
      {"%.0f", -0.5, "-1"},
      {"%.1f", 9.25, "9.3"},
      {"%.2f", -0.125, "-0.13"},
      {"%.1e", 125.0, "1.3e+02"},
      {"%.1e", 1250.0, "1.3e+03"},
      {"%.1e", -0.0625, "-6.3e-02"},
      {"%.1g", 2.5, "3"},
      {"%.3g", 0.03125, "0.0313"},
      {"%.2g", 125.0, "1.3e+02"},
      {"%.0g", 2.5, "3"},
      {"%.1f", 1125899906842624.25, "1125899906842624.3"},
  };
  check(cases, std::size(cases));
}

TEST(Realfmt, NearTiesFollowTheStoredValue) {
  // Each double lies just below or above the decimal tie its literal names.
  const Case cases[] = {
      {"%.1f", 0.15, "0.1"},
      {"%.1f", 0.35, "0.3"},
      {"%.2f", 2.675, "2.67"},
      {"%.2f", 1.005, "1.00"},
      {"%.1f", 0.45, "0.5"},
      {"%.2f", 9.995, "9.99"},
      {"%.1f", 9.95, "9.9"},
      {"%.0f", std::nextafter(2.5, 0.0), "2"},
      {"%.0f", std::nextafter(2.5, 3.0), "3"},
      {"%.1e", std::nextafter(125.0, 0.0), "1.2e+02"},
  };
  check(cases, std::size(cases));
}

TEST(Realfmt, CarriesRunThroughNines) {
  const Case cases[] = {
      {"%.0f", 9.5, "10"},
      {"%.0f", 999.5, "1000"},
      {"%.0f", -99.5, "-100"},
      {"%.0e", 9.5, "1e+01"},
      {"%.1e", 99.5, "1.0e+02"},
      {"%.2e", -999.5, "-1.00e+03"},
      {"%.1g", 9.5, "1e+01"},
      {"%.2g", 99.5, "1e+02"},
      {"%.3g", 999.5, "1e+03"},
      {"%.3f", 99.99951171875, "100.000"},  // not a tie: printf's own carry
  };
  check(cases, std::size(cases));
}

TEST(Realfmt, FlagsAndWidthsLayOutTheRoundedTie) {
  const Case cases[] = {
      {"%8.1f", 2.25, "     2.3"},
      {"%-8.1f", 2.25, "2.3     "},
      {"%08.1f", -2.25, "-00002.3"},
      {"%+.0f", 2.5, "+3"},
      {"% .0f", 2.5, " 3"},
      {"%#.0f", 2.5, "3."},
      {"%#.0e", 2.5, "3.e+00"},
      {"%.0E", 2.5, "3E+00"},
      {"%.1G", 9.5, "1E+01"},
      {"%#.1g", 2.5, "3."},
      {"%#.3g", 0.03125, "0.0313"},
      {"%#.4g", 2.5, "2.500"},
      {"%+010.2e", 1.125, "+01.13e+00"},
      {"%2.0f", 99.5, "100"},
  };
  check(cases, std::size(cases));
}

TEST(Realfmt, LeavesWhatIsNotATieToPrintf) {
  const Case cases[] = {
      {"%f", 0.1, "0.100000"},        {"%.4f", 1e-5, "0.0000"},  {"%g", 100000.0, "100000"},
      {"%g", 1e6, "1e+06"},           {"%.0f", 0.0, "0"},        {"%.1f", -0.0, "-0.0"},
      {"%f", INFINITY, "inf"},        {"%F", -INFINITY, "-INF"}, {"%e", NAN, "nan"},
      {"%.3e", 5e-324, "4.941e-324"},
  };
  check(cases, std::size(cases));
}

TEST(Realfmt, NeverCutsTheLargestDoubleShort) {
  const std::string t = fmt("%.6lf", 1.7976931348623157e308);
  EXPECT_EQ(t.size(), 309u + 7u);
  EXPECT_EQ(t.substr(0, 6), "179769");
}

TEST(Realfmt, RefusesTextsThatAreNotOneRealConversion) {
  char out[16] = "x";
  for (const char* conv : {"%d", "%.2f cm", "%f%f", "4f", "%*f", ""}) {
    EXPECT_EQ(typed::realfmt(out, sizeof out, conv, 1.0), -1) << conv;
    EXPECT_STREQ(out, "") << conv;
  }
}

// The exact decimal expansion of v, to tell a tie independently of the
// formatter: printf with enough digits prints every digit of a double.
bool is_tie(double v, char letter, int prec) {
  static char text[2000];
  if (letter == 'f') {
    std::snprintf(text, sizeof text, "%.1100f", std::fabs(v));
    const char* point = std::strchr(text, '.');
    const char* tail = point + 1 + prec;
    return tail[0] == '5' && std::strspn(tail + 1, "0") == std::strlen(tail + 1);
  }
  const int sig = letter == 'e' ? prec + 1 : (prec == 0 ? 1 : prec);
  std::snprintf(text, sizeof text, "%.1100e", std::fabs(v));
  std::string digits;
  for (const char* p = text; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  return digits[static_cast<std::size_t>(sig)] == '5' &&
         digits.find_first_not_of('0', static_cast<std::size_t>(sig) + 1) == std::string::npos;
}

// printf itself rounds by the current rounding mode, so a tie rounded
// upward (for a positive value) is the tie rounded away from zero.
std::string printf_up(const char* conv, double v) {
  char out[4096];
  std::fesetround(FE_UPWARD);
  std::snprintf(out, sizeof out, conv, v);
  std::fesetround(FE_TONEAREST);
  return out;
}

TEST(Realfmt, MatchesPrintfRoundedUpOnTiesAndPrintfElsewhere) {
  std::mt19937_64 rng(20261222);
  int ties = 0;
  for (int i = 0; i < 20000; ++i) {
    // Short dyadic values are ties at some precision far more often than
    // random doubles are.
    const double odd = static_cast<double>((rng() % (std::uint64_t{1} << (rng() % 53))) | 1);
    const double v = std::ldexp(odd, static_cast<int>(rng() % 80) - 60);
    const char letter = "efg"[rng() % 3];
    int prec = static_cast<int>(rng() % 18);
    if (rng() % 2) {
      // Aim at the tie: the precision whose rounding digit is v's last.
      char exact[2000];
      std::snprintf(exact, sizeof exact, "%.1100e", v);
      const char* e = exact + std::strcspn(exact, "e");
      int last = static_cast<int>(e - exact) - 1;          // digits, less the point
      for (const char* p = e - 1; *p == '0'; --p) --last;  // up to the last non-zero one
      const int whole = static_cast<int>(std::floor(std::log10(v))) + 1;
      if (letter == 'f') prec = std::max(0, last - whole - 1);
      if (letter == 'e') prec = std::max(0, last - 2);
      if (letter == 'g') prec = std::max(0, last - 1);
    }
    char conv[16];
    std::snprintf(conv, sizeof conv, "%%.%d%c", prec, letter);
    char plain[4096];
    std::snprintf(plain, sizeof plain, conv, v);
    const bool tie = is_tie(v, letter, prec);
    ties += tie;
    ASSERT_EQ(fmt(conv, v), tie ? printf_up(conv, v) : std::string(plain)) << conv << " of " << v;
    ASSERT_EQ(fmt(conv, -v), "-" + fmt(conv, v)) << conv << " of " << -v;
  }
  EXPECT_GT(ties, 1000);  // the table above really exercised the tie path
}

}  // namespace
