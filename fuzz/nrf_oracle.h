// nrf_oracle: the fraction readout held to the exact continued fraction of
// its value (GMP). The mixed form adds up to the printed fraction p / q.
// Where the exact expansion settles early (its remainder at the tolerance
// by a denominator whose 64-bit rounding has not yet drifted), p / q is one of the value's
// convergents (or the last one's other spelling, with a final 1), with its own denominator, and |x
// q - p| <= 1e-6. A long expansion done in 64-bit reals drifts from the exact one and runs to its
// bound on the denominator: then p is only the whole number nearest x q as a 64-bit product (within
// 1 and the product's rounding). From 10^6, p / 1 is x's nearest whole.
//
//   0.03125 -> "1/32"     1.5 -> "1-1/2" (3/2)    1000000.5 -> "1000001/1"
#ifndef FUZZ_NRF_ORACLE_H
#define FUZZ_NRF_ORACLE_H

#include <cmath>
#include <cstring>
#include <string>

#include "fuzz/harness.h"
#include "fuzz/oracle.h"

namespace nrf_oracle {

using oracle::Q;
using oracle::Z;

// The digits at *p as a whole number; false when there are none.
inline bool digits(const char** p, mpz_ptr v) {
  std::string d;
  for (; **p >= '0' && **p <= '9'; ++*p) d += **p;
  if (d.empty()) return false;
  mpz_set_str(v, d.c_str(), 10);
  return true;
}

// Whether p / q (q > 0) is a convergent of the exact continued fraction of
// x >= 0, q its denominator, or the last one's other spelling
// [a0; ..., an - 1, 1], whose second-last convergent it is. *settled: the
// exact expansion's remainder falls to the tolerance (or to 0) at a
// denominator q small enough that a 64-bit expansion has not drifted: its
// remainders' rounding, about x q^2 2^-52, well below the tolerance.
inline bool convergent(mpq_srcptr x, mpz_srcptr p, mpz_srcptr q, bool* settled) {
  *settled = false;
  Z a, num, den, r, p0, p1, q0, q1, t;
  mpz_set(num.get(), mpq_numref(x));
  mpz_set(den.get(), mpq_denref(x));
  mpz_set_ui(p0.get(), 0);  // p(-2), q(-2) = 0, 1; p(-1), q(-1) = 1, 0
  mpz_set_ui(q0.get(), 1);
  mpz_set_ui(p1.get(), 1);
  mpz_set_ui(q1.get(), 0);
  while (mpz_sgn(den.get()) != 0 && mpz_cmp(q1.get(), q) <= 0) {
    mpz_fdiv_qr(a.get(), r.get(), num.get(), den.get());
    const bool last = mpz_sgn(r.get()) == 0;
    if (last && mpz_cmp_ui(a.get(), 1) > 0) {
      // a - 1 and then 1: the convergent p1 (a - 1) + p0 / q1 (a - 1) + q0.
      Z pa, qa, am;
      mpz_sub_ui(am.get(), a.get(), 1);
      mpz_mul(pa.get(), p1.get(), am.get());
      mpz_add(pa.get(), pa.get(), p0.get());
      mpz_mul(qa.get(), q1.get(), am.get());
      mpz_add(qa.get(), qa.get(), q0.get());
      if (mpz_cmp(pa.get(), p) == 0 && mpz_cmp(qa.get(), q) == 0) return true;
    }
    mpz_mul(t.get(), p1.get(), a.get());
    mpz_add(t.get(), t.get(), p0.get());
    mpz_set(p0.get(), p1.get());
    mpz_set(p1.get(), t.get());
    mpz_mul(t.get(), q1.get(), a.get());
    mpz_add(t.get(), t.get(), q0.get());
    mpz_set(q0.get(), q1.get());
    mpz_set(q1.get(), t.get());
    // Settled where the exact remainder is under the tolerance by more than
    // the 64-bit one can have drifted from it: then the program stops here.
    const double drift = mpq_get_d(x) * mpz_get_d(q1.get()) * mpz_get_d(q1.get()) * 0x1p-50;
    Q rest;
    mpq_set_num(rest.get(), r.get());
    mpq_set_den(rest.get(), den.get());
    mpq_canonicalize(rest.get());
    if (!*settled && drift <= 1e-7 && mpq_get_d(rest.get()) + 4 * drift <= 1e-6) {
      *settled = true;
    }
    if (mpz_cmp(p1.get(), p) == 0 && mpz_cmp(q1.get(), q) == 0) return true;
    mpz_set(num.get(), den.get());
    mpz_set(den.get(), r.get());
  }
  return false;
}

// Holds the readout of x, the text after "Nearest Rational Fraction = ", to
// the exact expansion.
inline void check(double x, const char* p) {
  if (std::strcmp(p, "none\n") == 0) {
    fuzz::require(!std::isfinite(x), "oracle: only a value that is not finite has no fraction");
    return;
  }
  const bool negative = *p == '-';
  if (negative) ++p;
  fuzz::require(negative == (x < 0), "oracle: the sign is the value's");
  Z whole, num, den;
  fuzz::require(digits(&p, num.get()), "oracle: a numerator");
  const bool mixed = *p == '-';
  if (mixed) {
    mpz_swap(whole.get(), num.get());
    ++p;
    fuzz::require(digits(&p, num.get()), "oracle: a numerator after the whole part");
  }
  fuzz::require(*p++ == '/' && digits(&p, den.get()) && mpz_sgn(den.get()) > 0,
                "oracle: a denominator");
  Q a;
  mpq_set_d(a.get(), std::fabs(x));
  if (mixed) {
    fuzz::require(mpz_sgn(whole.get()) > 0 && mpz_cmp(num.get(), den.get()) <= 0,
                  "oracle: a whole part leaves a proper fraction");
  }
  // p / q, the whole part put back.
  Z p_all;
  mpz_mul(p_all.get(), whole.get(), den.get());
  mpz_add(p_all.get(), p_all.get(), num.get());
  // A long expansion in 64-bit reals drifts from the exact one, and then
  // only the tolerance holds it.
  bool settled = false;
  const bool is_convergent = convergent(a.get(), p_all.get(), den.get(), &settled);
  fuzz::require(is_convergent || !settled, "oracle: the fraction is a convergent of the value");
  // |x q - p|, against the tolerance.
  Q gap, pq;
  mpq_set_z(pq.get(), p_all.get());
  Q qq;
  mpq_set_z(qq.get(), den.get());
  mpq_mul(gap.get(), a.get(), qq.get());
  mpq_sub(gap.get(), gap.get(), pq.get());
  mpq_abs(gap.get(), gap.get());
  // Unsettled, the expansion runs to its bound on the denominator, and the
  // numerator is only the nearest whole number to x q, as a 64-bit product.
  const double within = std::fabs(x) >= 1e6 ? 0.5 : settled ? 1e-6 * (1 + 0x1p-20) : 1.0;
  Q limit, rounding;
  mpq_set_d(limit.get(), within);
  if (!settled && std::fabs(x) < 1e6) {
    // and the product x q itself rounded, by a unit in its last place
    mpq_mul(rounding.get(), a.get(), qq.get());
    mpq_div_2exp(rounding.get(), rounding.get(), 51);
    mpq_add(limit.get(), limit.get(), rounding.get());
  }
  fuzz::require(mpq_cmp(gap.get(), limit.get()) <= 0, "oracle: the fraction is within tolerance");
}

}  // namespace nrf_oracle

#endif  // FUZZ_NRF_ORACLE_H
