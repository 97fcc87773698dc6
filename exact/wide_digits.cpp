/*
 * Remainders come off lowest first, so they are held and printed in reverse after the leading
 * quotient.
 */
#include "exact/wide_digits.h"

#include <cstring>

#include "exact/powers.h"
#include "typed/digits.h"

namespace quorvel {

int wide_digits(U128 v, char* out, std::size_t size) {
  if (v.hi == 0) return whole_digits(v.lo, 1, out, size);
  constexpr int kRun = 19;  // 10^19, the largest power of ten below 2^64
  std::uint64_t runs[2] = {};
  int count = 0;
  while (v.hi != 0 && count < 2) v = divide(v, kTens[kRun], &runs[count++]);
  char text[kWideDigits + 1];
  int n = whole_digits(v.lo, 1, text, sizeof text);
  while (count > 0) {
    // Padding keeps inner zeros: 2 10^19 leaves run 0, printed as nineteen zeros after the 2.
    n += whole_digits(runs[--count], kRun, text + n, sizeof text - static_cast<std::size_t>(n));
  }
  // Strictly less, since the '\0' needs a place too.
  if (static_cast<std::size_t>(n) < size) {
    std::memcpy(out, text, static_cast<std::size_t>(n) + 1);
  } else if (size > 0) {
    out[0] = '\0';
  }
  return n;
}

}  // namespace quorvel
