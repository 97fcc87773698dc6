// pages: a drawing printed on sheets of paper, how many and which part of
// it on each.
//
// A page the drawing's size ("fit") prints at 100% only on a printer that
// takes that size; on common paper the drawing is laid on the sheet, turned
// the way (portrait or landscape) that takes fewer sheets, portrait when
// both take as many. The printable area is the sheet less 10 mm each side.
// A drawing that fits it is one page, at the area's top left corner. A
// larger one is cut into parts that overlap by 10 mm, row by row, so that
// the sheets can be laid edge on edge by the drawing itself; each such page
// keeps a 10 mm strip at the foot of its area for its notes: its number
// ("page 2 of 3") and a 50 mm calibration bar of its own, since every sheet
// goes through the printer alone.
//
// Sizes are whole millionths of the drawing's unit; each size of paper or
// margin, exact in mm, is rounded to them once.
//
//   A4 (210 x 297 mm), a drawing of 146 x 55 mm: portrait, 1 page
//   A4, 320 x 55 mm: portrait (2 pages; landscape 2 as well), parts of
//     190 x 55 mm at x = 0 and x = 180 mm (a part no higher than the
//     drawing, so that the notes stand close under it)
//   A4, 600 x 55 mm: landscape, 3 pages (portrait would take 4)
#ifndef DRAW_PAGES_H
#define DRAW_PAGES_H

#include <cstdint>

#include "draw/exact.h"
#include "draw/pdf.h"

namespace draw {

enum class Paper { kFit, kA4, kA3, kLetter, kLegal };

// The paper of a name as the command line spells it: "fit", "a4", "a3",
// "letter", "legal"; false for any other.
bool paper_named(const char* name, Paper* paper);

struct Tiling {
  PageSize sheet;        // as printed: portrait or landscape
  bool landscape;        // the sheet turned: wider than high
  std::int64_t margin;   // from the sheet's edge to the printable area
  PageSize part;         // how much of the drawing each page shows (up to the area)
  std::int64_t step_x;   // from one part to the next across: the part less the overlap
  std::int64_t step_y;   // and down
  long across, down;     // parts in a row, rows
  bool tiled;            // more than one page: each carries its notes
  std::int64_t notes_y;  // the top of the notes' strip, from the sheet's top
};

// The sheets for a drawing of that size, in a unit of that size in mm
// (draw/unit.h). Fit: one sheet of the drawing's size, no margin.
Tiling tiling(Paper paper, PageSize drawing, const design::Rational& unit_mm);

inline long page_count(const Tiling& t) { return t.across * t.down; }

// Page k (0 to page_count - 1, row by row): the drawing's point at the top
// left corner of the part it shows.
struct Tile {
  std::int64_t x, y;
};
Tile tile_at(const Tiling& t, long k);

// A length exact in mm (in millionths of a mm), in millionths of the unit,
// rounded once: 10 mm in inches -> 393701.
std::int64_t from_mm(std::int64_t micro_mm, const design::Rational& unit_mm);

// The overlap of two parts, the margin, and the notes' strip, in mm.
constexpr std::int64_t kPageMarginMm = 10;
constexpr std::int64_t kOverlapMm = 10;
constexpr std::int64_t kNotesMm = 10;

}  // namespace draw

#endif  // DRAW_PAGES_H
