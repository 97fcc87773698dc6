#include "draw/layout.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "design/angle.h"
#include "draw/arcs.h"
#include "draw/band.h"
#include "draw/circle.h"
#include "draw/labels.h"
#include "draw/reading.h"
#include "draw/sheet.h"
#include "draw/text.h"
#include "exact/muldiv.h"
#include "typed/join.h"
#include "typed/utf8.h"

namespace draw {
namespace {

constexpr long kMaxMainLines = 1L << 20;
constexpr int kMaxCount = 32767;

const char kTooManyDigits[] = "the design's exact values have too many digits to draw";
const char kTooFineAngle[] =
    "the finer pitch is below 0.000002 degrees, finer than a file's 6 decimals can tell apart";

const char kTooFineValue[] =
    "the finer pitch is below 0.000002 of the answers' unit, finer than a file's 6 decimals can "
    "tell apart";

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

// An angle in degrees (or hours), minutes and seconds, "..." after one
// rounded.
void angle_text(const design::Rational& f, design::AngleUnit unit, char* out, std::size_t size) {
  if (design::dms(out, size, rational_of(1, f), unit) != design::Dms::kRounded) return;
  const std::size_t len = std::strlen(out);
  quorvel::Join(out + len, size - len).add("...");
}

void set_title(const Scale& s, const design::Rational& radius, Plan* p) {
  char least[design::kDmsSize + 4];
  char vspan[design::kDmsSize + 4];
  char vdiv[design::kDmsSize + 4];
  // Lengths carry their unit after a space; angles their marks.
  const auto text = [p](const design::Rational& f, char* out, std::size_t size) {
    if (p->angular) {
      angle_text(f, p->angle_unit, out, size);
    } else {
      decimal_text(f, out, size);
    }
  };
  text(p->least, least, sizeof least);
  text(p->vspan, vspan, sizeof vspan);
  text(p->vdiv, vdiv, sizeof vdiv);
  const char* u = p->angular ? "" : p->value_unit;
  const char* sp = p->angular ? "" : " ";
  quorvel::Join t(p->title, sizeof p->title);
  t.add("vernier reading ").add(least).add(sp).add(u);
  if (p->retrograde) t.add(", retrograde");
  if (p->twofold) t.add(", double");
  t.add(": ").add_whole(static_cast<std::uint64_t>(p->nvern)).add(" divisions over ");
  t.add(vspan).add(sp).add(u);
  if (p->twofold) t.add(" each way");
  t.add(", one division ").add(vdiv).add(sp).add(u);
  if (p->circular && t.fits()) {
    char r[48];
    decimal_text(radius, r, sizeof r);
    t.add(", at a radius of ").add(r).add(" ").add(p->unit->name);
  }
  if (p->unrolled && t.fits()) {
    // The band's length at true size: what the print must measure round.
    char r[48];
    char round[32];
    std::int64_t length = 0;
    if (!band(*p, 1, p->turn, false, &length)) length = 0;  // the plan checked the turn
    decimal_text(radius, r, sizeof r);
    micro_text(length, true, round, sizeof round);
    t.add(", unrolled from a radius of ").add(r).add(" ").add(p->unit->name).add(": ");
    t.add(round).add(" ").add(p->unit->name).add(" a turn");
  }
  if (s.warning != nullptr && t.fits()) t.add("; ").add(s.warning, 255);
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
  design::Rational& width = p->width_exact;
  if (!drawable(s.major, &p->major) || !drawable(s.least, &p->least) ||
      !drawable(s.vspan, &p->vspan) || !drawable(sheet.line_width, &width) ||
      !drawable(design::quotient(s.major, design::whole(s.nsub)), &p->mdiv) ||
      !drawable(design::quotient(s.vspan, design::whole(s.nvern)), &p->vdiv))
    return kTooManyDigits;
  // The bounds hold the width as given: 0.0000005 would round up into them.
  const design::Rational least = design::ratio(1, kMicro);
  const design::Rational most =
      design::ratio(static_cast<std::uint64_t>(sized(*p, kMaxLineWidth)), kMicro);
  if (!positive(sheet.line_width) || compare_scaled(width, 1, least, 1) < 0 ||
      compare_scaled(width, 1, most, 1) > 0 || !millionths(1, width, &p->line_width))
    return p->unit->width_range;
  // Two millionths at least, so that neighbouring lines never round to the
  // same coordinate (or the same angle in the table).
  const design::Rational finest = design::ratio(2, kMicro);
  if (compare_scaled(p->mdiv, 1, finest, 1) < 0 || compare_scaled(p->vdiv, 1, finest, 1) < 0) {
    if (positive(sheet.radius) && positive(sheet.turn) && !sheet.unroll) return kTooFineValue;
    return positive(sheet.radius) && !sheet.unroll ? kTooFineAngle : p->unit->too_fine;
  }
  return nullptr;
}

// The zoom, a whole number of the unit's sheet sizes' tenths, and the
// calibration L's words for it.
const char* set_zoom(const Sheet& sheet, Plan* p) {
  p->zoom = design::whole(1);
  quorvel::Join(p->calibration, sizeof p->calibration).add(p->unit->calibration);
  if (!positive(sheet.zoom)) {
    p->draw_mdiv = p->mdiv;
    p->draw_vdiv = p->vdiv;
    p->draw_vspan = p->vspan;
    return nullptr;
  }
  const design::Rational zoom = sheet.zoom;
  const design::Rational tenth = design::product(design::whole(p->unit->sheet_mm / 10), sheet.zoom);
  if (!drawable(zoom, &p->zoom) || !tenth.known || tenth.den != 1 ||
      !drawable(design::product(rational_of(1, p->mdiv), zoom), &p->draw_mdiv) ||
      !drawable(design::product(rational_of(1, p->vdiv), zoom), &p->draw_vdiv) ||
      !drawable(design::product(rational_of(1, p->vspan), zoom), &p->draw_vspan) ||
      !drawn(*p, 1, p->width_exact, &p->line_width))
    return kTooManyDigits;
  p->zoomed = true;
  p->sheet_mm = static_cast<std::int64_t>(tenth.num) * 10;
  char times[48];
  char across[32];
  char down[32];
  decimal_text(p->zoom, times, sizeof times);
  micro_text(sized(*p, kBarLength), true, across, sizeof across);
  micro_text(sized(*p, kBarDown), true, down, sizeof down);
  std::snprintf(p->calibration, sizeof p->calibration,
                "drawn %s times true size: this L must measure %s %s across and %s %s down", times,
                across, p->unit->name, down, p->unit->name);
  return nullptr;
}

// How many main-scale lines: from one major division before the zero to
// one past the vernier's last line (set where it is set), or from 0 to the
// length; within the bound on lines.
const char* set_lines(const Scale& s, const Sheet& sheet, Plan* p) {
  static constexpr char kTooMany[] = "the main scale would have more than 1048576 lines";
  const design::Rational reach = sheet.set ? design::sum(sheet.at, s.vspan) : s.vspan;
  if (!reach.known) return kTooManyDigits;
  if (positive(sheet.length)) {
    if (design::compare(sheet.length, s.vspan) < 0)
      return "the main scale's length must reach the vernier's span";
    if (design::compare(sheet.length, reach) < 0)
      return "the vernier set at the reading must stay on the main scale";
    const design::Rational lines = design::quotient(sheet.length, rational_of(1, p->mdiv));
    std::int64_t last = 0;
    if (!lines.known || !design::floor_of(lines, &last)) return kTooMany;
    if (last >= kMaxMainLines) return kTooMany;
    p->first_main = 0;
    p->last_main = static_cast<long>(last);
    return nullptr;
  }
  long majors = 0;  // whole major divisions from the zero past the vernier's last line
  if (!ceil_quotient(reach, s.major, kMaxMainLines, &majors)) return kTooMany;
  ++majors;
  // In 64 bits: a long of 32 would overflow before the comparison.
  const bool back = p->retrograde || p->twofold;  // the vernier reaches back from the zero
  if ((std::int64_t{majors} + 1) * p->nsub * (back ? 2 : 1) + 1 > kMaxMainLines) return kTooMany;
  // A retrograde vernier reaches back from its index, under the main zero:
  // the main scale as far the other way too.
  p->first_main = back ? -majors * p->nsub : -p->nsub;
  p->last_main = majors * p->nsub;
  return nullptr;
}

void set_rows(Plan* p) {
  const std::int64_t drop = p->parts && !p->circular ? kPartsDrop : 0;
  p->title_height = sized(*p, kTitleHeight);
  p->text_height = sized(*p, kTextHeight);
  p->other_height = sized(*p, kOtherHeight);
  p->title_y = sized(*p, kTitleY);
  p->main_label_y = sized(*p, kMainLabelY + drop);
  p->edge = sized(*p, kEdge + drop);
  p->vedge = p->edge + (p->parts ? sized(*p, kPartsGap) : 0);
  p->vernier_label_y = p->vedge + sized(*p, kVernierLabelY - kEdge);
  p->left = sized(*p, kMargin);
  p->content_left = p->left + sized(*p, kInset);
}

// k steps of f from the zero of a straight scale as drawn: exactly, or
// along an unrolled band.
bool along(const Plan& p, std::int64_t k, const design::Rational& f, std::int64_t* out) {
  if (p.unrolled) return band(p, k, f, true, out);
  return drawn(p, k, f, out);
}

// How wide a straight scale's sheet is, within the bound on coordinates,
// and with parts where their outlines go.
const char* set_extent(Plan* p) {
  std::int64_t end = 0;
  std::int64_t before = 0;
  std::int64_t span = 0;
  if (!along(*p, p->last_main, p->mdiv, &end) || !along(*p, -p->first_main, p->mdiv, &before) ||
      !along(*p, 1, p->vspan, &span) || end > kMaxSheet || before > kMaxSheet)
    return p->unit->too_wide;
  // A whole turn's band reaches on to its seam at both ends.
  const bool seam = p->unrolled && p->full_circle;
  if (seam && p->seam_back > before) before = p->seam_back;
  if (seam && p->seam_on > end) end = p->seam_on;
  // the vernier reaches back from its index, which may be set short of it
  const bool back = p->retrograde || p->twofold;
  if (back && span - p->shift > before) before = span - p->shift;
  std::int64_t right = 0;
  if (p->parts) {
    const std::int64_t margin = sized(*p, kPartMargin);
    std::int64_t half = widest_label(p->last_main, p->main_value, false, *p) / 2;
    const std::int64_t vhalf = widest_label(p->nvern, p->least, false, *p) / 2;
    if (vhalf > half) half = vhalf;
    p->x0 = p->content_left + margin + (before > half ? before : half);
    const std::int64_t main_right = p->x0 + end + half + margin;
    const std::int64_t index = p->x0 + p->shift;
    const std::int64_t vernier_right =
        p->retrograde && !p->twofold ? index + half + margin : index + span + half + margin;
    const std::int64_t others =
        p->numbering == Numbering::kBoth ? p->text_height + sized(*p, kLabelGap) : 0;
    p->main_part = Line{p->content_left, p->main_label_y - p->text_height - others - margin,
                        main_right, p->edge};
    if (seam) {  // the band is cut at its seam
      p->main_part.x1 = p->x0 - p->seam_back;
      p->main_part.x2 = p->x0 + p->seam_on;
    }
    const std::int64_t vernier_left = index - (back ? span : 0) - half - margin;
    p->vernier_part = Line{vernier_left, p->vedge, vernier_right, p->vernier_label_y + margin};
    right = main_right > vernier_right ? main_right : vernier_right;
    p->content_bottom = p->vernier_part.y2;
  } else {
    // A length need not end on a main line past the vernier's last: a
    // typed span of 150 on 100 mm divisions, drawn to 150, ends at 100.
    p->x0 = p->content_left + before;
    right = p->x0 + (span > end ? span : end);
    p->content_bottom = p->vernier_label_y;
  }
  p->seam_from = p->x0 - p->seam_back;
  p->seam_to = p->x0 + p->seam_on;
  p->width = past_bar(*p, right) + sized(*p, kMargin);
  if (p->width > kMaxSheet) return p->unit->too_wide;
  return nullptr;
}

// Where number k of a straight scale stands: k lines of pitch from the zero.
struct StraightAt {
  design::Rational pitch;
  Spot operator()(long k, std::int64_t width) const {
    std::int64_t x = 0;
    if (!millionths(k, pitch, &x)) x = 0;  // within the plan's bounds
    return Spot{static_cast<double>(x), 0, width};
  }
};

// Where number k of an unrolled band stands: k lines of value along it.
struct BandAt {
  const Plan* plan;
  design::Rational value;
  Spot operator()(long k, std::int64_t width) const {
    std::int64_t x = 0;
    if (!band(*plan, k, value, true, &x)) x = 0;  // within the plan's bounds
    return Spot{static_cast<double>(x), 0, width};
  }
};

// Where number k of a circular scale stands: at line k of pitch, on the
// circle of radius r whose turn is turn (a retrograde vernier's mirrored,
// as far apart).
struct CircleAt {
  design::Rational pitch;
  double r;
  design::Rational turn;
  Spot operator()(long k, std::int64_t width) const {
    const Direction d = direction(k, pitch, turn);
    return Spot{static_cast<double>(polar(r, d.cos)), static_cast<double>(polar(r, d.sin)), width};
  }
};

// The main scale's numbered step and middle tier.
template <typename At>
void set_main_numbers(const Numbers<At>& n, Plan* p) {
  const design::Rational least = p->count_numbers && !p->dial
                                     ? design::whole(1)
                                     : ten_decades(p->dial ? p->main_value : p->mdiv);
  p->main_every = round_step(n, p->main_value, p->count_numbers, least, *p);
  if (p->main_every > p->last_main) {
    // A scale too short for its usual step: a finer one, if any numbers more than the zero.
    const long finer = round_step(n, p->main_value, p->count_numbers, design::whole(0), *p);
    if (finer != 0 && finer < p->main_every) p->main_every = finer;
  }
  if (p->main_every != 0) {
    // The tier under the numbers follows the lengths (or angles), counted or not.
    p->main_mid = middle_tier(p->main_every, p->mdiv, p->angular, p->angle_unit);
    return;
  }
  p->main_every = unit_step(n, p->nsub, *p);
  p->main_mid = p->main_every > p->nsub ? p->nsub : (p->nsub % 2 == 0 ? p->nsub / 2 : 0);
}

// The vernier's step, and its last line numbered when that keeps clear.
template <typename At>
void set_vernier_numbers(const Numbers<At>& n, Plan* p) {
  const long step = round_step(n, p->least, false, design::whole(0), *p);
  p->vernier_step = step != 0 ? step : unit_step(n, 1, *p);
  p->vernier_skip = -1;
  const long last = p->nvern;
  p->vernier_last = last % p->vernier_step == 0;
  if (p->vernier_last || p->vernier_step > last) return;
  const Spot end = n.spot(*p, last);
  if (p->circular && !clear(*p, n.spot(*p, 0), end)) return;
  const long before = (last - 1) / p->vernier_step * p->vernier_step;
  if (clear(*p, n.spot(*p, before), end)) {
    p->vernier_last = true;
  } else if (before > 0 && clear(*p, n.spot(*p, before - p->vernier_step), end)) {
    p->vernier_last = true;
    p->vernier_skip = before;
  }
}

// Which numbers are drawn, every so many so that they keep apart.
void set_numbers(Plan* p) {
  const bool angles = p->angular && !p->count_numbers;
  if (p->unrolled) {
    // A whole turn's numbers keep clear across the seam too.
    Numbers<BandAt> main{p->last_main, p->main_value, angles, {p, p->mdiv}};
    if (p->full_circle) main.wrap = static_cast<double>(p->seam_back + p->seam_on);
    set_main_numbers(main, p);
    set_vernier_numbers(Numbers<BandAt>{p->nvern, p->least, p->angular, {p, p->vdiv}}, p);
    return;
  }
  if (!p->circular) {
    set_main_numbers(Numbers<StraightAt>{p->last_main, p->main_value, false, {p->draw_mdiv}}, p);
    set_vernier_numbers(Numbers<StraightAt>{p->nvern, p->least, false, {p->draw_vdiv}}, p);
    return;
  }
  set_main_numbers(
      Numbers<CircleAt>{p->last_main, p->main_value, angles, {p->mdiv, p->main_label_r, p->turn}},
      p);
  set_vernier_numbers(
      Numbers<CircleAt>{p->nvern, p->least, p->angular, {p->vdiv, p->vernier_label_r, p->turn}}, p);
}

// Which way the main numbers count, once their step is known.
const char* set_counting(Numbering numbering, Plan* p) {
  p->numbering = numbering;
  if (numbering == Numbering::kQuadrants) {
    // A quarter turn: a quarter of the circle's turn (360 degrees unless
    // one is given), or of a band's.
    const design::Rational turn =
        p->unrolled || positive(p->turn) ? rational_of(1, p->turn) : design::whole(360);
    const design::Rational quarter =
        design::quotient(design::quotient(turn, design::whole(4)), rational_of(1, p->mdiv));
    if (!(p->circular || p->unrolled) || !quarter.known || quarter.den != 1 ||
        quarter.num > static_cast<std::uint64_t>(kMaxMainLines))
      return positive(p->turn)
                 ? "quadrant numbers need a circle whose main divisions make a quarter turn"
                 : "quadrant numbers need a circle whose main divisions make 90 degrees";
    p->main_quarter = static_cast<long>(quarter.num);
  }
  // A whole circle counts down from its turn, its zero 0; else from the
  // last numbered line.
  p->main_from = p->full_circle ? p->last_main + 1 : p->last_main - p->last_main % p->main_every;
  return nullptr;
}

// Whether the space at text[at] comes before the unit's name as a word of
// its own ("40 mm", "0.6 in,"), which stays on the line of its number.
bool before_unit(const char* text, std::size_t at, std::size_t len, const char* unit) {
  const std::size_t n = std::strlen(unit);
  if (at + 1 + n > len || std::strncmp(text + at + 1, unit, n) != 0) return false;
  return at + 1 + n == len || std::strchr(" ,;:", text[at + 1 + n]) != nullptr;
}

// Where a wrapped line may end: before a space (but never one between a
// number and its unit), or anywhere in a word longer than a line.
// A text's width only grows as characters are added, so the longest start
// that fits is found by halving, not by measuring every start afresh (the
// title's lines cost the square of their length that way).
std::size_t line_end(TextForm form, const char* text, std::size_t len, std::int64_t room,
                     std::int64_t height, const char* unit) {
  if (text_width(form, text, len, height) <= room) return len;
  // The end of the character that byte i - 1 is part of: a UTF-8
  // character's later bytes are 10xxxxxx.
  const auto char_end = [&](std::size_t i) {
    while (i < len && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    return i;
  };
  std::size_t fits = 0;    // a start that fits (none: 0)
  std::size_t over = len;  // a start that does not
  while (over - fits > 1) {
    const std::size_t mid = fits + (over - fits) / 2;
    const std::size_t end = char_end(mid);
    // A start whose character reaches over is taken as over is: not fitting.
    if (end < over && text_width(form, text, end, height) <= room) {
      fits = end;
    } else {
      over = mid;
    }
  }
  for (std::size_t at = fits; at-- > 1;) {
    if (text[at] == ' ' && !before_unit(text, at, len, unit)) return at;
  }
  return fits > 0 ? fits : 1;
}

// One piece of the title onto as many lines as the sheet's width takes,
// each ended by a zero byte.
void wrap(const char* text, std::size_t len, std::size_t* used, Plan* p) {
  const std::int64_t room = p->width - p->content_left - sized(*p, kMargin);
  std::size_t at = 0;
  while (at < len && p->title_lines < kMaxTitleLines && *used < sizeof p->title_text) {
    std::size_t end =
        p->title_lines + 1 == kMaxTitleLines
            ? len - at
            : line_end(p->text_form, text + at, len - at, room, p->title_height, p->unit->name);
    const std::size_t space = sizeof p->title_text - *used - 1;
    if (end > space) end = space;
    std::memcpy(p->title_text + *used, text + at, end);
    p->title_at[p->title_lines++] = static_cast<int>(*used);
    *used += end;
    p->title_text[(*used)++] = '\0';
    at += end;
    while (at < len && text[at] == ' ') ++at;
  }
}

// The title on lines of its own within the sheet's width, the warning
// after the design on lines of its own; what is below moves down.
void set_title_lines(Plan* p) {
  std::size_t used = 0;
  const char* warning = std::strstr(p->title, "; ");
  const std::size_t design =
      warning ? static_cast<std::size_t>(warning - p->title) + 1 : std::strlen(p->title);
  wrap(p->title, design, &used, p);
  if (warning != nullptr) wrap(warning + 2, std::strlen(warning + 2), &used, p);
  const std::int64_t down = sized(*p, kTitleStep) * (p->title_lines - 1);
  for (std::int64_t* y : {&p->main_label_y, &p->edge, &p->vedge, &p->vernier_label_y, &p->cy,
                          &p->main_part.y1, &p->main_part.y2, &p->vernier_part.y1,
                          &p->vernier_part.y2, &p->content_bottom, &p->worked_y})
    *y += down;
  set_bar(p);
}

}  // namespace

void set_bar(Plan* p) {
  std::int64_t corner = sized(*p, kMargin + kBarDown);
  if (p->content_bottom + sized(*p, kWordsRoom) > corner)
    corner = p->content_bottom + sized(*p, kWordsRoom);
  const std::int64_t top = corner - sized(*p, kBarDown);
  const std::int64_t tick = sized(*p, kBarTick);
  const std::int64_t end = p->left + sized(*p, kBarLength);
  p->bar_across = Line{p->left, corner, end, corner};
  p->bar_down = Line{p->left, corner, p->left, top};
  p->tick_across = Line{end, corner - tick, end, corner + tick};
  p->tick_down = Line{p->left - tick, top, p->left + tick, top};
  p->words_x = p->left + sized(*p, kWordsIn);
  p->words_y = corner - sized(*p, kWordsAbove);
  p->words_step = sized(*p, kWordsStep);
  p->height = corner + tick + sized(*p, kMargin);
}

std::int64_t past_bar(const Plan& p, std::int64_t right) {
  const std::int64_t bar_end = p.left + sized(p, kBarLength + kBarTick);
  std::int64_t words_end = p.words_x + text_width(p.text_form, p.calibration, p.text_height);
  const std::int64_t print_end = p.words_x + text_width(p.text_form, kPrintWords, p.text_height);
  if (print_end > words_end) words_end = print_end;
  for (std::int64_t e : {bar_end, words_end}) {
    if (e > right) right = e;
  }
  return right;
}

const char* plan_drawing(const Scale& s, const Sheet& sheet, Plan* p) {
  *p = Plan{};
  p->unit = &unit_row(sheet.unit);
  p->sheet_mm = p->unit->sheet_mm;
  p->nsub = s.nsub;
  p->nvern = s.nvern;
  p->parts = sheet.parts;
  p->count_numbers = sheet.count_numbers;
  p->numbering = sheet.numbering;
  p->twofold = sheet.twofold;
  p->text_form = sheet.text;
  p->turn = positive(sheet.turn) ? sheet.turn : design::whole(0);
  p->angle_unit = sheet.hours ? design::AngleUnit::kHours : design::AngleUnit::kDegrees;
  p->value_unit = p->unit->name;
  if (const char* why = check_answers(s, sheet, p)) return why;
  if (const char* why = set_zoom(sheet, p)) return why;
  design::Rational radius;
  if (!drawable(sheet.radius, &radius)) return kTooManyDigits;
  if (radius.negative) return "the radius must be above zero";
  p->circular = radius.num != 0 && !sheet.unroll;
  p->unrolled = radius.num != 0 && sheet.unroll;
  if (p->circular || p->unrolled) {
    // Values drawn as angles, or as lengths of a turn in their own unit (a
    // band's numbers are its circle's).
    p->angular = sheet.angles || !positive(sheet.turn);
    if (!p->angular) p->value_unit = unit_row(sheet.answers_unit).name;
  }
  if (p->circular) {
    design::Rational major;
    if (!angle_of(p->major, p->turn, &major)) return kTooManyDigits;
    p->dial = p->count_numbers && design::compare(rational_of(1, major), design::whole(360)) >= 0;
  }
  set_rows(p);
  // The direction is the run's, which decides it once for the report, the
  // JSON and the drawing alike.
  p->retrograde = s.retrograde;
  if (const char* why = set_lines(s, sheet, p)) return why;
  if (p->unrolled) {
    if (const char* why = set_band(sheet, radius, p)) return why;
  }
  set_title(s, radius, p);
  if (const char* why = set_reading(sheet, p)) return why;
  if (p->dial) {  // each division counts one
    p->main_value = design::whole(1);
  } else if (p->count_numbers) {  // 1 / nsub always has its terms
    drawable(design::quotient(design::whole(1), design::whole(p->nsub)), &p->main_value);
  } else {
    p->main_value = p->mdiv;
  }
  const char* why = p->circular ? set_circle(sheet, p) : set_extent(p);
  if (why != nullptr) return why;
  place_reading(p);
  if (p->width > kMaxSheet) return p->unit->too_wide;
  if (sheet.unwritten) {
    p->main_every = p->vernier_step = 1;  // defined, though no writer reads them
  } else {
    set_numbers(p);
  }
  if (const char* counted = set_counting(sheet.numbering, p)) return counted;
  set_title_lines(p);
  if (p->height > kMaxSheet) return p->unit->too_wide;
  return nullptr;
}

// Where the count the other way stands: above the number, or a text height
// further out on a circle, each clear of the number by the labels' gap.
void other_spot(const Plan& p, long j, Mark* m) {
  const std::int64_t beyond = p.text_height + sized(p, kLabelGap);
  if (!p.circular) {
    m->other_x = m->label_x;
    m->other_y = m->label_y - beyond;
    return;
  }
  const Direction d = turned(direction(j, p.mdiv, p.turn), p.zero, p.clockwise);
  // Upright, the two boxes apart along the radius: by their half widths
  // across it, their half heights up it.
  const auto half = [&](const char* text, std::int64_t height) {
    return std::fabs(d.cos) * static_cast<double>(text_width(p.text_form, text, height)) / 2 +
           std::fabs(d.sin) * static_cast<double>(height) / 2;
  };
  const double r =
      p.main_label_r + (p.radial ? static_cast<double>(beyond)
                                 : half(m->label, p.text_height) + half(m->other, p.other_height) +
                                       static_cast<double>(sized(p, kLabelGap)));
  m->other_x = p.cx + polar(r, d.cos);
  m->other_y = p.cy - polar(r, d.sin) + (p.radial ? 0 : p.label_drop);
  if (p.radial) {
    const double base = r - static_cast<double>(p.label_drop);
    m->other_x = p.cx + polar(base, d.cos);
    m->other_y = p.cy - polar(base, d.sin);
  }
}

long main_count(const Plan& p, long j) {
  switch (p.numbering) {
    case Numbering::kUp:
    case Numbering::kBoth:
      break;
    case Numbering::kDown:  // a whole circle's turn is its zero
      return p.full_circle && j == 0 ? 0 : p.main_from - j;
    case Numbering::kQuadrants: {
      const long half = 2 * p.main_quarter;
      const long v = (j % half + half) % half;
      return v > p.main_quarter ? half - v : v;
    }
  }
  return j;
}

Mark main_mark(const Plan& p, long j) {
  Mark m{};
  m.index = j;
  // An unrolled band's table has each line's place along it.
  if (!(p.unrolled ? band(p, j, p.mdiv, false, &m.position) : millionths(j, p.mdiv, &m.position)))
    m.position = 0;                 // within the plan's bounds
  const long v = main_count(p, j);  // the tiers follow the numbers
  std::int64_t length = kShortLine;
  if (v % p.main_every == 0) {
    length = kMajorLine;
  } else if (p.main_mid != 0 && v % p.main_mid == 0) {
    length = kHalfLine;
  }
  if (p.circular) {
    const double outer = p.radius + static_cast<double>(sized(p, length));
    place(p, p.cx, turned(direction(j, p.mdiv, p.turn), p.zero, p.clockwise), outer, p.radius,
          p.main_label_r, &m);
  } else {
    std::int64_t x = p.x0;
    if (!p.zoomed) {
      x += m.position;
    } else if (along(p, j, p.mdiv, &x)) {
      x += p.x0;
    }
    m.line = Line{x, p.edge - sized(p, length), x, p.edge};
    m.label_x = x;
    m.label_y = p.main_label_y;
  }
  if (j >= 0 && v >= 0 && v % p.main_every == 0) {
    const bool angles = p.angular && !p.count_numbers;
    label_text(v, p.main_value, angles, p.angle_unit, m.label, sizeof m.label);
    const long other = p.full_circle && j == 0 ? 0 : p.main_from - j;
    if (p.numbering == Numbering::kBoth && other != v && other >= 0) {
      label_text(other, p.main_value, angles, p.angle_unit, m.other, sizeof m.other);
      other_spot(p, j, &m);
    }
  }
  return m;
}

Mark vernier_mark(const Plan& p, long i, bool second, bool back) {
  Mark m{};
  m.index = i;
  // A retrograde vernier's line i stands i divisions back from its index.
  design::Rational at;
  if (!vernier_at(p, i, &at, back) ||
      !(p.unrolled ? band(p, 1, at, false, &m.position) : millionths(1, at, &m.position))) {
    m.position = 0;  // within the plan's bounds
  }
  const long reading = i;
  const bool numbered = (reading % p.vernier_step == 0 && reading != p.vernier_skip) ||
                        (reading == p.nvern && p.vernier_last);
  const std::int64_t length = numbered || i == 0 || i == p.nvern ? kVernierEnd : kVernierLine;
  if (p.circular) {
    const double inner = p.radius - static_cast<double>(sized(p, length));
    Direction d = turned(direction(1, at, p.turn), p.zero, p.clockwise);
    if (second) d = Direction{-d.cos, -d.sin};
    place(p, p.parts ? p.dx : p.cx, d, inner, p.radius, p.vernier_label_r, &m);
  } else {
    std::int64_t x = p.x0;
    if (!p.zoomed) {
      x += m.position;
    } else if (along(p, 1, at, &x)) {
      x += p.x0;
    }
    m.line = Line{x, p.vedge, x, p.vedge + sized(p, length)};
    m.label_x = x;
    m.label_y = p.vernier_label_y;
  }
  if (numbered) label_text(reading, p.least, p.angular, p.angle_unit, m.label, sizeof m.label);
  return m;
}

Mark pair_letter(const Plan& p, bool second) {
  Mark m{};
  // By the index, wherever the vernier is set.
  design::Rational index;
  if (!vernier_at(p, 0, &index)) index = design::whole(0);  // the plan tried every line
  Direction d = turned(direction(1, index, p.turn), p.zero, p.clockwise);
  if (second) d = Direction{-d.cos, -d.sin};
  std::snprintf(m.label, sizeof m.label, "%s", second ? "B" : "A");
  // Clear of the index's number: upright, by the two boxes' halves.
  const double gap = static_cast<double>(sized(p, kLabelGap));
  const double h = static_cast<double>(p.text_height);
  const double widths =
      static_cast<double>(text_width(p.text_form, vernier_mark(p, 0).label, p.text_height) +
                          text_width(p.text_form, m.label, p.text_height)) /
      2;
  const double r = p.vernier_label_r -
                   (p.radial ? h + gap : std::fabs(d.cos) * widths + std::fabs(d.sin) * h + gap);
  place(p, p.parts ? p.dx : p.cx, d, r, r, r, &m);
  return m;
}

bool drawn(const Plan& p, std::int64_t k, const design::Rational& f, std::int64_t* out) {
  design::Rational at;
  return drawable(design::product(rational_of(k, f), rational_of(1, p.zoom)), &at) &&
         millionths(1, at, out);
}

double arc_pitch(const Plan& p) {
  if (!p.circular && !p.unrolled) return 0;
  const design::Rational& finer = compare_scaled(p.mdiv, 1, p.vdiv, 1) <= 0 ? p.mdiv : p.vdiv;
  if (p.unrolled) {  // as the band has it, rounded once
    std::int64_t length = 0;
    if (!band(p, 1, finer, false, &length)) length = 0;  // the plan checked it
    return static_cast<double>(length) / kMicro;
  }
  const double degrees = angle_real(p, finer);
  const double zoom = static_cast<double>(p.zoom.num) / static_cast<double>(p.zoom.den);
  return degrees * kRadian * p.radius / kMicro / zoom;
}

bool illegible(const Plan& p) {
  std::int64_t width = 0;
  if (!millionths(1, p.width_exact, &width)) width = p.line_width;  // checked with the answers
  if (p.circular || p.unrolled) return 2 * static_cast<double>(width) >= arc_pitch(p) * kMicro;
  const design::Rational& finer = compare_scaled(p.mdiv, 1, p.vdiv, 1) <= 0 ? p.mdiv : p.vdiv;
  return compare_scaled(p.width_exact, 2, finer, 1) >= 0;
}

}  // namespace draw
