#include <cmath>
#include <cstdint>

#include "design/nrf.h"
#include "typed/exact.h"
#include "typed/realfmt.h"
#include "typed/tio.h"

namespace design {
namespace {

// The expansion stops when its remainder falls to this.
constexpr double kTolerance = 0.000001;
// Last resorts, never met by a value that has a fraction worth showing: a
// bound on the steps, and on the denominator (beyond 2^53 a double no
// longer holds every whole number, so no fraction can be told from noise).
constexpr int kMaxSteps = 100;
constexpr double kMaxDenominator = 9007199254740992.0;  // 2^53
// From here the expansion gives no denominator (its first remainder, 1/x,
// is already below the tolerance); such a value reads as a whole number.
constexpr double kWhole = 1e6;

// Continued-fraction expansion of x >= 0: the denominator of the convergent
// at which the remainder first falls to the tolerance, or of the first one
// that gives x back exactly. Without that second rule most values would
// never stop: the rounding noise of each 1/r keeps the remainder large.
// *steps: how many steps it took.
double denominator(double x, int* steps) {
  double r = x, q = 1.0, p = 0.0, d = 1.0;
  int step = 0;
  while (std::fabs(r) > kTolerance && step < kMaxSteps) {
    const double t = 1.0 / r;
    const double a = quorvel::floor_exact(t);
    const double next = a * q + p;
    if (!(next <= kMaxDenominator)) break;
    ++step;
    r = t - a;
    d = next;
    p = q;
    q = d;
    if (d != 0.0 && quorvel::round_exact(x * d) / d == x) break;
  }
  *steps = step;
  return d;
}

// A whole number as "%.0lf" prints it; below 2^64 (every fraction's parts
// but the largest whole values) by integer digits, without a formatter.
void put_whole(double v) {
  char text[400];  // "%.0lf" of the largest double takes 309
  std::uint64_t k;
  if (quorvel::scaled_whole(std::fabs(v), 0, &k)) {
    quorvel::fixed_text(std::signbit(v), k, 0, text, sizeof text);
  } else {
    quorvel::realfmt(text, sizeof text, "%.0lf", v);
  }
  quorvel::put(text);
}

}  // namespace

Fraction nearest(double x) {
  Fraction f;
  f.negative = x < 0;
  const double a = std::fabs(x);
  if (!std::isfinite(a)) {
    f.finite = false;
    return f;
  }
  if (a >= kWhole) {
    f.numerator = a;
    return f;
  }
  f.denominator = denominator(a, &f.steps);
  f.numerator = a * f.denominator;
  // The whole part is taken while the numerator exceeds the denominator,
  // one denominator at a time; done at once here, then settled exactly.
  if (f.numerator > f.denominator) {
    double w = quorvel::floor_exact(f.numerator / f.denominator);
    double n = quorvel::mul_sub(w, f.denominator, f.numerator);
    if (n <= 0.0) {
      w -= 1.0;
      n += f.denominator;
    } else if (n > f.denominator) {
      w += 1.0;
      n -= f.denominator;
    }
    f.whole = w;
    f.numerator = n;
  }
  return f;
}

void nrf(double x) {
  const Fraction f = nearest(x);
  quorvel::put("Nearest Rational Fraction = ");
  if (!f.finite) {
    quorvel::put("none\n");
    return;
  }
  if (f.negative) quorvel::put("-");
  if (f.whole != 0.0) {
    put_whole(f.whole);
    quorvel::put("-");
  }
  put_whole(f.numerator);
  quorvel::put("/");
  put_whole(f.denominator);
  quorvel::put("\n");
}

}  // namespace design
