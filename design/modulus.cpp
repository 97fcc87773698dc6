#include "design/modulus.h"

namespace design {
namespace {

// a * k, exact.
Rational times(const Rational& a, std::int64_t k) { return product(a, whole(k)); }

bool positive(const Rational& r) { return r.known && !r.negative && r.num != 0; }

// The smallest whole K >= x for a known x > 0, or kMostModulus + 1 when
// that is beyond the search.
std::int64_t ceiling(const Rational& x) {
  const std::uint64_t k = x.num / x.den;
  if (k > static_cast<std::uint64_t>(kMostModulus)) return kMostModulus + 1;
  return static_cast<std::int64_t>(k) + (x.num % x.den == 0 ? 0 : 1);
}

}  // namespace

Rational main_division(const Rational& major, int nsub) { return quotient(major, whole(nsub)); }

Proposal propose(const Rational& mdiv, int nvern, int modulus, Direction direction) {
  Proposal p;
  if (!mdiv.known || nvern < 1 || modulus < 1) return p;
  p.modulus = modulus;
  p.direction = direction;
  p.divisions = spanned(modulus, nvern, direction);
  p.span = times(mdiv, p.divisions);
  p.vdiv = quotient(p.span, whole(nvern));
  p.known = p.span.known && p.vdiv.known;
  p.works = p.known && p.divisions >= 0 && positive(mdiv) &&
            vernier_rule(static_cast<std::uint64_t>(p.divisions), nvern, direction).works;
  return p;
}

Pitch min_pitch(const Rational& mdiv, int nvern, const Rational& pitch, Direction direction,
                Proposal* found) {
  if (!mdiv.known || !pitch.known) return Pitch::kUnknown;
  if (nvern < 1 || !positive(mdiv)) return Pitch::kNoDesign;
  // The first K the rule takes (m = 1 * 1 - 1 spans nothing).
  const std::int64_t lowest = spanned(1, nvern, direction) >= 1 ? 1 : 2;
  // (K n + d) mdiv / n >= P  <=>  K >= (P n / mdiv - d) / n, since mdiv > 0,
  // with d = spanned(0, n, direction), the rule's -1 or +1.
  const Rational bound =
      quotient(difference(quotient(times(pitch, nvern), mdiv), whole(spanned(0, nvern, direction))),
               whole(nvern));
  if (!bound.known) return Pitch::kUnknown;
  std::int64_t k = positive(bound) ? ceiling(bound) : lowest;
  if (k < lowest) k = lowest;
  if (k > kMostModulus) return Pitch::kBeyond;
  const Proposal p = propose(mdiv, nvern, static_cast<int>(k), direction);
  if (!p.known) return Pitch::kUnknown;
  *found = p;
  return Pitch::kFound;
}

Choices choices(const Rational& mdiv, int nvern) {
  Choices c;
  int i = 0;
  for (int k = 1; k <= kChoices / 2; ++k) {
    c.choice[i++] = propose(mdiv, nvern, k, Direction::kDirect);
    c.choice[i++] = propose(mdiv, nvern, k, Direction::kRetrograde);
  }
  return c;
}

SpanFit span_fit(const Rational& span, const Rational& mdiv, int nvern, Direction prefer) {
  SpanFit f;
  if (!span.known || !mdiv.known || mdiv.num == 0 || nvern < 1) return f;
  const Rational q = quotient(span, mdiv);
  std::int64_t m = 0;
  std::uint64_t den = 0;
  if (!int64_terms(q, &m, &den)) return f;  // not known, or terms of 2^63 or more
  if (den != 1) {
    f.fit = Fit::kNotWhole;
    return f;
  }
  f.divisions = m;
  f.fit = Fit::kNotVernier;
  if (m < 1) return f;
  const Rule r = vernier_rule(static_cast<std::uint64_t>(m), nvern, prefer);
  // K is at most m + 1: 2^63 only for n = 1 and the largest m, whose K the
  // 63 bits of the answer cannot carry.
  if (!r.works || r.modulus > static_cast<std::uint64_t>(INT64_MAX)) return f;
  f.fit = Fit::kWorks;
  f.modulus = static_cast<std::int64_t>(r.modulus);
  f.direction = r.direction;
  return f;
}

}  // namespace design
