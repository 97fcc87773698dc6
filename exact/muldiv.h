// muldiv: exact products and quotients of 64-bit terms, in 128 bits.
//
// Exact fractions of 64-bit terms, a real's digits and a drawing's line
// positions all need a product of two 64-bit numbers, and a quotient of
// such a product. Not every target has a 128-bit integer type (32-bit x86
// and MinGW builds have none that is portable), so this is a pair of 64-bit
// halves with the few operations those callers need, each exact.
#ifndef EXACT_MULDIV_H
#define EXACT_MULDIV_H

#include <cstdint>

namespace quorvel {

struct U128 {
  std::uint64_t hi;
  std::uint64_t lo;
};

// a * b, always exact.
//   product(2^32, 2^32) -> {1, 0}    product(3, 5) -> {0, 15}
U128 product(std::uint64_t a, std::uint64_t b);

// *a = *a * m; false (and *a unchanged) when the product needs more than 128 bits.
//   {0, 10} * 10^6 -> {0, 10000000}    {2^63, 0} * 2 -> false
bool times(U128* a, std::uint64_t m);

// *a = *a + b; false (and *a unchanged) when the sum needs more than 128 bits.
//   {0, 2^64 - 1} + {0, 1} -> {1, 0}    {2^64 - 1, 2^64 - 1} + {0, 1} -> false
bool plus(U128* a, U128 b);

// a - b, for a >= b.
//   {1, 0} - {0, 1} -> {0, 2^64 - 1}
U128 minus(U128 a, U128 b);

// a * 2^k and floor(a / 2^k), for 0 <= k < 128 (bits shifted past the top
// are lost).
//   shifted_left({0, 1}, 64) -> {1, 0}    shifted_right({1, 0}, 1) -> {0, 2^63}
U128 shifted_left(U128 a, int k);
U128 shifted_right(U128 a, int k);

// a / d, the remainder in *rem; d > 0.
//   {1, 0} / 2 -> {0, 2^63}, rem 0    {0, 17} / 5 -> {0, 3}, rem 2
U128 divide(U128 a, std::uint64_t d, std::uint64_t* rem);

// -1, 0 or 1 as a is below, equal to or above b.
int compare(U128 a, U128 b);

// The greatest common divisor; gcd(a, 0) is a.
//   gcd(12, 18) -> 6    gcd(0, 5) -> 5
std::uint64_t gcd(std::uint64_t a, std::uint64_t b);

// The number of bits v needs; 0 for 0.
//   bit_length(1) -> 1    bit_length(2^63) -> 64
int bit_length(std::uint64_t v);

}  // namespace quorvel

#endif  // EXACT_MULDIV_H
