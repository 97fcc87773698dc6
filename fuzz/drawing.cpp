// Random designs drawn: whatever the answers, span, unit, line width,
// radius (straight or circular), length, numbering, parts and hole, text
// form and paper, a design is refused or drawn with every item of the
// drawing within the sheet, the lines of each scale in order (along a
// straight scale, or by angle round a circle), a bounded number of lines,
// each scale's lines and numbers inside its part's outline, the two parts
// apart, an SVG that is well formed (with no font text when its texts are
// strokes), and a PDF written whole on any paper.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "draw/draw.h"
#include "draw/items.h"
#include "draw/layout.h"
#include "draw/pdf_drawing.h"
#include "draw/unit.h"
#include "exact/rational.h"
#include "fuzz/harness.h"
#include "tests/tempfile.h"

namespace {

// Reads the fuzzer's bytes as numbers, zeros once they run out.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint32_t take(int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | (pos_ < size_ ? data_[pos_++] : 0u);
    return v;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

design::Rational ratio(std::uint64_t num, std::uint64_t den) {
  design::Rational n;
  n.num = num;
  design::Rational d;
  d.num = den;
  return design::quotient(n, d);
}

bool within(const draw::Line& l, const draw::Plan& p) {
  return l.x1 >= 0 && l.x2 >= 0 && l.y1 >= 0 && l.y2 >= 0 && l.x1 <= p.width && l.x2 <= p.width &&
         l.y1 <= p.height && l.y2 <= p.height;
}

bool positive_length(const draw::Sheet& sheet) {
  return sheet.length.known && !sheet.length.negative && sheet.length.num != 0;
}

bool starts(const char* p, const char* head) {
  return std::strncmp(p, head, std::strlen(head)) == 0;
}

bool entity(const char* p) {
  return starts(p, "&amp;") || starts(p, "&lt;") || starts(p, "&gt;") || starts(p, "&quot;") ||
         starts(p, "&apos;");
}

// Well formed as far as this writer can go wrong: every tag closed in
// order, every attribute quoted, no bare '<' or '&' in text.
bool well_formed(const char* s) {
  char stack[16][32];
  int depth = 0;
  bool root_closed = false;
  for (const char* p = std::strstr(s, "?>"); p != nullptr && *p != '\0'; ++p) {
    if (*p == '&' && !entity(p)) return false;
    if (*p != '<') continue;
    if (root_closed) return false;
    const bool closing = p[1] == '/';
    const char* name = p + (closing ? 2 : 1);
    std::size_t len = std::strcspn(name, " />");
    const char* end = std::strchr(p, '>');
    if (end == nullptr || len == 0 || len >= 32) return false;
    int quotes = 0;
    for (const char* q = p; q < end; ++q) quotes += *q == '"';
    if (quotes % 2 != 0 || std::memchr(p + 1, '<', static_cast<std::size_t>(end - p - 1)))
      return false;
    if (closing) {
      if (depth == 0 || std::strncmp(stack[depth - 1], name, len) != 0 ||
          stack[depth - 1][len] != '\0')
        return false;
      if (--depth == 0) root_closed = true;
    } else if (end[-1] != '/') {
      if (depth == 16) return false;
      std::memcpy(stack[depth], name, len);
      stack[depth++][len] = '\0';
    }
    p = end;
  }
  return depth == 0 && root_closed;
}

bool point_within(std::int64_t x, std::int64_t y, const draw::Plan& p) {
  return x >= 0 && y >= 0 && x <= p.width && y <= p.height;
}

// Every item of the drawing, whatever its kind, on the sheet.
void item_within(void* context, const draw::Item& it) {
  const draw::Plan& p = *static_cast<const draw::Plan*>(context);
  switch (it.kind) {
    case draw::Kind::kLine:
      fuzz::require(within(it.line, p), "an item's line within the sheet");
      break;
    case draw::Kind::kOutline:
      fuzz::require(it.count >= 2 && it.count <= draw::kMaxVertices, "an outline's corners");
      for (std::size_t k = 0; k < it.count; ++k)
        fuzz::require(point_within(it.vertex[k].x, it.vertex[k].y, p),
                      "an outline's corner within the sheet");
      break;
    case draw::Kind::kCircle:
      fuzz::require(it.r > 0 && point_within(it.cx - it.r, it.cy - it.r, p) &&
                        point_within(it.cx + it.r, it.cy + it.r, p),
                    "a circle within the sheet");
      break;
    case draw::Kind::kText:
      fuzz::require(it.text != nullptr && point_within(it.x, it.y, p), "a text within the sheet");
      break;
  }
}

bool inside(std::int64_t x, std::int64_t y, const draw::Line& box) {
  return x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2;
}

double distance(std::int64_t x, std::int64_t y, std::int64_t cx, std::int64_t cy) {
  return std::hypot(static_cast<double>(x - cx), static_cast<double>(y - cy));
}

// A straight scale's parts: each line and number in its own rectangle, the
// main part wholly above the vernier's.
void straight_parts(const draw::Plan& p, bool main, const draw::Mark& m) {
  const draw::Line& box = main ? p.main_part : p.vernier_part;
  fuzz::require(inside(m.line.x1, m.line.y1, box) && inside(m.line.x2, m.line.y2, box),
                main ? "a main line inside its part" : "a vernier line inside its part");
  fuzz::require(m.label[0] == '\0' || inside(m.label_x, m.label_y, box),
                main ? "a main number inside its part" : "a vernier number inside its part");
}

// A circle's parts: main lines on the ring, between its edges; vernier
// lines on the disc, outside its hole; the ring's lines left of the disc.
void circle_parts(const draw::Plan& p, bool main, const draw::Mark& m) {
  const double slack = 2;  // each end rounded once
  for (const auto& e : {std::pair<std::int64_t, std::int64_t>{m.line.x1, m.line.y1},
                        std::pair<std::int64_t, std::int64_t>{m.line.x2, m.line.y2}}) {
    if (main) {
      const double r = distance(e.first, e.second, p.cx, p.cy);
      fuzz::require(r >= p.radius - slack && r <= p.ring_outer + slack, "a main line on its ring");
      fuzz::require(static_cast<double>(e.first) < static_cast<double>(p.dx) - p.radius,
                    "the ring's lines clear of the disc");
    } else {
      const double r = distance(e.first, e.second, p.dx, p.cy);
      fuzz::require(r <= p.radius + slack && r >= static_cast<double>(p.hole) / 2 - slack,
                    "a vernier line on its disc, off its hole");
    }
  }
}

char svg_text[1 << 23];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes b(data, size);
  draw::Scale s{};
  s.major = ratio(b.take(3), b.take(2) + 1);
  s.nsub = static_cast<int>(b.take(2) % 40000) - 100;
  s.nvern = static_cast<int>(b.take(2) % 2100) - 50;
  const int nsub = s.nsub >= 1 ? s.nsub : 1;
  const int nvern = s.nvern >= 1 ? s.nvern : 1;
  s.least = design::quotient(s.major, ratio(static_cast<std::uint64_t>(nsub) * nvern, 1));
  const std::uint32_t span = b.take(3);
  if (span & 1) {  // m main divisions
    s.vspan = design::quotient(s.major, ratio(nsub, span >> 1));
  } else {  // anything
    s.vspan = ratio(span >> 1, b.take(2) + 1);
  }
  const draw::Unit unit = static_cast<draw::Unit>(b.take(1) % 3);
  draw::Sheet sheet{unit, ratio(b.take(2), b.take(3) + 1)};
  const std::uint32_t title = b.take(1);
  s.warning = (title & 1) ? "with <this> span & \"that\" \x01\xff" : nullptr;
  s.retrograde = (title & 2) != 0;
  // Last, so that the straight designs found before stay as they were.
  const std::uint32_t radius = b.take(3);
  sheet.radius = ratio(radius, b.take(1) + 1);
  // After the radius, likewise: a length (from the span up, or anything),
  // the main numbers counted, the parts and the hole.
  const std::uint32_t extra = b.take(1);
  if (extra & 1) {
    sheet.length = design::sum(s.vspan, ratio(b.take(3), b.take(2) + 1));
  } else if (extra & 2) {
    sheet.length = ratio(b.take(3), b.take(2) + 1);
  }
  sheet.count_numbers = (extra & 4) != 0;
  sheet.parts = (extra & 8) != 0;
  if (extra & 16) sheet.hole = ratio(b.take(3), b.take(1) + 1);
  if (b.take(1) & 1) sheet.text = draw::TextForm::kStrokes;
  const auto paper = static_cast<draw::Paper>(b.take(1) % 5);

