#include "draw/band.h"

#include <cmath>

#include "draw/labels.h"
#include "exact/muldiv.h"
#include "exact/rational.h"

namespace draw {
namespace {

constexpr char kTooManyDigits[] = "the design's exact values have too many digits to draw";

// 2 pi 10^6, to more digits than a long double holds.
constexpr long double kTwoPiMicro = 6283185.3071795864769252867665590057683943L;
constexpr long double kBound = 4611686018427387904.0L;  // 2^62

// The quotient a / b into *out, or false when its terms pass 63 bits.
bool frac_quotient(const design::Rational& a, const design::Rational& b, design::Rational* out) {
  return drawable(design::quotient(a, b), out);
}

}  // namespace

bool band(const Plan& p, std::int64_t k, const design::Rational& f, bool drawn, std::int64_t* out) {
  const design::Rational& per = drawn ? p.band_drawn : p.band_true;
  const std::uint64_t mk =
      k < 0 ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
  // Every term is exact as a long double; the products and the quotient
  // round once each.
  const long double length = static_cast<long double>(mk) * static_cast<long double>(f.num) *
                             static_cast<long double>(per.num) /
                             (static_cast<long double>(f.den) * static_cast<long double>(per.den)) *
                             kTwoPiMicro;
  if (!(length < kBound)) return false;
  const auto whole = static_cast<std::int64_t>(std::llround(length));
  *out = (k < 0) != f.negative ? -whole : whole;
  return true;
}

const char* set_band(const Sheet& sheet, const design::Rational& radius, Plan* p) {
  if (sheet.set) return "an unrolled band is not drawn set at a reading";
  p->unrolled = true;
  const design::Rational turn =
      sheet.turn.known && sheet.turn.num != 0 ? sheet.turn : design::whole(360);
  const design::Rational r = rational_of(1, radius);
  if (!drawable(turn, &p->turn) || p->turn.negative || !frac_quotient(r, turn, &p->band_true) ||
      !drawable(design::product(rational_of(1, p->band_true), rational_of(1, p->zoom)),
                &p->band_drawn))
    return kTooManyDigits;
  // A vernier of a whole turn or more would lie over itself once wrapped.
  if (compare_scaled(p->vspan, 1, p->turn, 1) >= 0)
    return "the vernier must span less than the turn";
  // Two millionths at least along the band, as on a straight scale.
  std::int64_t main_pitch = 0;
  std::int64_t vernier_pitch = 0;
  if (!band(*p, 1, p->mdiv, false, &main_pitch) || !band(*p, 1, p->vdiv, false, &vernier_pitch))
    return kTooManyDigits;
  if (main_pitch < 2 || vernier_pitch < 2) return p->unit->too_fine;
  // The whole turn: lines 0 .. ceil(turn / mdiv) - 1, no more than drawn.
  const auto range = static_cast<std::uint64_t>(p->last_main - p->first_main);
  if (compare_scaled(p->mdiv, range, p->turn, 1) < 0) return nullptr;
  design::Rational lines{};
  if (!frac_quotient(turn, rational_of(1, p->mdiv), &lines)) return kTooManyDigits;
  p->full_circle = true;
  p->first_main = 0;
  p->last_main = static_cast<long>(lines.num / lines.den) - (lines.num % lines.den == 0 ? 1 : 0);
  // The seam halfway across the closing division, from the last line to
  // the turn: back from the zero, and on from it to one turn's length
  // (rounded once) from there, so that the band's ends are exactly that
  // far apart.
  const design::Rational closing = design::difference(turn, rational_of(p->last_main, p->mdiv));
  design::Rational back{};
  std::int64_t length = 0;
  if (!drawable(design::quotient(closing, design::whole(2)), &back) ||
      !band(*p, 1, back, true, &p->seam_back) || !band(*p, 1, p->turn, true, &length))
    return kTooManyDigits;
  p->seam_on = length - p->seam_back;
  return nullptr;
}

}  // namespace draw
