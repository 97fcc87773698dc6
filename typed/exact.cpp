#include "typed/exact.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "exact/binary.h"
#include "typed/digits.h"

namespace quorvel {
namespace {

constexpr double kTwo52 = 4503599627370496.0;  // from here every double is whole

constexpr int kFirstPower = -32;
constexpr int kLastPower = 32;
constexpr double kPowers[] = {
    1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20,
    1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,
    1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,
    1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,
    1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30,  1e31,  1e32};
static_assert(sizeof kPowers / sizeof kPowers[0] == kLastPower - kFirstPower + 1, "one per power");

// Veltkamp's split: hi + lo == a exactly, each with at most 26 bits.
void halves(double a, double* hi, double* lo) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  *hi = c - (c - a);
  *lo = a - *hi;
}

}  // namespace

double trunc_exact(double x) {
  if (!(std::fabs(x) < kTwo52)) return x;  // whole already, or not finite
  return std::copysign(static_cast<double>(static_cast<std::int64_t>(x)), x);
}

double floor_exact(double x) {
  const double t = trunc_exact(x);
  return t > x ? t - 1.0 : t;
}

double round_exact(double x) {
  const double t = trunc_exact(x);
  // x - t is the fraction, exactly.
  if (std::fabs(x - t) >= 0.5) return t + std::copysign(1.0, x);
  return t;
}

namespace {

// The remainder of a whole number x divided by 2^k (0 <= k <= 62), with the
// sign of x, as fmod gives it.
double mod_pow2(double x, int k) {
  const double p = static_cast<double>(std::uint64_t{1} << k);
  // x / p and back are exact (powers of two), and the difference of two
  // whole numbers below 2^53 apart is too.
  const double r = x - trunc_exact(x / p) * p;
  return r == 0.0 ? std::copysign(0.0, x) : r;  // fmod keeps the sign of a zero
}

}  // namespace

std::uint32_t low_bits(double x) {
  if (!std::isfinite(x)) return 0;
  double r = mod_pow2(x, 32);  // exact, within +-2^32
  if (r < 0) r += 0x1p32;
  return static_cast<std::uint32_t>(r);
}

double mul_sub(double a, double b, double c) {
  // Dekker's product: a * b == p + e exactly.
  const double p = a * b;
  double ah, al, bh, bl;
  halves(a, &ah, &al);
  halves(b, &bh, &bl);
  const double e = al * bl - (((p - ah * bh) - al * bh) - ah * bl);
  // c - p is exact when c and p are within a factor of two (as for a
  // numerator and the whole part it holds); then one rounding remains.
  return (c - p) - e;
}

double pow10_exact(int k) {
  // The powers a console value meets, rounded by the compiler; the rest
  // read from their text.
  if (k >= kFirstPower && k <= kLastPower) return kPowers[k - kFirstPower];
  char text[16] = "1e";
  int n = 2;
  if (k < 0) text[n++] = '-';
  const int u = k < 0 ? -k : k;
  if (u >= 1000) return k < 0 ? 0.0 : HUGE_VAL;
  whole_digits(static_cast<std::uint64_t>(u), 1, text + n, sizeof text - n);
  return std::strtod(text, nullptr);  // correctly rounded
}

int dec_exponent(double a) {
  // log10(2) times the binary exponent is within one of the answer (for
  // subnormals, a few more: the loops below walk the rest).
  const int e2 = unpack(a).biased - 1023;
  int x = static_cast<int>(floor_exact(e2 * 0.30102999566398120));
  // The largest x whose power of ten, as the nearest double, is <= a.
  while (x > -324 && pow10_exact(x) > a) --x;
  while (pow10_exact(x + 1) <= a) ++x;
  return x;
}

}  // namespace quorvel
