// labels: the numbers of a drawing, their texts and widths, and the round
// step at which they are drawn so that no two touch.
//
// A number is as wide as text_width says (draw/text.h) and one text height
// tall; two keep half a sheet millimetre apart. The step is a round value
// of what the numbers count: 1, 2, 5 x 10^k of the unit; for angles 1", 5",
// 10", 30", 1', 5', 10', 30', 1, 5, 10, 30 and 90 degrees (in hours 1s,
// 5s, 10s, 30s, 1m, 5m, 10m, 15m, 30m, 1h, 2h, 3h and 6h); for a count of
// major divisions 1, 2, 5, 10, ... It is the first such value that is a
// whole number of the scale's lines, at least the least the scale asks
// (ten lines on the main scale), and at which every drawn number keeps
// clear of the next (and, on a circle, the last of the zero round the
// turn). A division that no round value is a whole number of (0.3 mm) is
// numbered at 1, 2, 5, ... of its major divisions instead.
//   caliper main scale, 1 mm lines: every 10 mm ("0", "10", ...), the
//   middle tier every 5 mm; its vernier of 0.02 every 0.1 (5 lines)
//   an inch scale of 0.025 in: every 0.5 in, the middle tier every 0.1 in
//   a scale of 1' lines: every 10', the middle tier every 5'
#ifndef DRAW_LABELS_H
#define DRAW_LABELS_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

#include "design/angle.h"
#include "draw/circle.h"
#include "draw/exact.h"
#include "draw/layout.h"
#include "draw/sheet.h"
#include "draw/text.h"
#include "exact/rational.h"