  draw::Plan p;
  const char* why = draw::plan_drawing(s, sheet, &p);
  if (why != nullptr) return 0;
  fuzz::require(main_lines(p) <= (1L << 20) && p.nvern <= 32767, "the line count bounded");
  fuzz::require(p.width > 0 && p.width <= 1000000 * draw::kMicro, "the sheet within bounds");
  fuzz::require(p.circular == (radius != 0), "a radius draws a circle");
  std::int64_t last = INT64_MIN;
  std::int64_t last_position = INT64_MIN;
  for (long j = p.first_main; j <= p.last_main; ++j) {
    const draw::Mark m = draw::main_mark(p, j);
    fuzz::require(within(m.line, p), "a main line within the sheet");
    fuzz::require(m.label_x >= 0 && m.label_x <= p.width && m.label_y >= 0 && m.label_y <= p.height,
                  "a main number within the sheet");
    fuzz::require(p.circular || m.line.x1 >= last, "main lines in order");
    fuzz::require(m.position >= last_position, "main lines in order of their angles");
    fuzz::require(!p.circular || m.position <= 360 * draw::kMicro, "a circle short of a turn");
    if (p.parts && !p.circular) straight_parts(p, true, m);
    if (p.parts && p.circular) circle_parts(p, true, m);
    last = m.line.x1;
    last_position = m.position;
  }
  // A retrograde vernier reaches back from its index: its lines run the
  // other way.
  const int way = p.retrograde ? -1 : 1;
  last = p.retrograde ? INT64_MAX : INT64_MIN;
  last_position = last;
  for (long i = 0; i <= p.nvern; ++i) {
    const draw::Mark m = draw::vernier_mark(p, i);
    fuzz::require(within(m.line, p), "a vernier line within the sheet");
    fuzz::require(m.label_x >= 0 && m.label_x <= p.width && m.label_y >= 0 && m.label_y <= p.height,
                  "a vernier number within the sheet");
    fuzz::require(p.circular || i == 0 || way * (m.line.x1 - last) >= 0, "vernier lines in order");
    fuzz::require(i == 0 || way * (m.position - last_position) >= 0,
                  "vernier lines in order of their angles");
    if (p.parts && !p.circular) straight_parts(p, false, m);
    if (p.parts && p.circular) circle_parts(p, false, m);
    last = m.line.x1;
    last_position = m.position;
  }
  fuzz::require(within(p.bar_across, p) && within(p.bar_down, p) && within(p.tick_across, p),
                "the calibration L within the sheet");
  fuzz::require(!positive_length(sheet) || p.circular || p.first_main == 0,
                "a length drawn from the zero");
  if (p.parts && !p.circular)
    fuzz::require(p.main_part.y2 < p.vernier_part.y1, "the main part above the vernier's");
  if (p.parts && p.circular) {
    fuzz::require(p.hole > 0 && static_cast<double>(p.hole) / 2 < p.radius, "the hole in the disc");
    fuzz::require(sheet.hole.num == 0 || std::fabs(static_cast<double>(p.hole) -
                                                   design::real(sheet.hole) * draw::kMicro) <= 1,
                  "the hole as given");
  }
  if (main_lines(p) + p.nvern <= 20000) draw::for_each_item(p, item_within, &p);
  // The file's text too long to keep here: a number in strokes is a path of
  // up to some 13 kB (sixteen glyphs of twenty points at far coordinates)
  // where its <text> is tens of bytes.
  const long most = sheet.text == draw::TextForm::kStrokes ? 500 : 20000;
  if (main_lines(p) + p.nvern > most) return 0;

