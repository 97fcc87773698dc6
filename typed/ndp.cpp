#include <cmath>
#include <cstring>

#include "typed/number.h"
#include "typed/realfmt.h"
#include "typed/typed.h"
#include "typed/value.h"

namespace typed {

int ndp(const void* value, const char* conv) {
  constexpr double kTolerance = 1e-9;
  const Kind kind = cf(conv);
  if ((kind != CF_FLOAT && kind != CF_DOUBLE) || value == nullptr) return 0;
  double v;
  if (kind == CF_FLOAT) {
    float f;
    std::memcpy(&f, value, sizeof f);
    v = f;
  } else {
    std::memcpy(&v, value, sizeof v);
  }
  Conversion trial;
  trial.letter = real_letter(conv);
  char text[512];  // %.9f of the largest double takes 319
  for (int n = 0; n <= 9; ++n) {
    trial.prec = n;
    realfmt(text, sizeof text, trial, v);
    double back = decimal(text);
    if (kind == CF_FLOAT) back = to_float(back);
    if (std::fabs(v - back) < kTolerance) return n;
  }
  return 10;
}

}  // namespace typed
