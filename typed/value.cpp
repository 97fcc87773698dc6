/*
 * Moves numbers between their C++ types and raw bytes with memcpy, so a source address needs no
 * alignment. value_size sets the width: from_default converts reals itself and hands integers to
 * from_bits, and a kind of size 0 leaves the Value all zero.
 */
#include "typed/value.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "typed/exact.h"

namespace quorvel {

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
  // Short of the halfway point the nearest float is still FLT_MAX; returning it here keeps an
  // out-of-range double away from the cast.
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
    // Truncation comes before narrowing: 70000.9 for CF_UINT becomes 70000, whose low 16 bits are
    // 4464.
    out = from_bits(kind, low_bits(trunc_exact(def)));
  }
  return out;
}

Value from_bits(Kind kind, std::uint64_t bits) {
  Value out;
  // Narrowed by value first: the leading bytes of the 64-bit word itself would be its high ones on
  // a big-endian machine.
  const std::uint8_t b8 = static_cast<std::uint8_t>(bits);
  const std::uint16_t b16 = static_cast<std::uint16_t>(bits);
  const std::uint32_t b32 = static_cast<std::uint32_t>(bits);
  switch (value_size(kind)) {
    case 1:
      std::memcpy(out.bytes, &b8, 1);
      break;
    case 2:
      std::memcpy(out.bytes, &b16, 2);
      break;
    case 4:
      std::memcpy(out.bytes, &b32, 4);
      break;
    default:
      break;
  }
  return out;
}

char real_letter(const char* text) {
  if (text == nullptr) return '\0';
  const char* p = std::strpbrk(text, "eEfFgG");
  return p ? *p : '\0';
}

void string_text(const void* value, char* text) {
  const auto* bytes = static_cast<const char*>(value);
  // The search covers 40 bytes; with no NUL among them n is 40 and the terminator takes text[40],
  // the last place.
  const void* nul = std::memchr(bytes, '\0', kStringSize - 1);
  const std::size_t n = nul != nullptr
                            ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes)
                            : kStringSize - 1;
  std::memcpy(text, bytes, n);
  text[n] = '\0';
}

}  // namespace quorvel
