#include "draw/exact.h"

#include <cstring>

#include "exact/muldiv.h"
#include "exact/powers.h"
#include "exact/wide_digits.h"
#include "typed/digits.h"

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

// Text laid into out[size] piece by piece, cut where size leaves no room
// (as snprintf cuts), always ended by '\0'.
struct Into {
  Into(char* text, std::size_t room) : out(text), size(room) {
    if (size > 0) out[0] = '\0';
  }
  char* out;
  std::size_t size;
  std::size_t len = 0;
  void add(const char* text, std::size_t n) {
    if (len + 1 >= size) return;
    if (n > size - 1 - len) n = size - 1 - len;
    std::memcpy(out + len, text, n);
    len += n;
    out[len] = '\0';
  }
  void fill(char c, std::size_t n) {
    for (; n > 0 && len + 1 < size; --n) out[len++] = c;
    out[len] = '\0';
  }
};

// A magnitude scaled by 10^places (places <= 12), with a point put in and,
// with trim, the zeros that end the decimals left off.
void place_point(U128 v, bool negative, int places, bool trim, Into* into) {
  char padded[64];
  const auto point = static_cast<std::size_t>(places);
  char digits[quorvel::kWideDigits + 1];
  auto len = static_cast<std::size_t>(quorvel::wide_digits(v, digits, sizeof digits));
  // At least one digit before the point.
  const std::size_t pad = len <= point ? point + 1 - len : 0;
  std::memset(padded, '0', pad);
  std::memcpy(padded + pad, digits, len);
  len += pad;
  const std::size_t whole = len - point;
  std::size_t end = len;
  if (trim) {
    while (end > whole && padded[end - 1] == '0') --end;
  }
  const bool zero = v.hi == 0 && v.lo == 0;
  if (negative && !zero) into->add("-", 1);
  into->add(padded, whole);
  if (end == whole) return;
  into->add(".", 1);
  into->add(padded + whole, end - whole);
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
  Into into(out, size);
  place_point(q, f.negative, places, false, &into);
  if (!ends) into.add("...", 3);
}

std::size_t micro_text(std::int64_t micro, bool trim, char* out, std::size_t size) {
  // Every coordinate of a drawing comes through here: the digits in one
  // call of the digit writer, seven at least (a whole digit and the six
  // decimals), and the point put in before the last six. Laid out in out
  // itself when it has room for the most, else beside it and cut to fit.
  constexpr std::size_t kMost = 32;  // a sign, 19 digits, a point and '\0'
  char beside[kMost];
  char* text = size >= kMost ? out : beside;
  std::size_t n = 0;
  if (micro < 0) text[n++] = '-';
  char* digits = text + n;
  const auto len =
      static_cast<std::size_t>(quorvel::whole_digits(magnitude(micro), 7, digits, kMost - n - 1));
  for (std::size_t i = len; i > len - 6; --i) digits[i] = digits[i - 1];
  digits[len - 6] = '.';
  n += len + 1;
  if (trim) {
    while (text[n - 1] == '0') --n;
    if (text[n - 1] == '.') --n;
  }
  text[n] = '\0';
  if (text == out) return n;
  Into into(out, size);
  into.add(text, n);
  return into.len;
}

}  // namespace draw
