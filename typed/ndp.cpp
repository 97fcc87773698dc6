#include <cmath>
#include <cstring>

#include "typed/exact.h"
#include "typed/number.h"
#include "typed/realfmt.h"
#include "typed/typed.h"
#include "typed/value.h"

namespace typed {
namespace {

constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// True when printing v with `places` decimals surely misses it by 1e-9 or
// more, which plain arithmetic can tell for a double of modest size
// without formatting and reading back. v * 10^places, its rounding and the
// quotient back each err by far less than 1e-9 below 1e6; a near tie that
// rounds the other way is 5e-9 off either way. Borderline cases say false
// and get the real trial.
bool surely_misses(double v, int places) {
  if (!(std::fabs(v) < 1e6) || places > 8) return false;
  const double scale = kPow10[places];
  return std::fabs(v - round_exact(v * scale) / scale) > 2e-9;
}

}  // namespace

int ndp(const void* value, const char* conv) {
  constexpr double kTolerance = 1e-9;
  const Kind kind = cf(conv);
  if ((kind != CF_FLOAT && kind != CF_DOUBLE) || value == nullptr) return 0;
  const double v = real_at(kind, value);
  Conversion trial;
  trial.letter = real_letter(conv);
  char text[512];  // %.9f of the largest double takes 319
  const bool fixed = trial.letter == 'f' || trial.letter == 'F';
  for (int n = 0; n <= 9; ++n) {
    if (kind == CF_DOUBLE && fixed && surely_misses(v, n)) continue;
    trial.prec = n;
    realfmt(text, sizeof text, trial, v);
    double back = decimal(text);
    if (kind == CF_FLOAT) back = to_float(back);
    if (std::fabs(v - back) < kTolerance) return n;
  }
  return 10;
}

}  // namespace typed
