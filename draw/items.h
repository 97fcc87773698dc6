// items: a planned drawing as one stream of items, which every drawing
// writer turns into its own file: the SVG, the DXF, the PDF, and any other
// form, are sinks of the same lines, outlines and texts.
//
// Each item names the group it belongs to, and the groups come in one
// order, each once, so that a writer opens a group when its first item
// comes and closes it at the next group's:
//   cut (with parts; a whole turn's band's seam)  main  vernier  centre (a
//   circle's, without parts)
//   main-numbers  vernier-numbers  reading-marks  reading-words (set at a
//   reading)  title
//   calibration-bar  calibration-words
// Set at a reading, the coinciding vernier line and the main line it meets
// are drawn again in reading-marks, in the reading's colour, the vernier
// line with a small triangle at its free end pointing at it.
// The group table (groups below) says how each is drawn: its SVG id and
// the SVG group that holds it, its DXF layer, its colour.
//
// Coordinates are the plan's: millionths of the unit, x right, y down.
//
//   caliper 10 / 10 / 0.02: 71 kLine items in main, 51 in vernier, 7 texts
//   in main-numbers ("0" .. "60", kMiddle), 11 in vernier-numbers, the
//   title's lines in title (kStart), the L's 4 lines, its 2 lines of words
#ifndef DRAW_ITEMS_H
#define DRAW_ITEMS_H

#include <cstddef>
#include <cstdint>

#include "draw/layout.h"
#include "draw/strokes.h"

namespace draw {

enum class Group {
  kCut,
  kMain,
  kVernier,
  kCentre,
  kMainNumbers,
  kVernierNumbers,
  kReadingMarks,
  kReadingWords,
  kTitle,
  kCalibrationBar,
  kCalibrationWords,
};

struct GroupRow {
  const char* id;      // the SVG group's id: "main-numbers"
  const char* parent;  // the SVG group holding it ("labels"), or null
  const char* layer;   // the DXF layer: "MAIN"
  const char* colour;  // "#000000"
  int aci;             // the DXF colour: 7 black (or white on black), 1 red, 5 blue
  bool text;           // a group of texts, else of lines
  Anchor anchor;       // where a text's x is
};

// The row of a group.
const GroupRow& group_row(Group g);

// The width a group's lines are stroked at: the line width, but for the cut
// outlines, hairlines a hundredth of a sheet millimetre wide (a laser's
// sign to cut along them, not a width to draw).
//   caliper: kMain -> 100000 (0.1 mm)    kCut -> 10000
std::int64_t stroke_of(const Plan& plan, Group g);

// The layers in the order a DXF's table lists them: "CUT", "MAIN",
// "VERNIER", "NOTES", and "READING" last, listed only for a drawing set at
// a reading; each group's layer is one of them.
struct Layer {
  const char* name;
  int aci;
};
extern const Layer kLayers[4];
extern const Layer kReadingLayer;

// A corner of a closed outline and the arc to the next corner: bulge is the
// tangent of a quarter of the arc's angle, counter-clockwise as the sheet
// is seen above zero, clockwise below, 0 a straight edge (as DXF's
// polylines have it).
struct Vertex {
  std::int64_t x, y;
  double bulge;
  // The arc's radius to the next vertex (0 on a straight edge), as planned:
  // one worked out again from the rounded ends may miss it by a millionth.
  std::int64_t radius;
};

constexpr std::size_t kMaxVertices = 4;

enum class Kind { kLine, kOutline, kCircle, kText };

struct Item {
  Kind kind;
  Group group;
  Line line;                    // kLine
  Vertex vertex[kMaxVertices];  // kOutline: count corners, closed
  std::size_t count;
  std::int64_t cx, cy, r;     // kCircle
  std::int64_t x, y, height;  // kText: its baseline's point, its cap height
  Anchor anchor;              // kText: x is its start or its middle (as its group has it)
  double angle;               // kText: its baseline's turn about (x, y), degrees
                              // counter-clockwise as the sheet is seen (0: level)
  const char* text;           // kText, UTF-8
  const char* plain;          // kText: the same words without a percent sign, or null
};

using ItemSink = void (*)(void* context, const Item& item);

// Every item of the drawing, in the groups' order.
void for_each_item(const Plan& plan, ItemSink sink, void* context);

}  // namespace draw

#endif  // DRAW_ITEMS_H
