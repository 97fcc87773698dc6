#include "design/vernier.h"

#include "design/rule.h"
#include "exact/binary.h"
#include "exact/shortest.h"

namespace design {
namespace {

constexpr std::int64_t kMost = 32767;  // the widest count of a 16-bit integer

std::uint64_t magnitude(std::int64_t v) {
  return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

double real_magnitude(double x) { return x < 0 ? -x : x; }

// The gap from |x| to the next 64-bit real away from zero: the unit in the
// last place of x.
double ulp(double x) {
  const double a = real_magnitude(x);
  return quorvel::of_bits(quorvel::bits_of(a) + 1) - a;
}

// Whether c main divisions make a working vernier of n divisions.
bool working(std::int64_t c, int n) {
  return c >= 1 && vernier_rule(static_cast<std::uint64_t>(c), n, Direction::kDirect).works;
}

// The working number of main divisions nearest q > 0, for n >= 1 vernier
// divisions; the lower of two as near. Only the working numbers next to
// floor(q) on either side can be nearest, and they are among k n -+ 1 and
// (k + 1) n -+ 1 for k = floor(q) / n. False when q is so large (2^60 or
// more) that neither rounding test could accept a span near it.
bool nearest_working(const Rational& q, int n, std::int64_t* m) {
  constexpr std::int64_t kFar = std::int64_t{1} << 60;
  std::int64_t f = 0;
  if (!floor_of(q, &f) || f >= kFar) return false;
  const std::int64_t k = f / n * n;
  const std::int64_t candidates[] = {k - 1, k + 1, k + n - 1, k + n + 1};
  bool found = false;
  Rational nearest;
  for (const std::int64_t c : candidates) {
    if (!working(c, n)) continue;
    const Rational gap = absolute(difference(q, whole(c)));
    if (!gap.known) continue;
    if (!found || compare(gap, nearest) < 0) {
      found = true;
      nearest = gap;
      *m = c;
    }
  }
  return found;
}

// Test (a): the span as a 64-bit real lies within 4 units in the last place
// of w (m main divisions) as a 64-bit real, so that a proposal typed back in
// full passes. Only where those 8 units fall short of mdiv, so that the
// window holds one multiple of mdiv at most: else a span far beyond the
// scale would pass. w is rounded from its exact value, held in 128 bits:
// its terms may pass 64 where the span's do not.
bool within_ulps(double vspan, std::int64_t m, const Rational& mdiv) {
  const double wd = real_multiple(m, mdiv);
  const double unit = ulp(wd);
  if (!(8 * unit < real_magnitude(real(mdiv)))) return false;  // NaN and infinity fail too
  return real_magnitude(vspan - wd) <= 4 * unit;
}

// Test (b): the span's shortest decimal s, of d >= 4 places, is w rounded
// to d places (|s - w| <= 10^-d / 2), and 10^-d < |mdiv|, so that those
// digits name one multiple of mdiv only. |s - w| is |q - m| |mdiv|, q the
// span in main divisions: small terms where w's own may be wide.
bool within_digits(const Rational& s, const Rational& q, std::int64_t m, const Rational& mdiv) {
  constexpr int kFewest = 4;  // the places the report shows
  const int d = decimals(s);
  if (d < kFewest) return false;
  const Rational unit = decimal_unit(d);
  if (!unit.known || !mdiv.known || compare(unit, absolute(mdiv)) >= 0) return false;
  const Rational gap = product(absolute(difference(q, whole(m))), absolute(mdiv));
  const Rational twice_gap = product(gap, whole(2));
  return twice_gap.known && compare(twice_gap, unit) <= 0;
}

// Whether the span, s its shortest decimal, is a working span up to
// rounding: either test, on the working span nearest it.
bool rounds_to_working(double vspan, const Rational& s, const Rational& mdiv, int nvern) {
  const Rational q = quotient(s, mdiv);
  std::int64_t m = 0;
  if (!q.known || !nearest_working(q, nvern, &m)) return false;
  return within_ulps(vspan, m, mdiv) || within_digits(s, q, m, mdiv);
}

}  // namespace

Count vernier_count(const Rational& major, std::int16_t nsub, const Rational& least,
                    std::int16_t* nvern) {
  std::int64_t a = 0;
  std::int64_t c = 0;
  std::uint64_t b = 0;
  std::uint64_t d = 0;
  if (!int64_terms(major, &a, &b) || !int64_terms(least, &c, &d)) return Count::kUnknown;
  if (c == 0 || nsub == 0) return Count::kNotWhole;  // no count at all
  // (a / b) / (nsub * c / d) = a d / (b c nsub), both fractions in lowest
  // terms. It can be whole only if b divides d (b shares nothing with a)
  // and c divides a (c shares nothing with d); then it is
  // (a / c) (d / b) / nsub, and each factor is below 2^63.
  const std::uint64_t uc = magnitude(c);
  const std::uint64_t ua = magnitude(a);
  if (d % b != 0 || ua % uc != 0) return Count::kNotWhole;
  const std::uint64_t x = ua / uc;
  const std::uint64_t y = d / b;
  const std::uint64_t n = magnitude(nsub);
  const bool negative = ((a < 0) != (c < 0)) != (nsub < 0);
  const std::uint64_t limit = (kMost + 1) * n;  // the count's magnitude times nsub, at most
  if (x != 0 && y > limit / x) return Count::kNotWhole;
  const std::uint64_t p = x * y;  // at most 2^15 * 2^15
  if (p % n != 0) return Count::kNotWhole;
  const std::uint64_t q = p / n;
  if (q > static_cast<std::uint64_t>(negative ? kMost + 1 : kMost)) return Count::kNotWhole;
  const std::int64_t count =
      negative ? -static_cast<std::int64_t>(q) : static_cast<std::int64_t>(q);
  *nvern = static_cast<std::int16_t>(count);
  return Count::kWhole;
}

int proposed_divisions(int nsub, int nvern) {
  if (nsub >= 2 && working(nsub - 1, nvern)) return 0;
  const auto m = static_cast<int>(spanned(nsub / nvern, nvern, Direction::kDirect));
  if (m >= 1) return m;
  return nvern > 1 ? nvern - 1 : 1;
}

bool span_works(double vspan, const Rational& major, int nsub, int nvern) {
  std::int64_t a = 0;
  std::uint64_t b = 0;
  if (!int64_terms(major, &a, &b) || a == 0) return true;
  const Rational s = shortest(vspan);
  if (!s.known) return true;
  if (s.num == 0 || s.negative != (a < 0)) return false;  // no divisions, or backwards
  // m = s / mdiv, the common factors cancelled before any product is formed.
  const Rational mdiv = quotient(major, whole(nsub));
  const Rational m = quotient(s, mdiv);
  if (!m.known) return true;  // terms beyond 64 bits: nothing to say
  if (m.den == 1 && vernier_rule(m.num, nvern, Direction::kDirect).works) return true;
  return rounds_to_working(vspan, s, mdiv, nvern);
}

// The whole number of main divisions nearest span / mdiv (the lower at a
// tie), for a span accepted as a working one up to its rounding.
Rational nearest_working_span(const Rational& span, const Rational& mdiv) {
  const Rational q = quotient(span, mdiv);
  std::int64_t f = 0;
  if (!floor_of(q, &f) || f == INT64_MAX) return span;
  const Rational low = whole(f);
  const Rational high = whole(f + 1);
  const bool up = compare(difference(high, q), difference(q, low)) < 0;
  return product(up ? high : low, mdiv);
}

}  // namespace design
