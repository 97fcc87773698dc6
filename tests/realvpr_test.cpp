// The value printer's reals, whose decimals, engineering form and grouping
// come out of one pass: against the reference, step by step as the rules
// say, over a large sample and over the cases where the steps meet ties.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "fuzz/reference.h"
#include "tests/printer.h"
#include "tests/reals.h"
#include "typed/rewrite.h"
#include "typed/typed.h"

namespace {

std::string expected(bool is_float, double v, const char* conv) {
  std::string t = reference::vpr_real(is_float, v, conv);
  if (std::strchr(conv, '\n') != nullptr && t.find('\n') == std::string::npos) t += '\n';
  return t;
}

TEST(VprReals, PrintAsTheReferenceOverALargeSample) {
  const char* const doubles[] = {"lf", "le",    "lg",   "lF",  "lE",
                                 "lG", "lf mm", "Le\n", "%lf", "x lf"};
  const char* const floats[] = {"f", "e", "g", "F", "E", "G", "f mm", "e\n"};
  std::mt19937_64 rng(1214);
  Printer printed;
  for (int i = 0; i < 40000; ++i) {
    const double d = interesting_real(rng);
    if (rng() % 3 == 0) {
      const float f = static_cast<float>(reference::as_float(d));
      const char* conv = floats[rng() % std::size(floats)];
      ASSERT_EQ(printed(f, conv), expected(true, f, conv)) << conv << " of " << std::hexfloat << f;
    } else {
      const char* conv = doubles[rng() % std::size(doubles)];
      if (std::strchr(conv, '%') != nullptr) continue;  // a format of its own: not this path
      ASSERT_EQ(printed(d, conv), expected(false, d, conv)) << conv << " of " << std::hexfloat << d;
    }
  }
}

// Where the shortcuts could part from the rules: ties at the places ndp
// tries, mantissas just below a power of ten, the ends of the range.
TEST(VprReals, PrintAsTheReferenceWhereRoundingIsClose) {
  const double values[] = {0.03125,
                           0.0000015625,
                           2.5e-10,
                           1.5e-9,
                           0.9999999995,
                           999.9999999995,
                           std::nextafter(1000.0, 0.0),
                           std::nextafter(1e-3, 0.0),
                           1e23,
                           9007199254740993.0,
                           4503599627370495.5,
                           1.7976931348623157e308,
                           5e-324,
                           2.2250738585072014e-308,
                           -0.0,
                           12345.678,
                           1.0 / 3.0,
                           -2.0 / 3.0};
  Printer printed;
  for (double v : values) {
    for (const char* conv : {"lf", "le", "lg"}) {
      EXPECT_EQ(printed(v, conv), expected(false, v, conv)) << conv << " of " << std::hexfloat << v;
    }
    const float f = static_cast<float>(reference::as_float(v));
    for (const char* conv : {"f", "e", "g"}) {
      EXPECT_EQ(printed(f, conv), expected(true, f, conv)) << conv << " of " << std::hexfloat << f;
    }
  }
}

// Grouping rewrites in place, in one pass; the rule inserts one separator
// at a time. Any text, signs, blanks, points and words included.
TEST(Group, FollowsTheRuleOnAnyText) {
  std::mt19937_64 rng(1215);
  const char alphabet[] = "0123456789012345.- +em";
  for (int i = 0; i < 200000; ++i) {
    std::string t;
    for (std::uint64_t n = rng() % 24; n > 0; --n) t += alphabet[rng() % (sizeof alphabet - 1)];
    const std::string want = reference::group(t);
    char buf[64];
    std::memcpy(buf, t.c_str(), t.size() + 1);
    ASSERT_EQ(quorvel::group(buf, sizeof buf), static_cast<int>(want.size())) << t;
    ASSERT_EQ(buf, want) << t;
  }
}

}  // namespace
