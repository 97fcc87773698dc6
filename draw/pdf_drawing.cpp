#include "draw/pdf_drawing.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "draw/items.h"
#include "draw/pdf.h"
#include "draw/strokes.h"
#include "draw/unit.h"

namespace draw {
namespace {

const char kTooManyPages[] = "the drawing would take more than 1000 pages of that paper";
static_assert(kMaxPdfPages == 1000, "the refusal names the bound");

constexpr std::int64_t kMicroMm = 1000000;
constexpr double kPi = 3.14159265358979323846;
// An arc is drawn in pieces of at most an eighth of a turn: a cubic's
// distance from a circle grows as the sixth power of its angle, and at 45
// degrees it stays within 4.3 millionths of the radius (a micrometre on a
// ring of 250 mm), where at 90 it would stray 0.03%.
constexpr double kPiece = kPi / 4;
constexpr int kMaxPieces = 8;

// A group's colour, "#RRGGBB", as 0xRRGGBB.
std::uint32_t rgb_of(const char* hex) {
  std::uint32_t v = 0;
  for (int k = 1; k <= 6 && hex[k] != '\0'; ++k) {
    const char d = hex[k];
    const int digit = d >= '0' && d <= '9' ? d - '0' : (d >= 'A' && d <= 'F' ? d - 'A' + 10 : 0);
    v = v * 16 + static_cast<std::uint32_t>(digit);
  }
  return v;
}

std::int64_t whole(double v) { return static_cast<std::int64_t>(std::llround(v)); }

// One page as the items come: the writer, the part of the drawing the page
// shows, widened by a line's width, outside which no line or text is
// written (the clip hides it anyway; leaving it out keeps a tiled file
// near the size of one page's worth of lines in all), and the group whose
// colour and width are set.
struct Page {
  PdfWriter* pdf;
  const Plan* plan;
  std::int64_t left, top, right, bottom;
  bool open;
  Group group;
};

bool shown(const Page& c, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  const std::int64_t lo_x = x1 < x2 ? x1 : x2;
  const std::int64_t hi_x = x1 < x2 ? x2 : x1;
  const std::int64_t lo_y = y1 < y2 ? y1 : y2;
  const std::int64_t hi_y = y1 < y2 ? y2 : y1;
  return hi_x >= c.left && lo_x <= c.right && hi_y >= c.top && lo_y <= c.bottom;
}

// The arc about (cx, cy) of radius r from angle a0 through sweep radians
// (counter-clockwise as the sheet is seen, y down), from the current point
// on, ending exactly at (end_x, end_y).
void arc(PdfWriter& pdf, double cx, double cy, double r, double a0, double sweep,
         std::int64_t end_x, std::int64_t end_y) {
  int pieces = static_cast<int>(std::ceil(std::fabs(sweep) / kPiece - 1e-9));
  if (pieces < 1) pieces = 1;
  if (pieces > kMaxPieces) pieces = kMaxPieces;
  const double step = sweep / pieces;
  const double k = 4.0 / 3.0 * std::tan(step / 4) * r;
  for (int i = 0; i < pieces; ++i) {
    const double a = a0 + step * i;
    const double b = a + step;
    const double x0 = cx + r * std::cos(a), y0 = cy - r * std::sin(a);
    const double x3 = cx + r * std::cos(b), y3 = cy - r * std::sin(b);
    const bool last = i + 1 == pieces;
    pdf.curve_to(whole(x0 - k * std::sin(a)), whole(y0 - k * std::cos(a)),
                 whole(x3 + k * std::sin(b)), whole(y3 + k * std::cos(b)), last ? end_x : whole(x3),
                 last ? end_y : whole(y3));
  }
}

// An outline's edge from a to b: straight, or the arc its bulge gives (the
// centre off the chord's middle by (1 - bulge^2) / (4 bulge) of the chord,
// on its left as the sheet is seen for a bulge above zero).
void edge(PdfWriter& pdf, const Vertex& a, const Vertex& b) {
  if (a.bulge == 0) {
    pdf.line_to(b.x, b.y);
    return;
  }
  const double dx = static_cast<double>(b.x - a.x);
  const double dy = static_cast<double>(b.y - a.y);
  const double f = (1 - a.bulge * a.bulge) / (4 * a.bulge);
  const double cx = (static_cast<double>(a.x) + static_cast<double>(b.x)) / 2 + f * dy;
  const double cy = (static_cast<double>(a.y) + static_cast<double>(b.y)) / 2 - f * dx;
  const double ax = static_cast<double>(a.x) - cx;
  const double ay = static_cast<double>(a.y) - cy;
  arc(pdf, cx, cy, std::hypot(ax, ay), std::atan2(-ay, ax), 4 * std::atan(a.bulge), b.x, b.y);
}

void outline(PdfWriter& pdf, const Item& it) {
  pdf.move_to(it.vertex[0].x, it.vertex[0].y);
  for (std::size_t k = 0; k < it.count; ++k) edge(pdf, it.vertex[k], it.vertex[(k + 1) % it.count]);
  pdf.close_path();
}

void circle(PdfWriter& pdf, const Item& it) {
  const auto cx = static_cast<double>(it.cx);
  const auto cy = static_cast<double>(it.cy);
  pdf.move_to(it.cx + it.r, it.cy);
  arc(pdf, cx, cy, static_cast<double>(it.r), 0, 2 * kPi, it.cx + it.r, it.cy);
  pdf.close_path();
}

void glyph_stroke(void* context, const Point* points, std::size_t count) {
  const auto* c = static_cast<const Page*>(context);
  std::int64_t x1 = points[0].x, x2 = points[0].x, y1 = points[0].y, y2 = points[0].y;
  for (std::size_t i = 1; i < count; ++i) {
    x1 = points[i].x < x1 ? points[i].x : x1;
    x2 = points[i].x > x2 ? points[i].x : x2;
    y1 = points[i].y < y1 ? points[i].y : y1;
    y2 = points[i].y > y2 ? points[i].y : y2;
  }
  if (shown(*c, x1, y1, x2, y2)) c->pdf->polyline(points, count);
}

// The stroke font's lines have round ends and joins, as a pen draws them;
// the graduations end square on the edge they meet.
void begin_group(Page* c, Group g) {
  const GroupRow& row = group_row(g);
  c->pdf->stroke();
  c->pdf->colour(rgb_of(row.colour));
  c->pdf->line_width(stroke_of(*c->plan, g));
  c->pdf->round_ends(row.text);
  c->open = true;
  c->group = g;
}

void take(void* context, const Item& it) {
  auto* c = static_cast<Page*>(context);
  if (!c->open || c->group != it.group) begin_group(c, it.group);
  switch (it.kind) {
    case Kind::kLine:
      if (shown(*c, it.line.x1, it.line.y1, it.line.x2, it.line.y2)) {
        c->pdf->move_to(it.line.x1, it.line.y1);
        c->pdf->line_to(it.line.x2, it.line.y2);
      }
      break;
    case Kind::kOutline:
      outline(*c->pdf, it);
      break;
    case Kind::kCircle:
      circle(*c->pdf, it);
      break;
    case Kind::kText:
      for_each_stroke(it.text, it.x, it.y, it.height, it.anchor, glyph_stroke, c, it.angle);
      break;
  }
}

// A tiled page's own notes, on the sheet, in the notes' colour: a mark at
// each corner of its part (each edge's line carried 1 to 6 mm on into the
// margin), a 50 mm bar with its words, and the page's number, in the strip
// under the part.
void page_notes(PdfWriter& pdf, const Plan& p, const Tiling& t, long page) {
  const design::Rational mm = size_mm(*p.unit);
  const std::int64_t gap = from_mm(1 * kMicroMm, mm);
  const std::int64_t reach = from_mm(6 * kMicroMm, mm);
  const std::int64_t x[] = {t.margin, t.margin + t.part.width};
  const std::int64_t y[] = {t.margin, t.margin + t.part.height};
  pdf.colour(rgb_of(group_row(Group::kCalibrationBar).colour));
  pdf.line_width(p.line_width);
  pdf.round_ends(false);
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
  pdf.stroke();
  pdf.round_ends(true);
  Page sheet{&pdf, &p, 0, 0, t.sheet.width, t.sheet.height, true, Group::kCalibrationWords};
  for_each_stroke("must measure 50 mm when printed at 100%", bar_end + from_mm(5 * kMicroMm, mm),
                  bar_y + from_mm(1 * kMicroMm, mm), p.text_height, Anchor::kStart, glyph_stroke,
                  &sheet);
  char words[64];
  std::snprintf(words, sizeof words, "page %ld of %ld", page + 1, page_count(t));
  for_each_stroke(words, t.margin, t.notes_y + from_mm(9 * kMicroMm, mm), p.text_height,
                  Anchor::kStart, glyph_stroke, &sheet);
  pdf.stroke();
}

// Page k: its part of the drawing, moved to the sheet's printable area and
// clipped to it, then, on a tiled page, the page's notes.
void draw_page(PdfWriter& pdf, const Plan& p, const Tiling& t, long k) {
  pdf.begin_page(t.sheet, size_mm(*p.unit));
  const Tile tile = tile_at(t, k);
  pdf.save();
  pdf.origin(t.margin - tile.x, t.margin - tile.y);
  pdf.clip(tile.x, tile.y, t.part.width, t.part.height);
  Page c{&pdf,
         &p,
         tile.x - p.line_width,
         tile.y - p.line_width,
         tile.x + t.part.width + p.line_width,
         tile.y + t.part.height + p.line_width,
         false,
         Group::kCut};
  for_each_item(p, take, &c);
  pdf.stroke();
  pdf.restore();
  pdf.origin(0, 0);
  if (t.tiled) page_notes(pdf, p, t, k);
  pdf.end_page();
}

Tiling tiling_of(const Plan& p, Paper paper) {
  return tiling(paper, PageSize{p.width, p.height}, size_mm(*p.unit));
}

}  // namespace

const char* pdf_refusal(const Plan& p, Paper paper) {
  return page_count(tiling_of(p, paper)) > kMaxPdfPages ? kTooManyPages : nullptr;
}

int write_pdf(std::FILE* out, const Plan& p, Paper paper) {
  if (pdf_refusal(p, paper) != nullptr) return kNotWritten;
  const Tiling t = tiling_of(p, paper);
  PdfWriter pdf(out);
  for (long k = 0; k < page_count(t); ++k) draw_page(pdf, p, t, k);
  return pdf.finish();
}

}  // namespace draw
