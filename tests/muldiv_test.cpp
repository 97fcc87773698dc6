// 128-bit products and quotients of 64-bit terms: every quotient checked by
// multiplying back, over divisors of every width.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "exact/muldiv.h"
#include "exact/wide_digits.h"

namespace {

using quorvel::U128;

// q * d + rem, as 128 bits; false when it does not fit.
bool multiplied_back(U128 q, std::uint64_t d, std::uint64_t rem, U128* out) {
  // Works on a copy, so out is written only when both the product and the sum fit 128 bits.
  U128 t = q;
  if (!quorvel::times(&t, d)) return false;
  if (!quorvel::plus(&t, U128{0, rem})) return false;
  *out = t;
  return true;
}

// q * d + rem = a together with rem < d holds for just one pair of q and rem, so no second way of
// dividing is needed to check against.
TEST(Muldiv, QuotientsMultiplyBack) {
  // A fixed start and unsigned arithmetic that wraps give the same operands on every run, so the
  // index in a failure message is enough to find the case again.
  std::uint64_t state = 0x9e3779b97f4a7c15u;
  auto next = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return state;
  };
  for (int i = 0; i < 20000; ++i) {
    const U128 a{next() >> (i % 64), next()};
    // Divisors of every width, from 1 bit to 64, and the widest of all.
    std::uint64_t d = next() >> (i % 64);
    // A draw shifted by up to 63 bits can come out as 0, which has no quotient.
    if (d == 0) d = 1;
    if (i % 97 == 0) d = ~std::uint64_t{0};
    std::uint64_t rem = 0;
    const U128 q = quorvel::divide(a, d, &rem);
    U128 back{0, 0};
    ASSERT_TRUE(multiplied_back(q, d, rem, &back)) << i;
    ASSERT_EQ(quorvel::compare(back, a), 0) << i;
    // Without this a quotient one too small, with d added to its remainder, would pass as well.
    ASSERT_LT(rem, d) << i;
  }
}

// The digits of a 128-bit number, at the edges of its runs of 19 digits
// (zeros inside a run kept), and every text read back to its value.
TEST(WideDigits, WritesEveryNumberAndReadsBack) {
  const struct {
    const char* scenario;
    U128 v;
    const char* want;
  } cases[] = {
      {"zero", {0, 0}, "0"},
      {"below 2^64: the kit's digits", {0, 10000000000000000000u}, "10000000000000000000"},
      {"2^64", {1, 0}, "18446744073709551616"},
      {"10^19 2^64 + 5: a run of zeros inside",
       {10000000000000000000u, 5},
       "184467440737095516160000000000000000005"},
      {"10^38: two runs of zeros",
       {5421010862427522170u, 687399551400673280u},
       "100000000000000000000000000000000000000"},
      {"2^128 - 1",
       {~std::uint64_t{0}, ~std::uint64_t{0}},
       "340282366920938463463374607431768211455"},
  };
  for (const auto& c : cases) {
    char text[quorvel::kWideDigits + 1];
    // The length returned leaves out the terminating zero, which is why the buffer has one place
    // more than kWideDigits.
    EXPECT_EQ(quorvel::wide_digits(c.v, text, sizeof text), static_cast<int>(std::strlen(c.want)))
        << c.scenario;
    EXPECT_STREQ(text, c.want) << c.scenario;
  }
  // 2^64 has 20 digits and needs 21 places with the terminating zero, so this is one short: the
  // length is still returned, but the text is left empty.
  char cut[20];
  EXPECT_EQ(quorvel::wide_digits(U128{1, 0}, cut, sizeof cut), 20);
  EXPECT_STREQ(cut, "") << "no room: nothing, as whole_digits";
  std::uint64_t state = 0x2545f4914f6cdd1du;
  for (int i = 0; i < 2000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const U128 v{state >> (i % 64), state * 0x9e3779b97f4a7c15u};
    char text[quorvel::kWideDigits + 1];
    const int n = quorvel::wide_digits(v, text, sizeof text);
    U128 back{0, 0};
    for (int j = 0; j < n; ++j) {
      ASSERT_TRUE(quorvel::times(&back, 10));
      ASSERT_TRUE(quorvel::plus(&back, U128{0, static_cast<std::uint64_t>(text[j] - '0')}));
    }
    EXPECT_TRUE(back.hi == v.hi && back.lo == v.lo) << text;
    // Reading back cannot notice leading zeros, so they are ruled out here; only a lone digit may
    // be 0.
    EXPECT_TRUE(n == 1 || text[0] != '0') << text;
  }
}

// Shifts of 64 and 100 move bits from one half into the other: right by 100 leaves the high half,
// shifted by 36, in the low one. Left by 3 turns 2^64 - 1 into 2^67 - 8, which is 7 above and top
// - 7 below.
TEST(Muldiv, SumsDifferencesAndShifts) {
  const std::uint64_t top = ~std::uint64_t{0};
  const struct {
    const char* what;
    U128 got, want;
  } cases[] = {
      {"carry into the high half",
       [] {
         U128 t{0, ~std::uint64_t{0}};
         quorvel::plus(&t, U128{0, 1});
         return t;
       }(),
       U128{1, 0}},
      {"borrow from the high half", quorvel::minus(U128{1, 0}, U128{0, 1}), U128{0, top}},
      {"left by 64", quorvel::shifted_left(U128{0, 1}, 64), U128{1, 0}},
      {"left by 3", quorvel::shifted_left(U128{0, top}, 3), U128{7, top - 7}},
      {"right by 1", quorvel::shifted_right(U128{1, 0}, 1), U128{0, std::uint64_t{1} << 63}},
      {"right by 100", quorvel::shifted_right(U128{top, 0}, 100), U128{0, top >> 36}},
      {"nothing", quorvel::shifted_right(U128{5, 6}, 0), U128{5, 6}},
  };
  for (const auto& c : cases) EXPECT_EQ(quorvel::compare(c.got, c.want), 0) << c.what;
  U128 full{top, top};
  EXPECT_FALSE(quorvel::plus(&full, U128{0, 1}));
  EXPECT_EQ(full.lo, top);  // unchanged
  // Relies on the refused sum having left full as it was; had it wrapped to 0, this one would fit.
  EXPECT_FALSE(quorvel::plus(&full, U128{1, 0}));
}

// 0 has no bits, and a power of two needs one more than the number below it: 8 for 255, 9 for 256.
// With a 0 on either side the common divisor is the other number.
TEST(Muldiv, BitLengthAndCommonDivisor) {
  const struct {
    std::uint64_t v;
    int bits;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {255, 8}, {256, 9}, {std::uint64_t{1} << 63, 64}};
  for (const auto& c : cases) EXPECT_EQ(quorvel::bit_length(c.v), c.bits) << c.v;
  EXPECT_EQ(quorvel::gcd(12, 18), 6u);
  EXPECT_EQ(quorvel::gcd(0, 5), 5u);
  EXPECT_EQ(quorvel::gcd(7, 0), 7u);
}

}  // namespace
