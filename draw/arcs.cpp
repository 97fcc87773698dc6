#include "draw/arcs.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "draw/circle.h"
#include "draw/labels.h"
#include "draw/reading.h"
#include "draw/sheet.h"
#include "draw/text.h"
#include "exact/muldiv.h"
#include "exact/rational.h"

namespace draw {
namespace {

constexpr char kTooManyDigits[] = "the design's exact values have too many digits to draw";

// A circle's main scale: the whole circle when the straight scale's range
// would reach 360 degrees, lines 0 up to the last before 360, else the
// straight scale's lines. A vernier of a whole turn or more would lie over
// itself.
const char* set_arc(Plan* p) {
  design::Rational vspan;
  design::Rational mdiv;
  if (!angle_of(p->vspan, p->turn, &vspan) || !angle_of(p->mdiv, p->turn, &mdiv))
    return kTooManyDigits;
  if (compare_scaled(vspan, 1, design::whole(360), 1) >= 0) {
    return p->turn.num != 0 ? "the vernier of a circular scale must span less than one turn"
                            : "the vernier of a circular scale must span less than 360 degrees";
  }
  const auto range = static_cast<std::uint64_t>(p->last_main - p->first_main);
  if (compare_scaled(mdiv, range, design::whole(360), 1) < 0) return nullptr;
  // The lines below 360 degrees: 0 .. ceil(360 / mdiv) - 1, no more than
  // the straight scale's, as range * mdiv reaches 360.
  std::uint64_t rest = 0;
  const quorvel::U128 whole_part =
      quorvel::divide(quorvel::product(360, mdiv.den), mdiv.num, &rest);
  p->full_circle = true;
  p->first_main = 0;
  p->last_main = static_cast<long>(whole_part.lo) - (rest == 0 ? 1 : 0);
  return nullptr;
}

// The box about the centre that holds the sector from angle a0 to a1 (steps
// of f) between radii r0 and r1: each end, and each axis it crosses, at both
// radii. Math's orientation, y up.
struct Box {
  double x0, y0, x1, y1;
};

void take(Box* b, double x, double y) {
  if (x < b->x0) b->x0 = x;
  if (x > b->x1) b->x1 = x;
  if (y < b->y0) b->y0 = y;
  if (y > b->y1) b->y1 = y;
}

Box sector_box(const Plan& p, double r0, double r1) {
  if (p.full_circle || (p.parts && p.full_ring)) return Box{-r1, -r1, r1, r1};
  const double mdiv = angle_real(p, p.mdiv);
  double a0 = static_cast<double>(p.first_main) * mdiv;
  double a1 = static_cast<double>(p.last_main) * mdiv;
  Direction start = direction(p.first_main, p.mdiv, p.turn);
  Direction end = direction(p.last_main, p.mdiv, p.turn);
  const double back = -angle_real(p, p.vspan);
  if ((p.retrograde || p.twofold) &&
      back < a0) {  // the vernier reaches back past the main scale's start
    a0 = back;
    start = direction(-p.nvern, p.vdiv, p.turn);
  }
  if (p.parts) {  // the ring's ends, past the lines
    a0 = p.ring_from;
    a1 = p.ring_to;
    start = Direction{std::cos(a0 * kRadian), std::sin(a0 * kRadian)};
    end = Direction{std::cos(a1 * kRadian), std::sin(a1 * kRadian)};
  } else if (const double vspan = angle_real(p, p.vspan); vspan > a1) {
    // A length may end short of a typed span: the vernier's last line is
    // then the sector's end.
    a1 = vspan;
    end = direction(1, p.vspan, p.turn);
  }
  Box b{r0 * start.cos, r0 * start.sin, r0 * start.cos, r0 * start.sin};
  for (const Direction& d : {start, end}) {
    for (double r : {r0, r1}) take(&b, r * d.cos, r * d.sin);
  }
  static constexpr double kAxisX[] = {1, 0, -1, 0};
  static constexpr double kAxisY[] = {0, 1, 0, -1};
  for (int k = -8; k <= 8; ++k) {  // the range lies within -720 .. 720 degrees
    const double axis = 90.0 * k;
    if (axis < a0 - 1e-9 || axis > a1 + 1e-9) continue;
    const int q = (k % 4 + 4) % 4;
    take(&b, r1 * kAxisX[q], r1 * kAxisY[q]);
  }
  return b;
}

// The box as the sheet turns it: a mirror for clockwise angles, then quarter
// turns, each a box again.
Box turned_box(const Plan& p, Box b) {
  if (p.clockwise) b = Box{b.x0, -b.y1, b.x1, -b.y0};
  for (int q = 0; q < p.zero; ++q) b = Box{-b.y1, b.x0, -b.y0, b.x1};
  return b;
}

std::int64_t up(double v) { return static_cast<std::int64_t>(std::ceil(v)); }

constexpr char kTooSmall[] = "the radius is too small for the vernier's lines and numbers";
// The disc would hold its lines and numbers round the usual hole, but not
// round the one given: the hole is the fault, not the radius.
constexpr char kHoleTooWide[] = "the hole is too wide for the vernier disc's lines and numbers";

// A factor or size that is known, above zero and within the sheet's bound.
bool positive_micro(const design::Rational& r) {
  return r.known && !r.negative && r.num != 0 && design::real(r) < kMaxRadius;
}

// The disc's hole across in millionths: 3 sheet millimetres unless one was
// given. One beyond the bound on radii is wider than any disc drawn, and
// one below two millionths would be a circle of no radius.
const char* set_hole(const Sheet& sheet, const design::Rational& zoom, Plan* p) {
  if (sheet.hole.known && sheet.hole.num == 0) {
    p->hole = sized(*p, kHole);
    return nullptr;
  }
  const design::Rational micro =
      design::product(design::product(sheet.hole, zoom), design::whole(kMicro));
  if (!micro.known || micro.negative || design::real(micro) >= kMaxRadius) return kHoleTooWide;
  p->hole = static_cast<std::int64_t>(std::llround(design::real(micro)));
  return p->hole < 2 ? p->unit->tiny_hole : nullptr;
}

// The ring of the main part: out to a margin past its numbers, and with a
// sector's ends turned a margin past its first and last lines and numbers.
// A sector that would close on itself is the whole ring.
void set_ring(double main_reach, Plan* p) {
  const auto margin = static_cast<double>(sized(*p, kPartMargin));
  p->ring_outer = p->main_label_r + main_reach + margin;
  const double mdiv = angle_real(*p, p->mdiv);
  const double a0 = static_cast<double>(p->first_main) * mdiv;
  const double a1 = static_cast<double>(p->last_main) * mdiv;
  const double by_lines = std::asin(std::fmin(1.0, margin / p->radius));
  const double by_numbers = (main_reach + margin) / p->main_label_r;
  const double pad = std::fmax(by_lines, by_numbers) / kRadian;
  p->full_ring = p->full_circle || a1 - a0 + 2 * pad >= 360;
  p->ring_from = a0 - pad;
  p->ring_to = a1 + pad;
}

// Each vernier line's value has its angle (the main lines' are multiples
// of the division's, which set_arc tried): a set vernier's values are sums.
const char* every_angle(const Plan& p) {
  if (p.turn.num == 0) return nullptr;
  for (const bool back : {false, true}) {
    if (back && !p.twofold) continue;
    for (long i = 0; i <= p.nvern; ++i) {
      design::Rational v{};
      design::Rational angle{};
      if (!vernier_at(p, i, &v, back) || !angle_of(v, p.turn, &angle)) return kTooManyDigits;
    }
  }
  return nullptr;
}

// The words for a pair on less than the whole circle: its length is the
// turn's value.
const char* whole_circle(Plan* p) {
  if (p->turn.num == 0) return "a pair of verniers needs the whole circle: give --length 360";
  char turn[48];  // decimal_text fits in 48
  design::Rational f{};
  if (!drawable(p->turn, &f)) return kTooManyDigits;
  decimal_text(f, turn, sizeof turn);
  std::snprintf(p->refusal, sizeof p->refusal,
                "a pair of verniers needs the whole circle: give --length %s", turn);
  return p->refusal;
}

}  // namespace

double angle_real(const Plan& p, const design::Rational& v) {
  design::Rational angle{};
  if (!angle_of(v, p.turn, &angle)) return 0;
  const double a = static_cast<double>(angle.num) / static_cast<double>(angle.den);
  return angle.negative ? -a : a;
}

// A circular scale's radii, centre, parts and sheet.
const char* set_circle(const Sheet& sheet, Plan* p) {
  p->zero = (sheet.zero % 4 + 4) % 4;
  p->clockwise = sheet.clockwise;
  p->radial = sheet.radial_labels;
  p->pair = sheet.pair;
  const design::Rational zoom = positive_micro(sheet.zoom) ? sheet.zoom : design::whole(1);
  const design::Rational micro =
      design::product(design::product(sheet.radius, zoom), design::whole(kMicro));
  p->radius = design::real(micro);
  if (!std::isfinite(p->radius) || p->radius > kMaxRadius) return p->unit->too_wide;
  if (const char* why = set_arc(p)) return why;
  if (const char* why = every_angle(*p)) return why;
  if (p->pair && !p->full_circle) return whole_circle(p);
  const bool main_angles = p->angular && !p->count_numbers;
  const std::int64_t main_reach =
      reach(*p, widest_label(p->last_main, p->main_value, main_angles, *p));
  const std::int64_t vernier_reach = reach(*p, widest_label(p->nvern, p->least, p->angular, *p));
  const auto ring = static_cast<double>(sized(*p, kMajorLine + kRingGap));
  p->main_label_r = p->radius + ring + static_cast<double>(main_reach);
  p->vernier_label_r = p->radius - ring - static_cast<double>(vernier_reach);
  // A pair's letters stand inside the vernier's numbers.
  const std::int64_t letters = !p->pair    ? 0
                               : p->radial ? p->text_height + sized(*p, kLabelGap)
                                           : 2 * vernier_reach + sized(*p, kLabelGap);
  const auto inner =
      p->vernier_label_r - static_cast<double>(vernier_reach + p->text_height + letters);
  if (p->parts) {
    if (const char* why = set_hole(sheet, zoom, p)) return why;
  }
  const std::int64_t clear_of =
      p->parts ? p->hole / 2 + sized(*p, kPartMargin) : sized(*p, kCentreClear);
  if (inner < static_cast<double>(clear_of)) {
    const std::int64_t usual_clear = sized(*p, kHole) / 2 + sized(*p, kPartMargin);
    const bool usual_fits = inner >= static_cast<double>(usual_clear);
    return p->parts && p->hole > sized(*p, kHole) && usual_fits ? kHoleTooWide : kTooSmall;
  }
  p->label_drop = sized(*p, kLabelDrop);
  // The counts the other way, a number's height further out.
  const std::int64_t others = p->numbering != Numbering::kBoth ? 0
                              : p->radial ? p->text_height + sized(*p, kLabelGap)
                                          : 2 * main_reach + sized(*p, kLabelGap);
  double outer = p->main_label_r + static_cast<double>(main_reach + p->text_height + others);
  if (p->parts) {
    set_ring(static_cast<double>(main_reach + others), p);
    outer = p->ring_outer;
  }
  Box b = turned_box(*p, sector_box(*p, inner, outer));
  if (!p->parts) {  // the centre, marked, on the sheet
    p->cross = sized(*p, kCentreClear);
    take(&b, static_cast<double>(-p->cross), static_cast<double>(-p->cross));
    take(&b, static_cast<double>(p->cross), static_cast<double>(p->cross));
  }
  // With parts the disc stands right of the ring: its box the radius about
  // its centre.
  const double above = p->parts ? std::fmax(b.y1, p->radius) : b.y1;
  const double below = p->parts ? std::fmax(-b.y0, p->radius) : -b.y0;
  p->cx = p->content_left + up(-b.x0);
  p->cy = sized(*p, kBoxTop) + up(above);
  std::int64_t right = p->cx + up(b.x1);
  if (p->parts) {
    p->dx = right + sized(*p, kPartsGap) + up(p->radius);
    right = p->dx + up(p->radius);
  }
  const std::int64_t bottom = p->cy + up(below);
  p->content_bottom = bottom;
  p->width = past_bar(*p, right) + sized(*p, kMargin);
  if (p->width > kMaxSheet || bottom > kMaxSheet) return p->unit->too_wide;
  return nullptr;
}

// A line's two ends at radii r1 and r2, its number's centre at radius rl.
void place(const Plan& p, std::int64_t cx, const Direction& d, double r1, double r2, double rl,
           Mark* m) {
  m->line = Line{cx + polar(r1, d.cos), p.cy - polar(r1, d.sin), cx + polar(r2, d.cos),
                 p.cy - polar(r2, d.sin)};
  if (p.radial) {  // the baseline across the radius, under the number's middle
    const double base = rl - static_cast<double>(p.label_drop);
    m->label_x = cx + polar(base, d.cos);
    m->label_y = p.cy - polar(base, d.sin);
    m->label_angle = std::atan2(d.sin, d.cos) / kRadian - 90;
    return;
  }
  m->label_x = cx + polar(rl, d.cos);
  m->label_y = p.cy - polar(rl, d.sin) + p.label_drop;
}

}  // namespace draw
