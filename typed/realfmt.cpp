#include "typed/realfmt.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "exact/binary.h"
#include "exact/muldiv.h"
#include "exact/powers.h"
#include "typed/digits.h"
#include "typed/wide.h"

namespace quorvel {
namespace {

// Room for any real at any accepted precision: 309 integer digits, a point,
// kMaxField decimals, a sign and an exponent; twice over for the field width.
constexpr std::size_t kBody = 2 * (static_cast<std::size_t>(kMaxField) + 400);

// |v| = m * 2^q with m odd (v finite, not zero).
void decompose(double v, std::uint64_t* m, int* q) {
  const Unpacked u = unpack(v);
  const int tz = __builtin_ctzll(u.significand);
  *m = u.significand >> tz;
  *q = u.exponent + tz;
}

// For s > 0: does 5^s divide m? (Always true for s <= 0.)
bool five_power_divides(std::uint64_t m, int s) {
  if (s <= 0) return true;
  if (s > 22) return false;  // 5^23 exceeds any 53-bit m
  return m % kFives.of[s] == 0;
}

// Is v, rounded to `decimals` places of its exponent form, an exact tie?
// v is then (k + 1/2) * 10^(x - decimals), which holds exactly when
// q + 1 == x - decimals and, for q + 1 > 0, 5^(q+1) divides m.
bool exp_tie_candidate(double v, int decimals, int* x) {
  std::uint64_t m;
  int q;
  decompose(v, &m, &q);
  const int s = q + 1;
  if (!five_power_divides(m, s)) return false;
  *x = s + decimals;
  // Only worth a closer look when x is near v's decimal exponent, which
  // log10(2) times the binary exponent gives within one.
  const int binary = q + 63 - __builtin_clzll(m);
  const int guess = static_cast<int>(binary * 0.30102999566398120) - (binary < 0 ? 1 : 0);
  return guess - *x <= 2 && *x - guess <= 2;
}

// The exact digits of a tie, rounded away from zero, in plain form: the
// significant digits with the point where the conversion puts it.
struct Digits {
  char text[kBody];  // digits and at most one '.', no sign, no exponent
  int exp = 0;       // exponent of the exponent form
};

// Removes the tie's final '5' and adds one unit in the last place kept.
// Returns true when the carry ran out of the front (9.95 -> 10.0).
bool round_up(char* t) {
  std::size_t n = std::strlen(t);
  t[--n] = '\0';
  if (n > 0 && t[n - 1] == '.') t[--n] = '\0';
  for (std::size_t i = n; i-- > 0;) {
    if (t[i] == '.') continue;
    if (t[i] != '9') {
      ++t[i];
      return false;
    }
    t[i] = '0';
  }
  return true;
}

// e-form of a tie: one digit, a point and `decimals` more, and d->exp.
bool exp_tie(double a, int decimals, Digits* d) {
  int x;
  if (!exp_tie_candidate(a, decimals, &x)) return false;
  char* t = d->text;
  std::snprintf(t, sizeof d->text, "%.*e", decimals + 1, a);
  char* e = std::strchr(t, 'e');
  if (e == nullptr) return false;
  d->exp = static_cast<int>(std::strtol(e + 1, nullptr, 10));
  *e = '\0';
  // The form with one digit more is exact exactly when x was the exponent.
  if (d->exp != x || e[-1] != '5') return false;
  if (round_up(t)) {
    t[0] = '1';  // 9.99|5 -> 10.00 -> 1.000 e+1
    ++d->exp;
  }
  return true;
}

// A bounded text under construction; what does not fit is counted, not written.
struct Out {
  char* p;
  std::size_t cap;
  std::size_t n = 0;
  void add(char c) {
    if (n + 1 < cap) p[n] = c;
    ++n;
  }
  void add(const char* t) {
    for (; *t != '\0'; ++t) add(*t);
  }
  void fill(char c, int count) {
    for (int i = 0; i < count; ++i) add(c);
  }
  int done() {
    if (cap > 0) p[n < cap ? n : cap - 1] = '\0';
    return static_cast<int>(n);
  }
};

// A number's body in its field, as printf lays it out: the sign, then zeros
// or blanks up to the width.
int fill_field(const Conversion& c, bool negative, const char* body, char* out, std::size_t size) {
  const char sign = negative ? '-' : c.plus ? '+' : c.space ? ' ' : '\0';
  const std::size_t digits = std::strlen(body);
  const int len = static_cast<int>(digits) + (sign ? 1 : 0);
  const int pad = c.width > len ? c.width - len : 0;
  if (pad == 0 && static_cast<std::size_t>(len) < size) {  // the usual case: moved whole
    std::size_t n = 0;
    if (sign) out[n++] = sign;
    std::memcpy(out + n, body, digits + 1);
    return len;
  }
  Out o{out, size};
  if (!c.minus && !c.zero) o.fill(' ', pad);
  if (sign) o.add(sign);
  if (!c.minus && c.zero) o.fill('0', pad);
  o.add(body);
  if (c.minus) o.fill(' ', pad);
  return o.done();
}

void strip_zeros(char* t) {
  if (std::strchr(t, '.') == nullptr) return;
  std::size_t n = std::strlen(t);
  while (n > 0 && t[n - 1] == '0') t[--n] = '\0';
  if (n > 0 && t[n - 1] == '.') t[--n] = '\0';
}

// Appends an exponent the way printf writes one: e+05, E-123.
void add_exp(Out* o, char letter, int exp) {
  char t[16];
  std::snprintf(t, sizeof t, "%c%c%02d", letter, exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
  o->add(t);
}

// e-form body: the mantissa digits, a point kept by '#', the exponent.
void exponent_body(Out* o, const Digits& d, bool hash, char letter) {
  char t[kBody];
  std::snprintf(t, sizeof t, "%s", d.text);
  if (!hash) strip_zeros(t);
  o->add(t);
  if (hash && std::strchr(t, '.') == nullptr) o->add('.');
  add_exp(o, letter, d.exp);
}

// g-form from e-form digits: fixed when -4 <= exp < significant digits.
void general_body(Out* o, const Digits& d, int sig, bool hash, char letter) {
  const int x = d.exp;
  if (x < -4 || x >= sig) {
    exponent_body(o, d, hash, letter);
    return;
  }
  char digits[kBody] = {};
  std::size_t n = 0;
  for (const char* p = d.text; *p != '\0'; ++p) {
    if (*p != '.') digits[n++] = *p;
  }
  digits[n] = '\0';
  char t[kBody];
  Out f{t, sizeof t};
  if (x >= 0) {
    for (int i = 0; i <= x; ++i) f.add(digits[i]);
    f.add('.');
    f.add(digits + x + 1);
  } else {
    f.add("0.");
    f.fill('0', -x - 1);
    f.add(digits);
  }
  f.done();
  if (!hash) strip_zeros(t);
  o->add(t);
}

// A tie that printf rounded toward zero, fixed in its own text: the digit
// it kept is even (that is why it stayed), so one more never carries.
// The digit is the last one before out[end].
int bump_last_digit(char* out, std::size_t end, int plain) {
  for (std::size_t i = end; i-- > 0;) {
    if (out[i] >= '0' && out[i] <= '8') {
      ++out[i];
      return plain;
    }
    if (out[i] == '9') break;  // cannot happen; never print a wrong digit
  }
  return -1;
}

// The rare case: a %g tie, where printf may also have stripped the digit it
// kept, or changed style. Rebuilt from the exact digits.
int general_tie(const Conversion& c, double v, int prec, int plain, char* out, std::size_t size) {
  const int sig = prec == 0 ? 1 : prec;
  Digits d;
  if (!exp_tie(std::fabs(v), sig - 1, &d)) return plain;
  char body[kBody];
  Out b{body, sizeof body};
  general_body(&b, d, sig, c.hash, c.letter == 'G' ? 'E' : 'e');
  b.done();
  return fill_field(c, v < 0, body, out, size);
}

// The fixed form by integer arithmetic, for the values consoles show: with
// |v| = m * 2^q, |v| * 10^p is m * 5^p * 2^(q + p), and that product fits
// 128 bits for every p up to 27, so its rounding (ties away from zero, as
// every real here rounds) is exact without a formatter.
constexpr int kFastPlaces = kFivesHeld - 1;

}  // namespace

bool scaled_whole(double a, int places, std::uint64_t* k) {
  if (!(a >= 0.0) || !(a < 0x1p64) || places < 0 || places > kFastPlaces) return false;
  if (a == 0.0) {
    *k = 0;
    return true;
  }
  std::uint64_t m;
  int q;
  decompose(a, &m, &q);
  const U128 wide = product(m, kFives.of[places]);
  const std::uint64_t hi = wide.hi;
  const std::uint64_t lo = wide.lo;
  const int t = q + places;  // |v| * 10^p = (hi:lo) * 2^t
  if (t >= 0) {
    if (hi != 0 || t >= 64 || (t > 0 && (lo >> (64 - t)) != 0)) return false;
    *k = lo << t;
    return true;
  }
  const int s = -t;
  if (s >= 128) {  // below 2^-12: rounds to 0
    *k = 0;
    return true;
  }
  // The whole part, (hi:lo) >> s, and the first bit shifted out: set from
  // halfway up, where a tie rounds away from zero too.
  std::uint64_t whole;
  bool up;
  if (s >= 64) {
    whole = s == 64 ? hi : hi >> (s - 64);
    up = s == 64 ? (lo >> 63) != 0 : ((hi >> (s - 65)) & 1) != 0;
  } else {
    if ((hi >> s) != 0) return false;
    whole = (lo >> s) | (hi << (64 - s));
    up = ((lo >> (s - 1)) & 1) != 0;
  }
  if (up && whole == ~std::uint64_t{0}) return false;
  *k = whole + (up ? 1 : 0);
  return true;
}

namespace {

// The text of k / 10^places with all its decimals: 123, 2 -> "1.23", 5, 3 -> "0.005".
// At most 20 digits of k or places + 1 of them, a point and '\0': out holds
// kBodySize bytes, and places is at most kFastPlaces.
constexpr std::size_t kBodySize = 64;
std::size_t fixed_digits(std::uint64_t k, int places, char* out) {
  // Written one place to the right, so that the whole part moves left by
  // one to make room for the point.
  const int n = whole_digits(k, places + 1, out + 1, kBodySize - 2);
  const int whole = n - places;
  for (int i = 0; i < whole; ++i) out[i] = out[i + 1];
  if (places == 0) {
    out[n] = '\0';
    return static_cast<std::size_t>(n);
  }
  out[whole] = '.';
  return static_cast<std::size_t>(n) + 1;
}

// The fixed form without the platform's formatter, when the value is in
// reach of plain integers; false otherwise.
bool fast_fixed(const Conversion& c, double v, char* out, std::size_t size, int* len) {
  const int places = c.prec < 0 ? 6 : c.prec;
  std::uint64_t k;
  if (!scaled_whole(std::fabs(v), places, &k)) return false;
  char body[kBodySize];
  std::size_t n = fixed_digits(k, places, body);
  if (c.hash && places == 0) body[n++] = '.';
  body[n] = '\0';
  *len = fill_field(c, std::signbit(v), body, out, size);
  return true;
}

// The fixed form of a value that fast_fixed cannot scale, still exact and
// without the platform's formatter: a whole value (every real from 2^53 up)
// is its digits and zeros, and below 2^64 the whole part and the fraction
// (itself a double) are written apart, the fraction's rounding carried into
// the whole part. False for more than 19 places of a fraction.
//   "%.4f" 1e300 -> "1000000000000000052504760255204420248704468581108159...0.0000"
//   "%.6f" 123456789012.25 -> "123456789012.250000"
bool wide_fixed(const Conversion& c, double v, char* out, std::size_t size, int* len) {
  const double a = std::fabs(v);
  if (!std::isfinite(a) || a == 0.0) return false;
  const int places = c.prec < 0 ? 6 : c.prec;
  std::uint64_t m;
  int q;
  decompose(a, &m, &q);
  char body[kBody];  // 309 digits, a point and kMaxField places at most
  int n = 0;
  std::uint64_t k = 0;  // the fraction's digits, when it has any
  if (a >= 0x1p64) {
    n = wide_digits(m, q, body, sizeof body);
  } else {
    std::uint64_t whole = q >= 0 ? m << q : q > -64 ? m >> -q : 0;
    const double fraction = a - static_cast<double>(whole);  // exact: fewer bits than a
    if (!scaled_whole(fraction, places, &k)) return false;
    if (digit_count(k) > places) {  // 10^places: 0.9999996 at 6 places is 1.000000
      k = 0;
      ++whole;  // a is below 2^64 by at least 2^11 here: no overflow
    }
    n = whole_digits(whole, 1, body, sizeof body);
  }
  if (places > 0 || c.hash) body[n++] = '.';
  if (k != 0) {
    n += whole_digits(k, places, body + n, sizeof body - static_cast<std::size_t>(n));
  } else {
    for (int i = 0; i < places; ++i) body[n++] = '0';
  }
  body[n] = '\0';
  *len = fill_field(c, std::signbit(v), body, out, size);
  return true;
}

}  // namespace

int fixed_text(bool negative, std::uint64_t k, int places, char* out, std::size_t size) {
  char body[kBodySize];
  fixed_digits(k, places < 0 ? 0 : places > kFastPlaces ? kFastPlaces : places, body);
  return fill_field(Conversion{}, negative, body, out, size);
}

int realfmt(char* out, std::size_t size, const Conversion& c, double v) {
  int fast;
  if ((c.letter == 'f' || c.letter == 'F') &&
      (fast_fixed(c, v, out, size, &fast) || wide_fixed(c, v, out, size, &fast)))
    return fast;
  char conv_text[32];
  conversion_text(c, "", conv_text, sizeof conv_text);
  const int plain = std::snprintf(out, size, conv_text, v);
  if (plain >= 0 && static_cast<std::size_t>(plain) >= size) {
    // Cut short: the start of the whole text, its tie rounded as ever. No
    // accepted conversion is longer than this (a field or precision of
    // kMaxField around 309 digits).
    char whole[2048];
    if (size > 0 && static_cast<std::size_t>(plain) < sizeof whole) {
      realfmt(whole, sizeof whole, c, v);
      std::memcpy(out, whole, size - 1);
      out[size - 1] = '\0';
    }
    return plain;
  }
  if (!std::isfinite(v) || v == 0.0 || plain < 0) return plain;

  // printf rounds a tie to even. With |v| = m * 2^q, m odd, the digit it
  // keeps at a tie is even exactly when m % 4 == 1 (the tie is
  // (2k+1)/2 units with 2k+1 = m * 5^s or m / 5^s, and 5^s % 4 == 1); only
  // then did it round toward zero, and only then is there work to do.
  std::uint64_t m;
  int q;
  decompose(v, &m, &q);
  if ((m & 3) != 1) return plain;
  const int prec = c.prec < 0 ? 6 : c.prec;
  switch (c.letter) {
    case 'f':
    case 'F':
      // A tie at prec places is an odd multiple of 2^-(prec+1).
      if (q != -(prec + 1)) return plain;
      return bump_last_digit(out, static_cast<std::size_t>(plain), plain);
    case 'e':
    case 'E': {
      // A tie is (k + 1/2) 10^(x - prec) with x the exponent printed (no
      // carry, since printf rounded down): so q + 1 == x - prec, and for
      // q + 1 > 0, 5^(q+1) divides m.
      const int s = q + 1;
      if (!five_power_divides(m, s)) return plain;
      const char* e = std::strchr(out, c.letter);
      if (e == nullptr || static_cast<int>(std::strtol(e + 1, nullptr, 10)) != s + prec)
        return plain;
      return bump_last_digit(out, static_cast<std::size_t>(e - out), plain);
    }
    default:
      return general_tie(c, v, prec, plain, out, size);
  }
}

int realfmt(char* out, std::size_t size, const char* conv, double v) {
  Conversion c;
  if (!one_conversion(conv, &c) || std::strchr("eEfFgG", c.letter) == nullptr || c.begin != conv ||
      *c.end != '\0') {
    if (size > 0) out[0] = '\0';
    return -1;
  }
  return realfmt(out, size, c, v);
}

}  // namespace quorvel
