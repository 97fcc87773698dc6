// rational: the exact value of an answer, as a fraction of whole numbers.
//
// A length typed as 0.1 means one tenth, which no 64-bit real holds; the
// design rules ask whether quotients of such answers are whole, and only the
// typed digits can say.
//
// The terms are 64-bit: the rules promise exact answers only for terms below
// 2^63, and every answer is at most 79 characters. A value whose terms, in
// lowest terms, would pass 2^64 - 1 is not known, and every rule then falls
// back to what the 64-bit reals say (vernier_count gives kUnknown,
// span_works gives true, the drawings and dms decline, fraction_text writes
// "unknown"). So 1e-19 is known (1/10^19) but 1e-20 and 1e20 are not;
// 0.1180591620717411303424 (2^70 / 10^22, more digits than 64 bits hold) is,
// as 2^48 / 5^22.
#ifndef EXACT_RATIONAL_H
#define EXACT_RATIONAL_H

#include <cstddef>
#include <cstdint>

namespace design {

// num / den in lowest terms, den > 0, zero as 0/1 and never negative. A value
// whose terms do not fit in 64 bits is not known (known false, terms zero).
struct Rational {
  bool known = true;
  bool negative = false;
  std::uint64_t num = 0;
  std::uint64_t den = 1;
};

// The value that is not known: known false, terms zero.
Rational unknown_value();

// Reads the number at the start of text exactly, with the syntax and the
// end that quorvel::decval gives it (white space, a sign, digits with an
// optional point, an optional exponent). Null when text does not begin with
// a number (value then untouched).
// The digits are taken as one whole number of up to 128 bits (trailing
// zeros move into the exponent), whose 2s and 5s then cancel against the
// power of ten: more significant digits than that are not known.
//   "0.1" -> 1/10   "2.5e-3" -> 1/400   " -1.50x" -> -3/2   "7/8" -> 7
//   "1e19" -> 10^19   "1e20", "1e-20", "1e999" -> not known   "abc", ".", "" -> null
const char* read_exact(const char* text, Rational* value);

// a / b and a + b, exact; not known when either is, or when the result does
// not fit. a / 0 is not known. Products are cross-cancelled first, so that
// only a result whose own terms pass 64 bits is lost.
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

// num / den in lowest terms, for the constants and the unit conversions
// that are written as a quotient of two terms; not known when den is 0.
//   ratio(2, 1000000) -> 1/500000    ratio(360, 127) -> 360/127    ratio(0, 7) -> 0
Rational ratio(std::uint64_t num, std::uint64_t den);

// One unit in the d-th decimal place, 10^-d, for d >= 0; not known when
// 10^d does not fit (d above 19).
//   0 -> 1   4 -> 1/10000   20 -> not known
Rational decimal_unit(int d);

// -1, 0 or 1 as a is below, equal to or above b, exactly (the cross
// products are formed in 128 bits). A value not known has no order: 0.
//   1/3, 333/1000 -> 1    -1/2, 1/3 -> -1    2/4, 1/2 -> 0
int compare(const Rational& a, const Rational& b);

// The number of decimal places r needs when it is a finite decimal (its
// denominator 2^i 5^j: max(i, j) places), else -1.
//   3/2 -> 1   1/32 -> 5   1/25 -> 2   7 -> 0   1/3 -> -1   not known -> -1
int decimals(const Rational& r);

// The floor of r when it lies from -2^63 to 2^63 - 1.
//   7/2 -> 3   -7/2 -> -4   -4 -> -4   2^63 -> false   not known -> false
bool floor_of(const Rational& r, std::int64_t* floor);

// The 64-bit real nearest r, a tie to the even one (64-bit terms keep r
// within the normal range). NaN when r is not known.
//   1/3 -> 1.0 / 3   5/6 -> 0.8333333333333334   2^53 + 1 -> 2^53
//   1/10^19 -> 1e-19   10^340 -> NaN (not known)
double real(const Rational& r);

// The 64-bit real nearest k r, rounded once from the exact product even
// where its terms pass 64 bits (k r is held in 128 bits). NaN when r is not
// known.
//   101 * (10^18 + 1) / 10^18 -> 101.0 (its numerator about 1.01e20)
//   3 * 1/3 -> 1.0     -2 * 5/6 -> -1.6666666666666667
double real_multiple(std::int64_t k, const Rational& r);

// -a, exact.
//   -(3/8) -> -3/8     -(0) -> 0
Rational negated(const Rational& a);

// k r as text, in lowest terms: "49/50", "-3/8", "59/3", and a whole number
// without a denominator ("49", "0", never "-0"); "unknown" when r is not
// known (so for every value whose terms would pass 64 bits). k and r.den
// are cancelled first and the numerator is held in 128 bits, so that every
// multiple has its text. The one writer of a fraction, for the answers (k
// 1) and for a drawing's lines alike.
// Gives the length of the whole text, as snprintf does (the text is cut
// short only when that is >= size).
//   (1, 49/50) -> "49/50"   (1, 10/1) -> "10"   (1, -1/3) -> "-1/3"
//   (60, 59/180) -> "59/3"  (-10, 1) -> "-10"   (0, -3/2) -> "0"
//   (2^63 - 1, (2^63 - 1)/3) -> "85070591730234615847396907784232501249/3"
int fraction_text(std::int64_t k, const Rational& r, char* out, std::size_t size);

// r as text: fraction_text(1, r, ...).
inline int fraction_text(const Rational& r, char* out, std::size_t size) {
  return fraction_text(1, r, out, size);
}

// Room for any fraction's text: a sign, two numbers of at most 20 digits
// (2^64 - 1 has 20), a '/' and the end.
constexpr std::size_t kFractionSize = 1 + 20 + 1 + 20 + 1;

// Room for any multiple's: a numerator of up to 39 digits (below 2^128).
constexpr std::size_t kMultipleSize = 1 + 39 + 1 + 20 + 1;

// The terms when both are below 2^63: the range in which the design rules
// promise exact answers.
//   -3/2 -> true, num -3, den 2     2^63/1 -> false     not known -> false
bool int64_terms(const Rational& r, std::int64_t* num, std::uint64_t* den);

}  // namespace design

#endif  // EXACT_RATIONAL_H
