// pdf_drawing: the drawing as a PDF to print at 100%, on a page of its own
// size or tiled over sheets of paper (draw/pages.h).
//
// The same plan as the SVG's (draw/layout.h), drawn in the same order: the
// main scale's lines, the vernier's, their numbers, the title, the
// calibration bar and its words. Lines are stroked paths; every text is
// drawn in the stroke font (draw/strokes.h), so no font is embedded and
// every printer draws the same. The scales and their numbers are black, the
// title and the calibration blue (notes, which a laser program leaves
// alone). A tiled page shows its part of the drawing clipped to it, with
// blue corner marks at the part's corners to lay the sheets by, its number
// and a 50 mm bar.
//
//   write_pdf(out, caliper, mm)                  -> kWritten; one page 146 x 55 mm
//       (413.858268 x 155.905512 points)
//   write_pdf(out, caliper, mm, Paper::kA4)      -> one A4 page, portrait
//   write_pdf(out, 290 mm wide, mm, Paper::kA4)  -> two A4 pages, "page 1 of 2" ...
#ifndef DRAW_PDF_DRAWING_H
#define DRAW_PDF_DRAWING_H

#include <cstdio>

#include "draw/draw.h"
#include "draw/pages.h"

namespace draw {

// Null when the design can be drawn as a PDF on that paper, else why not:
// check()'s reasons, or
//   -> "the drawing would take more than 1000 pages of that paper"
const char* check_pdf(const Scale& scale, const Sheet& sheet, Paper paper);

// kWritten, kRefused (check_pdf gives the reason; nothing was written) or
// kNotWritten.
int write_pdf(std::FILE* out, const Scale& scale, const Sheet& sheet, Paper paper = Paper::kFit);

}  // namespace draw

#endif  // DRAW_PDF_DRAWING_H
