// layout: where every line and text of a drawing goes, exactly.
//
// Coordinates are whole millionths of the unit (draw/exact.h), x to the
// right and y down from the sheet's top left corner, as SVG has them (the
// DXF writer turns y over). A plan holds only what the whole drawing needs;
// each line is worked out when it is asked for, so the writers stream any
// number of lines in a fixed amount of memory.
//
// The sheet, in sheet millimetres (draw/unit.h) from the top:
//   10 margin; the title's baseline at 13 (cap height 2.1), each further
//   line of a wrapped title 4.5 lower, and all below it moved down as much;
//   the main scale's numbers on a baseline at 18 (cap height 1.4);
//   the shared edge at 25: main lines hang from it up to 6 (the numbered
//   tier), 4.5 (the tier under it) or 3 (the others) above it, vernier
//   lines stand on it down to 6 (its numbered lines and its ends) or 4;
//   the vernier's numbers on a baseline at 34;
//   set at a reading, its words worked out under the vernier's numbers
//   (baseline 6 lower; a second line 4.5 under it), what is below moving
//   down as much;
//   the calibration L: its upright leg on the left margin, 50 up from its
//   corner at 60 (or 12 under the drawing, when that is lower), its bar 100
//   across from there, end ticks 2 each way, its two lines of words inside
//   it; 10 margin below the corner's tick.
// With parts everything from the main numbers moves 4 down, and the
// vernier's edge is 5 under the main scale's: each part's rectangle runs 3
// beyond its lines and numbers, but for its graduated edge.
// Across: 10 margin, the L's leg, 5 clear of it the title and the main
// scale, from one major division before the zero (a retrograde vernier's
// as far before it as after; or from 0 with a length) to (ceil(vspan / major) + 1) major divisions
// after it (or the length), 10 margin; wider when the L or its words need
// it. The title never widens it: it wraps.
//
// For the 0.02 mm caliper (10 / 10 / 0.02, span 49, mm): main lines -10 to
// 60 at x = 15 to 85 mm, the zero at x = 25, vernier line i at
// x = 25 + 0.98 i; numbers at main lines 0, 10, ..., 60 ("0" to "60") and at
// every fifth vernier line ("0", "0.1", ..., "1"); a sheet 122 mm wide (the
// L sets the width), its title on two lines.
//
// The numbers' steps are draw/labels.h's. A circular scale's numbers are
// angles in degrees, minutes and seconds ("5°", "16'40\""), or hours
// ("1h", "30m"); on a turn of a length (a lead screw's dial), lengths.
//
// A circular scale, in sheet millimetres from its radius R (the shared
// edge): main lines from R + 6, R + 4.5 or R + 3 in to R, vernier lines
// from R - 6 or R - 4 out to R; the main numbers centred on a circle 1
// beyond the longest lines and clear of them by half the widest number, the
// vernier's 1 inside its long lines, likewise. The title as above; the
// arcs' box from 16 down; the L under the box. The sheet fits the arcs'
// box (the whole circle or just the drawn sector), the L and its words,
// and the centre cross (arms 1 each way, its own group; in a DXF, the last
// two lines of MAIN).
// With parts the main scale's ring reaches 3 past its numbers, its ends
// (a sector's) turned 3 past its end lines and numbers, and the vernier's
// disc of radius R stands 5 to the right of it, its hole 3 across. The
// bevel protractor 1 / 1 / 1/12, span 23, at R = 30 mm: main lines -1 to 25
// degrees, vernier line i at i * 23/12 degrees.
#ifndef DRAW_LAYOUT_H
#define DRAW_LAYOUT_H

#include <cstddef>
#include <cstdint>

#include "design/angle.h"
#include "draw/draw.h"
#include "draw/exact.h"
#include "draw/unit.h"