  std::FILE* f = temp_file();
  fuzz::require(f != nullptr, "a scratch file");
  fuzz::require(draw::write_svg(f, p) == draw::kWritten, "the SVG written");
  std::rewind(f);
  const std::size_t n = std::fread(svg_text, 1, sizeof svg_text - 1, f);
  std::fclose(f);
  fuzz::require(n < sizeof svg_text - 1, "the SVG kept whole");
  svg_text[n] = '\0';
  fuzz::require(well_formed(svg_text), "the SVG well formed");
  fuzz::require(sheet.text != draw::TextForm::kStrokes || std::strstr(svg_text, "<text") == nullptr,
                "strokes and no font text");

  if (draw::pdf_refusal(p, paper) != nullptr) return 0;  // too many pages
  // Each page goes through every line: a bound on the work, as on the text.
  const draw::Tiling pages = draw::tiling(paper, {p.width, p.height}, draw::size_mm(*p.unit));
  if (draw::page_count(pages) * (main_lines(p) + p.nvern) > 2000000) return 0;
  f = temp_file();
  fuzz::require(f != nullptr, "a scratch file");
  fuzz::require(draw::write_pdf(f, p, paper) == draw::kWritten, "the PDF written");
  char tail[7] = {};
  fuzz::require(std::fseek(f, -6, SEEK_END) == 0 && std::fread(tail, 1, 6, f) == 6 &&
                    std::strcmp(tail, "%%EOF\n") == 0,
                "the PDF whole");
  std::fclose(f);
  return 0;
}
