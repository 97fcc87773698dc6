// drawings: the graduation table and the 1:1 drawings the command line asks
// for, once the design is reported, all from one plan of the drawing.
#ifndef CLI_DRAWINGS_H
#define CLI_DRAWINGS_H

#include <cstdio>

#include "cli/json.h"
#include "cli/options.h"
#include "design/run.h"
#include "draw/layout.h"

namespace cli {

// The one plan of the run's drawing: null and *plan made, or why there is
// none (the design's refusal, "the design was not reported", what the
// drawing refuses, draw/draw.h, or, for a run with no file, no radius and
// no --at or --quiz, "no drawing was asked for").
const char* plan_for(const Command& c, const design::Outcome& o, draw::Plan* plan);

// Writes the table (--table), the SVG (--svg), the DXF (--dxf) and the PDF
// (--pdf, on the paper of --page) that c asks for, in that order, from the
// plan, and gives the exit status: 0 when each was written whole (or none
// was asked for), else 1 after one line on standard error naming what went
// wrong. A design that was refused, or that the drawing (or the paper)
// cannot take, writes nothing:
//   1 / 8 / 0.03 --svg s.svg  "quorvel: no drawing: number of vernier
//                              subdivisions not an integer" -> 1
//   10 / 10 / 0.02 --svg s.svg --line-width 0.5
//                             "quorvel: at a line width of 0.5 mm the lines
//                              would run together" (the drawing is written) -> 0
//   10 / 10 / 0.02 --length 30 "quorvel: --length 30 is shorter than the
//                              vernier's span of 49 mm" -> 2
//   1 / 1 / 1 over 900000 --pdf p.pdf --page a4  "quorvel: no drawing: the
//                              drawing would take more than 1000 pages of
//                              that paper" -> 1
// FILE "-" is standard output, after the report. With --radius (and not
// --json) the report gains a line first, once the design can be drawn:
//   --unit deg --radius 30 1 3 1/180
//     "arc length of the finer pitch at radius 30 mm = 0.1716 mm"
int drawings(const Command& c, const design::Outcome& o, const draw::Plan& plan, const char* why);

// Writes one file ("-": standard output) with write(out, what) and gives
// 0, or 1 after one line on standard error saying why.
int write_to(const char* path, int (*write)(std::FILE*, const void*), const void* what,
             bool binary = false);

// The plan of a worksheet's question k, set at at; false when it cannot be
// drawn.
bool plan_question(const Command& c, const design::Outcome& o, const design::Rational& at, int k,
                   draw::Plan* plan);

// What a whole turn of the answers is worth, when they are angles or
// --turn gives it: true and *turn; false for lengths without --turn.
//   --unit deg -> 360 degrees   --unit h -> 24 hours   --turn 2 -> 2 mm
bool turn_of(const Command& c, Turn* turn);

// With --radius: true, *unit the radius's ("mm", "cm", "in") and *arc the
// length in it of the arc the finer pitch spans at the radius (0 when the
// design was refused or cannot be drawn: why not null). False without
// --radius.
//   --radius 3cm, 1 / 1 / 1/12, span 23 -> *arc 0.05236 (1 degree), *unit "cm"
bool arc_pitch(const Command& c, const draw::Plan& plan, const char* why, double* arc,
               const char** unit);

}  // namespace cli

#endif  // CLI_DRAWINGS_H
