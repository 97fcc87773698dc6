// layout: where every line and text of a drawing goes, exactly.
//
// Coordinates are whole millionths of the unit (draw/exact.h), x to the
// right and y down from the sheet's top left corner, as SVG has them (the
// DXF writer turns y over). A plan holds only what the whole drawing needs;
// each line is worked out when it is asked for, so the writers stream any
// number of lines in a fixed amount of memory.
//
// The sheet, in sheet millimetres (draw/unit.h) from the top:
//   10 margin; the title's baseline at 13 (text 3 high);
//   the main scale's numbers on a baseline at 18 (text 2 high);
//   the shared edge at 25: main lines hang from it up to 6 (majors), 4.5
//   (the half, for an even nsub) or 3 (the others) above it, vernier lines
//   stand on it down to 6 (its first and last) or 4 below it;
//   the vernier's numbers on a baseline at 34;
//   the calibration bar at 40 (end ticks 38 to 42), its words at 45;
//   10 margin below: 55 high.
// Across: 10 margin, the main scale from one major division before the zero
// to (ceil(vspan / major) + 1) major divisions after it, 10 margin; wider
// when the title or the calibration bar needs it.
//
// For the 0.02 mm caliper (10 / 10 / 0.02, span 49, mm): main lines -10 to
// 60 at x = 10 to 80 mm, the zero at x = 20, vernier line i at
// x = 20 + 0.98 i; numbers at main lines 0, 10, ..., 60 ("0" to "60") and at
// every fifth vernier line ("0", "0.1", ..., "1"); a sheet 146 x 55 mm
// (the title sets the width).
//
// Numbers are every step-th multiple, the step the first of 1, 2, 5, 10,
// 20, ... at which no two drawn numbers' boxes (0.6 of the text height per
// character, the text height high, half a sheet millimetre about them)
// overlap: each from the next, and on a circle the last from the zero round
// the turn. When even the step of all of them, the zero and the last, would
// overlap, only the zero is numbered: 1 / 10 / 0.01 over 0.9 draws "0"
// alone on the vernier ("0.1" would stand 0.9 mm from it). A circular
// scale's numbers are angles in degrees, minutes and seconds ("5°",
// "16'40\"").
//
// A circular scale, in sheet millimetres from its radius R (the shared
// edge): main lines from R + 6 (majors), R + 4.5 or R + 3 in to R, vernier
// lines from R - 6 (first and last) or R - 4 out to R; the main numbers
// centred on a circle 1 beyond the major lines and clear of them by half
// the widest number, the vernier's 1 inside its long lines, likewise. The
// title as above; the arcs' box from 16 down; the calibration bar 5 under
// the box. The sheet fits the arcs' box (the whole circle or just the
// drawn sector), the title and the bar. The bevel protractor 1 / 1 / 1/12,
// span 23, at R = 30 mm: main lines -1 to 25 degrees, vernier line i at
// i * 23/12 degrees, on a sheet 111 mm wide.
#ifndef DRAW_LAYOUT_H
#define DRAW_LAYOUT_H

#include <cstddef>
#include <cstdint>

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
  long index;                     // main: -nsub ..; vernier: 0 .. n
  std::int64_t position;          // from the zero, in millionths
  Line line;                      // on the sheet
  char label[kLabelSize];         // as drawn: "0.1", "1'40\""; empty where the line has none
  std::int64_t label_x, label_y;  // where the label's baseline is centred
};

struct Plan {
  const UnitRow* unit;
  Frac major, mdiv, least, vdiv, vspan;
  int nsub, nvern;
  long first_main, last_main;  // main-scale line indices: -nsub .. last_main
  long main_step;              // every main_step-th major division is numbered
  long vernier_step;           // every vernier_step-th reading is numbered
  bool retrograde;             // Scale::retrograde: numbered from the vernier's other end
  std::int64_t sheet_mm, x0, edge, width, height, line_width;
  std::int64_t text_height, title_height, title_y, main_label_y, vernier_label_y;
  std::int64_t left;             // the left margin's edge: the title and bar start there
  Line bar, bar_start, bar_end;  // the calibration bar and its end ticks
  std::int64_t bar_text_y;
  char title[400];  // the title line, UTF-8, unescaped
  // A circular scale: its centre, and radii in millionths of the unit.
  bool circular;
  bool full_circle;  // the main scale closes on itself: lines 0 .. last_main < 360 degrees
  std::int64_t cx, cy;
  double radius, main_label_r, vernier_label_r;
  std::int64_t label_drop;  // from a label's centre down to its baseline
};

// Null and *plan filled in when the design can be drawn, else why not (the
// texts of check() in draw/draw.h).
const char* plan_drawing(const Scale& scale, const Sheet& sheet, Plan* plan);

// Main-scale line j, plan.first_main <= j <= plan.last_main.
//   caliper: main_mark(p, 49) -> position 49000000, line x 69000000,
//            y 22000000 to 25000000, label ""
//   main_mark(p, 10) -> label "10", a major line 6 mm long
Mark main_mark(const Plan& plan, long j);

// Vernier line i, 0 <= i <= plan.nvern.
//   caliper: vernier_mark(p, 50) -> position 49000000, x 69000000,
//            y 25000000 to 31000000, label "1"
Mark vernier_mark(const Plan& plan, long i);

// The number of lines drawn on either scale.
inline long main_lines(const Plan& p) { return p.last_main - p.first_main + 1; }

}  // namespace draw

#endif  // DRAW_LAYOUT_H
