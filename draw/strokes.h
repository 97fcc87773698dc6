// strokes: text drawn as single-stroke lines, for engraving.
//
// Laser and CNC programs drop, outline or replace a file's font text; a
// single-stroke (engraving) font is lines, which every one of them cuts as
// drawn. The glyphs are data in the program (draw/strokes.cpp): digits,
// letters, space, ". , ; - + / = : % ( ) ' \"" and the degree sign (the
// title has ';' before a warning); any other character is drawn as '?'.
//
// Sizes and coordinates are whole millionths of the unit, x to the right
// and y down, as the drawing's plan has them. height is the cap height (a
// digit's height), the size the drawing's text heights mean in every file.
//
// The glyphs are the Hershey simplex Roman's (draw/strokes_font.inc, made by
// tools/strokes_font.py), on a grid where a capital is 21 high. A glyph's
// point u grid units from the text's start is drawn at u * height / 21
// millionths, rounded once, an exact half away from zero: the advances add
// up in grid units and only the sum is rounded, so no rounding carries from
// one character to the next. A digit is 20 units wide, so "10" at a cap
// height of 2.1 units is 4 units wide.
//
//   stroke_width("10", 2100000)   -> 4000000
//   stroke_width("10", 2000000)   -> 3809524 (40 * 2000000 / 21)
//   for_each_stroke("0", x, y, 2000000, Anchor::kMiddle, sink, ctx)
//       -> calls sink once per polyline of the glyph "0" (once: it is one
//          closed line), centred on x, from y - 2000000 to y (its baseline)
//
// Bounds, which no drawing comes near: a height from 1 to kMaxStrokeHeight
// and x, y within kMaxStrokeCoord of zero, else the width is 0 and nothing is
// drawn; of a text, the characters that start within its first
// kMaxStrokeBytes bytes. Nothing here takes memory from the heap.
#ifndef DRAW_STROKES_H
#define DRAW_STROKES_H

#include <cstddef>
#include <cstdint>

namespace draw {

// Where x is on the text: its start or its middle.
enum class Anchor { kStart, kMiddle };

struct Point {
  std::int64_t x, y;
};

// The most points one polyline of any glyph has.
constexpr std::size_t kMaxStrokePoints = 64;

constexpr std::int64_t kMaxStrokeHeight = 1000000000000;  // a million units
constexpr std::int64_t kMaxStrokeCoord = std::int64_t{1} << 62;
constexpr std::size_t kMaxStrokeBytes = 4096;

// One polyline: points[0] .. points[count - 1], count >= 2.
using StrokeSink = void (*)(void* context, const Point* points, std::size_t count);

// The text's advance width at that cap height: the sum of its characters'
// advances (UTF-8; a byte that starts no well-formed character is one '?').
std::int64_t stroke_width(const char* text, std::int64_t height);

// The same for the characters that start within its first len bytes.
std::int64_t stroke_width(const char* text, std::size_t len, std::int64_t height);

// Every polyline of the text, in order, each rounded once to millionths
// from the glyph's own grid.
void for_each_stroke(const char* text, std::int64_t x, std::int64_t y, std::int64_t height,
                     Anchor anchor, StrokeSink sink, void* context);

}  // namespace draw

#endif  // DRAW_STROKES_H
