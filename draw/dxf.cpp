// The drawing as ASCII DXF R12, the oldest form that laser and CNC programs
// all read: its lines and texts on one layer per part, so that the
// graduations can be cut and the numbers engraved apart. DXF's y runs up,
// so each y is the sheet's height less the layout's.
#include <cstdio>
#include <initializer_list>
#include <iterator>

#include "draw/draw.h"
#include "draw/items.h"
#include "draw/layout.h"
#include "draw/stream.h"
#include "draw/strokes.h"
#include "draw/text.h"
#include "typed/realfmt.h"
#include "typed/utf8.h"

namespace draw {
namespace {

void group(Text* out, int code, const char* value) {
  put_code(out, code);
  put(out, value);
  put_char(out, '\n');
}

void group_int(Text* out, int code, int value) {
  put_code(out, code);
  put_whole(out, value);
  put_char(out, '\n');
}

void group_coord(Text* out, int code, std::int64_t micro) {
  put_code(out, code);
  put_coord(out, micro);
  put_char(out, '\n');
}

// A text value: '%' doubled into its own control code ("%%%" is a percent
// sign), the degree sign as its code "%%d", and any other character that is
// not printable ASCII as one '?', since a value is one line in the
// drawing's code page.
void group_text(Text* out, const char* text) {
  put(out, "  1\n");
  for (const auto* c = reinterpret_cast<const unsigned char*>(text); *c != '\0'; ++c) {
    const int len = quorvel::utf8_length(c);
    if (len == 2 && c[0] == 0xC2 && c[1] == 0xB0) {
      put(out, "%%d");
    } else if (*c == '%') {
      put(out, "%%%");
    } else {
      put_char(out, *c < 0x20 || *c > 0x7e ? '?' : static_cast<char>(*c));
    }
    if (len > 0) c += len - 1;
  }
  put(out, "\n");
}

void point(Text* out, int code, std::int64_t x, std::int64_t y) {
  group_coord(out, code, x);
  group_coord(out, code + 10, y);
  group_coord(out, code + 20, 0);
}

void line(Text* out, const Plan& p, const char* layer, const Line& l) {
  group(out, 0, "LINE");
  group(out, 8, layer);
  point(out, 10, l.x1, p.height - l.y1);
  point(out, 11, l.x2, p.height - l.y2);
}

// One polyline of the engraving font: an open POLYLINE, its VERTEXes and
// SEQEND, on the layer its text is on.
struct PolylineSink {
  Text* out;
  const Plan* plan;
  const char* layer;
};

void polyline(void* context, const Point* points, std::size_t count) {
  const auto* sink = static_cast<const PolylineSink*>(context);
  Text* out = sink->out;
  group(out, 0, "POLYLINE");
  group(out, 8, sink->layer);
  group_int(out, 66, 1);
  point(out, 10, 0, 0);
  group_int(out, 70, 0);
  for (std::size_t k = 0; k < count; ++k) {
    group(out, 0, "VERTEX");
    group(out, 8, sink->layer);
    point(out, 10, points[k].x, sink->plan->height - points[k].y);
  }
  group(out, 0, "SEQEND");
  group(out, 8, sink->layer);
}

// A text on a baseline, centred on x or starting there: a TEXT entity, or
// the engraving font's polylines (which draw a percent sign as it is).
void text(Text* out, const Plan& p, const char* layer, const Item& it, bool centred) {
  if (p.text_form == TextForm::kStrokes) {
    PolylineSink sink{out, &p, layer};
    for_each_stroke(it.text, it.x, it.y, it.height, it.anchor, polyline, &sink, it.angle);
    return;
  }
  group(out, 0, "TEXT");
  group(out, 8, layer);
  point(out, 10, it.x, p.height - it.y);
  group_coord(out, 40, it.height);
  group_text(out, it.plain != nullptr ? it.plain : it.text);
  if (it.angle != 0) {
    char turn[40];
    quorvel::realfmt(turn, sizeof turn, "%.6lf", it.angle);
    group(out, 50, turn);
  }
  if (centred) {
    group_int(out, 72, 1);
    point(out, 11, it.x, p.height - it.y);
  }
}

// A closed outline as an R12 polyline, its arcs as the vertices' bulges
// (the sheet seen the same way up: y turned, the turn kept).
void outline(Text* out, const Plan& p, const char* layer, const Item& it) {
  group(out, 0, "POLYLINE");
  group(out, 8, layer);
  group_int(out, 66, 1);
  point(out, 10, 0, 0);
  group_int(out, 70, 1);
  for (std::size_t k = 0; k < it.count; ++k) {
    group(out, 0, "VERTEX");
    group(out, 8, layer);
    point(out, 10, it.vertex[k].x, p.height - it.vertex[k].y);
    if (it.vertex[k].bulge != 0) {
      char bulge[40];
      quorvel::realfmt(bulge, sizeof bulge, "%.12lf", it.vertex[k].bulge);
      group(out, 42, bulge);
    }
  }
  group(out, 0, "SEQEND");
  group(out, 8, layer);
}

void circle(Text* out, const Plan& p, const char* layer, const Item& it) {
  group(out, 0, "CIRCLE");
  group(out, 8, layer);
  point(out, 10, it.cx, p.height - it.cy);
  group_coord(out, 40, it.r);
}

struct Dxf {
  Text* out;
  const Plan* plan;
};

void take(void* context, const Item& it) {
  const auto* d = static_cast<const Dxf*>(context);
  const GroupRow& row = group_row(it.group);
  switch (it.kind) {
    case Kind::kLine:
      line(d->out, *d->plan, row.layer, it.line);
      break;
    case Kind::kOutline:
      outline(d->out, *d->plan, row.layer, it);
      break;
    case Kind::kCircle:
      circle(d->out, *d->plan, row.layer, it);
      break;
    case Kind::kText:
      text(d->out, *d->plan, row.layer, it, it.anchor == Anchor::kMiddle);
      break;
  }
}

void header(Text* out, const Plan& p) {
  group(out, 0, "SECTION");
  group(out, 2, "HEADER");
  group(out, 9, "$ACADVER");
  group(out, 1, "AC1009");
  group(out, 9, "$INSUNITS");
  group_int(out, 70, p.unit->insunits);
  group(out, 9, "$MEASUREMENT");
  group_int(out, 70, p.unit->measurement);
  group(out, 9, "$EXTMIN");
  point(out, 10, 0, 0);
  group(out, 9, "$EXTMAX");
  point(out, 10, p.width, p.height);
  group(out, 0, "ENDSEC");
}

void layer_row(Text* out, const Layer& layer) {
  group(out, 0, "LAYER");
  group(out, 2, layer.name);
  group_int(out, 70, 0);
  group_int(out, 62, layer.aci);
  group(out, 6, "CONTINUOUS");
}

void tables(Text* out, const Plan& p) {
  group(out, 0, "SECTION");
  group(out, 2, "TABLES");
  group(out, 0, "TABLE");
  group(out, 2, "LTYPE");
  group_int(out, 70, 1);
  group(out, 0, "LTYPE");
  group(out, 2, "CONTINUOUS");
  group_int(out, 70, 0);
  group(out, 3, "Solid line");
  group_int(out, 72, 65);
  group_int(out, 73, 0);
  group(out, 40, "0.0");
  group(out, 0, "ENDTAB");
  group(out, 0, "TABLE");
  group(out, 2, "LAYER");
  group_int(out, 70, static_cast<int>(std::size(kLayers)) + (p.set ? 2 : 1));
  group(out, 0, "LAYER");
  group(out, 2, "0");
  group_int(out, 70, 0);
  group_int(out, 62, 7);
  group(out, 6, "CONTINUOUS");
  for (const Layer& layer : kLayers) layer_row(out, layer);
  if (p.set) layer_row(out, kReadingLayer);
  group(out, 0, "ENDTAB");
  group(out, 0, "TABLE");
  group(out, 2, "STYLE");
  group_int(out, 70, 1);
  group(out, 0, "STYLE");
  group(out, 2, "STANDARD");
  group_int(out, 70, 0);
  group(out, 40, "0.0");
  group(out, 41, "1.0");
  group(out, 50, "0.0");
  group_int(out, 71, 0);
  group(out, 42, "2.5");
  group(out, 3, "txt");
  group(out, 4, "");
  group(out, 0, "ENDTAB");
  group(out, 0, "ENDSEC");
  group(out, 0, "SECTION");
  group(out, 2, "BLOCKS");
  group(out, 0, "ENDSEC");
}

void entities(Text* out, const Plan& p) {
  group(out, 0, "SECTION");
  group(out, 2, "ENTITIES");
  Dxf d{out, &p};
  for_each_item(p, take, &d);
  group(out, 0, "ENDSEC");
}

}  // namespace

int write_dxf(std::FILE* stream, const Plan& p) {
  Text text(stream);
  Text* out = &text;
  header(out, p);
  tables(out, p);
  entities(out, p);
  group(out, 0, "EOF");
  return finished(out);
}

}  // namespace draw
