// The drawing as SVG: one user unit is one unit of the answers, and the
// sheet's width and height carry that unit, so a viewer or printer at 100%
// gives the scale its true size.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "draw/draw.h"
#include "draw/items.h"
#include "draw/layout.h"
#include "draw/sheet.h"
#include "draw/stream.h"
#include "draw/strokes.h"
#include "draw/text.h"
#include "typed/realfmt.h"
#include "typed/utf8.h"

namespace draw {
namespace {

// Text as XML character data or an attribute value: the five markup
// characters as entities, well-formed UTF-8 (the file's encoding) as it is;
// control bytes (which XML 1.0 does not allow) and bytes that are not UTF-8
// as '?'.
void put_escaped(Text* out, const char* text) {
  for (const auto* c = reinterpret_cast<const unsigned char*>(text); *c != '\0'; ++c) {
    if (const int len = quorvel::utf8_length(c)) {
      put(out, reinterpret_cast<const char*>(c), static_cast<std::size_t>(len));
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
        put_char(out, *c < 0x20 || *c > 0x7e ? '?' : static_cast<char>(*c));
    }
  }
}

void put_line(Text* out, const Line& l) {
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

void put_point(Text* out, std::int64_t x, std::int64_t y) {
  put_coord(out, x);
  put(out, " ");
  put_coord(out, y);
}

// A closed outline as a path: straight edges as L, arcs as A (an arc's
// radius as planned, else from its chord and bulge; SVG's sweep flag 1 is clockwise on the
// sheet, a bulge above zero counter-clockwise).
void put_outline(Text* out, const Item& it) {
  put(out, "<path d=\"M ");
  put_point(out, it.vertex[0].x, it.vertex[0].y);
  for (std::size_t k = 0; k < it.count; ++k) {
    const Vertex& a = it.vertex[k];
    const Vertex& b = it.vertex[(k + 1) % it.count];
    if (a.bulge == 0) {
      if (k + 1 < it.count) {
        put(out, " L ");
        put_point(out, b.x, b.y);
      }
      continue;
    }
    const double chord = std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y));
    const double bulge = std::fabs(a.bulge);
    const auto r =
        a.radius != 0
            ? a.radius
            : static_cast<std::int64_t>(std::llround(chord * (1 + bulge * bulge) / (4 * bulge)));
    put(out, " A ");
    put_point(out, r, r);
    put(out, bulge > 1 ? " 0 1 " : " 0 0 ");
    put(out, a.bulge > 0 ? "0 " : "1 ");
    put_point(out, b.x, b.y);
  }
  put(out, " Z\"/>\n");
}

void put_circle(Text* out, const Item& it) {
  put(out, "<circle cx=\"");
  put_coord(out, it.cx);
  put(out, "\" cy=\"");
  put_coord(out, it.cy);
  put(out, "\" r=\"");
  put_coord(out, it.r);
  put(out, "\"/>\n");
}

// Text is set in sheet millimetres, scaled to the unit by its group: a
// font of 0.08 user units (2 sheet millimetres in inches) is below what
// FreeType sizes reliably, and renderers garble or refuse it.
std::int64_t in_sheet_mm(const Plan& p, std::int64_t micro) {
  return micro * (kMicro / 1000) / (p.unit->sheet_mm / 1000);
}

// A text's strokes as one path: "M x y L x y ..." per polyline, the element
// opened at the first of them, so that a text of spaces writes none.
struct PathSink {
  Text* out;
  bool open;
};

void put_polyline(void* context, const Point* points, std::size_t count) {
  auto* sink = static_cast<PathSink*>(context);
  put(sink->out, sink->open ? " M " : "<path d=\"M ");
  sink->open = true;
  for (std::size_t k = 0; k < count; ++k) {
    if (k > 0) put(sink->out, " L ");
    put_point(sink->out, points[k].x, points[k].y);
  }
}

void put_strokes(Text* out, const Item& it) {
  PathSink sink{out, false};
  for_each_stroke(it.text, it.x, it.y, it.height, it.anchor, put_polyline, &sink, it.angle);
  if (sink.open) put(out, "\"/>\n");
}

void put_text(Text* out, const Plan& p, const Item& it) {
  if (p.text_form == TextForm::kStrokes) {
    put_strokes(out, it);
    return;
  }
  put(out, "<text x=\"");
  put_coord(out, in_sheet_mm(p, it.x));
  put(out, "\" y=\"");
  put_coord(out, in_sheet_mm(p, it.y));
  if (it.height != p.text_height) {
    put(out, "\" font-size=\"");
    put_coord(out, in_sheet_mm(p, it.height * kEmPerCapNum / kEmPerCapDen));
  }
  if (it.angle != 0) {  // SVG turns clockwise, its y running down
    char turn[40];
    quorvel::realfmt(turn, sizeof turn, "%.6lf", -it.angle);
    put(out, "\" transform=\"rotate(");
    put(out, turn);
    put(out, " ");
    put_coord(out, in_sheet_mm(p, it.x));
    put(out, " ");
    put_coord(out, in_sheet_mm(p, it.y));
    put(out, ")");
  }
  put(out, "\">");
  put_escaped(out, it.text);
  put(out, "</text>\n");
}

// A group of lines, its stroke's width to follow.
void open_stroked(Text* out, const GroupRow& row) {
  put(out, "<g id=\"");
  put(out, row.id);
  put(out, "\" stroke=\"");
  put(out, row.colour);
  put(out, "\" stroke-width=\"");
}

// Texts set in sheet millimetres scaled to a unit that is not one.
void put_scale(Text* out, const Plan& p) {
  if (p.unit->sheet_mm == kMicro) return;
  char scale[32];
  micro_text(p.unit->sheet_mm, true, scale, sizeof scale);
  put(out, " transform=\"scale(");
  put(out, scale);
  put(out, ")\"");
}

void open_group(Text* out, const Plan& p, Group g) {
  const GroupRow& row = group_row(g);
  // The engraving font's lines have round ends and joins, as a pen or a
  // laser's spot draws them.
  if (row.text && p.text_form == TextForm::kStrokes) {
    open_stroked(out, row);
    put_coord(out, p.line_width);
    put(out, "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" fill=\"none\">\n");
    return;
  }
  if (row.text) {
    put(out, "<g id=\"");
    put(out, row.id);
    put(out, "\" font-family=\"sans-serif\" font-size=\"");
    put_coord(out, in_sheet_mm(p, p.text_height * kEmPerCapNum / kEmPerCapDen));
    put(out, row.anchor == Anchor::kMiddle ? "\" text-anchor=\"middle\" fill=\""
                                           : "\" text-anchor=\"start\" fill=\"");
    put(out, row.colour);
    put(out, "\" stroke=\"none\"");
    put_scale(out, p);
    put(out, ">\n");
    return;
  }
  open_stroked(out, row);
  put_coord(out, stroke_of(p, g));
  put(out, "\" stroke-linecap=\"butt\" fill=\"none\">\n");
}

// The sink: each group opened at its first item and closed at the next
// group's, with the group that holds it around them.
struct Svg {
  Text* out;
  const Plan* plan;
  bool open;
  Group group;
};

void close_group(Svg* s, const char* next_parent) {
  if (!s->open) return;
  put(s->out, "</g>\n");
  const char* parent = group_row(s->group).parent;
  if (parent != nullptr && (next_parent == nullptr || std::strcmp(parent, next_parent) != 0))
    put(s->out, "</g>\n");
  s->open = false;
}

void take(void* context, const Item& it) {
  auto* s = static_cast<Svg*>(context);
  if (!s->open || s->group != it.group) {
    const GroupRow& row = group_row(it.group);
    const char* before = s->open ? group_row(s->group).parent : nullptr;
    close_group(s, row.parent);
    if (row.parent != nullptr && (before == nullptr || std::strcmp(before, row.parent) != 0)) {
      put(s->out, "<g id=\"");
      put(s->out, row.parent);
      put(s->out, "\">\n");
    }
    open_group(s->out, *s->plan, it.group);
    s->open = true;
    s->group = it.group;
  }
  switch (it.kind) {
    case Kind::kLine:
      put_line(s->out, it.line);
      break;
    case Kind::kOutline:
      put_outline(s->out, it);
      break;
    case Kind::kCircle:
      put_circle(s->out, it);
      break;
    case Kind::kText:
      put_text(s->out, *s->plan, it);
      break;
  }
}

void put_header(Text* out, const Plan& p, std::int64_t sheet_width, std::int64_t sheet_height) {
  char width[32];
  char height[32];
  micro_text(sheet_width, true, width, sizeof width);
  micro_text(sheet_height, true, height, sizeof height);
  put(out, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n");
  put(out, "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"");
  put(out, width);
  put(out, p.unit->name);
  put(out, "\" height=\"");
  put(out, height);
  put(out, p.unit->name);
  put(out, "\" viewBox=\"0 0 ");
  put_coord(out, sheet_width);
  put(out, " ");
  put_coord(out, sheet_height);
  put(out, "\">\n<title>");
  put_escaped(out, p.title);
  put(out, "</title>\n");
}

// The answers under a worksheet's drawings, from y down, in the reading's
// colour.
void put_key(Text* out, const Plan& p, std::int64_t y, int k) {
  if (k == 0) {
    put(out, "<g id=\"answer-key\" font-family=\"sans-serif\" font-size=\"");
    put_coord(out, in_sheet_mm(p, p.text_height * kEmPerCapNum / kEmPerCapDen));
    put(out, "\" fill=\"");
    put(out, group_row(Group::kReadingWords).colour);
    put(out, "\" stroke=\"none\"");
    put_scale(out, p);
    put(out, ">\n");
  }
  put(out, "<text x=\"");
  put_coord(out, in_sheet_mm(p, p.content_left));
  put(out, "\" y=\"");
  put_coord(out, in_sheet_mm(p, y));
  put(out, "\">");
  if (k == 0) {
    put(out, "Answers");
  } else {
    put_whole(out, k);
    put(out, ".  ");
    put_escaped(out, p.worked[0]);
  }
  put(out, "</text>\n");
}

// Each question's plan, and the sheet they take stacked with the key.
struct Stack {
  std::int64_t width, height;
};

bool stack_of(int count, Question question, const void* context, bool key, Plan* p, Stack* s) {
  *s = Stack{0, 0};
  for (int k = 1; k <= count; ++k) {
    if (!question(context, k, p)) return false;
    if (p->width > s->width) s->width = p->width;
    s->height += p->height;
  }
  if (key) s->height += sized(*p, kMargin) * 2 + sized(*p, kTitleStep) * count;
  return s->height <= kMaxSheet;
}

}  // namespace

int write_quiz_svg(std::FILE* stream, int count, Question question, const void* context, bool key) {
  Text text(stream);
  Text* out = &text;
  Plan p;
  Stack sheet{};
  if (count < 1 || count > 100 || !stack_of(count, question, context, key, &p, &sheet))
    return kNotWritten;
  question(context, 1, &p);
  put_header(out, p, sheet.width, sheet.height);
  std::int64_t top = 0;
  for (int k = 1; k <= count; ++k) {
    question(context, k, &p);
    put(out, "<g id=\"question-");
    put_whole(out, k);
    put(out, "\" transform=\"translate(0 ");
    put_coord(out, top);
    put(out, ")\">\n");
    Svg s{out, &p, false, Group::kCut};
    for_each_item(p, take, &s);
    close_group(&s, nullptr);
    put(out, "</g>\n");
    top += p.height;
  }
  for (int k = 0; key && k <= count; ++k) {
    question(context, k == 0 ? 1 : k, &p);
    put_key(out, p, top + sized(p, kMargin) + sized(p, kTitleStep) * k, k);
  }
  if (key) put(out, "</g>\n");
  put(out, "</svg>\n");
  return finished(out);
}

int write_svg(std::FILE* stream, const Plan& p) {
  Text text(stream);
  Text* out = &text;
  put_header(out, p, p.width, p.height);
  Svg s{out, &p, false, Group::kCut};
  for_each_item(p, take, &s);
  close_group(&s, nullptr);
  put(out, "</svg>\n");
  return finished(out);
}

}  // namespace draw