namespace draw {

// k * f exactly, for the angles' texts.
inline design::Rational rational_of(std::int64_t k, const design::Rational& f) {
  return design::product(design::whole(k), f);
}

// The number at k * f: an angle in degrees, minutes and seconds ("1°40'",
// "20\"") or hours ("4h10m") when angles, else its decimal to millionths
// ("0.1").
inline void label_text(std::int64_t k, const design::Rational& f, bool angles,
                       design::AngleUnit unit, char* out, std::size_t size) {
  if (angles) {
    if (design::dms(out, size, rational_of(k, f), unit) != design::Dms::kNone) return;
  }
  std::int64_t micro = 0;
  if (!millionths(k, f, &micro)) micro = 0;  // the plan's bounds rule this out
  micro_text(micro, true, out, size);
}

// The widest number of the multiples of f from 0 to count. The widest has
// the most digits, which the largest multiples have; their fractions run
// through every pattern within ten of them (a round step's multiples repeat
// their last digits every 2, 5 or 10): a handful is formatted, not all. Of
// angles, whose parts come cheaper than their texts, only the first of
// each layout is written and measured: every digit is as wide as every
// other in both text forms, so texts that differ in their digits alone are
// as wide.
inline std::int64_t widest_label(long count, const design::Rational& f, bool angles,
                                 const Plan& p) {
  constexpr long kHandful = 12;
  std::int64_t widest = 0;
  design::DmsParts measured[kHandful];
  int layouts = 0;
  for (long k = count; k >= 0 && k > count - kHandful; --k) {
    char text[kLabelSize];
    if (angles) {
      const design::DmsParts parts = design::dms_parts(static_cast<std::uint64_t>(k), f);
      bool seen = false;
      for (int i = 0; i < layouts && !seen; ++i) seen = design::same_layout(parts, measured[i]);
      if (seen) continue;
      measured[layouts++] = parts;
      if (design::dms(text, sizeof text, parts, p.angle_unit) == design::Dms::kNone) {
        label_text(k, f, false, p.angle_unit, text, sizeof text);
      }
    } else {
      label_text(k, f, false, p.angle_unit, text, sizeof text);
    }
    const std::int64_t w = text_width(p.text_form, text, p.text_height);
    if (w > widest) widest = w;
  }
  return widest;
}

// Where a number's centre is, in millionths, and how wide it is.
struct Spot {
  double x, y;
  std::int64_t width;
};

// Whether two numbers' boxes (each its own width, the text's height, and
// the gap about them) stay apart.
inline bool clear(const Plan& p, const Spot& a, const Spot& b) {
  const auto gap = static_cast<double>(sized(p, kLabelGap));
  const double across = static_cast<double>(a.width + b.width) / 2 + gap;
  const double down = static_cast<double>(p.text_height) + gap;
  // Numbers along their radius lie across it, side by side round the circle.
  if (p.radial) return std::hypot(a.x - b.x, a.y - b.y) >= across;
  return std::fabs(a.x - b.x) >= across || std::fabs(a.y - b.y) >= down;
}

// What a scale's numbers are: k-th line's value k * value, as angles or
// not, the k-th line at at(k, width).
template <typename At>
struct Numbers {
  long count;  // lines 0 .. count
  design::Rational value;
  bool angles;
  At at;
  double wrap = 0;  // a whole turn's band: its length, the zero's number there again
  Spot spot(const Plan& p, long k) const {
    char text[kLabelSize];
    label_text(k, value, angles, p.angle_unit, text, sizeof text);
    return at(k, text_width(p.text_form, text, p.text_height));
  }
};

// Whether the numbers of lines 0, step, 2 step, ... up to count keep apart:
// each from the next, and on a circle (or across a band's seam) the last
// from the zero, which may lie next to it round the turn.
template <typename At>
bool numbers_apart(const Numbers<At>& n, long step, const Plan& p) {
  const Spot zero = n.spot(p, 0);
  Spot last = zero;
  for (long k = step; k <= n.count; k += step) {
    const Spot next = n.spot(p, k);
    if (!clear(p, last, next)) return false;
    last = next;
  }
  if (n.wrap != 0 && n.count >= step) return clear(p, last, Spot{zero.x + n.wrap, 0, zero.width});
  return !p.circular || n.count < step || clear(p, zero, last);
}

// The i-th round value, from the finest; false past the last. Lengths run
// from a millionth up to 5 x 10^18, angles (in degrees or hours) from 1
// second, counts from 1.
inline bool round_value(int i, bool angles, bool counts, design::Rational* r,
                        design::AngleUnit unit = design::AngleUnit::kDegrees) {
  // In seconds of the unit: of arc, or of time.
  static constexpr std::int64_t kDegrees[] = {1,    5,    10,    30,    60,     300,   600,
                                              1800, 3600, 18000, 36000, 108000, 324000};
  static constexpr std::int64_t kHours[] = {1,   5,    10,   30,   60,    300,  600,
                                            900, 1800, 3600, 7200, 10800, 21600};
  static_assert(std::size(kDegrees) == std::size(kHours), "one count of steps");
  static constexpr std::int64_t kMantissa[] = {1, 2, 5};
  if (angles) {
    if (i < 0 || i >= static_cast<int>(std::size(kDegrees))) return false;
    const std::int64_t s = unit == design::AngleUnit::kHours ? kHours[i] : kDegrees[i];
    *r = design::quotient(design::whole(s), design::whole(3600));
    return true;
  }
  const int decade = i / 3 - (counts ? 0 : 6);  // from 10^-6
  if (decade > 18 || (decade == 18 && i % 3 > 1)) return false;
  const design::Rational m = design::whole(kMantissa[i % 3]);
  *r = decade < 0
           ? design::product(m, design::decimal_unit(-decade))
           : design::product(m, design::quotient(design::whole(1), design::decimal_unit(decade)));
  return true;
}

// How many lines of value per_line a round value is: 0 when not whole.
inline long lines_in(const design::Rational& r, const design::Rational& per_line, long bound) {
  const design::Rational q = design::quotient(r, rational_of(1, per_line));
  if (!q.known || q.den != 1 || q.num == 0) return 0;
  return q.num > static_cast<std::uint64_t>(bound) ? bound + 1 : static_cast<long>(q.num);
}

// Ten times the decade of a line's value, the least a main scale's
// numbered step is: a 1 mm or 5 mm scale numbered every 10 mm at the
// finest, a 0.025 in one every 0.1 in.
inline design::Rational ten_decades(const design::Rational& per_line) {
  const design::Rational v = rational_of(1, per_line);
  design::Rational decade = design::decimal_unit(7);
  for (int d = -6; d <= 18; ++d) {
    const design::Rational next = d < 0
                                      ? design::decimal_unit(-d)
                                      : design::quotient(design::whole(1), design::decimal_unit(d));
    if (design::compare(next, v) > 0) break;
    decade = next;
  }
  return design::product(decade, design::whole(10));
}

// The lines per step of the numbers: the first round value of at least
// least at which they keep apart; when none up to count does, the first
// past it (the zero alone), its own count of lines still, since the tier
// under it divides it. Zero when no round value is a whole number of
// lines.
//   0.000004 mm lines, 20 of them: every 25 (0.0001 mm), the tier every 5
template <typename At>
long round_step(const Numbers<At>& n, const design::Rational& per_line, bool counts,
                const design::Rational& least, const Plan& p) {
  constexpr long kNoBound = std::numeric_limits<long>::max() - 1;
  design::Rational r;
  for (int i = 0; round_value(i, n.angles, counts, &r, p.angle_unit); ++i) {
    const long lines = lines_in(r, per_line, kNoBound);
    if (lines == 0 || design::compare(r, least) < 0) continue;
    if (lines > n.count || numbers_apart(n, lines, p)) return lines;
  }
  return 0;
}

// The step from 1, 2, 5, 10, 20, ... times unit lines at which the numbers
// keep apart; when none up to count does, the first step past it.
template <typename At>
long unit_step(const Numbers<At>& n, long unit, const Plan& p) {
  static constexpr long kMantissa[] = {1, 2, 5};
  for (long decade = unit;; decade *= 10) {
    for (long m : kMantissa) {
      const long step = m * decade;
      if (step > n.count || numbers_apart(n, step, p)) return step;
    }
  }
}

// The middle tier under a numbered step of every lines of per_line: the
// largest round value below it that divides it and is more than one line,
// and of those, when any is, the largest of at most ten lines, so that a
// reader never counts more than ten short lines from a longer one (a 1'
// circle numbered every degree has its tier every 10', not every 30'); 0
// when none divides it.
//   1 mm lines numbered every 10 mm -> 5    every 20 mm -> 10
//   1' lines numbered every 1 degree -> 10    20' lines every degree -> 0
inline long middle_tier(long every, const design::Rational& per_line, bool angles,
                        design::AngleUnit unit = design::AngleUnit::kDegrees) {
  constexpr long kMostCounted = 10;
  long best = 0;
  long counted = 0;
  design::Rational r;
  for (int i = 0; round_value(i, angles, false, &r, unit); ++i) {
    const long lines = lines_in(r, per_line, every);
    if (lines <= 1 || lines >= every || every % lines != 0) continue;
    best = lines;
    if (lines <= kMostCounted) counted = lines;
  }
  return counted != 0 ? counted : best;
}

// Half a number's box across, or half its height if that is more: how far
// the number reaches from its centre, taken the same way at every angle.
inline std::int64_t reach(const Plan& p, std::int64_t width) {
  const std::int64_t half_width = width / 2;
  return half_width > p.text_height / 2 ? half_width : p.text_height / 2;
}

}  // namespace draw

#endif  // DRAW_LABELS_H
