#include "draw/items.h"

#include <cmath>
#include <iterator>

#include "draw/circle.h"
#include "draw/sheet.h"
#include "draw/unit.h"

namespace draw {
namespace {

constexpr char kBlack[] = "#000000";
constexpr char kRed[] = "#FF0000";
constexpr char kBlue[] = "#0000FF";
constexpr char kMagenta[] = "#FF00FF";

// Laser programs cut red hairlines, engrave black, and leave blue alone:
// the outlines are cut, each scale's lines and numbers engraved with its
// part, the notes only printed; the reading, set for a lesson, stands out
// from all three in magenta.
constexpr GroupRow kGroups[] = {
    {"cut", nullptr, "CUT", kRed, 1, false, Anchor::kStart},
    {"main", nullptr, "MAIN", kBlack, 7, false, Anchor::kStart},
    {"vernier", nullptr, "VERNIER", kBlack, 7, false, Anchor::kStart},
    {"centre", nullptr, "MAIN", kBlack, 7, false, Anchor::kStart},
    {"main-numbers", "labels", "MAIN", kBlack, 7, true, Anchor::kMiddle},
    {"vernier-numbers", "labels", "VERNIER", kBlack, 7, true, Anchor::kMiddle},
    {"reading-marks", "reading", "READING", kMagenta, 6, false, Anchor::kStart},
    {"reading-words", "reading", "READING", kMagenta, 6, true, Anchor::kStart},
    {"title", nullptr, "NOTES", kBlue, 5, true, Anchor::kStart},
    {"calibration-bar", "calibration", "NOTES", kBlue, 5, false, Anchor::kStart},
    {"calibration-words", "calibration", "NOTES", kBlue, 5, true, Anchor::kStart},
};

// One stream's sink and where it is.
struct Out {
  ItemSink sink;
  void* context;
  void line(Group g, const Line& l) const {
    Item it{};
    it.kind = Kind::kLine;
    it.group = g;
    it.line = l;
    sink(context, it);
  }
  void text(Group g, std::int64_t x, std::int64_t y, std::int64_t height, const char* words,
            const char* plain = nullptr, double angle = 0) const {
    Item it{};
    it.angle = angle;
    it.kind = Kind::kText;
    it.group = g;
    it.x = x;
    it.y = y;
    it.height = height;
    it.anchor = group_row(g).anchor;
    it.text = words;
    it.plain = plain;
    sink(context, it);
  }
  void circle(Group g, std::int64_t cx, std::int64_t cy, std::int64_t r) const {
    Item it{};
    it.kind = Kind::kCircle;
    it.group = g;
    it.cx = cx;
    it.cy = cy;
    it.r = r;
    sink(context, it);
  }
};

std::int64_t round_micro(double v) { return static_cast<std::int64_t>(std::llround(v)); }

// A point at radius r and angle a degrees of the scale about (cx, cy), y
// down, where the sheet turns it; an arc that runs clockwise on the sheet
// bends the other way. arc is the planned radius of the arc it starts.
Vertex at(const Plan& p, double r, double a, double bulge, std::int64_t arc) {
  const Direction d =
      turned(Direction{std::cos(a * kRadian), std::sin(a * kRadian)}, p.zero, p.clockwise);
  return Vertex{p.cx + round_micro(r * d.cos), p.cy - round_micro(r * d.sin),
                p.clockwise && bulge != 0 ? -bulge : bulge, arc};
}

void cut_straight(const Plan& p, const Out& out) {
  for (const Line& r : {p.main_part, p.vernier_part}) {
    Item it{};
    it.kind = Kind::kOutline;
    it.group = Group::kCut;
    it.count = 4;
    it.vertex[0] = Vertex{r.x1, r.y1, 0, 0};
    it.vertex[1] = Vertex{r.x2, r.y1, 0, 0};
    it.vertex[2] = Vertex{r.x2, r.y2, 0, 0};
    it.vertex[3] = Vertex{r.x1, r.y2, 0, 0};
    out.sink(out.context, it);
  }
}

// The ring (or its sector: out along one end, round the outer arc, in along
// the other, back round the inner), the disc and its hole.
void cut_circle(const Plan& p, const Out& out) {
  const auto inner = round_micro(p.radius);
  if (p.full_ring) {
    out.circle(Group::kCut, p.cx, p.cy, round_micro(p.ring_outer));
    out.circle(Group::kCut, p.cx, p.cy, inner);
  } else {
    const double bulge = std::tan((p.ring_to - p.ring_from) * kRadian / 4);
    Item it{};
    it.kind = Kind::kOutline;
    it.group = Group::kCut;
    it.count = 4;
    it.vertex[0] = at(p, p.radius, p.ring_from, 0, 0);
    it.vertex[1] = at(p, p.ring_outer, p.ring_from, bulge, round_micro(p.ring_outer));
    it.vertex[2] = at(p, p.ring_outer, p.ring_to, 0, 0);
    it.vertex[3] = at(p, p.radius, p.ring_to, -bulge, inner);
    out.sink(out.context, it);
  }
  out.circle(Group::kCut, p.dx, p.cy, inner);
  out.circle(Group::kCut, p.dx, p.cy, p.hole / 2);
}

// The disc's centre cross, engraved with its part, reaching past the hole.
void centre_cross(const Plan& p, const Out& out) {
  const std::int64_t arm = p.hole / 2 + sized(p, kCrossReach);
  out.line(Group::kVernier, Line{p.dx - arm, p.cy, p.dx + arm, p.cy});
  out.line(Group::kVernier, Line{p.dx, p.cy - arm, p.dx, p.cy + arm});
}

void scales(const Plan& p, const Out& out) {
  for (long j = p.first_main; j <= p.last_main; ++j) out.line(Group::kMain, main_mark(p, j).line);
  for (long i = 0; i <= p.nvern; ++i) out.line(Group::kVernier, vernier_mark(p, i).line);
  if (p.twofold) {
    for (long i = 1; i <= p.nvern; ++i)
      out.line(Group::kVernier, vernier_mark(p, i, false, true).line);
  }
  if (p.pair) {
    for (long i = 0; i <= p.nvern; ++i) out.line(Group::kVernier, vernier_mark(p, i, true).line);
  }
  if (p.parts && p.circular) centre_cross(p, out);
  if (p.cross != 0) {  // the centre both scales turn about
    out.line(Group::kCentre, Line{p.cx - p.cross, p.cy, p.cx + p.cross, p.cy});
    out.line(Group::kCentre, Line{p.cx, p.cy - p.cross, p.cx, p.cy + p.cross});
  }
}

void numbers(const Plan& p, const Out& out) {
  // Every line from the zero: counted down or by quadrants, the numbered
  // ones are not every main_every-th from it.
  for (long j = 0; j <= p.last_main; ++j) {
    const Mark m = main_mark(p, j);
    if (m.label[0] != '\0')
      out.text(Group::kMainNumbers, m.label_x, m.label_y, p.text_height, m.label, nullptr,
               m.label_angle);
    if (m.other[0] != '\0')
      out.text(Group::kMainNumbers, m.other_x, m.other_y, p.other_height, m.other, nullptr,
               m.label_angle);
  }
  for (long i = 0; i <= p.nvern; ++i) {
    for (bool second : {false, true}) {
      if (second && !p.pair) break;
      for (bool back : {false, true}) {
        if (back && (!p.twofold || i == 0)) break;
        const Mark m = vernier_mark(p, i, second, back);
        if (m.label[0] != '\0')
          out.text(Group::kVernierNumbers, m.label_x, m.label_y, p.text_height, m.label, nullptr,
                   m.label_angle);
      }
    }
  }
  if (p.pair) {
    for (bool second : {false, true}) {
      const Mark m = pair_letter(p, second);
      out.text(Group::kVernierNumbers, m.label_x, m.label_y, p.text_height, m.label, nullptr,
               m.label_angle);
    }
  }
}

// A triangle of a sheet millimetre pointing back at a line's free end.
void pointer(const Plan& p, const Line& l, const Out& out) {
  const auto dx = static_cast<double>(l.x2 - l.x1);
  const auto dy = static_cast<double>(l.y2 - l.y1);
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  const auto size = static_cast<double>(sized(p, kPointer));
  const double ux = dx / length * size;
  const double uy = dy / length * size;
  Item it{};
  it.kind = Kind::kOutline;
  it.group = Group::kReadingMarks;
  it.count = 3;
  it.vertex[0] = Vertex{l.x2, l.y2, 0, 0};
  it.vertex[1] = Vertex{l.x2 + round_micro(ux - uy / 2), l.y2 + round_micro(uy + ux / 2), 0, 0};
  it.vertex[2] = Vertex{l.x2 + round_micro(ux + uy / 2), l.y2 + round_micro(uy - ux / 2), 0, 0};
  out.sink(out.context, it);
}

// The coinciding lines again, in the reading's colour, and the reading
// worked out under the scales.
void reading(const Plan& p, const Out& out) {
  if (!p.set) return;
  if (p.question != 0) {  // the reading is the pupil's to find
    out.text(Group::kReadingWords, p.content_left, p.worked_y, p.text_height, p.question_text);
    return;
  }
  const Line vernier = vernier_mark(p, p.coincide).line;
  out.line(Group::kReadingMarks, vernier);
  // A straight vernier's line runs from the edge to its free end, a
  // circle's from its free end in to the edge.
  const Line free_end = p.circular ? Line{vernier.x2, vernier.y2, vernier.x1, vernier.y1} : vernier;
  long j = p.meets;
  if (p.full_circle) j %= main_lines(p);
  if (j >= p.first_main && j <= p.last_main) out.line(Group::kReadingMarks, main_mark(p, j).line);
  pointer(p, free_end, out);
  for (int k = 0; k < p.worked_lines; ++k) {
    out.text(Group::kReadingWords, p.content_left, p.worked_y + k * sized(p, kTitleStep),
             p.text_height, p.worked[k]);
  }
}

void notes(const Plan& p, const Out& out) {
  for (int k = 0; k < p.title_lines; ++k) {
    out.text(Group::kTitle, p.content_left, p.title_y + k * sized(p, kTitleStep), p.title_height,
             p.title_text + p.title_at[k]);
  }
  for (const Line& l : {p.bar_across, p.bar_down, p.tick_across, p.tick_down})
    out.line(Group::kCalibrationBar, l);
  out.text(Group::kCalibrationWords, p.words_x, p.words_y - p.words_step, p.text_height,
           p.calibration);
  out.text(Group::kCalibrationWords, p.words_x, p.words_y, p.text_height, kPrintWords,
           kPlainPrintWords);
}

}  // namespace

const Layer kLayers[4] = {{"CUT", 1}, {"MAIN", 7}, {"VERNIER", 7}, {"NOTES", 5}};
const Layer kReadingLayer = {"READING", 6};

const GroupRow& group_row(Group g) {
  const auto i = static_cast<std::size_t>(g);
  return kGroups[i < std::size(kGroups) ? i : 0];
}

std::int64_t stroke_of(const Plan& p, Group g) {
  // Cut lines are hairlines, a hundredth of a sheet millimetre, however
  // enlarged the drawing is.
  return g == Group::kCut ? p.unit->sheet_mm / 100 : p.line_width;
}

void for_each_item(const Plan& p, ItemSink sink, void* context) {
  const Out out{sink, context};
  if (p.unrolled && p.full_circle && !p.parts) {
    // The band's ends, to cut it to one turn's length and butt them
    // together round the cylinder: across it from above its numbers down
    // to its graduated edge (with parts, its outline's ends).
    const std::int64_t others =
        p.numbering == Numbering::kBoth ? p.text_height + sized(p, kLabelGap) : 0;
    const std::int64_t top = p.main_label_y - p.text_height - others - sized(p, kPartMargin);
    out.line(Group::kCut, Line{p.seam_from, top, p.seam_from, p.edge});
    out.line(Group::kCut, Line{p.seam_to, top, p.seam_to, p.edge});
  }
  if (p.parts) {
    if (p.circular) {
      cut_circle(p, out);
    } else {
      cut_straight(p, out);
    }
  }
  scales(p, out);
  numbers(p, out);
  reading(p, out);
  notes(p, out);
}

}  // namespace draw
