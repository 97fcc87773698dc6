// The drawing as SVG: one user unit is one unit of the answers, and the
// sheet's width and height carry that unit, so a viewer or printer at 100%
// gives the scale its true size.
#include <cstdio>

#include "draw/draw.h"
#include "draw/layout.h"
#include "draw/stream.h"
#include "draw/strokes.h"
#include "draw/text.h"
#include "typed/utf8.h"

namespace draw {
namespace {

// Text as XML character data or an attribute value: the five markup
// characters as entities, well-formed UTF-8 (the file's encoding) as it is;
// control bytes (which XML 1.0 does not allow) and bytes that are not UTF-8
// as '?'.
void put_escaped(std::FILE* out, const char* text) {
  for (const auto* c = reinterpret_cast<const unsigned char*>(text); *c != '\0'; ++c) {
    if (const int len = quorvel::utf8_length(c)) {
      std::fwrite(c, 1, static_cast<std::size_t>(len), out);
      c += len - 1;
      continue;
    }
    switch (*c) {
      case '&':
        put(out, "&amp;");
        break;
      case '<':
        put(out, "&lt;");
        break;
      case '>':
        put(out, "&gt;");
        break;
      case '"':
        put(out, "&quot;");
        break;
      case '\'':
        put(out, "&apos;");
        break;
      default:
        std::fputc(*c < 0x20 || *c > 0x7e ? '?' : *c, out);
    }
  }
}

void put_line(std::FILE* out, const Line& l) {
  put(out, "<line x1=\"");
  put_coord(out, l.x1);
  put(out, "\" y1=\"");
  put_coord(out, l.y1);
  put(out, "\" x2=\"");
  put_coord(out, l.x2);
  put(out, "\" y2=\"");
  put_coord(out, l.y2);
  put(out, "\"/>\n");
}

// A text's strokes as one path: "M x y L x y ..." per polyline, the element
// opened at the first of them, so that a text of spaces writes none.
struct PathSink {
  std::FILE* out;
  bool open;
};

void put_polyline(void* context, const Point* points, std::size_t count) {
  auto* sink = static_cast<PathSink*>(context);
  put(sink->out, sink->open ? " M" : "<path d=\"M");
  sink->open = true;
  for (std::size_t k = 0; k < count; ++k) {
    if (k > 0) put(sink->out, " L");
    put_coord(sink->out, points[k].x);
    put(sink->out, " ");
    put_coord(sink->out, points[k].y);
  }
}

// A text on a baseline at y, starting at x or centred on it: as <text>,
// whose size and anchor its group gives, or as the engraving font's path.
void put_text(std::FILE* out, const Plan& p, std::int64_t x, std::int64_t y, std::int64_t height,
              Anchor anchor, const char* text) {
  if (p.strokes) {
    PathSink sink{out, false};
    for_each_stroke(text, x, y, height, anchor, put_polyline, &sink);
    if (sink.open) put(out, "\"/>\n");
    return;
  }
  put(out, "<text x=\"");
  put_coord(out, x);
  put(out, "\" y=\"");
  put_coord(out, y);
  put(out, "\">");
  put_escaped(out, text);
  put(out, "</text>\n");
}

void open_group(std::FILE* out, const char* id, const Plan& p) {
  std::fprintf(out, "<g id=\"%s\" stroke=\"#000000\" stroke-width=\"", id);
  put_coord(out, p.line_width);
  put(out, "\" stroke-linecap=\"butt\" fill=\"none\">\n");
}

// The engraving font's lines have round ends and joins, as a pen or a
// laser's spot draws them.
void open_text_group(std::FILE* out, const Plan& p, const char* id, std::int64_t height,
                     Anchor anchor) {
  if (p.strokes) {
    std::fprintf(out, "<g id=\"%s\" stroke=\"#000000\" stroke-width=\"", id);
    put_coord(out, p.line_width);
    put(out, "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" fill=\"none\">\n");
    return;
  }
  std::fprintf(out, "<g id=\"%s\" font-family=\"sans-serif\" font-size=\"", id);
  put_coord(out, height);
  std::fprintf(out, "\" text-anchor=\"%s\" fill=\"#000000\" stroke=\"none\">\n",
               anchor == Anchor::kMiddle ? "middle" : "start");
}

void put_header(std::FILE* out, const Plan& p) {
  char width[32];
  char height[32];
  micro_text(p.width, true, width, sizeof width);
  micro_text(p.height, true, height, sizeof height);
  put(out, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n");
  std::fprintf(out,
               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%s%s\" "
               "height=\"%s%s\" viewBox=\"0 0 ",
               width, p.unit->name, height, p.unit->name);
  put_coord(out, p.width);
  put(out, " ");
  put_coord(out, p.height);
  put(out, "\">\n<title>");
  put_escaped(out, p.title);
  put(out, "</title>\n");
}

void put_scales(std::FILE* out, const Plan& p) {
  open_group(out, "main", p);
  for (long j = p.first_main; j <= p.last_main; ++j) put_line(out, main_mark(p, j).line);
  put(out, "</g>\n");
  open_group(out, "vernier", p);
  for (long i = 0; i <= p.nvern; ++i) put_line(out, vernier_mark(p, i).line);
  put(out, "</g>\n");
}

void put_labels(std::FILE* out, const Plan& p) {
  open_text_group(out, p, "labels", p.text_height, Anchor::kMiddle);
  for (long j = 0; j <= p.last_main; j += p.nsub) {
    const Mark m = main_mark(p, j);
    if (m.label[0] != '\0')
      put_text(out, p, m.label_x, m.label_y, p.text_height, Anchor::kMiddle, m.label);
  }
  for (long i = 0; i <= p.nvern; ++i) {
    const Mark m = vernier_mark(p, i);
    if (m.label[0] != '\0')
      put_text(out, p, m.label_x, m.label_y, p.text_height, Anchor::kMiddle, m.label);
  }
  put(out, "</g>\n");
  open_text_group(out, p, "title", p.title_height, Anchor::kStart);
  put_text(out, p, p.left, p.title_y, p.title_height, Anchor::kStart, p.title);
  put(out, "</g>\n");
}

void put_calibration(std::FILE* out, const Plan& p) {
  put(out, "<g id=\"calibration\">\n");
  open_group(out, "calibration-bar", p);
  put_line(out, p.bar);
  put_line(out, p.bar_start);
  put_line(out, p.bar_end);
  put(out, "</g>\n");
  open_text_group(out, p, "calibration-words", p.text_height, Anchor::kStart);
  put_text(out, p, p.left, p.bar_text_y, p.text_height, Anchor::kStart, p.unit->calibration);
  put(out, "</g>\n</g>\n");
}

}  // namespace

int write_svg(std::FILE* out, const Scale& scale, const Sheet& sheet) {
  Plan p;
  if (plan_drawing(scale, sheet, &p) != nullptr) return kRefused;
  put_header(out, p);
  put_scales(out, p);
  put_labels(out, p);
  put_calibration(out, p);
  put(out, "</svg>\n");
  return finished(out);
}

}  // namespace draw
