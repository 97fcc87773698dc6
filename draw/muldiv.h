// muldiv: exact products and quotients of 64-bit terms, in 128 bits.
//
// A line's position is k * num / den, rounded once to millionths: with terms
// below 2^63 and k below 2^31 the product k * num * 10^6 needs up to 114
// bits. Not every target has a 128-bit integer type (32-bit x86 and MinGW
// builds have none that is portable), so this is a pair of 64-bit halves
// with the two operations the drawing needs, each exact.
#ifndef DRAW_MULDIV_H
#define DRAW_MULDIV_H

#include <cstdint>

namespace draw {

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

// a / d, the remainder in *rem; d > 0.
//   {1, 0} / 2 -> {0, 2^63}, rem 0    {0, 17} / 5 -> {0, 3}, rem 2
U128 divide(U128 a, std::uint64_t d, std::uint64_t* rem);

// -1, 0 or 1 as a is below, equal to or above b.
int compare(U128 a, U128 b);

// The greatest common divisor; gcd(a, 0) is a.
std::uint64_t gcd(std::uint64_t a, std::uint64_t b);

}  // namespace draw

#endif  // DRAW_MULDIV_H
