// Teaching: the worksheet's generator (cli/quiz.h), whose numbers must be
// the same on every platform, and --at's value as the answers are typed.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "cli/options.h"
#include "cli/quiz.h"
#include "exact/rational.h"

namespace {

// splitmix64's published sequence from a state of 0.
TEST(Quiz, Splitmix64IsTheKnownSequence) {
  // Each call advances the state through the pointer, so the three values are expected in this
  // order from one variable.
  std::uint64_t state = 0;
  EXPECT_EQ(cli::splitmix64(&state), 0xE220A8397B1DCDAFu);
  EXPECT_EQ(cli::splitmix64(&state), 0x6E789E6AA1B965F4u);
  EXPECT_EQ(cli::splitmix64(&state), 0x06C45D188009454Fu);
}

// Below a bound every number comes, and none past it; a bound of 1 gives 0.
TEST(Quiz, BelowABoundEvenly) {
  std::uint64_t state = 7;
  int seen[6] = {};
  for (int k = 0; k < 6000; ++k) {
    const std::uint64_t n = cli::below(&state, 6);
    // Stops the test at once on a bad n, since n indexes seen on the next line.
    ASSERT_LT(n, 6u);
    ++seen[n];
  }
  // 6000 draws over 6 values average 1000 each, with a standard deviation near 29, so 150 is about
  // five of them; the fixed seed makes the counts repeat.
  for (int count : seen) EXPECT_NEAR(count, 1000, 150);
  EXPECT_EQ(cli::below(&state, 1), 0u);
}

struct AtCase {
  const char* name;
  const char* text;
  // Decides whether an angle is accepted: 19°40' is read when this is true and refused when it is
  // false.
  bool degrees;
  bool read;
  // The fraction in lowest terms: 12-17/50 is (12 * 50 + 17) / 50 = 617/50, and 19°40' is 19 +
  // 40/60 = 59/3. Rows that are refused hold 0, 0, which is not compared.
  std::uint64_t num, den;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const AtCase& c, std::ostream* os) { *os << c.name; }

class AtValue : public testing::TestWithParam<AtCase> {};

TEST_P(AtValue, ReadAsTheAnswersAre) {
  const AtCase& c = GetParam();
  design::Rational r;
  ASSERT_EQ(cli::read_at(c.text, c.degrees, &r), c.read);
  if (!c.read) return;
  EXPECT_EQ(r.num, c.num);
  EXPECT_EQ(r.den, c.den);
  EXPECT_FALSE(r.negative);
}

INSTANTIATE_TEST_SUITE_P(Settings, AtValue,
                         testing::Values(AtCase{"decimal", "3.7", false, true, 37, 10},
                                         AtCase{"mixed number", "12-17/50", false, true, 617, 50},
                                         AtCase{"zero", "0", false, true, 0, 1},
                                         AtCase{"degrees and minutes", "19°40'", true, true, 59, 3},
                                         AtCase{"degrees as a decimal", "19.5", true, true, 39, 2},
                                         AtCase{"below zero", "-1", false, false, 0, 0},
                                         AtCase{"not a number", "abc", false, false, 0, 0},
                                         AtCase{"a zero denominator", "1/0", false, false, 0, 0},
                                         AtCase{"an angle under a length unit", "19°40'", false,
                                                false, 0, 0},
                                         AtCase{"a malformed angle", "1°60'", true, false, 0, 0},
                                         AtCase{"a negative angle", "-1°", true, false, 0, 0}),
                         [](const testing::TestParamInfo<AtCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them distinct, so a new row's name must stay unique
                           // after its spaces are replaced.
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                           }
                           return name;
                         });

}  // namespace
