// pdf_drawing: the drawing as a PDF to print at 100%, on a page of its own
// size or tiled over sheets of paper (draw/pages.h).
//
// A sink of the drawing's items (draw/items.h), as the SVG and the DXF are:
// the same lines, outlines and texts in the same groups and colours (red
// hairlines to cut, black scales and numbers, blue notes). Lines are
// stroked paths; the arcs of the parts' outlines are Bezier curves of at
// most 45 degrees each (within 5 millionths of the radius of the true
// arc); every text is drawn in the engraving font (draw/strokes.h),
// whatever the drawing's text form, so no font is embedded and every
// printer draws the same. A tiled page shows its part of the drawing
// clipped to it, with blue corner marks at the part's corners to lay the
// sheets by, its number ("page 2 of 3") and a 50 mm bar with its words.
//
//   write_pdf(out, caliper's plan, Paper::kFit)  -> kWritten; one page the
//       sheet's size, 122 x 72 mm (345.826772 x 204.094488 points)
//   write_pdf(out, caliper's plan, Paper::kA4)   -> one A4 page, upright
//   write_pdf(out, --length 300's plan, Paper::kA4) -> two A4 pages, upright
#ifndef DRAW_PDF_DRAWING_H
#define DRAW_PDF_DRAWING_H

#include <cstdio>

#include "draw/layout.h"
#include "draw/pages.h"

namespace draw {

// Null when the plan's drawing fits a PDF on that paper, else why not:
//   -> "the drawing would take more than 1000 pages of that paper"
const char* pdf_refusal(const Plan& plan, Paper paper);

// kWritten or kNotWritten (the stream failed, or pdf_refusal has a reason:
// then nothing is written).
int write_pdf(std::FILE* out, const Plan& plan, Paper paper = Paper::kFit);

}  // namespace draw

#endif  // DRAW_PDF_DRAWING_H
