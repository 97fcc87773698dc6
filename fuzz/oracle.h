// oracle: exact arithmetic for the fuzz harnesses, on GMP's rationals and
// nothing of the program's own, so that a fault in the program's exact
// routines cannot hide in the check as well. Linked into the harnesses only
// (64-bit Linux); the program never takes GMP.
//
//   oracle::Q q;  oracle::read_decimal("0.1", &q)   -> true, q = 1/10
//   oracle::nearest(q)                              -> 0.1 (the double nearest 1/10)
//   oracle::set_shortest(&q, 0.1)                   -> q = 1/10 (not the double's
//   3602879701896397/2^55) oracle::places(q = 3/8)                         -> 3
#ifndef FUZZ_ORACLE_H
#define FUZZ_ORACLE_H

#include <gmp.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "exact/rational.h"

namespace oracle {

// An exact rational that frees itself (the fuzzer counts leaks as findings).
class Q {
 public:
  Q() { mpq_init(q_); }
  explicit Q(long v) {
    mpq_init(q_);
    mpq_set_si(q_, v, 1);
  }
  ~Q() { mpq_clear(q_); }
  Q(const Q&) = delete;
  Q& operator=(const Q&) = delete;
  mpq_ptr get() { return q_; }
  mpq_srcptr get() const { return q_; }

 private:
  mpq_t q_;
};

// An exact integer, likewise.
class Z {
 public:
  Z() { mpz_init(z_); }
  ~Z() { mpz_clear(z_); }
  Z(const Z&) = delete;
  Z& operator=(const Z&) = delete;
  mpz_ptr get() { return z_; }

 private:
  mpz_t z_;
};

// 10^e for any whole e, times *q.
inline void scale_by_ten(mpq_ptr q, long e) {
  Z p;
  mpz_ui_pow_ui(p.get(), 10, static_cast<unsigned long>(e < 0 ? -e : e));
  if (e >= 0) {
    mpz_mul(mpq_numref(q), mpq_numref(q), p.get());
  } else {
    mpz_mul(mpq_denref(q), mpq_denref(q), p.get());
  }
  mpq_canonicalize(q);
}

// The value of a plain decimal filling [begin, end) exactly: an optional
// sign when signed, digits with an optional point and a digit on at least
// one side of it. False for any other text.
//   "0.1" -> 1/10   "-2.50" -> -5/2   ".5" -> 1/2   "7." -> 7   "1e3", ".", "" -> false
inline bool read_decimal(const char* begin, const char* end, mpq_ptr q, bool sign = false) {
  const char* p = begin;
  bool negative = false;
  if (sign && p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  std::string digits;
  long places = 0;
  bool point = false;
  for (; p < end; ++p) {
    if (*p >= '0' && *p <= '9') {
      digits += *p;
      if (point) ++places;
    } else if (*p == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (digits.empty()) return false;
  mpz_set_str(mpq_numref(q), digits.c_str(), 10);
  mpz_set_ui(mpq_denref(q), 1);
  scale_by_ten(q, -places);
  if (negative) mpq_neg(q, q);
  return true;
}

inline bool read_decimal(const std::string& text, mpq_ptr q, bool sign = false) {
  return read_decimal(text.data(), text.data() + text.size(), q, sign);
}

// The program's exact value as a GMP rational; false when it is not known.
inline bool set_rational(mpq_ptr q, const design::Rational& r) {
  if (!r.known) return false;
  mpz_import(mpq_numref(q), 1, -1, sizeof r.num, 0, 0, &r.num);
  mpz_import(mpq_denref(q), 1, -1, sizeof r.den, 0, 0, &r.den);
  if (mpz_sgn(mpq_denref(q)) == 0) return false;
  mpq_canonicalize(q);
  if (r.negative) mpq_neg(q, q);
  return true;
}

// Whether the program's exact value is q.
inline bool same(const design::Rational& r, mpq_srcptr q) {
  Q mine;
  return set_rational(mine.get(), r) && mpq_equal(mine.get(), q) != 0;
}

// The 64-bit real nearest q, a tie to the even one, by whole-number
// division: 53 bits of quotient (fewer below the normal range), the
// remainder against half the divisor. Infinity beyond the range.
inline double nearest(mpq_srcptr q) {
  const int sign = mpq_sgn(q);
  if (sign == 0) return 0.0;
  Z n, d, t, r;
  mpz_abs(n.get(), mpq_numref(q));
  mpz_set(d.get(), mpq_denref(q));
  // e: the exponent of the quotient's last bit kept. n / d lies from
  // 2^(bits n - bits d - 1) to 2^(bits n - bits d + 1), so the first guess
  // gives 53 or 54 bits; one bit more of e then gives 53.
  long e = static_cast<long>(mpz_sizeinbase(n.get(), 2)) -
           static_cast<long>(mpz_sizeinbase(d.get(), 2)) - 53;
  Z b;
  for (int pass = 0; pass < 2; ++pass) {
    if (e < -1074) e = -1074;  // below the normal range: fewer bits
    Z a;
    mpz_set(a.get(), n.get());
    mpz_set(b.get(), d.get());
    if (e >= 0) {
      mpz_mul_2exp(b.get(), b.get(), static_cast<mp_bitcnt_t>(e));
    } else {
      mpz_mul_2exp(a.get(), a.get(), static_cast<mp_bitcnt_t>(-e));
    }
    mpz_tdiv_qr(t.get(), r.get(), a.get(), b.get());
    if (mpz_sizeinbase(t.get(), 2) <= 53) break;
    ++e;
  }
  mpz_mul_2exp(r.get(), r.get(), 1);
  const int c = mpz_cmp(r.get(), b.get());
  if (c > 0 || (c == 0 && mpz_odd_p(t.get()))) mpz_add_ui(t.get(), t.get(), 1);
  if (e > 2000) return sign < 0 ? -HUGE_VAL : HUGE_VAL;
  // t, at most 2^53, is exact as a double, and so is the scaling.
  const double v = std::ldexp(mpz_get_d(t.get()), static_cast<int>(e));
  return sign < 0 ? -v : v;
}

// The value x's shortest decimal spells: the fewest significant digits
// that strtod reads back as x. x is finite.
inline void set_shortest(mpq_ptr q, double x) {
  char text[64];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, x);
    if (std::strtod(text, nullptr) == x) break;
  }
  char* e = std::strchr(text, 'e');
  const long exponent = std::strtol(e + 1, nullptr, 10);
  read_decimal(text, e, q, true);
  scale_by_ten(q, exponent);
}

// Whether both terms are below 2^63.
inline bool small(mpq_srcptr q) {
  return mpz_sizeinbase(mpq_numref(q), 2) <= 63 && mpz_sizeinbase(mpq_denref(q), 2) <= 63;
}

// The decimal places of q when its denominator is 2^i 5^j (max(i, j)),
// else -1.
inline long places(mpq_srcptr q) {
  Z d, two, five;
  mpz_set(d.get(), mpq_denref(q));
  mpz_set_ui(two.get(), 2);
  mpz_set_ui(five.get(), 5);
  const auto i = static_cast<long>(mpz_remove(d.get(), d.get(), two.get()));
  const auto j = static_cast<long>(mpz_remove(d.get(), d.get(), five.get()));
  if (mpz_cmp_ui(d.get(), 1) != 0) return -1;
  return i > j ? i : j;
}

}  // namespace oracle

#endif  // FUZZ_ORACLE_H
