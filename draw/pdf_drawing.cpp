#include "draw/pdf_drawing.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "draw/layout.h"
#include "draw/pdf.h"
#include "draw/strokes.h"
#include "draw/unit.h"

namespace draw {
namespace {

const char kTooManyPages[] = "the drawing would take more than 1000 pages of that paper";
static_assert(kMaxPdfPages == 1000, "the refusal names the bound");

constexpr std::int64_t kMicroMm = 1000000;

// What one page draws on: the writer, and the part of the drawing the page
// shows, widened by a line's width, outside which nothing is written (a
// clip hides it anyway; leaving it out keeps a tiled file near the size of
// one page's worth of lines in all).
struct Canvas {
  PdfWriter* pdf;
  std::int64_t left, top, right, bottom;
};

bool shown(const Canvas& c, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  const std::int64_t lo_x = x1 < x2 ? x1 : x2;
  const std::int64_t hi_x = x1 < x2 ? x2 : x1;
  const std::int64_t lo_y = y1 < y2 ? y1 : y2;
  const std::int64_t hi_y = y1 < y2 ? y2 : y1;
  return hi_x >= c.left && lo_x <= c.right && hi_y >= c.top && lo_y <= c.bottom;
}

void draw_line(Canvas& c, const Line& l) {
  if (!shown(c, l.x1, l.y1, l.x2, l.y2)) return;
  c.pdf->move_to(l.x1, l.y1);
  c.pdf->line_to(l.x2, l.y2);
}

void glyph_stroke(void* context, const Point* points, std::size_t count) {
  Canvas& c = *static_cast<Canvas*>(context);
  std::int64_t x1 = points[0].x, x2 = points[0].x, y1 = points[0].y, y2 = points[0].y;
  for (std::size_t i = 1; i < count; ++i) {
    x1 = points[i].x < x1 ? points[i].x : x1;
    x2 = points[i].x > x2 ? points[i].x : x2;
    y1 = points[i].y < y1 ? points[i].y : y1;
    y2 = points[i].y > y2 ? points[i].y : y2;
  }
  if (shown(c, x1, y1, x2, y2)) c.pdf->polyline(points, count);
}

void draw_text(Canvas& c, const char* text, std::int64_t x, std::int64_t y, std::int64_t height,
               Anchor anchor) {
  for_each_stroke(text, x, y, height, anchor, glyph_stroke, &c);
}

void draw_scales(Canvas& c, const Plan& p) {
  for (long j = p.first_main; j <= p.last_main; ++j) draw_line(c, main_mark(p, j).line);
  for (long i = 0; i <= p.nvern; ++i) draw_line(c, vernier_mark(p, i).line);
  c.pdf->stroke();
}

void draw_labels(Canvas& c, const Plan& p) {
  for (long j = 0; j <= p.last_main; j += p.nsub) {
    const Mark m = main_mark(p, j);
    if (m.label[0] != '\0')
      draw_text(c, m.label, m.label_x, m.label_y, p.text_height, Anchor::kMiddle);
  }
  for (long i = 0; i <= p.nvern; ++i) {
    const Mark m = vernier_mark(p, i);
    if (m.label[0] != '\0')
      draw_text(c, m.label, m.label_x, m.label_y, p.text_height, Anchor::kMiddle);
  }
  c.pdf->stroke();
}

void draw_notes(Canvas& c, const Plan& p) {
  c.pdf->ink(Ink::kBlue);
  draw_text(c, p.title, p.left, p.title_y, p.title_height, Anchor::kStart);
  draw_line(c, p.bar);
  draw_line(c, p.bar_start);
  draw_line(c, p.bar_end);
  draw_text(c, p.unit->calibration, p.left, p.bar_text_y, p.text_height, Anchor::kStart);
  c.pdf->stroke();
}

void draw_plan(Canvas& c, const Plan& p) {
  c.pdf->ink(Ink::kBlack);
  draw_scales(c, p);
  draw_labels(c, p);
  draw_notes(c, p);
}

// A tiled page's own notes, on the sheet: a mark at each corner of its part
// (each edge's line carried 1 to 6 mm on into the margin), a 50 mm bar with
// its words, and the page's number, in the strip under the part.
void draw_page_notes(PdfWriter& pdf, const Plan& p, const Tiling& t, long page) {
  const Frac mm = size_mm(*p.unit);
  const std::int64_t gap = from_mm(1 * kMicroMm, mm);
  const std::int64_t reach = from_mm(6 * kMicroMm, mm);
  const std::int64_t x[] = {t.margin, t.margin + t.part.width};
  const std::int64_t y[] = {t.margin, t.margin + t.part.height};
  pdf.ink(Ink::kBlue);
  for (int i = 0; i < 2; ++i) {
    const std::int64_t out_x = i == 0 ? -1 : 1;
    for (int j = 0; j < 2; ++j) {
      const std::int64_t out_y = j == 0 ? -1 : 1;
      pdf.move_to(x[i] + out_x * gap, y[j]);
      pdf.line_to(x[i] + out_x * reach, y[j]);
      pdf.move_to(x[i], y[j] + out_y * gap);
      pdf.line_to(x[i], y[j] + out_y * reach);
    }
  }
  const std::int64_t bar_y = t.notes_y + from_mm(3 * kMicroMm, mm);
  const std::int64_t tick = from_mm(2 * kMicroMm, mm);
  const std::int64_t bar_end = t.margin + from_mm(50 * kMicroMm, mm);
  pdf.move_to(t.margin, bar_y);
  pdf.line_to(bar_end, bar_y);
  pdf.move_to(t.margin, bar_y - tick);
  pdf.line_to(t.margin, bar_y + tick);
  pdf.move_to(bar_end, bar_y - tick);
  pdf.line_to(bar_end, bar_y + tick);
  Canvas sheet{&pdf, 0, 0, t.sheet.width, t.sheet.height};
  draw_text(sheet, "must measure 50 mm when printed at 100%", bar_end + from_mm(5 * kMicroMm, mm),
            bar_y + from_mm(1 * kMicroMm, mm), p.text_height, Anchor::kStart);
  char words[64];
  std::snprintf(words, sizeof words, "page %ld of %ld", page + 1, page_count(t));
  draw_text(sheet, words, t.margin, t.notes_y + from_mm(9 * kMicroMm, mm), p.text_height,
            Anchor::kStart);
  pdf.stroke();
}

// Page k: its part of the drawing, moved to the sheet's printable area and
// clipped to it, then, on a tiled page, the page's notes.
void draw_page(PdfWriter& pdf, const Plan& p, const Tiling& t, long k) {
  pdf.begin_page(t.sheet, size_mm(*p.unit));
  pdf.line_width(p.line_width);
  const Tile tile = tile_at(t, k);
  pdf.save();
  pdf.origin(t.margin - tile.x, t.margin - tile.y);
  pdf.clip(tile.x, tile.y, t.part.width, t.part.height);
  Canvas c{&pdf, tile.x - p.line_width, tile.y - p.line_width, tile.x + t.part.width + p.line_width,
           tile.y + t.part.height + p.line_width};
  draw_plan(c, p);
  pdf.restore();
  pdf.origin(0, 0);
  if (t.tiled) draw_page_notes(pdf, p, t, k);
  pdf.end_page();
}

Tiling tiling_of(const Plan& p, Paper paper) {
  return tiling(paper, PageSize{p.width, p.height}, size_mm(*p.unit));
}

}  // namespace

const char* check_pdf(const Scale& scale, const Sheet& sheet, Paper paper) {
  Plan p;
  if (const char* why = plan_drawing(scale, sheet, &p)) return why;
  return page_count(tiling_of(p, paper)) > kMaxPdfPages ? kTooManyPages : nullptr;
}

int write_pdf(std::FILE* out, const Scale& scale, const Sheet& sheet, Paper paper) {
  Plan p;
  if (plan_drawing(scale, sheet, &p) != nullptr) return kRefused;
  const Tiling t = tiling_of(p, paper);
  if (page_count(t) > kMaxPdfPages) return kRefused;
  PdfWriter pdf(out);
  for (long k = 0; k < page_count(t); ++k) draw_page(pdf, p, t, k);
  return pdf.finish();
}

}  // namespace draw