namespace draw {

// Room for a number as drawn: an angle's degrees, minutes and seconds
// (design/angle.h) or a decimal.
constexpr std::size_t kLabelSize = 64;

struct Line {
  std::int64_t x1, y1, x2, y2;
};

// One graduation line of either scale.
struct Mark {
  long index;                     // main: first_main ..; vernier: 0 .. n
  std::int64_t position;          // from the zero, in millionths
  Line line;                      // on the sheet
  char label[kLabelSize];         // as drawn: "0.1", "1'40\""; empty where the line has none
  std::int64_t label_x, label_y;  // where the label's baseline is centred
  double label_angle;             // its baseline's turn, degrees counter-clockwise (0: level)
  // With both ways of numbering, the count the other way, smaller, beyond
  // the number (above it, or further out on a circle); empty where none.
  char other[kLabelSize];
  std::int64_t other_x, other_y;
};

// Room for a line of the worked reading.
constexpr std::size_t kWorkedSize = 320;

// A wrapped title: each line its own text, ended by a zero byte.
constexpr int kMaxTitleLines = 16;

struct Plan {
  // The fields by their alignment, the widest first, so that the plan
  // (a large object, one for each drawing) carries no padding: the flags
  // and the counts come last, each said where its group is.
  const UnitRow* unit;
  const char* value_unit;  // the values' unit's name, when they are no angles: "mm"
  design::Rational major, mdiv, least, vdiv, vspan;  // and nsub, nvern below
  // What a circle's whole turn is worth in the values' unit (zero: 360,
  // the values are degrees): each value's angle is angle_of (draw/circle.h).
  // An unrolled band's is its turn, 360 when none is given.
  design::Rational turn;
  long first_main, last_main;  // main-scale line indices
  // The main numbers: every main_every-th line from the zero is numbered
  // with main_value times its index (a distance, an angle, or with
  // count_numbers a count of major divisions); its lines are the longest,
  // every main_mid-th (0: none) the middle tier, the rest short.
  long main_every, main_mid;
  design::Rational main_value;
  // The vernier's numbers: every vernier_step-th reading, and its last
  // unless it would touch one (vernier_last), vernier_skip (-1: none) left
  // off to make room for it.
  long vernier_step, vernier_skip;
  // Down: line j shows main_from - j; quadrants: j folded into 0 ..
  // main_quarter and back, each half turn (main_quarter lines to 90 degrees).
  long main_from, main_quarter;
  std::int64_t other_height;     // the cap height of the counts the other way
  design::Rational width_exact;  // the line width
  // Drawn zoom times true size (1: true size; zoomed when not): the
  // straight scale's divisions and span as drawn, zoom times their own,
  // each line's place rounded once from its exact product; sheet_mm, and so
  // every size of the sheet, the text and the line width, zoom times the
  // unit's.
  design::Rational zoom, draw_mdiv, draw_vdiv, draw_vspan;
  std::int64_t sheet_mm, x0, edge, vedge, width, height, line_width;
  std::int64_t text_height, title_height, title_y, main_label_y, vernier_label_y;
  std::int64_t left;            // the left margin's edge: the L's upright leg
  std::int64_t content_left;    // where the title and the scales start, right of the leg
  std::int64_t content_bottom;  // the lowest the scales and their parts reach
  // The calibration L: across from its corner, and up from it.
  Line bar_across, bar_down, tick_across, tick_down;
  std::int64_t words_x, words_y, words_step;
  // Parts to cut (--parts): a straight scale's two rectangles, corner to
  // corner; a circle's ring (a sector from ring_from to ring_to degrees
  // unless full_ring) between radius and ring_outer, and its disc of the
  // radius about (dx, cy) with its hole.
  Line main_part, vernier_part;
  // An unrolled circle (unrolled below; draw/band.h; its turn is turn
  // above): the radius over the turn at true size and as drawn, and on a whole turn's band
  // the seam, seam_back before the zero and seam_on after it (drawn
  // millionths), at seam_from and seam_to on the sheet.
  design::Rational band_true, band_drawn;
  std::int64_t seam_back, seam_on, seam_from, seam_to;
  double ring_outer, ring_from, ring_to;
  std::int64_t dx, hole;
  // A circular scale (circular, full_circle below): its centre, and radii
  // in millionths of the unit.
  std::int64_t cx, cy;
  int zero;            // quarter turns from the right to the zero
  bool clockwise;      // the angles increase clockwise on the sheet
  bool radial;         // the numbers' tops point out along their radius
  bool pair;           // a second vernier half a turn round: A and B
  bool twofold;        // the vernier both ways from its index: lines -n .. n
  std::int64_t cross;  // the centre cross's arm (0: none)
  double radius, main_label_r, vernier_label_r;
  std::int64_t label_drop;  // from a label's centre down to its baseline
  // Set at a reading (set below; draw/reading.h): the vernier moved by at
  // (shift, a straight vernier's, rounded); vernier line coincide, numbered
  // coincide_number as read, meets main line meets; the main scale's value
  // and the reading; the words working it out, worked_lines of worked, one
  // or two lines from worked_y.
  design::Rational at;
  std::int64_t shift;
  long coincide, coincide_number, meets;
  design::Rational reading_main, reading;
  std::int64_t worked_y;
  char worked[2][kWorkedSize];
  char question_text[48];  // "3.  reading: ________"
  char calibration[256];   // the L's words: what it must measure
  char refusal[128];       // a refusal's words that quote a value
  char title[400];         // the title, UTF-8, unescaped
  char title_text[400 + kMaxTitleLines];
  int title_lines;
  int title_at[kMaxTitleLines];  // where each line starts in title_text
  int nsub, nvern;
  int worked_lines;
  design::AngleUnit angle_unit;  // the angles' unit: degrees or hours
  int question;                  // a worksheet's question k: worked kept back, this shown
  TextForm text_form;            // the texts in a viewer's font or the engraving font
  Numbering numbering;           // the main numbers: up, down, both ways, or by quadrants
  bool count_numbers;
  bool vernier_last;
  // Scale::retrograde (m = k n + 1): the vernier reaches back from its
  // index at the main zero, line i at -i vdiv numbered with reading i, and
  // the main scale drawn from as far before the zero as after it (or 0 to
  // the length).
  bool retrograde;
  bool zoomed;
  bool parts;
  bool full_ring;
  bool circular;
  bool full_circle;   // the main scale closes on itself: lines 0 .. last_main < 360 degrees
                      // (an unrolled band's: < its turn)
  bool unrolled;      // a circle drawn straight, positions along its band
  bool angle_labels;  // numbers in degrees, minutes and seconds
  bool set;
  bool angles;   // the reading worked out in degrees, minutes and seconds
  bool angular;  // a circle's values are angles, numbered so (not lengths of a turn)
  // A dial: one major division is the whole turn, and numbers that count
  // count its divisions (0, 10, 20, ...), not the turns.
  bool dial;
};

// k * f as drawn, in millionths: times the plan's zoom, exactly, then
// rounded once; false beyond the coordinates' bound.
//   zoom 5: drawn(p, 1, 49/50) -> 4900000
bool drawn(const Plan& p, std::int64_t k, const design::Rational& f, std::int64_t* out);

// Null and *plan filled in when the design can be drawn, else why not (the
// texts of plan_drawing in draw/draw.h).
const char* plan_drawing(const Scale& scale, const Sheet& sheet, Plan* plan);

// Main-scale line j, plan.first_main <= j <= plan.last_main.
//   caliper: main_mark(p, 49) -> position 49000000, line x 74000000,
//            y 26500000 to 29500000 (the title on two lines), label ""
//   main_mark(p, 10) -> label "10", a numbered line 6 mm long
Mark main_mark(const Plan& plan, long j);

// Vernier line i, 0 <= i <= plan.nvern.
//   caliper: vernier_mark(p, 50) -> position 49000000, x 74000000,
//            y 29500000 to 35500000, label "1"
//   retrograde 1 / 10 / 0.01 over 1.1: vernier_mark(p, 1) -> position
//            -110000, label "" (line 10: -1100000, "0.1"; line 0: "0")
// With second, the same line of the pair's second vernier, half a turn
// round (exactly: the direction negated).
// With back, the line of a twofold vernier's other side: i divisions the
// other way from the index, numbered alike.
Mark vernier_mark(const Plan& plan, long i, bool second = false, bool back = false);

// The letter of a pair's vernier, "A" or "B" (second), inside its
// numbers at its index.
Mark pair_letter(const Plan& plan, bool second);

// The number of lines drawn on either scale.
inline long main_lines(const Plan& p) { return p.last_main - p.first_main + 1; }

}  // namespace draw

#endif  // DRAW_LAYOUT_H
