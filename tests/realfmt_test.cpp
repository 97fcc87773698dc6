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

#include "fuzz/reference.h"
#include "tests/reals.h"

namespace {

std::string fmt(const char* conv, double v) {
  char out[4096];
  const int n = quorvel::realfmt(out, sizeof out, conv, v);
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
    EXPECT_EQ(quorvel::realfmt(out, sizeof out, conv, 1.0), -1) << conv;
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

// Not every printf heeds the rounding mode (MinGW's does not): under
// upward rounding the tie 0.5 must print as 1, where the nearest even is 0.
bool printf_follows_rounding() { return printf_up("%.0f", 0.5) == "1"; }

// Random conversions of random values, half of them aimed at a tie.
struct Sample {
  char conv[16];
  double value;
  bool tie;
};

constexpr int kSamples = 20000;

// Calls check on every sample and gives the number of ties among them.
template <typename Check>
int for_each_sample(Check check) {
  std::mt19937_64 rng(20261222);
  int ties = 0;
  for (int i = 0; i < kSamples; ++i) {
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
    Sample s{};
    std::snprintf(s.conv, sizeof s.conv, "%%.%d%c", prec, letter);
    s.value = v;
    s.tie = is_tie(v, letter, prec);
    ties += s.tie;
    check(s);
    if (testing::Test::HasFatalFailure()) break;
  }
  return ties;
}

TEST(Realfmt, MatchesPrintfWhereNotATie) {
  const int ties = for_each_sample([](const Sample& s) {
    if (s.tie) return;
    char plain[4096];
    std::snprintf(plain, sizeof plain, s.conv, s.value);
    ASSERT_EQ(fmt(s.conv, s.value), plain) << s.conv << " of " << s.value;
    ASSERT_EQ(fmt(s.conv, -s.value), "-" + fmt(s.conv, s.value)) << s.conv << " of " << -s.value;
  });
  EXPECT_GT(kSamples - ties, 1000);  // the sample really met values that are not ties
}

TEST(Realfmt, MatchesPrintfRoundedUpOnTies) {
  if (!printf_follows_rounding()) {
    GTEST_SKIP() << "this printf ignores the rounding mode, so it cannot say how a tie rounds "
                    "upward (the tables of ties above still run)";
  }
  const int ties = for_each_sample([](const Sample& s) {
    if (!s.tie) return;
    ASSERT_EQ(fmt(s.conv, s.value), printf_up(s.conv, s.value)) << s.conv << " of " << s.value;
    ASSERT_EQ(fmt(s.conv, -s.value), "-" + fmt(s.conv, s.value)) << s.conv << " of " << -s.value;
  });
  EXPECT_GT(ties, 1000);  // the sample really exercised the tie path
}

}  // namespace

namespace {

// Every accepted shape of a real conversion against the reference: flags,
// widths, precisions well past those the fast fixed form takes, all letters.
TEST(Realfmt, MatchesTheReferenceOverALargeSample) {
  std::mt19937_64 rng(1212);
  int ties = 0, fixed = 0;
  for (int i = 0; i < 100000; ++i) {
    double v = interesting_real(rng);
    quorvel::Conversion c;
    c.letter = "eEfFgGff"[rng() % 8];  // the fixed form more often: it has the new code
    c.prec = static_cast<int>(rng() % 33) - 1;
    if ((c.letter == 'f' || c.letter == 'F') && rng() % 3 == 0) {
      // A tie at the conversion's places: an odd number of half units.
      const int places = c.prec < 0 ? 6 : c.prec;
      v = std::ldexp(static_cast<double>((rng() >> (11 + rng() % 50)) | 1), -(places + 1));
    }
    c.minus = rng() % 8 == 0;
    c.plus = rng() % 8 == 0;
    c.space = rng() % 8 == 0;
    c.hash = rng() % 8 == 0;
    c.zero = rng() % 8 == 0;
    c.width = rng() % 4 == 0 ? static_cast<int>(rng() % 30) : -1;
    char conv[32];
    quorvel::conversion_text(c, "", conv, sizeof conv);
    char got[4096];
    const int n = quorvel::realfmt(got, sizeof got, c, v);
    const std::string want = reference::format(conv, c.letter, c.prec, v);
    ASSERT_EQ(got, want) << conv << " of " << std::hexfloat << v;
    ASSERT_EQ(n, static_cast<int>(want.size())) << conv;
    ties += reference::is_tie(v, c.letter, c.prec);
    fixed += c.letter == 'f' || c.letter == 'F';
  }
  EXPECT_GT(ties, 10000);  // the sample really is rich in ties
  EXPECT_GT(fixed, 40000);
}

// printf, with an exact tie at p places, told from the binary form alone,
// rounded away from zero: |v| = m * 2^q with m odd is halfway exactly when
// 2 * |v| * 10^p = m * 5^p * 2^(q + p + 1) is odd, that is q == -(p + 1).
// The rounding is printf's under a directed mode, or the reference's by
// hand where printf ignores the mode.
void fixed_by_printf(double v, int places, char* out, std::size_t size) {
  int q;
  const double m = std::frexp(std::fabs(v), &q);  // |v| = m * 2^q, 1/2 <= m < 1
  std::uint64_t odd = static_cast<std::uint64_t>(std::ldexp(m, 53));
  q -= 53;
  while (odd != 0 && odd % 2 == 0) {
    odd /= 2;
    ++q;
  }
  const bool tie = v != 0.0 && q == -(places + 1);
  if (tie && !reference::printf_follows_rounding()) {
    char conv[16];
    std::snprintf(conv, sizeof conv, "%%.%df", places);
    std::snprintf(out, size, "%s", reference::tie_by_hand(conv, v).c_str());
    return;
  }
  if (tie) std::fesetround(v > 0 ? FE_UPWARD : FE_DOWNWARD);
  std::snprintf(out, size, "%.*f", places, v);
  std::fesetround(FE_TONEAREST);
}

// Every float (a stride of them by default; QUORVEL_FLOAT_STRIDE=1 takes all
// 2^32 bit patterns, about four hours on one core; a stride of 64 about
// four minutes) at the precisions the console uses, through the fast
// fixed form and its way out to printf.
TEST(Realfmt, FixedFormOfEveryFloat) {
  const char* env = std::getenv("QUORVEL_FLOAT_STRIDE");
  const long long asked = env != nullptr ? std::strtoll(env, nullptr, 10) : 0;
  // By default a prime stride: every exponent, varied mantissas.
  const std::uint64_t stride = asked > 0 ? static_cast<std::uint64_t>(asked) : 16411;
  quorvel::Conversion c;
  c.letter = 'f';
  for (std::uint64_t bits = 0; bits <= 0xffffffffULL; bits += stride) {
    const std::uint32_t b = static_cast<std::uint32_t>(bits);
    float f;
    std::memcpy(&f, &b, sizeof f);
    if (!std::isfinite(f)) continue;
    for (int places : {0, 1, 4, 6, 9}) {
      c.prec = places;
      char got[512], want[512];
      quorvel::realfmt(got, sizeof got, c, f);
      fixed_by_printf(f, places, want, sizeof want);
      if (std::strcmp(got, want) != 0) {
        FAIL() << places << " places of " << std::hexfloat << f << ": " << got << " for " << want;
      }
    }
  }
}

TEST(Realfmt, GivesTheFixedDigitsAsAWholeNumber) {
  const struct {
    double value;
    int places;
    bool fits;
    std::uint64_t whole;
  } cases[] = {
      {0.03125, 4, true, 313},
      {2.5, 0, true, 3},
      {0.15, 1, true, 1},  // below the tie
      {0.0, 6, true, 0},
      {1e-300, 27, true, 0},
      {18446744073709549568.0, 0, true, 18446744073709549568ULL},  // the largest double below 2^64
      {18446744073709551615.0, 0, false, 0},                       // that is 2^64
      {1844674407370955.25, 4, false, 0},                          // 10^4 times it is past 2^64
      {1844674407370955.0, 4, true, 18446744073709550000ULL},
      {1e300, 0, false, 0},
      {0.5, 28, false, 0},  // more places than the fast form takes
      {-1.0, 0, false, 0},
      {NAN, 0, false, 0},
  };
  for (const auto& c : cases) {
    std::uint64_t k = 77;
    EXPECT_EQ(quorvel::scaled_whole(c.value, c.places, &k), c.fits) << c.value << " " << c.places;
    EXPECT_EQ(k, c.fits ? c.whole : 77) << c.value << " " << c.places;
  }
  const struct {
    std::uint64_t whole;
    const char* text;
    int places;
    bool negative;
  } texts[] = {
      {313, "0.0313", 4, false}, {0, "-0.0", 1, true},
      {5, "0.005", 3, false},    {123, "1.23", 2, false},
      {7, "-7", 0, true},        {18446744073709551615ULL, "18446744073709551615", 0, false},
  };
  for (const auto& t : texts) {
    char out[64];
    EXPECT_EQ(quorvel::fixed_text(t.negative, t.whole, t.places, out, sizeof out),
              static_cast<int>(std::strlen(t.text)));
    EXPECT_STREQ(out, t.text);
  }
}

}  // namespace

namespace {

// The fixed form past the 128-bit product: whole reals from 2^64 to
// DBL_MAX (every binary exponent, written from the table of powers), and
// reals below 2^64 whose places push the product past 2^64 (whole part and
// fraction apart). printf is the reference digit for digit where the value
// is not a tie (a whole real never is), and rounded up where it is.
TEST(Realfmt, WideFixedFormsMatchPrintf) {
  std::mt19937_64 rng(2525);
  const char* convs[] = {"%.0f", "%.4f", "%f", "%+.2f", "%#.0f", "%40.3f", "%-330.1f", "%F"};
  int checked = 0;
  for (int e = 64; e <= 1023; ++e) {
    for (int k = 0; k < 3; ++k) {
      const double mantissa = k == 0 ? 1.0 : 1.0 + static_cast<double>(rng() >> 12) * 0x1p-52;
      const double v = std::ldexp(mantissa, e);
      const char* conv = convs[rng() % std::size(convs)];
      char plain[4096];
      std::snprintf(plain, sizeof plain, conv, v);
      ASSERT_EQ(fmt(conv, v), plain) << conv << " of 2^" << e;
      std::snprintf(plain, sizeof plain, conv, -v);
      ASSERT_EQ(fmt(conv, -v), plain) << conv << " of -2^" << e;
      ++checked;
    }
  }
  for (int i = 0; i < 20000; ++i) {
    const double whole = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 12));
    const double v = whole + static_cast<double>(rng() >> 24) * 0x1p-40;  // below 2^64
    char conv[16];
    const int places = static_cast<int>(rng() % 38);
    std::snprintf(conv, sizeof conv, "%%.%df", places);
    char plain[4096];
    std::snprintf(plain, sizeof plain, conv, v);
    if (!is_tie(v, 'f', places)) {
      ASSERT_EQ(fmt(conv, v), plain) << conv << " of " << v;
    } else if (printf_follows_rounding()) {
      ASSERT_EQ(fmt(conv, v), printf_up(conv, v)) << conv << " of " << v;
    }
    ++checked;
  }
  // The fraction's rounding carries into the whole part.
  EXPECT_EQ(fmt("%.6f", 1234567890123.9999999), "1234567890124.000000");
  EXPECT_GT(checked, 20000);
}

}  // namespace
