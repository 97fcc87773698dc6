#include "design/vernier.h"

namespace design {
namespace {

constexpr std::int64_t kMost = 32767;  // the widest count of a 16-bit integer

std::uint64_t magnitude(std::int64_t v) {
  return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

}  // namespace

Count vernier_count(const Rational& major, std::int16_t nsub, const Rational& least,
                    std::int16_t* nvern) {
  std::int64_t a = 0;
  std::int64_t c = 0;
  std::uint64_t b = 0;
  std::uint64_t d = 0;
  if (!small(major, &a, &b) || !small(least, &c, &d)) return Count::kUnknown;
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

bool reads(const Wide& m, int n) {
  const auto un = static_cast<std::uint32_t>(n);
  Wide rest = m;
  const std::uint32_t r = div_small(&rest, un);
  // m = k n - 1: m + 1 is a multiple of n, and at least n.
  if ((r + 1) % un == 0 && compare(m, wide(un - 1)) >= 0 && !is_zero(m)) return true;
  // m = k n + 1: m - 1 is a multiple of n, and at least n.
  return r == 1 % un && compare(m, wide(std::uint64_t{un} + 1)) >= 0;
}

int proposed_divisions(int nsub, int nvern) {
  if (nsub >= 2 && reads(wide(static_cast<std::uint64_t>(nsub - 1)), nvern)) return 0;
  const int m = nsub / nvern * nvern - 1;
  if (m >= 1) return m;
  return nvern > 1 ? nvern - 1 : 1;
}

bool span_reads(double vspan, const Rational& major, int nsub, int nvern) {
  std::int64_t a = 0;
  std::uint64_t b = 0;
  if (!small(major, &a, &b) || a == 0) return true;
  const Rational s = shortest(vspan);
  if (!s.known) return true;
  if (is_zero(s.num) || s.negative != (a < 0)) return false;  // no divisions, or backwards
  // m = s / (a / (b nsub)) = s.num b nsub / (s.den a)
  Wide p = s.num;
  Wide q = s.den;
  if (!mul(&p, wide(b)) || !mul_add(&p, static_cast<std::uint32_t>(nsub), 0) ||
      !mul(&q, wide(magnitude(a)))) {
    return true;  // beyond what can be held: nothing to say
  }
  Wide m;
  Wide rem;
  divmod(p, q, &m, &rem);
  return is_zero(rem) && reads(m, nvern);
}

}  // namespace design
