// unit: what each drawing unit brings, one row per unit.
//
// Sizes that are not the design's own (margins, line lengths, text) are
// counted in "sheet millimetres": 1 mm, 0.1 cm, or 0.04 in (1.016 mm), so
// that each unit's sizes are round numbers in that unit and its calibration
// bar, 100 of them, is 100 mm, 10 cm or 4 in exactly.
#ifndef DRAW_UNIT_H
#define DRAW_UNIT_H

#include <cstdint>

#include "draw/draw.h"
#include "draw/exact.h"

namespace draw {

// How to print the drawing at its size, under the calibration L; in DXF,
// whose readers show a percent sign's escape as it is, without one.
constexpr char kPrintWords[] = "print at 100% / actual size, not fit to page";
constexpr char kPlainPrintWords[] = "print at actual size, not fit to page";

struct UnitRow {
  const char* name;         // "mm"
  std::int64_t sheet_mm;    // one sheet millimetre in millionths of the unit
  const char* calibration;  // "must measure 100 mm across and 50 mm down"
  const char* width_range;  // the refusal of a line width out of range
  const char* too_wide;     // the refusal of a drawing beyond the coordinate bound
  const char* too_fine;     // the refusal of a pitch the coordinates cannot tell apart
  const char* tiny_hole;    // the refusal of a hole its own circle's centre rounds onto
  int insunits;             // DXF $INSUNITS: 4 mm, 5 cm, 1 in
  int measurement;          // DXF $MEASUREMENT: 1 metric, 0 inch
  std::int64_t micro_mm;    // the unit's size in millionths of a mm (a PDF's points)
};

//   unit_row(Unit::kIn).sheet_mm -> 40000 (0.04 in)    .insunits -> 1    .measurement -> 0
const UnitRow& unit_row(Unit unit);

// The unit's size in mm, exactly: 1, 10, 127/5.
design::Rational size_mm(const UnitRow& row);

}  // namespace draw

#endif  // DRAW_UNIT_H
