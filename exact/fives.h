// fives: every power of five a 64-bit real's shortest digits scale by, and
// every reciprocal, each to its 125 leading bits, built at compile time.
//
// A real's digits are x 10^-e for an e that brings x near 10^18; from 2^-1076
// to 2^970 that needs 5^1 to 5^325 (x small: multiply) or 1/5^0 to 1/5^290
// (x large: divide). Each is held as the 125 bits below its leading one, so
// that one 64 x 128-bit product and a shift give floor(c 5^i / 2^s) or
// floor(c 2^s / 5^q) exactly for every c below 2^56: 125 bits is the width
// Ryu's analysis proves enough (Ulf Adams, "Ryu: fast float-to-string
// conversion", PLDI 2018). The tables take 326 + 291 entries of 16 bytes,
// 9,872 bytes; the exact 5^i they come from (up to 755 bits) live only in
// the compiler.
//   kFivesUp.of[1]  -> 5 * 2^122            (5^1, its leading bit at bit 124)
//   kFivesDown.of[0] -> 2^125 + 1           (floor(2^125 / 5^0) + 1)
#ifndef EXACT_FIVES_H
#define EXACT_FIVES_H

#include <cstdint>

#include "exact/muldiv.h"

namespace quorvel {

constexpr int kFivesBits = 125;
constexpr int kFivesUpHeld = 326;    // 5^0 to 5^325: the smallest subnormal's scale
constexpr int kFivesDownHeld = 291;  // 1/5^0 to 1/5^290: the largest double's scale

// The bits of 5^e, ceil(log2(5^e)) (1 for e = 0), for e from 0 to 3528.
constexpr int five_bits(int e) {
  return static_cast<int>((static_cast<std::uint32_t>(e) * 1217359u) >> 19) + 1;
}
// floor(log10(2^e)) and floor(log10(5^e)), for e from 0 to 1650 and 2620.
constexpr int log10_of_two_to(int e) {
  return static_cast<int>((static_cast<std::uint32_t>(e) * 78913u) >> 18);
}
constexpr int log10_of_five_to(int e) {
  return static_cast<int>((static_cast<std::uint32_t>(e) * 732923u) >> 20);
}

namespace fives_detail {

// A whole number of up to 27 words of 32 bits, least significant first:
// enough for 2^832, the numerator the reciprocals are cut from.
constexpr int kWords = 27;
struct Big {
  std::uint32_t w[kWords] = {};
};

constexpr int bit_count(const Big& b) {
  for (int i = kWords - 1; i >= 0; --i) {
    if (b.w[i] == 0) continue;
    int n = 0;
    for (std::uint32_t v = b.w[i]; v != 0; v >>= 1) ++n;
    return 32 * i + n;
  }
  return 0;
}

constexpr void times5(Big* b) {
  std::uint64_t carry = 0;
  for (std::uint32_t& word : b->w) {
    const std::uint64_t t = std::uint64_t{word} * 5 + carry;
    word = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
}

constexpr void over5(Big* b) {  // floor(b / 5)
  std::uint64_t rem = 0;
  for (int i = kWords - 1; i >= 0; --i) {
    const std::uint64_t t = (rem << 32) | b->w[i];
    b->w[i] = static_cast<std::uint32_t>(t / 5);
    rem = t % 5;
  }
}

// floor(b / 2^from), of which at most 128 bits are wanted; from may be
// negative (a shift to the left, for a number of fewer than 125 bits).
constexpr U128 bits_from(const Big& b, int from) {
  const int first = from >= 0 ? from / 32 : -((31 - from) / 32);  // floor(from / 32)
  const int shift = from - 32 * first;
  auto word = [&b](int i) { return i >= 0 && i < kWords ? std::uint64_t{b.w[i]} : 0; };
  std::uint64_t part[4] = {};
  for (int k = 0; k < 4; ++k) {
    const std::uint64_t pair = word(first + k) | (word(first + k + 1) << 32);
    part[k] = (pair >> shift) & 0xffffffffu;
  }
  return U128{(part[3] << 32) | part[2], (part[1] << 32) | part[0]};
}

}  // namespace fives_detail

// of[i] = floor(5^i / 2^(five_bits(i) - 125)): 5^i's leading 125 bits.
struct FivesUp {
  U128 of[kFivesUpHeld] = {};
  constexpr FivesUp() {
    fives_detail::Big p;
    p.w[0] = 1;
    for (int i = 0; i < kFivesUpHeld; ++i) {
      of[i] = fives_detail::bits_from(p, five_bits(i) - kFivesBits);
      fives_detail::times5(&p);
    }
  }
};

// of[q] = floor(2^(five_bits(q) - 1 + 125) / 5^q) + 1: 1/5^q's leading 125
// bits, rounded up.
struct FivesDown {
  U128 of[kFivesDownHeld] = {};
  constexpr FivesDown() {
    constexpr int kTop = 32 * (fives_detail::kWords - 1);  // 2^832 / 5^q, floored a step at a time
    fives_detail::Big r;
    r.w[fives_detail::kWords - 1] = 1;
    for (int q = 0; q < kFivesDownHeld; ++q) {
      of[q] = fives_detail::bits_from(r, kTop - (five_bits(q) - 1 + kFivesBits));
      of[q].lo += 1;
      if (of[q].lo == 0) ++of[q].hi;
      fives_detail::over5(&r);
    }
  }
};

// Whether five_bits() is the bit count of every 5^i the tables hold, which
// the shifts that use them assume.
constexpr bool five_bits_hold() {
  fives_detail::Big p;
  p.w[0] = 1;
  for (int i = 0; i < kFivesUpHeld; ++i) {
    if (fives_detail::bit_count(p) != five_bits(i)) return false;
    fives_detail::times5(&p);
  }
  return true;
}
static_assert(five_bits_hold(), "five_bits() counts the bits of 5^0 to 5^325");

constexpr FivesUp kFivesUp;
constexpr FivesDown kFivesDown;
static_assert(kFivesUp.of[0].hi == std::uint64_t{1} << 60 && kFivesUp.of[0].lo == 0, "2^124");
static_assert(kFivesUp.of[27].hi == 7450580596923828125u >> 2 &&
                  kFivesUp.of[27].lo == 7450580596923828125u << 62,
              "5^27, 63 bits, moved up by 62");
static_assert(kFivesDown.of[0].hi == std::uint64_t{1} << 61 && kFivesDown.of[0].lo == 1,
              "2^125 + 1");

}  // namespace quorvel

#endif  // EXACT_FIVES_H
