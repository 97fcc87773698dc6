// wide: the decimal digits of a whole real too wide for 64 bits, exact,
// from a table instead of the C library's big-number printf (which divides
// a multi-word number by ten for every digit it writes).
//
// A double from 2^64 up is m 2^q with m below 2^53 and q up to 1023, so its
// value is m 2^r times 2^(32 j) for q = 32 j + r: one product of a table
// entry, held in base 10^9, with m 2^r (three words of base 10^9, below
// 2^85), then nine digits a word.
#ifndef TYPED_WIDE_H
#define TYPED_WIDE_H

#include <cstddef>
#include <cstdint>

namespace quorvel {

// Writes the digits of m 2^q (m > 0, q from 0 to 1023, the value below
// 2^1024) into out[size], then '\0', and gives their count; as with
// snprintf they were written only if that is < size (otherwise out is ""
// when size > 0). The largest, DBL_MAX, has 309 digits.
//   1, 64 -> "18446744073709551616"     5, 1 -> "10"
//   1, 1023 -> "89884656743115795386...8" (308 digits)
int wide_digits(std::uint64_t m, int q, char* out, std::size_t size);

}  // namespace quorvel

#endif  // TYPED_WIDE_H
