// reading: the vernier set at a value (--at), the line of it that meets a
// main line, and the reading worked out from the two.
//
// Set at v, vernier line i stands at exactly v + i * vspan / n from the main
// zero (a retrograde vernier's at v - i * vspan / n, back from its index),
// rounded once like every position. The line that coincides is the one
// whose exact position is nearest a main line; of two as near, the one
// with the lower number. The reading is the main
// scale's value at the index and that number of readings:
//
//   caliper 1 / 10 / 0.1, span 9, set at 3.7: line 7 at 3.7 + 6.3 = 10
//     meets main line 10: "main scale 3 mm + line 7 x 0.1 mm = 3.7 mm"
//   set at 3.74: line 7 is 0.04 from main line 10, no line nearer:
//     "main scale 3 mm + line 7 x 0.1 mm = 3.7 mm" and
//     "set at 3.74 mm: reads 3.7 mm, the nearest reading"
//   under --unit deg: "main scale 19° + line 40 x 1' = 19°40'"
#ifndef DRAW_READING_H
#define DRAW_READING_H

#include <cstddef>

#include "draw/draw.h"
#include "draw/exact.h"
#include "draw/layout.h"

namespace draw {

// Vernier line i's exact position from the main zero: v + i * vdiv when the
// plan is set at v, else i * vdiv; a retrograde vernier's, or a twofold
// one's other side (back), reaches back from its index: v - i * vdiv (both:
// forward again). False only where the plan was refused (set_reading tries
// every line).
//   caliper 1 / 10 / 0.1 retrograde (span 11), set at 3.7: line 7 at
//     3.7 - 7.7 = -4, on main line -4
bool vernier_at(const Plan& p, long i, design::Rational* f, bool back = false);

// With the sheet set at a value, the plan's coinciding line, the main line
// it meets, the reading and its words; null, or why it cannot be drawn:
//   "a circular scale is set at an angle below 360 degrees"
//   "the design's exact values have too many digits to draw"
// Needs the plan's divisions and lines (and retrograde); before the extent.
const char* set_reading(const Sheet& sheet, Plan* p);

// The worked words under the scales: the sheet widened to hold them, what
// lies under them moved down. After the extent, before the title's lines.
void place_reading(Plan* p);

// A value as the drawing writes it: "3.7 mm", "19°40'" (angles, drawn as a
// circle or only tabled).
void value_text(const Plan& p, const design::Rational& f, char* out, std::size_t size);

}  // namespace draw

#endif  // DRAW_READING_H
