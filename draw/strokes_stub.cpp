// TEMPORARY: a stand-in for the stroke font (draw/strokes.cpp on its own
// branch), so that the PDF can be built and tested before the font is
// merged. Each character is a box 0.6 of the height wide with a gap, a
// space nothing. Drop this file when the font comes in.
#include <cstddef>
#include <cstdint>

#include "draw/strokes.h"
#include "typed/utf8.h"

namespace draw {
namespace {

std::int64_t advance(std::int64_t height) { return height * 6 / 10; }

}  // namespace

std::int64_t stroke_width(const char* text, std::int64_t height) {
  std::int64_t width = 0;
  for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p != '\0';) {
    const int len = quorvel::utf8_length(p);
    p += len > 0 ? len : 1;
    width += advance(height);
  }
  return width;
}

void for_each_stroke(const char* text, std::int64_t x, std::int64_t y, std::int64_t height,
                     Anchor anchor, StrokeSink sink, void* context) {
  if (anchor == Anchor::kMiddle) x -= stroke_width(text, height) / 2;
  const std::int64_t gap = height / 10;
  for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p != '\0';) {
    const int len = quorvel::utf8_length(p);
    if (*p != ' ') {
      const std::int64_t right = x + advance(height) - gap;
      const Point box[] = {{x, y}, {right, y}, {right, y - height}, {x, y - height}, {x, y}};
      sink(context, box, 5);
    }
    p += len > 0 ? len : 1;
    x += advance(height);
  }
}

}  // namespace draw
