/*
 * Writes a PDF's bytes in file order, never going back, so a value known only later sits in an
 * object after the one that refers to it. Output goes through the emit routines, which keep
 * written_ in step with the bytes; object offsets, stream lengths and the table's own position are
 * read from that count. begin_page sets the unit and height that points are converted with, so
 * drawing calls belong between it and end_page, and finish comes last. A failed conversion or
 * write does not stop the output: finish reports it.
 */
#include "draw/pdf.h"

#include <cstring>
#include <iterator>

#include "draw/draw.h"
#include "draw/stream.h"
#include "exact/muldiv.h"
#include "exact/rational.h"
#include "typed/digits.h"

namespace draw {
namespace {

// Points per unit: the unit's size in mm times 72 / 25.4 = 360 / 127, in
// lowest terms (72 for an inch).
design::Rational points_per(const design::Rational& unit_mm) {
  return design::ratio(unit_mm.num * 360, unit_mm.den * 127);
}

// Page 0 takes objects 3, 4 and 5, page 1 takes 6, 7 and 8. Given the count of pages, it is one
// past the last object: 9 for two pages.
int page_object(int page) { return 3 + 3 * page; }

}  // namespace

PdfWriter::PdfWriter(std::FILE* out) : out_(out) {
  // A comment of bytes above 127 marks the file as binary for tools that
  // guess from the first line.
  emit("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  start_object(1);
  emit("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
}

void PdfWriter::emit(const char* text, std::size_t len) {
  put(&out_, text, len);
  written_ += len;
}

void PdfWriter::emit(const char* text) { emit(text, std::strlen(text)); }

void PdfWriter::emit_number(std::int64_t micro) {
  constexpr std::size_t kNumber = 32;  // micro_text's most
  // The digits go straight into the stream's buffer, past emit, so both counts must be moved here
  // by hand.
  const std::size_t len = micro_text(micro, true, room(&out_, kNumber), kNumber);
  out_.len += len;
  written_ += len;
}

void PdfWriter::emit_whole(std::uint64_t v, int least) {
  char text[24];
  const int len = quorvel::whole_digits(v, least, text, sizeof text);
  emit(text, static_cast<std::size_t>(len));
}

std::int64_t PdfWriter::points(std::int64_t micro) {
  std::int64_t pt = 0;
  // Below the drawings' bound of a million units (72 million points): fits.
  if (!scaled(micro, points_per_unit_, 0, &pt)) failed_ = true;
  return pt;
}

// The one place y is turned over: the page's y runs down from its top, PDF's
// up from its bottom.
void PdfWriter::emit_point(std::int64_t x, std::int64_t y) {
  // The origin is added in the drawing's unit, before conversion, so the sum is rounded once.
  emit_number(points(x + origin_x_));
  emit(" ");
  emit_number(page_height_ - points(y + origin_y_));
}

void PdfWriter::start_object(int number) {
  if (number >= 0 && static_cast<std::size_t>(number) < std::size(offsets_)) {
    // Taken before the number is written: a table entry must point at the object number's first
    // digit.
    offsets_[number] = written_;
  }
  emit_whole(static_cast<std::uint64_t>(number), 1);
  emit(" 0 obj\n");
}

bool PdfWriter::begin_page(PageSize size, const design::Rational& unit_mm) {
  if (pages_ >= kMaxPdfPages || in_page_) return false;
  // Set before any size is converted, since points() reads it.
  points_per_unit_ = points_per(unit_mm);
  origin_x_ = 0;
  origin_y_ = 0;
  page_height_ = 0;
  page_height_ = points(size.height);
  const int object = page_object(pages_);
  start_object(object);
  emit("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ");
  emit_number(points(size.width));
  emit(" ");
  emit_number(page_height_);
  emit("] /Contents ");
  emit_whole(static_cast<std::uint64_t>(object) + 1, 1);
  emit(" 0 R >>\nendobj\n");
  start_object(object + 1);
  emit("<< /Length ");
  emit_whole(static_cast<std::uint64_t>(object) + 2, 1);
  emit(" 0 R >>\nstream\n");
  stream_start_ = written_;
  in_page_ = true;
  return true;
}

void PdfWriter::origin(std::int64_t x, std::int64_t y) {
  origin_x_ = x;
  origin_y_ = y;
}

void PdfWriter::colour(std::uint32_t rgb) {
  for (int shift = 16; shift >= 0; shift -= 8) {
    const std::int64_t part = (rgb >> shift) & 0xFF;
    // part / 255 in millionths, rounded once.
    emit_number((part * 2000000 + 255) / 510);
    emit(shift > 0 ? " " : " RG\n");
  }
}

void PdfWriter::line_width(std::int64_t width) {
  emit_number(points(width));
  emit(" w\n");
}

void PdfWriter::round_ends(bool round) { emit(round ? "1 J 1 j\n" : "0 J 0 j\n"); }

void PdfWriter::move_to(std::int64_t x, std::int64_t y) {
  path_ = true;
  emit_point(x, y);
  emit(" m\n");
}

void PdfWriter::line_to(std::int64_t x, std::int64_t y) {
  emit_point(x, y);
  emit(" l\n");
}

void PdfWriter::curve_to(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                         std::int64_t x, std::int64_t y) {
  emit_point(x1, y1);
  emit(" ");
  emit_point(x2, y2);
  emit(" ");
  emit_point(x, y);
  emit(" c\n");
}

void PdfWriter::close_path() { emit("h\n"); }

void PdfWriter::polyline(const Point* points, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (i == 0) {
      move_to(points[i].x, points[i].y);
    } else {
      line_to(points[i].x, points[i].y);
    }
  }
}

void PdfWriter::stroke() {
  if (path_) emit("S\n");  // a stroke with no path is an error to some readers
  path_ = false;
}

void PdfWriter::save() { emit("q\n"); }

void PdfWriter::restore() { emit("Q\n"); }

void PdfWriter::clip(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  // The rectangle from its bottom left corner, up: PDF's way round.
  emit_point(x, y + height);
  emit(" ");
  // The difference of the converted edges, not the converted width, so the far side meets lines
  // drawn there. In mm from 1 to 2: 5.669291 - 2.834646 = 2.834645, where the width alone gives
  // 2.834646.
  emit_number(points(x + width + origin_x_) - points(x + origin_x_));
  emit(" ");
  emit_number(points(y + height + origin_y_) - points(y + origin_y_));
  emit(" re W n\n");
}

void PdfWriter::end_page() {
  if (!in_page_) return;
  const std::uint64_t length = written_ - stream_start_;
  emit("endstream\nendobj\n");
  // pages_ still holds this page's index, so the number matches the /Length reference begin_page
  // wrote; it may rise only afterwards.
  start_object(page_object(pages_) + 2);
  emit_whole(length, 1);
  emit("\nendobj\n");
  in_page_ = false;
  ++pages_;
}

int PdfWriter::finish() {
  end_page();
  start_object(2);
  emit("<< /Type /Pages /Resources << >> /Count ");
  emit_whole(static_cast<std::uint64_t>(pages_), 1);
  emit(" /Kids [");
  for (int page = 0; page < pages_; ++page) {
    emit(page == 0 ? "" : " ");
    emit_whole(static_cast<std::uint64_t>(page_object(page)), 1);
    emit(" 0 R");
  }
  emit("] >>\nendobj\n");
  const std::uint64_t xref = written_;
  const int objects = page_object(pages_);
  emit("xref\n0 ");
  emit_whole(static_cast<std::uint64_t>(objects), 1);
  // Each entry is 20 bytes, its end of line two of them.
  emit("\n0000000000 65535 f \n");
  for (int object = 1; object < objects; ++object) {
    // Entries run by object number, not file order: object 2 is written last but listed second.
    // Ten padded digits keep the entry's fixed width.
    emit_whole(offsets_[object], 10);
    emit(" 00000 n \n");
  }
  emit("trailer\n<< /Size ");
  emit_whole(static_cast<std::uint64_t>(objects), 1);
  emit(" /Root 1 0 R >>\nstartxref\n");
  emit_whole(xref, 1);
  emit("\n%%EOF\n");
  if (finished(&out_) != kWritten) failed_ = true;
  return failed_ ? kNotWritten : kWritten;
}

}  // namespace draw
