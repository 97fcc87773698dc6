// drawings: the graduation table and the 1:1 drawings the command line asks
// for, once the design is reported.
#ifndef CLI_DRAWINGS_H
#define CLI_DRAWINGS_H

#include "cli/options.h"
#include "design/run.h"

namespace cli {

// Writes the table (--table), the SVG (--svg) and the DXF (--dxf) that c
// asks for, in that order, and gives the exit status: 0 when each was
// written whole (or none was asked for), else 1 after one line on standard
// error naming what went wrong. A design that was refused, or that the
// drawing cannot take, writes nothing:
//   1 / 8 / 0.03 --svg s.svg  "quorvel: no drawing: number of vernier
//                              subdivisions not an integer" -> 1
//   10 / 10 / 0.02 --svg s.svg --line-width 0.5
//                             "quorvel: at a line width of 0.5 mm the lines
//                              would run together" (the drawing is written) -> 0
// FILE "-" is standard output, after the report.
int drawings(const Command& c, const design::Outcome& o);

}  // namespace cli

#endif  // CLI_DRAWINGS_H
