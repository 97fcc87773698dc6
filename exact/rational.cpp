#include "exact/rational.h"

#include <cstdio>
#include <cstring>
#include <limits>

#include "exact/decimal.h"
#include "exact/muldiv.h"
#include "exact/wide_digits.h"
#include "typed/digits.h"
#include "typed/number.h"

namespace design {

using quorvel::U128;

Rational unknown_value() {
  Rational r;
  r.known = false;
  r.num = 0;
  r.den = 0;
  return r;
}

namespace {

std::uint64_t magnitude(std::int64_t v) {
  return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// A product of two terms, known only when it fits 64 bits.
bool term(std::uint64_t a, std::uint64_t b, std::uint64_t* out) {
  const U128 p = quorvel::product(a, b);
  *out = p.lo;
  return p.hi == 0;
}

// n / d with n and d already prime to each other.
Rational lowest(bool negative, std::uint64_t n, std::uint64_t d) {
  Rational r;
  r.num = n;
  r.den = d;
  r.negative = negative && n != 0;
  return r;
}

// (a / b) * (c / d), both in lowest terms: cancelling a with d and c with b
// leaves the product in lowest terms, with no wider intermediate.
Rational cancelled_product(bool negative, std::uint64_t a, std::uint64_t b, std::uint64_t c,
                           std::uint64_t d) {
  if (a == 0 || c == 0) return Rational{};
  const std::uint64_t g = quorvel::gcd(a, d);
  const std::uint64_t h = quorvel::gcd(c, b);
  std::uint64_t num = 0;
  std::uint64_t den = 0;
  if (!term(a / g, c / h, &num) || !term(b / h, d / g, &den)) return unknown_value();
  return lowest(negative, num, den);
}

}  // namespace

const char* read_exact(const char* text, Rational* value) {
  quorvel::NumberText number;
  const char* p = quorvel::number_text(text, &number);
  if (p == nullptr) return nullptr;
  DecimalDigits d;
  for (const char* q = number.whole; q != number.whole_end; ++q) d.take(*q, false);
  for (const char* q = number.fraction; q != number.fraction_end; ++q) d.take(*q, true);
  *value = d.value(number.negative, number.exponent);
  return p;
}

Rational quotient(const Rational& a, const Rational& b) {
  if (!a.known || !b.known || b.num == 0) return unknown_value();
  return cancelled_product(a.negative != b.negative, a.num, a.den, b.den, b.num);
}

Rational product(const Rational& a, const Rational& b) {
  if (!a.known || !b.known) return unknown_value();
  return cancelled_product(a.negative != b.negative, a.num, a.den, b.num, b.den);
}

Rational sum(const Rational& a, const Rational& b) {
  if (!a.known || !b.known) return unknown_value();
  // a.num / a.den + b.num / b.den over the least common denominator
  // (a.den / g) b.den; what is left to cancel divides g.
  const std::uint64_t g = quorvel::gcd(a.den, b.den);
  const U128 x = quorvel::product(a.num, b.den / g);
  const U128 y = quorvel::product(b.num, a.den / g);
  U128 t = x;
  bool negative = a.negative;
  if (a.negative == b.negative) {
    if (!quorvel::plus(&t, y)) return unknown_value();  // the sum is 2^128 / g or more
  } else if (quorvel::compare(x, y) >= 0) {
    t = quorvel::minus(x, y);
  } else {
    t = quorvel::minus(y, x);
    negative = b.negative;
  }
  if (t.hi == 0 && t.lo == 0) return Rational{};
  std::uint64_t rem = 0;
  quorvel::divide(t, g, &rem);
  const std::uint64_t h = quorvel::gcd(g, rem);
  const U128 num = quorvel::divide(t, h, &rem);
  std::uint64_t den = 0;
  if (num.hi != 0 || !term(a.den / g, b.den / h, &den)) return unknown_value();
  return lowest(negative, num.lo, den);
}

Rational negated(const Rational& a) {
  Rational r = a;
  if (r.known && r.num != 0) r.negative = !r.negative;
  return r;
}

int fraction_text(std::int64_t k, const Rational& r, char* out, std::size_t size) {
  if (!r.known) return std::snprintf(out, size, "unknown");
  // k and r.den share g: cancelled, k r is in lowest terms (k 0 leaves 0/1).
  const std::uint64_t mk = magnitude(k);
  const std::uint64_t g = quorvel::gcd(mk, r.den);
  const U128 num = quorvel::product(mk / g, r.num);
  const std::uint64_t den = r.den / g;
  char text[kMultipleSize];
  std::size_t n = 0;
  if ((k < 0) != r.negative && (num.hi != 0 || num.lo != 0)) text[n++] = '-';
  n += static_cast<std::size_t>(quorvel::wide_digits(num, text + n, sizeof text - n));
  if (den != 1) {
    text[n++] = '/';
    n += static_cast<std::size_t>(quorvel::whole_digits(den, 1, text + n, sizeof text - n));
  }
  // As snprintf: as much as fits, and the length of the whole text.
  if (size > 0) {
    const std::size_t kept = n < size ? n : size - 1;
    std::memcpy(out, text, kept);
    out[kept] = '\0';
  }
  return static_cast<int>(n);
}

Rational difference(const Rational& a, const Rational& b) { return sum(a, negated(b)); }

Rational whole(std::int64_t v) { return lowest(v < 0, magnitude(v), 1); }

Rational ratio(std::uint64_t num, std::uint64_t den) {
  if (den == 0) return unknown_value();
  const std::uint64_t g = quorvel::gcd(num, den);
  return lowest(false, num / g, den / g);
}

Rational absolute(const Rational& r) {
  Rational a = r;
  a.negative = false;
  return a;
}

Rational decimal_unit(int d) {
  if (d < 0 || d >= kTensHeld) return unknown_value();
  return lowest(false, 1, kTens[d]);
}

int compare(const Rational& a, const Rational& b) {
  if (!a.known || !b.known) return 0;
  if (a.negative != b.negative) return a.negative ? -1 : 1;  // zero is never negative
  const int c = quorvel::compare(quorvel::product(a.num, b.den), quorvel::product(b.num, a.den));
  return a.negative ? -c : c;
}

int decimals(const Rational& r) {
  if (!r.known) return -1;
  std::uint64_t rest = r.den;
  int twos = 0;
  while ((rest & 1) == 0) {
    rest >>= 1;
    ++twos;
  }
  int fives = 0;
  while (rest % 5 == 0) {
    rest /= 5;
    ++fives;
  }
  if (rest != 1) return -1;
  return twos > fives ? twos : fives;
}

bool floor_of(const Rational& r, std::int64_t* floor) {
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
  if (!r.known) return false;
  std::uint64_t u = r.num / r.den;
  if (!r.negative) {
    if (u >= kLimit) return false;
    *floor = static_cast<std::int64_t>(u);
    return true;
  }
  if (r.num % r.den != 0) ++u;  // u is below 2^64 - 1: den 1 leaves no remainder
  if (u > kLimit) return false;
  *floor = u == kLimit ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(u);
  return true;
}

namespace {

int bit_length(U128 v) {
  return v.hi != 0 ? 64 + quorvel::bit_length(v.hi) : quorvel::bit_length(v.lo);
}

// The 64-bit real nearest num / den, num of up to 128 bits and above zero,
// den of 64: within the normal range, as 2^-64 < num / den < 2^128.
double nearest(bool negative, U128 num, std::uint64_t den) {
  constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;
  // r lies in [2^(span-1), 2^(span+1)), span from -63 to 128. q = floor(r
  // 2^s) has 55 or 56 bits, two or three below the 53 kept, and whatever is
  // left over only breaks ties.
  const int span = bit_length(num) - quorvel::bit_length(den);
  const int s = 55 - span;
  std::uint64_t q = 0;
  std::uint64_t rem = 0;
  if (s >= 0) {
    q = quorvel::divide(quorvel::shifted_left(num, s), den, &rem).lo;
  } else {
    const U128 whole_part = quorvel::divide(num, den, &rem);
    const U128 top = quorvel::shifted_right(whole_part, -s);
    const U128 below = quorvel::minus(whole_part, quorvel::shifted_left(top, -s));
    q = top.lo;
    rem |= below.hi | below.lo;
  }
  const int drop = quorvel::bit_length(q) - 53;  // 2 or 3
  const std::uint64_t low = q & ((std::uint64_t{1} << drop) - 1);
  const std::uint64_t half = std::uint64_t{1} << (drop - 1);
  std::uint64_t m = q >> drop;
  if (low > half || (low == half && (rem != 0 || (m & 1) != 0))) ++m;
  int unit = drop - s;  // r is about m 2^unit
  if (m == 2 * kHidden) {
    m = kHidden;
    ++unit;
  }
  std::uint64_t bits = (static_cast<std::uint64_t>(unit + 52 + 1023) << 52) | (m - kHidden);
  if (negative) bits |= std::uint64_t{1} << 63;
  double x = 0.0;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

}  // namespace

double real(const Rational& r) {
  if (!r.known) return std::numeric_limits<double>::quiet_NaN();
  if (r.num == 0) return 0.0;
  return nearest(r.negative, U128{0, r.num}, r.den);
}

double real_multiple(std::int64_t k, const Rational& r) {
  if (!r.known) return std::numeric_limits<double>::quiet_NaN();
  const std::uint64_t uk = magnitude(k);
  if (uk == 0 || r.num == 0) return 0.0;
  // k and r.den share g: cancelled, the product is in lowest terms.
  const std::uint64_t g = quorvel::gcd(uk, r.den);
  return nearest(r.negative != (k < 0), quorvel::product(uk / g, r.num), r.den / g);
}

bool int64_terms(const Rational& r, std::int64_t* num, std::uint64_t* den) {
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
  if (!r.known || r.num >= kLimit || r.den >= kLimit) return false;
  *num = r.negative ? -static_cast<std::int64_t>(r.num) : static_cast<std::int64_t>(r.num);
  *den = r.den;
  return true;
}

}  // namespace design
