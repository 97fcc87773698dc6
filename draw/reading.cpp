#include "draw/reading.h"

#include <cstdio>
#include <cstring>

#include "design/angle.h"
#include "draw/circle.h"
#include "draw/labels.h"
#include "draw/sheet.h"
#include "draw/text.h"
#include "exact/rational.h"

namespace draw {
namespace {

const char kTooManyDigits[] = "the design's exact values have too many digits to draw";

// The worked words a sheet millimetre under what the scales reach, their
// lines apart as the title's.
constexpr std::int64_t kWorkedBelow = 60;

design::Rational rational(const design::Rational& f) { return rational_of(1, f); }

// How far, in main divisions, q lies from the nearest main line, and which
// line that is (of two as near, the lower).
struct Nearest {
  design::Rational distance;
  std::int64_t line;
};

bool nearest(const design::Rational& q, Nearest* n) {
  std::int64_t below = 0;
  if (!q.known || !design::floor_of(q, &below)) return false;
  const design::Rational past = design::difference(q, design::whole(below));
  const design::Rational short_of = design::difference(design::whole(1), past);
  if (!past.known || !short_of.known) return false;
  const bool lower = design::compare(past, short_of) <= 0;
  *n = Nearest{lower ? past : short_of, lower ? below : below + 1};
  return true;
}

// The coinciding line, tried against every line, exactly.
bool coincide(Plan* p) {
  const design::Rational mdiv = rational(p->mdiv);
  bool found = false;
  Nearest best{};
  for (long i = 0; i <= p->nvern; ++i) {
    design::Rational f;
    Nearest n{};
    if (!vernier_at(*p, i, &f) || !nearest(design::quotient(rational(f), mdiv), &n)) return false;
    const long number = i;  // a retrograde vernier's too: it reads back from its index
    const int c = found ? design::compare(n.distance, best.distance) : -1;
    if (c < 0 || (c == 0 && number < p->coincide_number)) {
      best = n;
      found = true;
      p->coincide = i;
      p->coincide_number = number;
      p->meets = static_cast<long>(n.line);
    }
  }
  return found;
}

// The reading where the lines meet: the main line less the vernier's
// length to that line is where its index would be, exactly set; that less
// the line's readings is the main scale's value, a whole main division
// (rounded, for a design whose divisions do not quite fit).
bool worked_out(Plan* p) {
  using design::product;
  using design::whole;
  const design::Rational meets = product(whole(p->meets), rational(p->mdiv));
  const long along = p->retrograde ? -p->coincide : p->coincide;
  const design::Rational index = design::difference(meets, rational_of(along, p->vdiv));
  const design::Rational readings = rational_of(p->coincide_number, p->least);
  const design::Rational q =
      design::quotient(design::difference(index, readings), rational(p->mdiv));
  Nearest main{};
  if (!nearest(q, &main)) return false;
  const design::Rational value = product(whole(main.line), rational(p->mdiv));
  return drawable(value, &p->reading_main) && drawable(design::sum(value, readings), &p->reading);
}

void words(Plan* p) {
  char main[80];
  char least[80];
  char reads[80];
  value_text(*p, p->reading_main, main, sizeof main);
  value_text(*p, p->least, least, sizeof least);
  value_text(*p, p->reading, reads, sizeof reads);
  std::snprintf(p->worked[0], sizeof p->worked[0], "main scale %s + line %ld x %s = %s", main,
                p->coincide_number, least, reads);
  p->worked_lines = 1;
  if (compare_scaled(p->at, 1, p->reading, 1) == 0) return;
  char at[80];
  value_text(*p, p->at, at, sizeof at);
  std::snprintf(p->worked[1], sizeof p->worked[1], "set at %s: reads %s, the nearest reading", at,
                reads);
  p->worked_lines = 2;
}

}  // namespace

bool vernier_at(const Plan& p, long i, design::Rational* f, bool back) {
  const long along = p.retrograde != back ? -i : i;
  if (!p.set) {
    return drawable(rational_of(along, p.vdiv), f);
  }
  return drawable(design::sum(rational(p.at), rational_of(along, p.vdiv)), f);
}

void value_text(const Plan& p, const design::Rational& f, char* out, std::size_t size) {
  if (p.angles) {
    if (design::dms(out, size, rational(f), p.angle_unit) != design::Dms::kRounded) return;
    const std::size_t len = std::strlen(out);
    std::snprintf(out + len, size - len, "...");
    return;
  }
  char digits[48];
  decimal_text(f, digits, sizeof digits);
  std::snprintf(out, size, "%s %s", digits, p.value_unit);
}

const char* set_reading(const Sheet& sheet, Plan* p) {
  if (!sheet.set) return nullptr;
  p->set = true;
  p->question = sheet.question;
  p->angles = p->angular || sheet.angles;
  if (!drawable(sheet.at, &p->at) || p->at.negative) return kTooManyDigits;
  design::Rational angle;
  if (p->circular && !angle_of(p->at, p->turn, &angle)) return kTooManyDigits;
  if (p->circular && design::compare(rational(angle), design::whole(360)) >= 0) {
    return p->turn.num != 0 ? "a circular scale is set at a value below one turn"
                            : "a circular scale is set at an angle below 360 degrees";
  }
  if (!drawn(*p, 1, p->at, &p->shift) || !coincide(p) || !worked_out(p)) return kTooManyDigits;
  return nullptr;
}

void place_reading(Plan* p) {
  if (!p->set) return;
  words(p);
  std::snprintf(p->question_text, sizeof p->question_text, "%d.  reading: ________", p->question);
  const int shown = p->question != 0 ? 1 : p->worked_lines;
  p->worked_y = p->content_bottom + sized(*p, kWorkedBelow);
  p->content_bottom = p->worked_y + sized(*p, kTitleStep) * (shown - 1);
  for (int k = 0; k < shown; ++k) {
    const char* text = p->question != 0 ? p->question_text : p->worked[k];
    const std::int64_t right =
        p->content_left + text_width(p->text_form, text, p->text_height) + sized(*p, kMargin);
    if (right > p->width) p->width = right;
  }
}

}  // namespace draw
