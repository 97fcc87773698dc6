// powers: the powers of ten and of five that fit 64 bits, one table each,
// for every exact step that scales by them (a decimal's value, a real's
// shortest digits, the kit's fixed form). The powers of five beyond 64
// bits, to their leading 125 bits, are exact/fives.h.
//   kTens[3] -> 1000    kFives.of[27] -> 7450580596923828125 (the last below 2^63)
#ifndef EXACT_POWERS_H
#define EXACT_POWERS_H

#include <cstdint>

namespace quorvel {

// 10^0 to 10^19, every power of ten below 2^64.
constexpr int kTensHeld = 20;
constexpr std::uint64_t kTens[kTensHeld] = {1u,
                                            10u,
                                            100u,
                                            1000u,
                                            10000u,
                                            100000u,
                                            1000000u,
                                            10000000u,
                                            100000000u,
                                            1000000000u,
                                            10000000000u,
                                            100000000000u,
                                            1000000000000u,
                                            10000000000000u,
                                            100000000000000u,
                                            1000000000000000u,
                                            10000000000000000u,
                                            100000000000000000u,
                                            1000000000000000000u,
                                            10000000000000000000u};

// 5^0 to 5^27, every power of five below 2^63.
constexpr int kFivesHeld = 28;
struct Fives {
  std::uint64_t of[kFivesHeld] = {};
  constexpr Fives() {
    of[0] = 1;
    for (int i = 1; i < kFivesHeld; ++i) of[i] = of[i - 1] * 5;
  }
};
constexpr Fives kFives;
static_assert(kFives.of[kFivesHeld - 1] == 7450580596923828125ULL, "5^27 still fits 64 bits");

}  // namespace quorvel

#endif  // EXACT_POWERS_H
