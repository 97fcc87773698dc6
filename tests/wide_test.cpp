// Fixed-width whole numbers: the carries, the top of the width, division.
#include <gtest/gtest.h>

#include <cstdint>

#include "design/wide.h"

namespace {

using design::Wide;

// 2^k
Wide power_of_two(int k) {
  Wide a = design::wide(0);
  a.digit[k / 32] = std::uint32_t{1} << (k % 32);
  return a;
}

TEST(Wide, CarriesAcrossDigits) {
  Wide a = design::wide(0xffffffffffffffffu);
  ASSERT_TRUE(design::mul_add(&a, 1, 1));  // 2^64
  EXPECT_EQ(design::compare(a, power_of_two(64)), 0);
  std::uint64_t v = 0;
  EXPECT_FALSE(design::fits64(a, &v));
  design::sub(&a, design::wide(1));
  ASSERT_TRUE(design::fits64(a, &v));
  EXPECT_EQ(v, 0xffffffffffffffffu);
  Wide b = design::wide(0xffffffffffffffffu);
  ASSERT_TRUE(design::mul(&b, design::wide(0xffffffffffffffffu)));  // 2^128 - 2^65 + 1
  Wide want = power_of_two(128);
  design::sub(&want, power_of_two(65));
  ASSERT_TRUE(design::add(&want, design::wide(1)));
  EXPECT_EQ(design::compare(b, want), 0);
}

TEST(Wide, SaysWhenAResultDoesNotFit) {
  Wide a = power_of_two(1279);
  EXPECT_FALSE(design::mul_add(&a, 2, 0));
  a = power_of_two(640);
  EXPECT_FALSE(design::mul(&a, power_of_two(640)));
  a = power_of_two(639);
  EXPECT_TRUE(design::mul(&a, power_of_two(640)));
  EXPECT_EQ(design::compare(a, power_of_two(1279)), 0);
  a = power_of_two(1279);
  EXPECT_FALSE(design::add(&a, power_of_two(1279)));
}

TEST(Wide, Divides) {
  Wide q;
  Wide r;
  design::divmod(design::wide(17), design::wide(5), &q, &r);
  EXPECT_EQ(design::compare(q, design::wide(3)), 0);
  EXPECT_EQ(design::compare(r, design::wide(2)), 0);
  // (2^1279 + 5) / 2^1278: a remainder that doubles past the top of the width.
  Wide a = power_of_two(1279);
  ASSERT_TRUE(design::add(&a, design::wide(5)));
  Wide b = power_of_two(1279);
  ASSERT_TRUE(design::add(&b, design::wide(3)));
  design::divmod(a, b, &q, &r);
  EXPECT_EQ(design::compare(q, design::wide(1)), 0);
  EXPECT_EQ(design::compare(r, design::wide(2)), 0);
  a = design::wide(123);
  EXPECT_EQ(design::div_small(&a, 10), 3u);
  EXPECT_EQ(design::compare(a, design::wide(12)), 0);
  // 10^20 + 7 by 10: each digit's remainder carried into the next one down.
  a = design::wide(10000000000000000000u);
  ASSERT_TRUE(design::mul_add(&a, 10, 7));
  EXPECT_EQ(design::div_small(&a, 10), 7u);
  EXPECT_EQ(design::compare(a, design::wide(10000000000000000000u)), 0);
  // The top digit is divided too.
  a = power_of_two(1279);
  EXPECT_EQ(design::div_small(&a, 2), 0u);
  EXPECT_EQ(design::compare(a, power_of_two(1278)), 0);
  // A small number over a wide one: nothing goes, all of it is left.
  design::divmod(design::wide(5), power_of_two(100), &q, &r);
  EXPECT_TRUE(design::is_zero(q));
  EXPECT_EQ(design::compare(r, design::wide(5)), 0);
}

TEST(Wide, FindsTheGreatestCommonDivisor) {
  const struct {
    std::uint64_t a, b, g;
  } cases[] = {{12, 18, 6}, {0, 5, 5}, {5, 0, 5}, {17, 5, 1}, {1u << 20, 3u << 10, 1u << 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(design::compare(design::gcd(design::wide(c.a), design::wide(c.b)), design::wide(c.g)),
              0)
        << c.a << ", " << c.b;
  }
}

// Beyond 64 bits the machine's division cannot help: the same answers by
// shifts and subtractions.
TEST(Wide, FindsTheGreatestCommonDivisorOfWideNumbers) {
  // (2^64 + 1) * 7 and (2^64 + 1) * 5: the common factor is itself wide.
  Wide f = power_of_two(64);
  ASSERT_TRUE(design::add(&f, design::wide(1)));
  Wide a = f;
  ASSERT_TRUE(design::mul(&a, design::wide(7)));
  Wide b = f;
  ASSERT_TRUE(design::mul(&b, design::wide(5)));
  EXPECT_EQ(design::compare(design::gcd(a, b), f), 0);
  // 3 * 2^100 and 9 * 2^90: the twos taken out and put back.
  a = power_of_two(100);
  ASSERT_TRUE(design::mul(&a, design::wide(3)));
  b = power_of_two(90);
  ASSERT_TRUE(design::mul(&b, design::wide(9)));
  Wide g = power_of_two(90);
  ASSERT_TRUE(design::mul(&g, design::wide(3)));
  EXPECT_EQ(design::compare(design::gcd(a, b), g), 0);
  // One term wide, the other not.
  EXPECT_EQ(design::compare(design::gcd(power_of_two(200), design::wide(48)), design::wide(16)), 0);
  // A wide number over a small one divides as well.
  Wide q;
  Wide r;
  a = f;
  ASSERT_TRUE(design::mul(&a, design::wide(7)));
  ASSERT_TRUE(design::add(&a, design::wide(4)));
  design::divmod(a, f, &q, &r);
  EXPECT_EQ(design::compare(q, design::wide(7)), 0);
  EXPECT_EQ(design::compare(r, design::wide(4)), 0);
}

}  // namespace
