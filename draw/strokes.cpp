#include "draw/strokes.h"

#include "typed/utf8.h"

namespace draw {
namespace {

struct GlyphPoint {
  std::int8_t x, y;
};

struct Glyph {
  std::uint16_t first;   // into kGlyphPoints
  std::uint8_t count;    // points, pen-ups included
  std::uint8_t advance;  // grid units to the next character
};

#include "draw/strokes_font.inc"

constexpr std::size_t kDegree = 127 - 32;  // the slot after '~'
constexpr std::size_t kUnknown = '?' - 32;

// The longest run of points between pen-ups in any glyph, so that one
// polyline always fits the buffer for_each_stroke hands out.
constexpr std::size_t longest_polyline() {
  std::size_t longest = 0;
  for (const Glyph& g : kGlyphs) {
    std::size_t run = 0;
    for (std::size_t k = g.first; k < std::size_t{g.first} + g.count; ++k) {
      run = kGlyphPoints[k].x == kPenUp ? 0 : run + 1;
      if (run > longest) longest = run;
    }
  }
  return longest;
}
static_assert(longest_polyline() <= kMaxStrokePoints, "a glyph's polyline outgrows the buffer");

// The glyph of the character at p, and how many bytes it takes: the degree
// sign, printable ASCII, else '?' (for a whole well-formed character, or for
// one byte of anything else).
const Glyph& glyph_at(const unsigned char* p, std::size_t* bytes) {
  const int len = quorvel::utf8_length(p);
  *bytes = len > 0 ? static_cast<std::size_t>(len) : 1;
  if (len == 2 && p[0] == 0xC2 && p[1] == 0xB0) return kGlyphs[kDegree];
  if (len == 0 && p[0] >= 0x20 && p[0] <= 0x7E) return kGlyphs[p[0] - 0x20];
  return kGlyphs[kUnknown];
}

// Calls f(glyph, pen) for each character that starts within the first len
// bytes of the text (and the byte bound), pen its start in grid units;
// gives the advance of them all.
template <typename F>
std::int64_t each_glyph(const char* text, std::size_t len, F f) {
  std::int64_t pen = 0;
  std::size_t at = 0;
  const std::size_t end = len < kMaxStrokeBytes ? len : kMaxStrokeBytes;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (at < end && p[at] != '\0') {
    std::size_t bytes = 0;
    const Glyph& g = glyph_at(p + at, &bytes);
    f(g, pen);
    pen += g.advance;
    at += bytes;
  }
  return pen;
}

// half_units / 2 grid units at the height, in millionths: the one rounding,
// an exact half away from zero. Within the bounds the product stays below
// 2^62 (2 * 4096 * 255 half units, 10^12 millionths).
std::int64_t scaled(std::int64_t half_units, std::int64_t height) {
  constexpr std::int64_t kDen = std::int64_t{2} * kCapUnits;
  const std::int64_t n = half_units * height;
  return n >= 0 ? (n + kDen / 2) / kDen : -((-n + kDen / 2) / kDen);
}

bool in_bounds(std::int64_t v, std::int64_t bound) { return v >= -bound && v <= bound; }

// One text's polylines as they are drawn: the points so far of the current
// one, handed to the sink when the pen lifts.
class Pen {
 public:
  Pen(StrokeSink sink, void* context) : sink_(sink), context_(context) {}
  void to(Point p) {
    if (count_ < kMaxStrokePoints) points_[count_++] = p;
  }
  void lift() {
    if (count_ >= 2) sink_(context_, points_, count_);
    count_ = 0;
  }

 private:
  StrokeSink sink_;
  void* context_;
  Point points_[kMaxStrokePoints];
  std::size_t count_ = 0;
};

}  // namespace

std::int64_t stroke_width(const char* text, std::size_t len, std::int64_t height) {
  if (height < 1 || height > kMaxStrokeHeight) return 0;
  return scaled(2 * each_glyph(text, len, [](const Glyph&, std::int64_t) {}), height);
}

std::int64_t stroke_width(const char* text, std::int64_t height) {
  return stroke_width(text, kMaxStrokeBytes, height);
}

void for_each_stroke(const char* text, std::int64_t x, std::int64_t y, std::int64_t height,
                     Anchor anchor, StrokeSink sink, void* context) {
  if (height < 1 || height > kMaxStrokeHeight || !in_bounds(x, kMaxStrokeCoord) ||
      !in_bounds(y, kMaxStrokeCoord))
    return;
  // In half units, so that the middle of an odd advance is whole.
  const std::int64_t shift =
      anchor == Anchor::kMiddle
          ? each_glyph(text, kMaxStrokeBytes, [](const Glyph&, std::int64_t) {})
          : 0;
  Pen pen(sink, context);
  each_glyph(text, kMaxStrokeBytes, [&](const Glyph& g, std::int64_t start) {
    for (std::size_t k = g.first; k < std::size_t{g.first} + g.count; ++k) {
      const GlyphPoint& q = kGlyphPoints[k];
      if (q.x == kPenUp) {
        pen.lift();
        continue;
      }
      pen.to(Point{x + scaled(2 * (start + q.x) - shift, height),
                   y + scaled(std::int64_t{2} * q.y, height)});
    }
    pen.lift();
  });
}

}  // namespace draw
