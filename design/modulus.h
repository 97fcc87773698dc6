// modulus: the vernier a user asks for by its modulus and direction.
//
// A vernier of n divisions reads mdiv / n when it spans m = K n - 1 or
// K n + 1 main divisions (design/rule.h). K, the modulus, is what an instrument maker chooses for
// legibility: 0.05 mm calipers use K = 2, 39 mm for 20 divisions, where K = 1 would crowd them into
// 19 mm. Everything here is exact, on the answers' exact values.
#ifndef DESIGN_MODULUS_H
#define DESIGN_MODULUS_H

#include <cstdint>

#include "design/rule.h"
#include "exact/rational.h"

namespace design {

// The largest modulus a search tries: beyond it no scale is legible anyway.
constexpr int kMostModulus = 1000;

// A vernier of nvern divisions with modulus K in one direction.
struct Proposal {
  bool known = false;  // the values below were computed
  bool works = false;  // and make a working vernier: m >= 1 and mdiv > 0
  int modulus = 0;     // K
  Direction direction = Direction::kDirect;
  std::int64_t divisions = 0;  // m, the main divisions spanned
  Rational span;               // m * mdiv
  Rational vdiv;               // span / nvern, the vernier division
};

// The main division major / nsub, exact; not known when major is or nsub
// is 0.
//   1 / 3 -> 1/3     0.1 / 1 -> 1/10     -1 / 8 -> -1/8
Rational main_division(const Rational& major, int nsub);

// The vernier of nvern >= 1 divisions with modulus >= 1 in that direction:
// m = modulus * nvern - 1 or + 1. Not known when nvern or modulus is below 1,
// or mdiv is not known. A zero or negative mdiv gives the span and division
// the product gives, and works is false; so is it for m = 0 (one division,
// modulus 1, direct).
//   1/3, 60, 1, direct -> m 59, span 59/3 (19°40'), vdiv 59/180 (19'40")
//   1, 12, 2, direct -> m 23, span 23, vdiv 23/12 (1°55')
//   1, 20, 2, retrograde -> m 41, span 41, vdiv 41/20
Proposal propose(const Rational& mdiv, int nvern, int modulus, Direction direction);

enum class Pitch {
  kFound,     // *found holds the proposal (untouched otherwise)
  kBeyond,    // no modulus up to kMostModulus gives a division of at least P
  kNoDesign,  // nvern below 1, or mdiv zero or negative: no vernier works at all
  kUnknown,   // mdiv or P not known, or the search's terms do not fit
};

// The smallest modulus K, 1 <= K <= kMostModulus, whose working vernier in
// that direction has a division of at least pitch: (K n -+ 1) mdiv / n >= P.
// A pitch of zero or below is met by the first working K (1; 2 for a direct
// vernier of one division).
//   mdiv 1, n 20 (1 / 1 / 0.05), P 1.5 -> K 2, m 39, vdiv 39/20 (1.95)
//   mdiv 1, n 10 (1 / 1 / 0.1), P 1.5 -> K 2, m 19
//   mdiv 1, n 50 (1 / 1 / 0.02), P 1.5 -> K 2, m 99;  P 0.9 -> K 1, m 49
//   mdiv 1, n 20, P 2000 -> kBeyond
Pitch min_pitch(const Rational& mdiv, int nvern, const Rational& pitch, Direction direction,
                Proposal* found);

// The working spans an instrument maker picks from: K = 1, 2 and 3, each
// direct then retrograde, so m in increasing order: n - 1, n + 1, 2n - 1,
// 2n + 1, 3n - 1, 3n + 1. For n = 1 the first does not work (m = 0), and for
// n = 1 or 2 some m repeat (n = 2: 3 is 1*2 + 1 and 2*2 - 1).
constexpr int kChoices = 6;
struct Choices {
  Proposal choice[kChoices];
};
//   mdiv 1, n 20 -> m 19, 21, 39, 41, 59, 61
Choices choices(const Rational& mdiv, int nvern);

enum class Fit {
  kWorks,       // m is K n - 1 (direct) or K n + 1 (retrograde), K >= 1
  kNotVernier,  // m is whole but neither: 0, negative, or between them
  kNotWhole,    // span / mdiv is not a whole number of main divisions
  kUnknown,     // span or mdiv not known, mdiv 0, nvern below 1, or m >= 2^63
};

// Which modulus and direction a span is: m = span / mdiv, and the rule's
// (design/rule.h) K and direction for it; for n = 1 and n = 2, where
// m = K n - 1 = K' n + 1 happens, the direction preferred.
struct SpanFit {
  Fit fit = Fit::kUnknown;
  std::int64_t divisions = 0;  // m, when whole
  std::int64_t modulus = 0;    // K, when it works
  Direction direction = Direction::kDirect;
};
//   span 39, mdiv 1, n 20 -> kWorks, m 39, K 2 direct
//   span 41, mdiv 1, n 20 -> kWorks, m 41, K 2 retrograde
//   span 3, mdiv 1, n 2 -> kWorks, m 3, K 2 direct (preferred), K 1 retrograde (preferred)
//   span 40, mdiv 1, n 20 -> kNotVernier, m 40     span 39.5 -> kNotWhole
SpanFit span_fit(const Rational& span, const Rational& mdiv, int nvern, Direction prefer);

}  // namespace design

#endif  // DESIGN_MODULUS_H
