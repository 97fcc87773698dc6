// labels: the numbers of a drawing, their texts and widths, and the step at
// which they are drawn so that no two touch.
//
// A number is as wide as its characters (0.6 of the text height each) and
// one text height tall; two keep half a sheet millimetre apart. The step is
// the first of 1, 2, 5, 10, 20, ... at which every drawn number keeps clear
// of the next (and, on a circle, the last of the zero round the turn).
#ifndef DRAW_LABELS_H
#define DRAW_LABELS_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "design/angle.h"
#include "draw/circle.h"
#include "draw/exact.h"
#include "draw/layout.h"
#include "draw/sheet.h"
#include "draw/text.h"
#include "exact/rational.h"

namespace draw {

// A text's width at a height, by its character count.
inline std::int64_t text_width(std::size_t chars, std::int64_t height) {
  return static_cast<std::int64_t>(chars) * height * kAdvancePerHeight / 10;
}

// k * f exactly, for the angles' texts.
inline design::Rational rational_of(std::int64_t k, const Frac& f) {
  design::Rational r;
  r.negative = f.negative;
  r.num = f.num;
  r.den = f.den;
  return design::product(design::whole(k), r);
}

// The number at k * f: on a circle an angle in degrees, minutes and
// seconds ("1°40'", "20\""), else its decimal to millionths ("0.1").
inline void label_text(std::int64_t k, const Frac& f, const Plan& p, char* out, std::size_t size) {
  if (p.circular) {
    if (design::dms(out, size, rational_of(k, f)) != design::Dms::kNone) return;
  }
  std::int64_t micro = 0;
  if (!millionths(k, f, &micro)) micro = 0;  // the plan's bounds rule this out
  micro_text(micro, true, out, size);
}

// The widest number of the multiples of f from 0 to count, in characters.
inline std::size_t widest_label(long count, const Frac& f, const Plan& p) {
  std::size_t widest = 0;
  for (long k = 0; k <= count; ++k) {
    char text[kLabelSize];
    label_text(k, f, p, text, sizeof text);
    const std::size_t len = text_chars(text);
    if (len > widest) widest = len;
  }
  return widest;
}

// Where a number's centre is, in millionths, and how many characters it has.
struct Spot {
  double x, y;
  std::size_t chars;
};

// Whether two numbers' boxes (each its own width, the text's height, and
// the gap about them) stay apart.
inline bool clear(const Plan& p, const Spot& a, const Spot& b) {
  const auto gap = static_cast<double>(sized(p, kLabelGap));
  const double across =
      static_cast<double>(text_width(a.chars, p.text_height) + text_width(b.chars, p.text_height)) /
          2 +
      gap;
  const double down = static_cast<double>(p.text_height) + gap;
  return std::fabs(a.x - b.x) >= across || std::fabs(a.y - b.y) >= down;
}

// Whether the numbers of the multiples 0, step, 2 step, ... up to count of
// f keep apart where at(k) puts them: each from the next, and on a circle
// the last from the zero, which may lie next to it round the turn.
template <typename At>
bool numbers_apart(long count, long step, const Frac& f, const Plan& p, At at) {
  char text[kLabelSize];
  label_text(0, f, p, text, sizeof text);
  const Spot zero = at(0, text_chars(text));
  Spot last = zero;
  for (long k = step; k <= count; k += step) {
    label_text(k, f, p, text, sizeof text);
    const Spot next = at(k, text_chars(text));
    if (!clear(p, last, next)) return false;
    last = next;
  }
  return !p.circular || count < step || clear(p, zero, last);
}

// The step from 1, 2, 5, 10, 20, ... at which the numbers of multiples of
// f (from 0 to count) keep apart; when none up to count does, the first
// step past it, which numbers the zero alone.
template <typename At>
long label_step(long count, const Frac& f, const Plan& p, At at) {
  static constexpr long kMantissa[] = {1, 2, 5};
  for (long decade = 1;; decade *= 10) {
    for (long m : kMantissa) {
      const long step = m * decade;
      if (step > count || numbers_apart(count, step, f, p, at)) return step;
    }
  }
}

// Numbers pitch apart per multiple, along a straight scale.
inline long straight_step(long count, const Frac& f, const Frac& pitch, const Plan& p) {
  return label_step(count, f, p, [&pitch](long k, std::size_t chars) {
    std::int64_t x = 0;
    if (!millionths(k, pitch, &x)) x = 0;  // within the plan's bounds
    return Spot{static_cast<double>(x), 0, chars};
  });
}

// Numbers on a circle of radius r, number k at line line(k) of pitch
// degrees, where the drawing puts them.
template <typename Line>
long circular_step(long count, const Frac& f, const Frac& pitch, double r, const Plan& p,
                   Line line) {
  return label_step(count, f, p, [&](long k, std::size_t chars) {
    const Direction d = direction(line(k), pitch);
    return Spot{static_cast<double>(polar(r, d.cos)), static_cast<double>(polar(r, d.sin)), chars};
  });
}

// Half a number's box across, or half its height if that is more: how far
// the number reaches from its centre, taken the same way at every angle.
inline std::int64_t reach(const Plan& p, std::size_t chars) {
  const std::int64_t half_width = text_width(chars, p.text_height) / 2;
  return half_width > p.text_height / 2 ? half_width : p.text_height / 2;
}

// The right edge at least as far as the title, the bar and its words go.
inline std::int64_t widest_text(const Plan& p, std::int64_t right) {
  const std::int64_t bar_end = p.left + sized(p, kBarLength);
  const std::int64_t title_end = p.left + text_width(text_chars(p.title), p.title_height);
  const std::int64_t words_end =
      p.left + text_width(std::strlen(p.unit->calibration), p.text_height);
  for (std::int64_t e : {bar_end, title_end, words_end}) {
    if (e > right) right = e;
  }
  return right;
}

}  // namespace draw

#endif  // DRAW_LABELS_H
