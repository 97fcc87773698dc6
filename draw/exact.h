// exact: the drawing's lengths, exact values whose terms are both below
// 2^63, and each position rounded once from its exact value.
//
// Line i of a vernier of n divisions over a span s stands at exactly
// i * s / n. Adding a rounded step n times would carry the step's rounding
// error n times over (for 59/3 over 60 divisions, 60 * 0.327778 = 19.66668
// against 19.666667); here every position is its own product, rounded once.
// A length is a design::Rational that drawable has let through: below 2^63
// a term times a count, or times 10^12, still fits the 128 bits the
// routines below work in.
#ifndef DRAW_EXACT_H
#define DRAW_EXACT_H

#include <cstddef>
#include <cstdint>

#include "exact/rational.h"

namespace draw {

// One millionth of the unit is the drawing's grain: every coordinate is a
// whole number of them, written with 6 decimals.
constexpr std::int64_t kMicro = 1000000;

// *f = r when r is known and both its terms are below 2^63; else false, and
// *f untouched.
//   49/50 -> 49/50    -3/2 -> -3/2    10^19 -> false    not known -> false
bool drawable(const design::Rational& r, design::Rational* f);

// round(k * f * 10^places) to the nearest whole number, an exact half away
// from zero; false when the result is 2^62 or more in magnitude. places is
// 0 to 12.
//   (50, 49/50, 6) -> 49000000    (60, 59/180, 6) -> 19666667
//   (-1, 1/3, 6) -> -333333       (1, 1/8, 0) -> 0 (0.125 rounds to 0)
//   (1, 1/2, 0) -> 1 (a half rounds away from zero)
bool scaled(std::int64_t k, const design::Rational& f, int places, std::int64_t* out);

// The same to millionths: the position of k steps of f.
inline bool millionths(std::int64_t k, const design::Rational& f, std::int64_t* out) {
  return scaled(k, f, 6, out);
}

// -1, 0 or 1 as a * p is below, equal to or above b * q, exactly, for
// non-negative a and b and 1 <= p, q < 2^63.
//   (1/10, 2, 1/5, 1) -> 0    (1/3, 1, 333333/1000000, 1) -> 1
int compare_scaled(const design::Rational& a, std::uint64_t p, const design::Rational& b,
                   std::uint64_t q);

// A length for people to read: exactly, when its decimal ends within 12
// places; otherwise rounded to 6 places and followed by "...". Fits in 48.
//   1/50 -> "0.02"   19666666667/10^9 -> "19.666666667"   1/180 -> "0.005556..."
//   49 -> "49"       59/180 -> "0.327778..."
void decimal_text(const design::Rational& f, char* out, std::size_t size);

// A whole number of millionths with exactly 6 decimals, as coordinates are
// written; with trim, the zeros that end the decimals (and a bare point)
// left off, as labels show a value. Fits in 32. Returns the length written
// (cut, as snprintf cuts, when size is smaller).
//   (49000000, false) -> "49.000000"   (-333333, false) -> "-0.333333"
//   (100000, true) -> "0.1"   (10000000, true) -> "10"   (0, true) -> "0"
std::size_t micro_text(std::int64_t micro, bool trim, char* out, std::size_t size);

}  // namespace draw

#endif  // DRAW_EXACT_H
