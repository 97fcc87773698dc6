#include "typed/value.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "typed/exact.h"

namespace typed {

std::size_t value_size(Kind kind) {
  switch (kind) {
    case CF_CHAR:
    case CF_HINT:
    case CF_HUINT:
      return 1;
    case CF_INT:
    case CF_UINT:
      return 2;
    case CF_LONG:
    case CF_ULONG:
    case CF_FLOAT:
      return 4;
    case CF_DOUBLE:
      return 8;
    default:
      return 0;
  }
}

double real_at(Kind kind, const void* value) {
  if (kind == CF_FLOAT) {
    float f;
    std::memcpy(&f, value, sizeof f);
    return f;
  }
  double d;
  std::memcpy(&d, value, sizeof d);
  return d;
}

float to_float(double v) {
  // Halfway between FLT_MAX and 2^128: from here IEEE rounds to infinity.
  constexpr double kOverflow = (2.0 - 0x1p-24) * 0x1p127;
  if (std::isnan(v)) return NAN;
  if (std::fabs(v) >= kOverflow) return v < 0 ? -INFINITY : INFINITY;
  if (std::fabs(v) > FLT_MAX) return v < 0 ? -FLT_MAX : FLT_MAX;
  return static_cast<float>(v);
}

Value from_default(Kind kind, double def) {
  Value out;
  const std::size_t size = value_size(kind);
  if (kind == CF_FLOAT) {
    const float f = to_float(def);
    std::memcpy(out.bytes, &f, sizeof f);
  } else if (kind == CF_DOUBLE) {
    std::memcpy(out.bytes, &def, sizeof def);
  } else if (size > 0) {
    // Low 32 bits of the truncated value, by exact arithmetic: fmod of an
    // integer-valued double by 2^32 is exact and lies within +-2^32.
    std::uint32_t low = 0;
    if (std::isfinite(def)) {
      double r = mod_pow2(trunc_exact(def), 32);
      if (r < 0) r += 0x1p32;
      low = static_cast<std::uint32_t>(r);
    }
    // Little or big endian alike: the kind's low bits, as its own type.
    const std::uint8_t b8 = static_cast<std::uint8_t>(low);
    const std::uint16_t b16 = static_cast<std::uint16_t>(low);
    if (size == 1) std::memcpy(out.bytes, &b8, 1);
    if (size == 2) std::memcpy(out.bytes, &b16, 2);
    if (size == 4) std::memcpy(out.bytes, &low, 4);
  }
  return out;
}

char real_letter(const char* text) {
  if (text == nullptr) return '\0';
  const char* p = std::strpbrk(text, "eEfFgG");
  return p ? *p : '\0';
}

}  // namespace typed
