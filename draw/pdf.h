// pdf: a PDF 1.4 file written as it is made, with no memory but its own.
//
// The file holds pages of stroked lines and nothing else: no fonts (text is
// drawn as lines by the caller, draw/strokes.h), no images, no compression,
// so every viewer and printer reads it and a test can read it back. Each
// page is three objects (the page, its content stream, and the stream's
// length, written after the stream since the length is known only then);
// the page tree is written last, when the count of pages is known, and the
// cross-reference table gives each object's offset, counted as the bytes go
// out.
//
// Coordinates are whole millionths of the drawing's unit, x to the right
// and y down from the page's top left corner, as the drawings' plan has
// them. PDF's y runs up from the bottom: the one place that turns y over is
// the writer's own point routine. Each coordinate is turned into points
// once, exactly (72 / 25.4 points a mm, 360/127 a mm, 72 an inch), rounded
// once to millionths of a point, and written by the drawings' digit writer
// (draw/exact.h micro_text, the zeros that end it left off). The file has no
// scaling matrix: a rounded factor of points per unit would carry its
// error along the drawing, as a sum of rounded steps would.
//
//   PdfWriter pdf(out);                      -> "%PDF-1.4" and a binary comment
//   pdf.begin_page({146000000, 55000000}, design::whole(1))  (mm)
//       -> /MediaBox [0 0 413.858268 155.905512]
//   pdf.colour(0xFF0000); pdf.line_width(100000)  -> "1 0 0 RG" "0.283465 w"
//   pdf.move_to(20000000, 22000000); pdf.line_to(20000000, 25000000); pdf.stroke()
//       -> "56.692913 93.543307 m" "56.692913 85.03937 l" "S"
//   pdf.end_page(); pdf.finish()             -> the page tree, xref, trailer, "%%EOF";
//       kWritten, or kNotWritten when any write fell short
//
// A page begun past kMaxPdfPages is refused (begin_page gives false) and the
// file finishes without it; a caller that counts its pages first never sees
// that.
#ifndef DRAW_PDF_H
#define DRAW_PDF_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "draw/exact.h"
#include "draw/stream.h"
#include "draw/strokes.h"

namespace draw {

// The most pages one file takes: the offsets of their objects are kept on
// the stack (24 kB) until the cross-reference table is written.
constexpr int kMaxPdfPages = 1000;

// A page's size in millionths of its unit.
struct PageSize {
  std::int64_t width, height;
};

class PdfWriter {
 public:
  // Writes the header.
  explicit PdfWriter(std::FILE* out);

  // Starts a page of that size, in a unit of that size in mm (draw/unit.h),
  // the origin at its top left corner; false, and no page, past
  // kMaxPdfPages.
  bool begin_page(PageSize size, const design::Rational& unit_mm);
  // Where the caller's (0, 0) lands on the page, in the page's unit: every
  // point after it is moved so, until the next page.
  void origin(std::int64_t x, std::int64_t y);
  // The stroking colour, 0xRRGGBB: each part a fraction of 255, to 6
  // decimals ("1 0 0 RG" for red).
  void colour(std::uint32_t rgb);
  void line_width(std::int64_t width);
  // Round ends and joins (as a pen draws), or butt ends and mitred joins.
  void round_ends(bool round);
  void move_to(std::int64_t x, std::int64_t y);
  void line_to(std::int64_t x, std::int64_t y);
  // A cubic Bezier curve from the current point through the two control
  // points to (x, y).
  void curve_to(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t x,
                std::int64_t y);
  // Closes the current subpath back to its start.
  void close_path();
  // A polyline as one subpath: a move to its first point, lines to the rest.
  void polyline(const Point* points, std::size_t count);
  // Strokes the path made since the last stroke.
  void stroke();
  // Keeps the graphics state; restore() brings it back (and ends a clip).
  void save();
  void restore();
  // Draws nothing outside the rectangle (page coordinates after origin())
  // until restore().
  void clip(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
  void end_page();

  // The page tree, the cross-reference table and the trailer; kWritten, or
  // kNotWritten when a write fell short or the stream failed.
  int finish();

 private:
  void emit(const char* text);
  void emit(const char* text, std::size_t len);
  void emit_number(std::int64_t micro);  // millionths, trailing zeros left off
  void emit_whole(std::uint64_t v, int least);
  void emit_point(std::int64_t x, std::int64_t y);
  std::int64_t points(std::int64_t micro);  // in millionths of a point
  void start_object(int number);

  Text out_;                   // the stream, a buffer at a time
  std::uint64_t written_ = 0;  // bytes written so far
  bool failed_ = false;
  int pages_ = 0;
  bool in_page_ = false;
  bool path_ = false;  // a path begun since the last stroke
  design::Rational points_per_unit_ = design::ratio(360, 127);
  std::int64_t page_height_ = 0;  // in millionths of a point
  std::int64_t origin_x_ = 0, origin_y_ = 0;
  std::uint64_t stream_start_ = 0;
  // Objects: 1 the catalog, 2 the page tree, then 3 per page.
  std::uint64_t offsets_[3 + 3 * kMaxPdfPages] = {};
};

}  // namespace draw

#endif  // DRAW_PDF_H
