#include "design/rational.h"

#include <cmath>
#include <cstdio>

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

Rational whole(std::int64_t v) {
  const std::uint64_t m =
      v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  return reduced(v < 0, wide(m), wide(1));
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
