#include "draw/layout.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "design/angle.h"
#include "draw/circle.h"
#include "draw/text.h"
#include "typed/muldiv.h"

namespace draw {
namespace {

constexpr long kMaxMainLines = 1L << 20;
constexpr std::int64_t kMaxSheet = 1000000 * kMicro;  // a million units
constexpr int kMaxCount = 32767;

// Sizes in tenths of a sheet millimetre.
constexpr std::int64_t kMargin = 100;
constexpr std::int64_t kTitleHeight = 30;
constexpr std::int64_t kTextHeight = 20;
constexpr std::int64_t kTitleY = 130;
constexpr std::int64_t kMainLabelY = 180;
constexpr std::int64_t kEdge = 250;
constexpr std::int64_t kMajorLine = 60;
constexpr std::int64_t kHalfLine = 45;
constexpr std::int64_t kShortLine = 30;
constexpr std::int64_t kVernierEnd = 60;
constexpr std::int64_t kVernierLine = 40;
constexpr std::int64_t kVernierLabelY = 340;
constexpr std::int64_t kBarY = 400;
constexpr std::int64_t kBarTick = 20;  // each way from the bar
constexpr std::int64_t kBarLength = 1000;
constexpr std::int64_t kBarTextY = 450;
constexpr std::int64_t kHeight = 550;
constexpr std::int64_t kMaxLineWidth = 100;
// A character of text is taken as 0.6 of its height wide (digits of common
// sans-serif faces are 0.55), and labels keep half a sheet millimetre apart.
constexpr std::int64_t kAdvancePerHeight = 6;  // tenths
constexpr std::int64_t kLabelGap = 5;
// A circular scale: numbers a sheet millimetre beyond the long lines, the
// box of the arcs from under the title, the bar under the box, and the
// vernier's numbers kept a sheet millimetre off the centre.
constexpr std::int64_t kRingGap = 10;
constexpr std::int64_t kLabelDrop = 7;  // 0.35 of the text height: digits' half height
constexpr std::int64_t kBoxTop = 160;
constexpr std::int64_t kBarBelowBox = 70;
constexpr std::int64_t kCentreClear = 10;
constexpr double kMaxRadius = 250000.0 * kMicro;  // a quarter of the sheet bound

const char kTooManyDigits[] = "the design's exact values have too many digits to draw";
const char kTooFineAngle[] =
    "the finer pitch is below 0.000002 degrees, finer than a file's 6 decimals can tell apart";

std::int64_t sized(const Plan& p, std::int64_t tenths) { return p.sheet_mm / 10 * tenths; }

design::Rational whole(std::uint64_t v) {
  design::Rational r;
  r.num = v;
  return r;
}

bool positive(const design::Rational& r) { return r.known && !r.negative && r.num != 0; }

// A text's width at a height, by its character count.
std::int64_t text_width(std::size_t chars, std::int64_t height) {
  return static_cast<std::int64_t>(chars) * height * kAdvancePerHeight / 10;
}

// k * f exactly, for the angles' texts.
design::Rational rational_of(std::int64_t k, const Frac& f) {
  design::Rational r;
  r.negative = f.negative;
  r.num = f.num;
  r.den = f.den;
  return design::product(design::whole(k), r);
}

// The number at k * f: on a circle an angle in degrees, minutes and
// seconds ("1°40'", "20\""), else its decimal to millionths ("0.1").
void label_text(std::int64_t k, const Frac& f, const Plan& p, char* out, std::size_t size) {
  if (p.circular) {
    if (design::dms(out, size, rational_of(k, f)) != design::Dms::kNone) return;
  }
  std::int64_t micro = 0;
  if (!millionths(k, f, &micro)) micro = 0;  // the plan's bounds rule this out
  micro_text(micro, true, out, size);
}

// The widest number of the multiples of f from 0 to count, in characters.
std::size_t widest_label(long count, const Frac& f, const Plan& p) {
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
bool clear(const Plan& p, const Spot& a, const Spot& b) {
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
long straight_step(long count, const Frac& f, const Frac& pitch, const Plan& p) {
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

// ceil(a / b) for positive a and b, when it fits a long below the bound.
bool ceil_quotient(const design::Rational& a, const design::Rational& b, long bound, long* out) {
  const design::Rational q = design::quotient(a, b);
  if (!q.known) return false;
  const std::uint64_t v = q.num / q.den;
  if (v >= static_cast<std::uint64_t>(bound)) return false;
  *out = static_cast<long>(v) + (q.num % q.den == 0 ? 0 : 1);
  return true;
}

// Whether vspan is m main divisions with m = k n + 1 (k >= 1) and not also
// k' n - 1, for which the direct reading is the one meant.
bool is_retrograde(const design::Rational& vspan, const design::Rational& mdiv, int n) {
  const design::Rational m = design::quotient(vspan, mdiv);
  if (!m.known || m.den != 1) return false;
  const std::uint64_t count = m.num;
  const auto un = static_cast<std::uint64_t>(n);
  return count > un && count % un == 1 && (count + 1) % un != 0;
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
      !to_frac(design::quotient(s.major, whole(static_cast<std::uint64_t>(s.nsub))), &p->mdiv) ||
      !to_frac(design::quotient(s.vspan, whole(static_cast<std::uint64_t>(s.nvern))), &p->vdiv))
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

// The right edge at least as far as the title, the bar and its words go.
std::int64_t widest_text(const Plan& p, std::int64_t right) {
  const std::int64_t bar_end = p.left + sized(p, kBarLength);
  const std::int64_t title_end = p.left + text_width(text_chars(p.title), p.title_height);
  const std::int64_t words_end =
      p.left + text_width(std::strlen(p.unit->calibration), p.text_height);
  for (std::int64_t e : {bar_end, title_end, words_end}) {
    if (e > right) right = e;
  }
  return right;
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

// Half a number's box across, or half its height if that is more: how far
// the number reaches from its centre, taken the same way at every angle.
std::int64_t reach(const Plan& p, std::size_t chars) {
  const std::int64_t half_width = text_width(chars, p.text_height) / 2;
  return half_width > p.text_height / 2 ? half_width : p.text_height / 2;
}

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

// A circular scale's radii, centre and sheet.
const char* set_circle(const Sheet& sheet, Plan* p) {
  const design::Rational micro = design::product(sheet.radius, whole(kMicro));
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

// A line's two ends at radii r1 and r2, its number's centre at radius rl.
void place(const Plan& p, const Direction& d, double r1, double r2, double rl, Mark* m) {
  m->line = Line{p.cx + polar(r1, d.cos), p.cy - polar(r1, d.sin), p.cx + polar(r2, d.cos),
                 p.cy - polar(r2, d.sin)};
  m->label_x = p.cx + polar(rl, d.cos);
  m->label_y = p.cy - polar(rl, d.sin) + p.label_drop;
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
  const design::Rational mdiv =
      design::quotient(s.major, whole(static_cast<std::uint64_t>(s.nsub)));
  p->retrograde = is_retrograde(s.vspan, mdiv, s.nvern);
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
