#include "draw/arcs.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "draw/circle.h"
#include "draw/labels.h"
#include "draw/sheet.h"
#include "exact/muldiv.h"
#include "exact/rational.h"

namespace draw {
namespace {

// A circle's main scale: the whole circle when the straight scale's range
// would reach 360 degrees, lines 0 up to the last before 360, else the
// straight scale's lines. A vernier of a whole turn or more would lie over
// itself.
const char* set_arc(Plan* p) {
  if (compare_scaled(p->vspan, 1, Frac{false, 360, 1}, 1) >= 0)
    return "the vernier of a circular scale must span less than 360 degrees";
  const auto range = static_cast<std::uint64_t>(p->last_main - p->first_main);
  if (compare_scaled(p->mdiv, range, Frac{false, 360, 1}, 1) < 0) return nullptr;
  // The lines below 360 degrees: 0 .. ceil(360 / mdiv) - 1, no more than
  // the straight scale's, as range * mdiv reaches 360.
  std::uint64_t rest = 0;
  const quorvel::U128 whole_part =
      quorvel::divide(quorvel::product(360, p->mdiv.den), p->mdiv.num, &rest);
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
  if (p.full_circle) return Box{-r1, -r1, r1, r1};
  const Direction start = direction(p.first_main, p.mdiv);
  const Direction end = direction(p.last_main, p.mdiv);
  Box b{r0 * start.cos, r0 * start.sin, r0 * start.cos, r0 * start.sin};
  for (const Direction& d : {start, end}) {
    for (double r : {r0, r1}) take(&b, r * d.cos, r * d.sin);
  }
  const double mdiv = static_cast<double>(p.mdiv.num) / static_cast<double>(p.mdiv.den);
  const double a0 = static_cast<double>(p.first_main) * mdiv;
  const double a1 = static_cast<double>(p.last_main) * mdiv;
  static constexpr double kAxisX[] = {1, 0, -1, 0};
  static constexpr double kAxisY[] = {0, 1, 0, -1};
  for (int k = -4; k <= 8; ++k) {  // the range lies within -360 .. 720 degrees
    const double axis = 90.0 * k;
    if (axis < a0 - 1e-9 || axis > a1 + 1e-9) continue;
    const int q = (k % 4 + 4) % 4;
    take(&b, r1 * kAxisX[q], r1 * kAxisY[q]);
  }
  return b;
}

std::int64_t up(double v) { return static_cast<std::int64_t>(std::ceil(v)); }

}  // namespace

// A circular scale's radii, centre and sheet.
const char* set_circle(const Sheet& sheet, Plan* p) {
  const design::Rational micro = design::product(sheet.radius, design::whole(kMicro));
  p->radius = design::real(micro);
  if (!std::isfinite(p->radius) || p->radius > kMaxRadius) return p->unit->too_wide;
  if (const char* why = set_arc(p)) return why;
  const std::int64_t main_reach = reach(*p, widest_label(p->last_main / p->nsub, p->major, *p));
  const std::int64_t vernier_reach = reach(*p, widest_label(p->nvern, p->least, *p));
  const auto ring = static_cast<double>(sized(*p, kMajorLine + kRingGap));
  p->main_label_r = p->radius + ring + static_cast<double>(main_reach);
  p->vernier_label_r = p->radius - ring - static_cast<double>(vernier_reach);
  const auto inner = p->vernier_label_r - static_cast<double>(vernier_reach + p->text_height);
  if (inner < static_cast<double>(sized(*p, kCentreClear)))
    return "the radius is too small for the vernier's lines and numbers";
  p->label_drop = sized(*p, kLabelDrop);
  const double outer = p->main_label_r + static_cast<double>(main_reach + p->text_height);
  const Box b = sector_box(*p, inner, outer);
  p->left = sized(*p, kMargin);
  p->cx = p->left + up(-b.x0);
  p->cy = sized(*p, kBoxTop) + up(b.y1);
  const std::int64_t bottom = p->cy + up(-b.y0);
  p->width = widest_text(*p, p->cx + up(b.x1)) + sized(*p, kMargin);
  p->bar_text_y = bottom + sized(*p, kBarBelowBox + kBarTextY - kBarY);
  p->height = p->bar_text_y + sized(*p, kMargin);
  if (p->width > kMaxSheet || p->height > kMaxSheet) return p->unit->too_wide;
  return nullptr;
}

// A line's two ends at radii r1 and r2, its number's centre at radius rl.
void place(const Plan& p, const Direction& d, double r1, double r2, double rl, Mark* m) {
  m->line = Line{p.cx + polar(r1, d.cos), p.cy - polar(r1, d.sin), p.cx + polar(r2, d.cos),
                 p.cy - polar(r2, d.sin)};
  m->label_x = p.cx + polar(rl, d.cos);
  m->label_y = p.cy - polar(rl, d.sin) + p.label_drop;
}

}  // namespace draw
