#include "design/rational.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "typed/format.h"
#include "typed/number.h"
#include "typed/realfmt.h"

namespace design {
namespace {

Rational unknown() {
  Rational r;
  r.known = false;
  r.num = wide(0);
  r.den = wide(0);
  return r;
}

// Lowest terms; an unknown value stays unknown.
Rational reduced(bool negative, const Wide& num, const Wide& den) {
  Rational r;
  if (is_zero(num)) return r;
  const Wide g = gcd(num, den);
  Wide rem;
  divmod(num, g, &r.num, &rem);
  divmod(den, g, &r.den, &rem);
  r.negative = negative;
  return r;
}

// 10^k into *p; false when it does not fit.
bool power_of_ten(long k, Wide* p) {
  *p = wide(1);
  for (long i = 0; i < k; ++i) {
    if (!mul_add(p, 10, 0)) return false;
  }
  return true;
}

// The number of bits a needs; 0 for zero.
int bit_length(const Wide& a) {
  for (int i = Wide::kDigits - 1; i >= 0; --i) {
    int b = 0;
    for (std::uint32_t top = a.digit[i]; top != 0; top >>= 1) ++b;
    if (b != 0) return i * 32 + b;
  }
  return 0;
}

// a = a * 2^k; false when it does not fit.
bool shifted(Wide* a, int k) {
  for (; k > 0; k -= 31) {
    const int step = k < 31 ? k : 31;
    if (!mul_add(a, std::uint32_t{1} << step, 0)) return false;
  }
  return true;
}

// Divides out every factor m of *a, counting them.
int strip(Wide* a, std::uint32_t m) {
  int n = 0;
  for (;;) {
    Wide rest = *a;
    if (div_small(&rest, m) != 0) return n;
    *a = rest;
    ++n;
  }
}

// The order of two magnitudes p / q and r / s (q, s > 0), by their
// continued fractions: equal whole parts leave the fractional parts, whose
// order is the reverse of that of their reciprocals.
int compare_magnitudes(Wide p, Wide q, Wide r, Wide s) {
  for (int sense = 1;; sense = -sense) {
    Wide a;
    Wide b;
    Wide pr;
    Wide rr;
    divmod(p, q, &a, &pr);
    divmod(r, s, &b, &rr);
    const int c = compare(a, b);
    if (c != 0) return sense * c;
    if (is_zero(pr) || is_zero(rr)) {
      if (is_zero(pr) && is_zero(rr)) return 0;
      return sense * (is_zero(pr) ? -1 : 1);
    }
    p = q;  // p / q and r / s become q / pr and s / rr
    q = pr;
    r = s;
    s = rr;
  }
}

// The double of the given sign whose bits, below the sign, are these.
// q = floor(num 2^s / den) and its remainder, for q below 2^64. The scaled
// term may not fit a Wide (a denominator of more than 1225 bits): then the
// quotient's bits past floor(num / den) come one at a time, by doubling the
// remainder, which never exceeds den.
void scaled_quotient(const Wide& num, const Wide& den, int s, Wide* q, Wide* rem) {
  Wide a = num;
  Wide b = den;
  if (shifted(s > 0 ? &a : &b, s > 0 ? s : -s)) {
    divmod(a, b, q, rem);
    return;
  }
  divmod(num, den, q, rem);  // only s > 0 can fail: den 2^-s is at most num
  for (int i = 0; i < s; ++i) {
    Wide room = den;
    sub(&room, *rem);  // 2 rem >= den exactly when rem >= den - rem
    const bool one = compare(*rem, room) >= 0;
    if (one) {
      sub(rem, room);
    } else {
      const Wide twice = *rem;
      add(rem, twice);  // below den: no overflow
    }
    if (!mul_add(q, 2, one ? 1 : 0)) return;  // never: q stays below 2^57
  }
}

double with_bits(bool negative, std::uint64_t bits) {
  if (negative) bits |= std::uint64_t{1} << 63;
  double x = 0.0;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

}  // namespace

const char* read_exact(const char* text, Rational* value) {
  typed::NumberText number;
  const char* p = typed::number_text(text, &number);
  if (p == nullptr) return nullptr;
  const bool negative = number.negative;
  Wide digits = wide(0);
  bool fits = true;  // the digits fit
  // And the exponent was counted in full: beyond kExpLimit either way the
  // value is far outside what a Wide holds.
  bool counted = number.exponent < typed::kExpLimit && number.exponent > -typed::kExpLimit;
  long scale = 0;  // the value is digits times ten to this
  auto digit = [&](char c) {
    if (fits) fits = mul_add(&digits, 10, static_cast<std::uint32_t>(c - '0'));
  };
  for (const char* q = number.whole; q != number.whole_end; ++q) digit(*q);
  for (const char* q = number.fraction; q != number.fraction_end; ++q) {
    digit(*q);
    if (--scale < -typed::kExpLimit) counted = false;
  }
  scale += number.exponent;
  if (fits && is_zero(digits)) {
    *value = Rational{};  // nought times any power of ten
    return p;
  }
  if (!fits || !counted) {
    *value = unknown();
    return p;
  }
  // Trailing zeros move into the exponent, so that 1000e-3 needs no 10^3.
  for (;;) {
    Wide rest = digits;
    if (div_small(&rest, 10) != 0) break;
    digits = rest;
    ++scale;
  }
  Wide power;
  if (!power_of_ten(scale < 0 ? -scale : scale, &power)) {
    *value = unknown();
    return p;
  }
  if (scale >= 0) {
    *value = mul(&digits, power) ? reduced(negative, digits, wide(1)) : unknown();
  } else {
    *value = reduced(negative, digits, power);
  }
  return p;
}

Rational shortest(double x) {
  if (!std::isfinite(x)) return unknown();
  // The fewest significant digits that read back as x; 17 always do. (The
  // library's to_chars would find them too, but it lives in the C++ runtime
  // library, whose loading alone takes memory from the heap.)
  typed::Conversion e;
  e.letter = 'e';
  char text[32];  // "-1.2345678901234567e-308"
  for (e.prec = 0;; ++e.prec) {
    typed::realfmt(text, sizeof text, e, x);
    double back = 0.0;
    if (e.prec == 16 || (typed::decval(text, &back) != nullptr && back == x)) break;
  }
  Rational v = unknown();
  read_exact(text, &v);
  return v;
}

Rational quotient(const Rational& a, const Rational& b) {
  if (!a.known || !b.known || is_zero(b.num)) return unknown();
  Wide num = a.num;
  Wide den = a.den;
  if (!mul(&num, b.den) || !mul(&den, b.num)) return unknown();
  return reduced(a.negative != b.negative, num, den);
}

Rational sum(const Rational& a, const Rational& b) {
  if (!a.known || !b.known) return unknown();
  Wide x = a.num;
  Wide y = b.num;
  Wide den = a.den;
  if (!mul(&x, b.den) || !mul(&y, a.den) || !mul(&den, b.den)) return unknown();
  if (a.negative == b.negative) {
    return add(&x, y) ? reduced(a.negative, x, den) : unknown();
  }
  // Opposite signs: the larger magnitude gives the sign.
  if (compare(x, y) >= 0) {
    sub(&x, y);
    return reduced(a.negative, x, den);
  }
  sub(&y, x);
  return reduced(b.negative, y, den);
}

Rational product(const Rational& a, const Rational& b) {
  if (!a.known || !b.known) return unknown();
  Wide num = a.num;
  Wide den = a.den;
  if (!mul(&num, b.num) || !mul(&den, b.den)) return unknown();
  return reduced(a.negative != b.negative, num, den);
}

Rational negated(const Rational& a) {
  Rational r = a;
  if (r.known && !is_zero(r.num)) r.negative = !r.negative;
  return r;
}

namespace {

// The decimal digits of a, most significant first, into out[size] (a Wide
// has at most 386 of them).
int whole_text(const Wide& a, char* out, std::size_t size) {
  char digits[400];
  int n = 0;
  Wide rest = a;
  do {
    digits[n++] = static_cast<char>('0' + div_small(&rest, 10));
  } while (!is_zero(rest) && n < static_cast<int>(sizeof digits));
  std::size_t k = 0;
  for (int i = n - 1; i >= 0; --i) {
    if (k + 1 < size) out[k] = digits[i];
    ++k;
  }
  if (size > 0) out[k < size ? k : size - 1] = '\0';
  return n;
}

}  // namespace

int fraction_text(const Rational& r, char* out, std::size_t size) {
  if (!r.known) return std::snprintf(out, size, "unknown");
  char num[400];
  char den[400];
  whole_text(r.num, num, sizeof num);
  const bool one = compare(r.den, wide(1)) == 0;
  if (!one) whole_text(r.den, den, sizeof den);
  return std::snprintf(out, size, "%s%s%s%s", r.negative ? "-" : "", num, one ? "" : "/",
                       one ? "" : den);
}

Rational difference(const Rational& a, const Rational& b) { return sum(a, negated(b)); }

Rational whole(std::int64_t v) {
  Rational r;
  const bool negative = v < 0;
  const std::uint64_t u =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  r.num = wide(u);
  r.negative = negative;
  return r;
}

Rational absolute(const Rational& r) {
  Rational a = r;
  a.negative = false;
  return a;
}

Rational decimal_unit(int d) {
  Wide power;
  if (d < 0 || !power_of_ten(d, &power)) return unknown();
  Rational r;
  r.num = wide(1);
  r.den = power;
  return r;
}

int compare(const Rational& a, const Rational& b) {
  if (!a.known || !b.known) return 0;
  if (a.negative != b.negative) return a.negative ? -1 : 1;  // zero is never negative
  const int c = compare_magnitudes(a.num, a.den, b.num, b.den);
  return a.negative ? -c : c;
}

int decimals(const Rational& r) {
  if (!r.known) return -1;
  Wide rest = r.den;
  const int twos = strip(&rest, 2);
  const int fives = strip(&rest, 5);
  if (compare(rest, wide(1)) != 0) return -1;
  return twos > fives ? twos : fives;
}

bool floor_of(const Rational& r, std::int64_t* floor) {
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
  if (!r.known) return false;
  Wide q;
  Wide rem;
  divmod(r.num, r.den, &q, &rem);
  std::uint64_t u = 0;
  if (!fits64(q, &u)) return false;
  if (!r.negative) {
    if (u >= kLimit) return false;
    *floor = static_cast<std::int64_t>(u);
    return true;
  }
  if (!is_zero(rem)) {
    if (u == std::numeric_limits<std::uint64_t>::max()) return false;
    ++u;
  }
  if (u > kLimit) return false;
  *floor = u == kLimit ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(u);
  return true;
}

double real(const Rational& r) {
  constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;
  if (!r.known) return std::numeric_limits<double>::quiet_NaN();
  if (is_zero(r.num)) return 0.0;
  const int span = bit_length(r.num) - bit_length(r.den);  // r lies in [2^(span-1), 2^(span+1))
  if (span >= 1025) return with_bits(r.negative, std::uint64_t{0x7ff} << 52);  // infinity
  if (span <= -1076) return with_bits(r.negative, 0);  // below half the least subnormal
  // q = floor(r 2^s) has 55 or 56 bits: two or three below the 53 kept, and
  // the remainder's say beyond them.
  const int s = 55 - span;
  Wide wq;
  Wide rem;
  scaled_quotient(r.num, r.den, s, &wq, &rem);
  std::uint64_t q = 0;
  int length = 0;
  if (fits64(wq, &q)) {
    for (std::uint64_t t = q; t != 0; t >>= 1) ++length;
  }
  if (length < 55 || length > 56) return std::numeric_limits<double>::quiet_NaN();  // never
  // Keep 53 bits, or fewer where the unit of the last place would fall
  // below 2^-1074: a subnormal.
  int drop = length - 53;
  if (s - 1074 > drop) drop = s - 1074;
  // (So drop is from 2 to 56.)
  const std::uint64_t low = q & ((std::uint64_t{1} << drop) - 1);
  const std::uint64_t half = std::uint64_t{1} << (drop - 1);
  std::uint64_t m = q >> drop;
  if (low > half || (low == half && (!is_zero(rem) || (m & 1) != 0))) ++m;
  int unit = drop - s;  // r is about m 2^unit
  if (m == 2 * kHidden) {
    m = kHidden;
    ++unit;
  }
  if (m < kHidden) return with_bits(r.negative, m);  // subnormal: unit is -1074
  const int biased = unit + 52 + 1023;
  if (biased >= 0x7ff) return with_bits(r.negative, std::uint64_t{0x7ff} << 52);
  return with_bits(r.negative, (static_cast<std::uint64_t>(biased) << 52) | (m - kHidden));
}

bool small(const Rational& r, std::int64_t* num, std::uint64_t* den) {
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
  std::uint64_t n = 0;
  std::uint64_t d = 0;
  if (!r.known || !fits64(r.num, &n) || !fits64(r.den, &d) || n >= kLimit || d >= kLimit) {
    return false;
  }
  *num = r.negative ? -static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n);
  *den = d;
  return true;
}

}  // namespace design
