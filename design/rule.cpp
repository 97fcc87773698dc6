#include "design/rule.h"

namespace design {

Rule vernier_rule(std::uint64_t m, int n, Direction prefer) {
  Rule r;
  if (m == 0 || n < 1) return r;
  const auto un = static_cast<std::uint64_t>(n);
  const std::uint64_t rest = m % un;
  // m = K n - 1: m + 1 a multiple of n, formed without m + 1 (m may be 2^64 - 1).
  const bool direct = (rest + 1) % un == 0 && m / un < UINT64_MAX;
  // m = K n + 1 with K >= 1: m - 1 a multiple of n, and at least n.
  const bool retrograde = rest == 1 % un && m > un;
  if (!direct && !retrograde) return r;
  r.works = true;
  r.direction = direct && (!retrograde || prefer == Direction::kDirect) ? Direction::kDirect
                                                                        : Direction::kRetrograde;
  r.modulus = r.direction == Direction::kDirect ? m / un + 1 : (m - 1) / un;
  return r;
}

}  // namespace design
