// binary: a 64-bit real taken apart, in one place: its bits, and
// |x| = significand * 2^exponent with the hidden bit made plain.
//   unpack(1.0)    -> significand 2^52, exponent -52, biased 1023
//   unpack(-0.75)  -> negative, significand 3 * 2^51, exponent -53
//   unpack(5e-324) -> significand 1, exponent -1074, biased 0 (subnormal)
#ifndef EXACT_BINARY_H
#define EXACT_BINARY_H

#include <cstdint>
#include <cstring>

namespace quorvel {

// The bits of x and back, as IEEE 754 binary64 lays them out.
inline std::uint64_t bits_of(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}
inline double of_bits(std::uint64_t bits) {
  double x = 0.0;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

struct Unpacked {
  bool negative;
  int biased;                 // the exponent field, 0 to 2047 (2047: infinity or NaN)
  std::uint64_t significand;  // below 2^53; 2^52 and up for a normal x
  int exponent;               // |x| = significand * 2^exponent, for a finite x
};

inline Unpacked unpack(double x) {
  constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;
  const std::uint64_t bits = bits_of(x);
  Unpacked u{};
  u.negative = (bits >> 63) != 0;
  u.biased = static_cast<int>((bits >> 52) & 0x7ff);
  u.significand = bits & (kHidden - 1);
  if (u.biased == 0) {
    u.exponent = -1074;
  } else {
    u.significand |= kHidden;
    u.exponent = u.biased - 1075;
  }
  return u;
}

}  // namespace quorvel

#endif  // EXACT_BINARY_H
