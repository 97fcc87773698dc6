#include "draw/exact.h"

#include <cstdio>
#include <cstring>

#include "exact/muldiv.h"
#include "exact/powers.h"
#include "exact/wide_digits.h"

namespace draw {
namespace {

using quorvel::compare;
using quorvel::divide;
using quorvel::kTens;
using quorvel::product;
using quorvel::times;
using quorvel::U128;

constexpr std::uint64_t kBelow62 = std::uint64_t{1} << 62;

std::uint64_t magnitude(std::int64_t k) {
  return k < 0 ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
}

// A magnitude scaled by 10^places (places <= 12), with a point put in and,
// with trim, the zeros that end the decimals left off.
void place_point(U128 v, bool negative, int places, bool trim, char* out, std::size_t size) {
  char digits[quorvel::kWideDigits + 1];
  auto len = static_cast<std::size_t>(quorvel::wide_digits(v, digits, sizeof digits));
  char padded[64];
  // At least one digit before the point.
  const std::size_t pad = len <= static_cast<std::size_t>(places) ? places + 1 - len : 0;
  std::memset(padded, '0', pad);
  std::memcpy(padded + pad, digits, len + 1);
  len += pad;
  const std::size_t whole = len - static_cast<std::size_t>(places);
  std::size_t end = len;
  if (trim) {
    while (end > whole && padded[end - 1] == '0') --end;
  }
  const bool zero = v.hi == 0 && v.lo == 0;
  std::snprintf(out, size, "%s%.*s%s%.*s", negative && !zero ? "-" : "", static_cast<int>(whole),
                padded, end > whole ? "." : "", static_cast<int>(end - whole), padded + whole);
}

}  // namespace

bool drawable(const design::Rational& r, design::Rational* f) {
  std::int64_t num = 0;
  std::uint64_t den = 0;
  if (!design::int64_terms(r, &num, &den)) return false;
  *f = r;
  return true;
}

bool scaled(std::int64_t k, const design::Rational& f, int places, std::int64_t* out) {
  U128 t = product(magnitude(k), f.num);
  if (places < 0 || places > 12 || !times(&t, kTens[places])) return false;
  std::uint64_t rem = 0;
  U128 q = divide(t, f.den, &rem);
  if (q.hi != 0) return false;
  std::uint64_t v = q.lo;
  if (rem >= f.den - rem) ++v;      // half or more: away from zero
  if (v >= kBelow62) return false;  // after the rounding, which may reach the bound
  const bool negative = (k < 0) != f.negative;
  *out = negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
  return true;
}

int compare_scaled(const design::Rational& a, std::uint64_t p, const design::Rational& b,
                   std::uint64_t q) {
  // a.num * p / a.den against b.num * q / b.den. Each product fits 128
  // bits, but cross-multiplying by the other denominator would not: compare
  // the whole parts of the quotients, then their remainders.
  const U128 x = product(a.num, p);
  const U128 y = product(b.num, q);
  std::uint64_t rx = 0;
  std::uint64_t ry = 0;
  const U128 qx = divide(x, a.den, &rx);
  const U128 qy = divide(y, b.den, &ry);
  const int whole = compare(qx, qy);
  if (whole != 0) return whole;
  // Equal whole parts: compare rx / a.den with ry / b.den.
  return compare(product(rx, b.den), product(ry, a.den));
}

void decimal_text(const design::Rational& f, char* out, std::size_t size) {
  const int need = design::decimals(f);
  const bool ends = need >= 0 && need <= 12;
  const int places = ends ? need : 6;
  U128 t = product(f.num, 1);
  times(&t, kTens[places]);  // below 2^63 * 10^12: fits
  std::uint64_t rem = 0;
  U128 q = divide(t, f.den, &rem);
  if (rem >= f.den - rem) {
    if (++q.lo == 0) ++q.hi;
  }
  place_point(q, f.negative, places, false, out, size);
  if (!ends) {
    const std::size_t len = std::strlen(out);
    std::snprintf(out + len, size - len, "...");
  }
}

void micro_text(std::int64_t micro, bool trim, char* out, std::size_t size) {
  place_point(product(magnitude(micro), 1), micro < 0, 6, trim, out, size);
}

}  // namespace draw
