// exact: the few mathematical functions the program needs, done exactly with
// plain arithmetic and the decimal reader.
//
// They keep the kit and the design run off the maths library: a kit that
// needed it for a handful of calls would have every program that links the
// kit load it, which costs more than the whole design run. (The program
// itself links it all the same, for the one step that needs it: a circular
// drawing's sines and cosines, in draw/circle.cpp.) Each gives the exactly
// rounded result.
#ifndef TYPED_EXACT_H
#define TYPED_EXACT_H

#include <cstdint>

namespace quorvel {

// Toward zero and toward minus infinity; infinities and NaN come back.
//   trunc_exact(-2.5) -> -2     floor_exact(-2.5) -> -3     floor_exact(1e300) -> 1e300
double trunc_exact(double x);
double floor_exact(double x);

// To the nearest whole number, halves away from zero.
//   round_exact(2.5) -> 3   round_exact(-2.5) -> -3   round_exact(2.4999999999999996) -> 2
double round_exact(double x);

// The low 32 bits of a whole number x, of any size and sign, as two's
// complement holds them; 0 when x is not finite. A cast would be undefined
// beyond the integer type's range.
//   low_bits(40000) -> 40000   low_bits(-1) -> 0xffffffff   low_bits(1e300) -> 0
std::uint32_t low_bits(double x);

// c - a * b rounded once, as fma(-a, b, c) gives it (a and b well inside the
// range of a double).
double mul_sub(double a, double b, double c);

// 10^k rounded to the nearest double (0 and infinity at the ends).
double pow10_exact(int k);

// floor(log10(a)) for a finite a > 0: the largest x for which the double
// nearest 10^x is at most a. That is the exponent of a's exponent form, but
// for a being the double nearest a power of ten that lies just below it:
// then the power's own exponent, as log10 gives it (log10 also comes out one
// too high for many doubles just below a power of ten).
//   dec_exponent(999.9999999999999) -> 2    dec_exponent(1000) -> 3
//   dec_exponent(1e23) -> 23   dec_exponent(5e-324) -> -324
int dec_exponent(double a);

}  // namespace quorvel

#endif  // TYPED_EXACT_H
