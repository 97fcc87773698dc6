#include "draw/layout.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>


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

const char kTooManyDigits[] = "the design's exact values have too many digits to draw";

std::int64_t sized(const Plan& p, std::int64_t tenths) { return p.sheet_mm / 10 * tenths; }

design::Rational whole(std::uint64_t v) {
  design::Rational r;
  r.num = v;
  return r;
}

bool positive(const design::Rational& r) {
  return r.known && !r.negative && r.num != 0;
}

// A text's width at a height, by its character count.
std::int64_t text_width(std::size_t chars, std::int64_t height) {
  return static_cast<std::int64_t>(chars) * height * kAdvancePerHeight / 10;
}

// The numbers at k * step of f, k = 0, 1, ...: the label of k * f.
void label_text(std::int64_t k, const Frac& f, char* out, std::size_t size) {
  std::int64_t micro = 0;
  if (!millionths(k, f, &micro)) micro = 0;  // the plan's bounds rule this out
  micro_text(micro, true, out, size);
}

// The step from 1, 2, 5, 10, 20, ... at which the numbers of multiples of
// f (from 0 to count) keep apart when they are pitch apart per multiple;
// the first step of count or more when none does (only the zero numbered).
long label_step(long count, const Frac& f, const Frac& pitch, const Plan& p) {
  static constexpr long kMantissa[] = {1, 2, 5};
  const std::int64_t gap = sized(p, kLabelGap);
  for (long decade = 1;; decade *= 10) {
    for (long m : kMantissa) {
      const long step = m * decade;
      if (step >= count) return step;
      std::size_t widest = 0;
      for (long k = 0; k <= count; k += step) {
        char text[32];
        label_text(k, f, text, sizeof text);
        const std::size_t len = std::strlen(text);
        if (len > widest) widest = len;
      }
      std::int64_t apart = 0;
      if (!millionths(step, pitch, &apart)) return step;  // farther apart than any text
      if (text_width(widest, p.text_height) + gap <= apart) return step;
    }
  }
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

void set_title(const Scale& s, Plan* p) {
  char least[48];
  char vspan[48];
  char vdiv[48];
  decimal_text(p->least, least, sizeof least);
  decimal_text(p->vspan, vspan, sizeof vspan);
  decimal_text(p->vdiv, vdiv, sizeof vdiv);
  const char* u = p->unit->name;
  int n = std::snprintf(p->title, sizeof p->title,
                        "vernier reading %s %s: %d divisions over %s %s, one division %s %s", least,
                        u, p->nvern, vspan, u, vdiv, u);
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
  return nullptr;
}

// How far the main scale goes, within the bounds on lines and coordinates.
const char* set_extent(const Scale& s, Plan* p) {
  long majors = 0;  // whole major divisions from the zero past the vernier's last line
  if (!ceil_quotient(s.vspan, s.major, kMaxMainLines, &majors))
    return "the main scale would have more than 1048576 lines";
  ++majors;
  // In 64 bits: a long of 32 would overflow before the comparison.
  if ((std::int64_t{majors} + 1) * p->nsub + 1 > kMaxMainLines)
    return "the main scale would have more than 1048576 lines";
  p->first_main = -p->nsub;
  p->last_main = majors * p->nsub;
  std::int64_t end = 0;
  std::int64_t major = 0;
  if (!millionths(p->last_main, p->mdiv, &end) || !millionths(1, p->major, &major) ||
      end > kMaxSheet || major > kMaxSheet)
    return p->unit->too_wide;
  p->left = sized(*p, kMargin);
  p->x0 = p->left + major;
  std::int64_t right = p->x0 + end;
  const std::int64_t bar_end = p->left + sized(*p, kBarLength);
  const std::int64_t title_end = p->left + text_width(std::strlen(p->title), p->title_height);
  const std::int64_t words_end =
      p->left + text_width(std::strlen(p->unit->calibration), p->text_height);
  for (std::int64_t e : {bar_end, title_end, words_end}) {
    if (e > right) right = e;
  }
  p->width = right + sized(*p, kMargin);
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

void set_bar(Plan* p) {
  const std::int64_t y = sized(*p, kBarY);
  const std::int64_t tick = sized(*p, kBarTick);
  const std::int64_t x2 = p->left + sized(*p, kBarLength);
  p->bar = Line{p->left, y, x2, y};
  p->bar_start = Line{p->left, y - tick, p->left, y + tick};
  p->bar_end = Line{x2, y - tick, x2, y + tick};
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
  set_title(s, p);
  if (const char* why = set_extent(s, p)) return why;
  set_bar(p);
  const design::Rational mdiv =
      design::quotient(s.major, whole(static_cast<std::uint64_t>(s.nsub)));
  p->retrograde = is_retrograde(s.vspan, mdiv, s.nvern);
  p->main_step = label_step(p->last_main / p->nsub, p->major, p->major, *p);
  p->vernier_step = label_step(p->nvern, p->least, p->vdiv, *p);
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
  const std::int64_t x = p.x0 + m.position;
  m.line = Line{x, p.edge - sized(p, length), x, p.edge};
  if (r == 0 && j >= 0 && (j / p.nsub) % p.main_step == 0) {
    label_text(j / p.nsub, p.major, m.label, sizeof m.label);
  }
  return m;
}

Mark vernier_mark(const Plan& p, long i) {
  Mark m{};
  m.index = i;
  if (!millionths(i, p.vdiv, &m.position)) m.position = 0;  // within the plan's bounds
  const std::int64_t length = i == 0 || i == p.nvern ? kVernierEnd : kVernierLine;
  const std::int64_t x = p.x0 + m.position;
  m.line = Line{x, p.edge, x, p.edge + sized(p, length)};
  const long reading = p.retrograde ? p.nvern - i : i;
  if (reading % p.vernier_step == 0) label_text(reading, p.least, m.label, sizeof m.label);
  return m;
}

const char* check(const Scale& scale, const Sheet& sheet) {
  Plan plan;
  return plan_drawing(scale, sheet, &plan);
}

bool illegible(const Scale& scale, const Sheet& sheet) {
  Plan p;
  if (plan_drawing(scale, sheet, &p) != nullptr) return false;
  Frac width;
  if (!to_frac(sheet.line_width, &width)) return false;
  const Frac& finer = compare_scaled(p.mdiv, 1, p.vdiv, 1) <= 0 ? p.mdiv : p.vdiv;
  return compare_scaled(width, 2, finer, 1) >= 0;
}

}  // namespace draw
