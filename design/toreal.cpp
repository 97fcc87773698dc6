#include "design/toreal.h"

#include <cstdint>
#include <limits>

#include "typed/number.h"

namespace design {
namespace {

// 767 significant digits decide any double; the decimal reader keeps 800 and
// a sticky digit for the rest, so more would change nothing.
constexpr int kKeep = 800;
// The digits of a whole Wide: at most 386 (2^1280 < 10^386).
constexpr int kWholeDigits = 400;

// The text under construction: digits, then the decimal exponent.
struct Digits {
  char text[1 + kWholeDigits + kKeep + 1 + 16];  // sign, digits, sticky, "e-NNNN", end
  int n = 0;
  int kept = 0;       // significant digits written
  long exponent = 0;  // the digits written, times ten to this, are the value
  // Always ended; what would not fit is dropped (the sizes above make room).
  void put(char c) {
    if (n + 1 < static_cast<int>(sizeof text)) text[n++] = c;
    text[n] = '\0';
  }
};

// Writes the decimal digits of a whole number, most significant first.
void put_whole(Wide q, Digits* d) {
  char rev[kWholeDigits];
  int k = 0;
  while (!is_zero(q) && k < kWholeDigits) rev[k++] = static_cast<char>('0' + div_small(&q, 10));
  while (k > 0) {
    d->put(rev[--k]);
    ++d->kept;
  }
}

// The next fraction digit of rem / den (rem < den): rem becomes the
// remainder of 10 rem. Adds rem ten times, subtracting den whenever the sum
// reaches it, so that no intermediate exceeds den, however wide den is.
int next_digit(Wide* rem, const Wide& den) {
  Wide acc = wide(0);
  int digit = 0;
  for (int i = 0; i < 10; ++i) {
    Wide room = den;
    sub(&room, acc);  // acc + rem >= den exactly when rem >= den - acc
    if (compare(*rem, room) >= 0) {
      Wide next = *rem;
      sub(&next, room);
      acc = next;
      ++digit;
    } else {
      add(&acc, *rem);  // below den: no overflow
    }
  }
  *rem = acc;
  return digit;
}

// The same on machine numbers, for a den below 2^59 (10 rem fits).
int next_digit(std::uint64_t* rem, std::uint64_t den) {
  const std::uint64_t t = *rem * 10;
  *rem = t % den;
  return static_cast<int>(t / den);
}

bool ended(std::uint64_t rem) { return rem == 0; }
bool ended(const Wide& rem) { return is_zero(rem); }

// The digits of rem / den after the point, on either kind of number.
template <typename Rem, typename Den>
void put_fraction(Rem rem, const Den& den, Digits* d) {
  while (!ended(rem) && d->kept < kKeep) {
    const int digit = next_digit(&rem, den);
    --d->exponent;
    if (d->kept == 0 && digit == 0) continue;  // a leading zero: not significant
    d->put(static_cast<char>('0' + digit));
    ++d->kept;
  }
  if (!ended(rem)) {  // digits left, not all zero: one non-zero digit stands for them
    d->put('1');
    --d->exponent;
  }
}

void put_exponent(Digits* d) {
  d->put('e');
  long e = d->exponent;
  if (e < 0) {
    d->put('-');
    e = -e;
  }
  char rev[24];
  int k = 0;
  do {
    rev[k++] = static_cast<char>('0' + e % 10);
    e /= 10;
  } while (e > 0);
  while (k > 0) d->put(rev[--k]);
}

}  // namespace

double to_real(const Rational& r) {
  if (!r.known) return std::numeric_limits<double>::quiet_NaN();
  if (is_zero(r.num)) return 0.0;
  Digits d;
  if (r.negative) d.put('-');
  Wide q;
  Wide rem;
  divmod(r.num, r.den, &q, &rem);
  put_whole(q, &d);
  std::uint64_t den64 = 0;
  if (fits64(r.den, &den64) && den64 < (std::uint64_t{1} << 59)) {
    std::uint64_t rem64 = 0;
    fits64(rem, &rem64);  // below den
    put_fraction(rem64, den64, &d);
  } else {
    put_fraction(rem, r.den, &d);
  }
  put_exponent(&d);
  return typed::decimal(d.text);
}

}  // namespace design
