// rule: the one rule that makes a vernier work, asked by every part of the
// design that needs it (the proposal, the choices, the minimum pitch, the
// span check) and, through the run's outcome, by the drawing.
//
// A vernier of n divisions over m main divisions of mdiv reads mdiv / n
// when m = K n - 1 (direct: its divisions a little shorter than K main
// ones) or m = K n + 1 (retrograde: a little longer, read backwards), for a
// whole modulus K >= 1 and m >= 1. For n = 1 and n = 2 some m are both
// (n = 2: 3 = 2*2 - 1 = 1*2 + 1); the caller then says which it means.
//   spanned(2, 20, kDirect) -> 39        vernier_rule(39, 20, kDirect) -> K 2, direct
//   spanned(2, 20, kRetrograde) -> 41    vernier_rule(41, 20, kDirect) -> K 2, retrograde
//   vernier_rule(40, 20, kDirect) -> does not work
#ifndef DESIGN_RULE_H
#define DESIGN_RULE_H

#include <cstdint>

namespace design {

enum class Direction { kDirect, kRetrograde };

// The main divisions m = K n - 1 or K n + 1 the modulus spans in that
// direction; K and n below 2^31, so the product cannot overflow.
//   (1, 20, kDirect) -> 19   (3, 20, kRetrograde) -> 61   (1, 1, kDirect) -> 0
constexpr std::int64_t spanned(std::int64_t modulus, std::int64_t n, Direction d) {
  return modulus * n + (d == Direction::kDirect ? -1 : 1);
}

// How m main divisions read under n vernier divisions.
struct Rule {
  bool works = false;         // m = K n -+ 1 for a whole K >= 1, m >= 1
  std::uint64_t modulus = 0;  // K, when it works
  Direction direction = Direction::kDirect;
};

// The rule for m main divisions (any m >= 0, of the full 64 bits) and
// n >= 1 vernier divisions. Where both directions read, the one preferred.
//   (19, 20, kDirect) -> K 1 direct       (21, 20, kDirect) -> K 1 retrograde
//   (3, 2, kDirect) -> K 2 direct         (3, 2, kRetrograde) -> K 1 retrograde
//   (0, 1, kDirect) -> does not work      (2, 1, kDirect) -> K 3 direct
Rule vernier_rule(std::uint64_t m, int n, Direction prefer);

}  // namespace design

#endif  // DESIGN_RULE_H
