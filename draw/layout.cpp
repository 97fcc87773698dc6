#include "draw/layout.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "design/angle.h"
#include "draw/arcs.h"
#include "draw/circle.h"
#include "draw/labels.h"
#include "draw/sheet.h"
#include "draw/text.h"
#include "exact/muldiv.h"

namespace draw {
namespace {

constexpr long kMaxMainLines = 1L << 20;
constexpr int kMaxCount = 32767;

const char kTooManyDigits[] = "the design's exact values have too many digits to draw";
const char kTooFineAngle[] =
    "the finer pitch is below 0.000002 degrees, finer than a file's 6 decimals can tell apart";

bool positive(const design::Rational& r) { return r.known && !r.negative && r.num != 0; }

// ceil(a / b) for positive a and b, when it fits a long below the bound.
bool ceil_quotient(const design::Rational& a, const design::Rational& b, long bound, long* out) {
  const design::Rational q = design::quotient(a, b);
  if (!q.known) return false;
  const std::uint64_t v = q.num / q.den;
  if (v >= static_cast<std::uint64_t>(bound)) return false;
  *out = static_cast<long>(v) + (q.num % q.den == 0 ? 0 : 1);
  return true;
}

// An angle in degrees, minutes and seconds, "..." after one rounded.
void angle_text(const Frac& f, char* out, std::size_t size) {
  if (design::dms(out, size, rational_of(1, f)) != design::Dms::kRounded) return;
  const std::size_t len = std::strlen(out);
  std::snprintf(out + len, size - len, "...");
}

void set_title(const Scale& s, const Frac& radius, Plan* p) {
  char least[design::kDmsSize + 4];
  char vspan[design::kDmsSize + 4];
  char vdiv[design::kDmsSize + 4];
  // Lengths carry their unit after a space; angles their marks.
  void (*text)(const Frac&, char*, std::size_t) = p->circular ? angle_text : decimal_text;
  text(p->least, least, sizeof least);
  text(p->vspan, vspan, sizeof vspan);
  text(p->vdiv, vdiv, sizeof vdiv);
  const char* u = p->circular ? "" : p->unit->name;
  const char* sp = p->circular ? "" : " ";
  int n = std::snprintf(p->title, sizeof p->title,
                        "vernier reading %s%s%s: %d divisions over %s%s%s, one division %s%s%s",
                        least, sp, u, p->nvern, vspan, sp, u, vdiv, sp, u);
  if (p->circular && n > 0 && static_cast<std::size_t>(n) < sizeof p->title) {
    char r[48];
    decimal_text(radius, r, sizeof r);
    n += std::snprintf(p->title + n, sizeof p->title - static_cast<std::size_t>(n),
                       ", at a radius of %s %s", r, p->unit->name);
  }
  if (s.warning != nullptr && n > 0 && static_cast<std::size_t>(n) < sizeof p->title) {
    std::snprintf(p->title + n, sizeof p->title - static_cast<std::size_t>(n), "; %.255s",
                  s.warning);
  }
}

// The answers themselves: signs, ranges, exact terms.
const char* check_answers(const Scale& s, const Sheet& sheet, Plan* p) {
  if (!s.major.known || !s.least.known || !s.vspan.known || !sheet.line_width.known)
    return kTooManyDigits;
  if (!positive(s.major)) return "the major division must be above zero";
  if (s.nsub < 1 || s.nsub > kMaxCount) return "the number of subdivisions must be from 1 to 32767";
  if (!positive(s.least)) return "the reading must be above zero";
  if (s.nvern < 1 || s.nvern > kMaxCount)
    return "the number of vernier divisions must be from 1 to 32767";
  if (!positive(s.vspan)) return "the span of the vernier scale must be above zero";
  Frac width;
  if (!to_frac(s.major, &p->major) || !to_frac(s.least, &p->least) ||
      !to_frac(s.vspan, &p->vspan) || !to_frac(sheet.line_width, &width) ||
      !to_frac(design::quotient(s.major, design::whole(s.nsub)), &p->mdiv) ||
      !to_frac(design::quotient(s.vspan, design::whole(s.nvern)), &p->vdiv))
    return kTooManyDigits;
  if (!positive(sheet.line_width) || !millionths(1, width, &p->line_width) || p->line_width < 1 ||
      p->line_width > sized(*p, kMaxLineWidth))
    return p->unit->width_range;
  // Two millionths at least, so that neighbouring lines never round to the
  // same coordinate (or the same angle in the table).
  constexpr Frac kFinest{false, 2, kMicro};
  if (compare_scaled(p->mdiv, 1, kFinest, 1) < 0 || compare_scaled(p->vdiv, 1, kFinest, 1) < 0)
    return positive(sheet.radius) ? kTooFineAngle : p->unit->too_fine;
  return nullptr;
}

// How many main-scale lines, from one major division before the zero to
// one past the vernier's last line, within the bound on lines.
const char* set_lines(const Scale& s, Plan* p) {
  long majors = 0;  // whole major divisions from the zero past the vernier's last line
  if (!ceil_quotient(s.vspan, s.major, kMaxMainLines, &majors))
    return "the main scale would have more than 1048576 lines";
  ++majors;
  // In 64 bits: a long of 32 would overflow before the comparison.
  if ((std::int64_t{majors} + 1) * p->nsub + 1 > kMaxMainLines)
    return "the main scale would have more than 1048576 lines";
  p->first_main = -p->nsub;
  p->last_main = majors * p->nsub;
  return nullptr;
}

// How wide a straight scale's sheet is, within the bound on coordinates.
const char* set_extent(Plan* p) {
  std::int64_t end = 0;
  std::int64_t major = 0;
  if (!millionths(p->last_main, p->mdiv, &end) || !millionths(1, p->major, &major) ||
      end > kMaxSheet || major > kMaxSheet)
    return p->unit->too_wide;
  p->left = sized(*p, kMargin);
  p->x0 = p->left + major;
  p->width = widest_text(*p, p->x0 + end) + sized(*p, kMargin);
  if (p->width > kMaxSheet) return p->unit->too_wide;
  return nullptr;
}

void set_rows(Plan* p) {
  p->title_height = sized(*p, kTitleHeight);
  p->text_height = sized(*p, kTextHeight);
  p->title_y = sized(*p, kTitleY);
  p->main_label_y = sized(*p, kMainLabelY);
  p->edge = sized(*p, kEdge);
  p->vernier_label_y = sized(*p, kVernierLabelY);
  p->bar_text_y = sized(*p, kBarTextY);
  p->height = sized(*p, kHeight);
}

// The bar, its words' baseline already set.
void set_bar(Plan* p) {
  const std::int64_t y = p->bar_text_y - sized(*p, kBarTextY - kBarY);
  const std::int64_t tick = sized(*p, kBarTick);
  const std::int64_t x2 = p->left + sized(*p, kBarLength);
  p->bar = Line{p->left, y, x2, y};
  p->bar_start = Line{p->left, y - tick, p->left, y + tick};
  p->bar_end = Line{x2, y - tick, x2, y + tick};
}

// Which numbers are drawn, every so many so that they keep apart.
void set_steps(Plan* p) {
  const long majors = p->last_main / p->nsub;
  if (!p->circular) {
    p->main_step = straight_step(majors, p->major, p->major, *p);
    p->vernier_step = straight_step(p->nvern, p->least, p->vdiv, *p);
    return;
  }
  p->main_step =
      circular_step(majors, p->major, p->major, p->main_label_r, *p, [](long k) { return k; });
  const long n = p->nvern;
  const bool retrograde = p->retrograde;
  p->vernier_step = circular_step(n, p->least, p->vdiv, p->vernier_label_r, *p,
                                  [=](long k) { return retrograde ? n - k : k; });
}

}  // namespace

const char* plan_drawing(const Scale& s, const Sheet& sheet, Plan* p) {
  *p = Plan{};
  p->unit = &unit_row(sheet.unit);
  p->sheet_mm = p->unit->sheet_mm;
  p->nsub = s.nsub;
  p->nvern = s.nvern;
  set_rows(p);
  if (const char* why = check_answers(s, sheet, p)) return why;
  Frac radius{false, 0, 1};
  if (!to_frac(sheet.radius, &radius)) return kTooManyDigits;
  if (radius.negative) return "the radius must be above zero";
  p->circular = radius.num != 0;
  set_title(s, radius, p);
  if (const char* why = set_lines(s, p)) return why;
  const char* why = p->circular ? set_circle(sheet, p) : set_extent(p);
  if (why != nullptr) return why;
  set_bar(p);
  p->retrograde = s.retrograde;
  set_steps(p);
  return nullptr;
}

Mark main_mark(const Plan& p, long j) {
  Mark m{};
  m.index = j;
  if (!millionths(j, p.mdiv, &m.position)) m.position = 0;  // within the plan's bounds
  const long r = ((j % p.nsub) + p.nsub) % p.nsub;
  std::int64_t length = kShortLine;
  if (r == 0) {
    length = kMajorLine;
  } else if (p.nsub % 2 == 0 && r == p.nsub / 2) {
    length = kHalfLine;
  }
  if (p.circular) {
    const double outer = p.radius + static_cast<double>(sized(p, length));
    place(p, direction(j, p.mdiv), outer, p.radius, p.main_label_r, &m);
  } else {
    const std::int64_t x = p.x0 + m.position;
    m.line = Line{x, p.edge - sized(p, length), x, p.edge};
    m.label_x = x;
    m.label_y = p.main_label_y;
  }
  if (r == 0 && j >= 0 && (j / p.nsub) % p.main_step == 0) {
    label_text(j / p.nsub, p.major, p, m.label, sizeof m.label);
  }
  return m;
}

Mark vernier_mark(const Plan& p, long i) {
  Mark m{};
  m.index = i;
  if (!millionths(i, p.vdiv, &m.position)) m.position = 0;  // within the plan's bounds
  const std::int64_t length = i == 0 || i == p.nvern ? kVernierEnd : kVernierLine;
  if (p.circular) {
    const double inner = p.radius - static_cast<double>(sized(p, length));
    place(p, direction(i, p.vdiv), inner, p.radius, p.vernier_label_r, &m);
  } else {
    const std::int64_t x = p.x0 + m.position;
    m.line = Line{x, p.edge, x, p.edge + sized(p, length)};
    m.label_x = x;
    m.label_y = p.vernier_label_y;
  }
  const long reading = p.retrograde ? p.nvern - i : i;
  if (reading % p.vernier_step == 0) label_text(reading, p.least, p, m.label, sizeof m.label);
  return m;
}

const char* check(const Scale& scale, const Sheet& sheet) {
  Plan plan;
  return plan_drawing(scale, sheet, &plan);
}

double arc_pitch(const Scale& scale, const Sheet& sheet) {
  Plan p;
  if (plan_drawing(scale, sheet, &p) != nullptr || !p.circular) return 0;
  const Frac& finer = compare_scaled(p.mdiv, 1, p.vdiv, 1) <= 0 ? p.mdiv : p.vdiv;
  const double degrees = static_cast<double>(finer.num) / static_cast<double>(finer.den);
  return degrees * kRadian * p.radius / kMicro;
}

bool illegible(const Scale& scale, const Sheet& sheet) {
  Plan p;
  if (plan_drawing(scale, sheet, &p) != nullptr) return false;
  Frac width;
  if (!to_frac(sheet.line_width, &width)) return false;
  if (p.circular) return 2 * static_cast<double>(p.line_width) >= arc_pitch(scale, sheet) * kMicro;
  const Frac& finer = compare_scaled(p.mdiv, 1, p.vdiv, 1) <= 0 ? p.mdiv : p.vdiv;
  return compare_scaled(width, 2, finer, 1) >= 0;
}

}  // namespace draw
