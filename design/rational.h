// rational: the exact value of an answer, as a fraction of whole numbers.
//
// A length typed as 0.1 means one tenth, which no 64-bit real holds; the
// design rules ask whether quotients of such answers are whole, and only the
// typed digits can say.
#ifndef DESIGN_RATIONAL_H
#define DESIGN_RATIONAL_H

#include <cstddef>
#include <cstdint>

#include "design/wide.h"

namespace design {

// num / den in lowest terms, den > 0, zero as 0/1 and never negative. A value
// whose terms do not fit in a Wide is not known (known false, terms zero).
struct Rational {
  bool known = true;
  bool negative = false;
  Wide num = wide(0);
  Wide den = wide(1);
};

// Reads the number at the start of text exactly, with the syntax and the
// end that typed::decval gives it (white space, a sign, digits with an
// optional point, an optional exponent). Null when text does not begin with
// a number (value then untouched).
//   "0.1" -> 1/10   "2.5e-3" -> 1/400   " -1.50x" -> -3/2   "7/8" -> 7
//   "1e999" -> not known   "abc", ".", "" -> null
const char* read_exact(const char* text, Rational* value);

// The value the shortest decimal of x spells, the fewest significant digits
// that read back as x: the value a user meant by the digits that show it.
//   0.03125 -> 1/32   0.1 -> 1/10   1.0 / 3 -> 3333333333333333/10^16
// Not known for an infinity or NaN.
Rational shortest(double x);

// a / b and a + b, exact; not known when either is, or when the result does
// not fit. a / 0 is not known.
//   1/2 / 3/4 -> 2/3      1/2 + 1/3 -> 5/6      1/2 + -1/2 -> 0
Rational quotient(const Rational& a, const Rational& b);
Rational sum(const Rational& a, const Rational& b);

// a * b and a - b, exact, on the same terms as the two above.
//   2/3 * 3/4 -> 1/2      1/2 - 1/3 -> 1/6      1/3 - 1/2 -> -1/6
Rational product(const Rational& a, const Rational& b);
Rational difference(const Rational& a, const Rational& b);

// The whole number v, and |r|.
//   whole(-7) -> -7/1      absolute(-3/2) -> 3/2
Rational whole(std::int64_t v);
Rational absolute(const Rational& r);

// One unit in the d-th decimal place, 10^-d, for d >= 0; not known when
// 10^d does not fit.
//   0 -> 1   4 -> 1/10000
Rational decimal_unit(int d);

// -1, 0 or 1 as a is below, equal to or above b, exactly whatever the size
// of the terms (no product is formed). A value not known has no order: 0.
//   1/3, 333/1000 -> 1    -1/2, 1/3 -> -1    2/4, 1/2 -> 0
int compare(const Rational& a, const Rational& b);

// The number of decimal places r needs when it is a finite decimal (its
// denominator 2^i 5^j: max(i, j) places), else -1.
//   3/2 -> 1   1/32 -> 5   1/25 -> 2   7 -> 0   1/3 -> -1   not known -> -1
int decimals(const Rational& r);

// The floor of r when it lies from -2^63 to 2^63 - 1.
//   7/2 -> 3   -7/2 -> -4   -4 -> -4   2^63 -> false   not known -> false
bool floor_of(const Rational& r, std::int64_t* floor);

// The 64-bit real nearest r, a tie to the even one: 0 and infinity beyond
// the range, with r's sign (0 itself is +0). NaN when r is not known.
// Any Wide terms: a denominator too wide to scale is divided bit by bit.
//   1/3 -> 1.0 / 3   5/6 -> 0.8333333333333334   2^53 + 1 -> 2^53
//   59/180 -> 0.32777777777777778   10^-340 -> 0   10^340 -> infinity
double real(const Rational& r);

// -a, exact.
//   -(3/8) -> -3/8     -(0) -> 0
Rational negated(const Rational& a);

// The fraction as text, in lowest terms: "49/50", "-3/8", "59/3", and a
// whole number without a denominator ("49", "0"); "unknown" when not known.
// Gives the length of the whole text, as snprintf does (the text is cut
// short only when that is >= size).
//   49/50 -> "49/50"     10/1 -> "10"     -1/3 -> "-1/3"
int fraction_text(const Rational& r, char* out, std::size_t size);

// The terms when both are below 2^63: the range in which the design rules
// promise exact answers.
//   -3/2 -> true, num -3, den 2     2^63/1 -> false     not known -> false
bool small(const Rational& r, std::int64_t* num, std::uint64_t* den);

}  // namespace design

#endif  // DESIGN_RATIONAL_H
