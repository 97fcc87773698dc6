// arcs: where a circular scale's rings, numbers and sheet go, and where
// each of its lines is drawn.
#ifndef DRAW_ARCS_H
#define DRAW_ARCS_H

#include "draw/circle.h"
#include "draw/draw.h"
#include "draw/layout.h"

namespace draw {

// The radii of the rings and of the numbers, the centre, the parts and the
// sheet of a circular scale whose plan holds the straight scale's lines;
// null, or why it cannot be drawn:
//   "the vernier of a circular scale must span less than 360 degrees"
//     (with a turn: "... less than one turn")
//   "the design's exact values have too many digits to draw" (a value
//     whose angle has no 63-bit terms)
//   "the radius is too small for the vernier's lines and numbers"
//   "the hole is too wide for the vernier disc's lines and numbers"
// A main scale whose straight range reaches 360 degrees becomes the whole
// circle, lines 0 up to the last before 360. With parts, the main scale's
// ring is about (cx, cy) and the vernier's disc about (dx, cy), to its
// right, 5 sheet millimetres clear of it.
const char* set_circle(const Sheet& sheet, Plan* p);

// The angle of the value v on the plan's circle, in degrees, as a double
// (angle_of, draw/circle.h; 0 for a value the plan refused).
double angle_real(const Plan& p, const design::Rational& v);

// A line's two ends at radii r1 and r2 along d about (cx, p.cy), its
// number's centre at radius rl, in sheet coordinates (y down).
void place(const Plan& p, std::int64_t cx, const Direction& d, double r1, double r2, double rl,
           Mark* m);

// Shared with the straight layout (draw/layout.cpp): the calibration L
// about what the plan's content reaches, and the sheet's height under it;
// and the right edge at least as far as the L and its words go.
void set_bar(Plan* p);
std::int64_t past_bar(const Plan& p, std::int64_t right);

}  // namespace draw

#endif  // DRAW_ARCS_H
