// The engraving font: what each text measures and where its lines go. The
// oracle for rounding is the font itself drawn at a height where nothing
// rounds (a multiple of 42, the grid's cap height twice over), which gives
// every point in grid units; any other height must then give llround of
// the exact value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "draw/strokes.h"

namespace draw {

// Found by argument-dependent lookup, from std::vector's comparison.
bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }

}  // namespace draw

namespace {

using Polyline = std::vector<draw::Point>;
using Strokes = std::vector<Polyline>;

void collect(void* context, const draw::Point* points, std::size_t count) {
  static_cast<Strokes*>(context)->emplace_back(points, points + count);
}

Strokes strokes(const std::string& text, std::int64_t height, draw::Anchor anchor,
                std::int64_t x = 0, std::int64_t y = 0) {
  Strokes s;
  draw::for_each_stroke(text.c_str(), x, y, height, anchor, collect, &s);
  return s;
}

// A height at which a grid unit is a whole number of millionths (and half
// a unit, for the middle anchor): 10^6 per grid unit.
constexpr std::int64_t kWhole = std::int64_t{42} * 500000;
constexpr std::int64_t kGridUnit = kWhole / 21;

// Heights that round: odd, prime to 21, the smallest, and the largest.
constexpr std::int64_t kOddHeights[] = {1, 7, 1999999, 2000001, 3000017, draw::kMaxStrokeHeight};

std::int64_t units(const std::string& text) { return draw::stroke_width(text.c_str(), 21); }

// What the glyphs' characters are: everything the drawings write.
const char* const kSupported[] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",  "A", "B", "C",       "D", "E", "F",
    "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",  "Q", "R", "S",       "T", "U", "V",
    "W", "X", "Y", "Z", "a", "b", "c", "d", "e", "f",  "g", "h", "i",       "j", "k", "l",
    "m", "n", "o", "p", "q", "r", "s", "t", "u", "v",  "w", "x", "y",       "z", ".", ",",
    "-", "+", "/", "=", ":", "%", "(", ")", "'", "\"", ";", "?", "\xc2\xb0"};

TEST(Strokes, WidthsAdd) {
  const struct {
    const char* name;
    const char* a;
    const char* b;
  } cases[] = {
      {"two digits", "1", "0"},
      {"a number and a degree sign", "15", "\xc2\xb0"},
      {"minutes and seconds", "1'", "40\""},
      {"words with a space", "print at ", "100%"},
      {"a character drawn as '?'", "\xe2\x82\xac", "x"},
  };
  for (const auto& c : cases) {
    const std::string ab = std::string(c.a) + c.b;
    EXPECT_EQ(draw::stroke_width(ab.c_str(), kWhole),
              draw::stroke_width(c.a, kWhole) + draw::stroke_width(c.b, kWhole))
        << c.name;
    EXPECT_EQ(units(ab), units(c.a) + units(c.b)) << c.name;
    for (std::int64_t h : kOddHeights) {
      // The sum of the advances, rounded once: not the sum of two roundings.
      const auto exact = static_cast<double>(units(ab)) * static_cast<double>(h) / 21;
      EXPECT_EQ(draw::stroke_width(ab.c_str(), h), std::llround(exact)) << c.name << " at " << h;
    }
  }
}

TEST(Strokes, AnchorsAndBaseline) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"a digit", "0"},
      {"a decimal", "0.1"},
      {"an angle",
       "1\xc2\xb0"
       "40'"},
      {"a title's words", "vernier reading 0.02 mm"},
  };
  const std::int64_t x = 70000000;
  const std::int64_t y = 25000000;
  for (const auto& c : cases) {
    const std::int64_t width = draw::stroke_width(c.text, kWhole);
    const Strokes start = strokes(c.text, kWhole, draw::Anchor::kStart, x, y);
    const Strokes middle = strokes(c.text, kWhole, draw::Anchor::kMiddle, x, y);
    ASSERT_EQ(start.size(), middle.size()) << c.name;
    ASSERT_FALSE(start.empty()) << c.name;
    for (std::size_t i = 0; i < start.size(); ++i) {
      ASSERT_EQ(start[i].size(), middle[i].size()) << c.name;
      for (std::size_t k = 0; k < start[i].size(); ++k) {
        EXPECT_EQ(middle[i][k].x, start[i][k].x - width / 2) << c.name;
        EXPECT_EQ(middle[i][k].y, start[i][k].y) << c.name;
        EXPECT_GE(start[i][k].x, x) << c.name;
        EXPECT_LE(start[i][k].x, x + width) << c.name;
      }
    }
  }
  // y runs down: a digit stands on the baseline and is the cap height
  // tall, at any height, and 'p' hangs below the baseline.
  for (std::int64_t h : kOddHeights) {
    std::int64_t top = y;
    std::int64_t bottom = y - h;
    for (const Polyline& line : strokes("0", h, draw::Anchor::kMiddle, x, y)) {
      for (const draw::Point& p : line) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
      }
    }
    EXPECT_EQ(top, y - h) << h;
    EXPECT_EQ(bottom, y) << h;
  }
  std::int64_t lowest = 0;
  for (const Polyline& line : strokes("p", kWhole, draw::Anchor::kStart)) {
    for (const draw::Point& p : line) lowest = std::max(lowest, p.y);
  }
  EXPECT_GT(lowest, 0);
}

TEST(Strokes, EverySupportedCharacterHasItsGlyph) {
  const Strokes unknown = strokes("?", kWhole, draw::Anchor::kStart);
  ASSERT_FALSE(unknown.empty());
  for (const char* c : kSupported) {
    EXPECT_GT(draw::stroke_width(c, kWhole), 0) << c;
    const Strokes s = strokes(c, kWhole, draw::Anchor::kStart);
    EXPECT_FALSE(s.empty()) << c;
    if (std::string(c) != "?") {
      EXPECT_NE(s, unknown) << c;
    }
  }
  // The space draws nothing and takes room.
  EXPECT_TRUE(strokes(" ", kWhole, draw::Anchor::kStart).empty());
  EXPECT_EQ(draw::stroke_width("1 1", kWhole),
            2 * draw::stroke_width("1", kWhole) + draw::stroke_width(" ", kWhole));
  EXPECT_GT(draw::stroke_width(" ", kWhole), 0);
}

TEST(Strokes, UnknownAndInvalidTextIsQuestionMarks) {
  const struct {
    const char* name;
    const char* text;
    int marks;  // how many '?' it draws
  } cases[] = {
      {"a character the font lacks", "\xe2\x82\xac", 1},
      {"ASCII the drawings never write", "!", 1},
      {"a control byte", "\x01", 1},
      {"a stray continuation byte", "\x80", 1},
      {"a lead byte and the end", "\xc2", 1},
      {"a three-byte character cut short", "\xe2\x82", 2},
      {"an overlong NUL", "\xc0\x80", 2},
      {"a surrogate", "\xed\xa0\x80", 3},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", 4},
      {"a four-byte character", "\xf0\x9f\x99\x82", 1},
  };
  for (const auto& c : cases) {
    const std::string marks(static_cast<std::size_t>(c.marks), '?');
    EXPECT_EQ(draw::stroke_width(c.text, kWhole), draw::stroke_width(marks.c_str(), kWhole))
        << c.name;
    EXPECT_EQ(strokes(c.text, kWhole, draw::Anchor::kMiddle),
              strokes(marks, kWhole, draw::Anchor::kMiddle))
        << c.name;
  }
}

TEST(Strokes, EachCoordinateIsRoundedOnceAtAnyHeight) {
  const struct {
    const char* name;
    const char* text;
    draw::Anchor anchor;
  } cases[] = {
      {"a number from its start", "0.125", draw::Anchor::kStart},
      {"a number about its middle", "16'40\"", draw::Anchor::kMiddle},
      // 'a' is 19 units wide: about its middle, every x at height 21 is a
      // whole number and a half, which goes away from zero.
      {"halves about the middle of an odd advance", "a", draw::Anchor::kMiddle},
      {"a long text, far from its start", "must measure 100 mm when printed at 100%",
       draw::Anchor::kStart},
  };
  for (const auto& c : cases) {
    const Strokes grid = strokes(c.text, kWhole, c.anchor);
    std::vector<std::int64_t> heights(std::begin(kOddHeights), std::end(kOddHeights));
    heights.push_back(21);
    for (std::int64_t h : heights) {
      const Strokes s = strokes(c.text, h, c.anchor);
      ASSERT_EQ(s.size(), grid.size()) << c.name;
      for (std::size_t i = 0; i < s.size(); ++i) {
        ASSERT_EQ(s[i].size(), grid[i].size()) << c.name;
        for (std::size_t k = 0; k < s[i].size(); ++k) {
          // In grid units, halves included: exact in a double.
          const double ux = static_cast<double>(grid[i][k].x) / kGridUnit;
          const double uy = static_cast<double>(grid[i][k].y) / kGridUnit;
          const auto hd = static_cast<double>(h);
          EXPECT_EQ(s[i][k].x, std::llround(ux * hd / 21)) << c.name << " at " << h;
          EXPECT_EQ(s[i][k].y, std::llround(uy * hd / 21)) << c.name << " at " << h;
        }
      }
    }
  }
  // The halves themselves: 'a' about its middle at 21 has x = -7 (-6.5
  // away from zero) where its bowl starts 3 units in, 9.5 units left of
  // the middle.
  const Strokes a = strokes("a", 21, draw::Anchor::kMiddle);
  ASSERT_FALSE(a.empty());
  std::int64_t left = 0;
  for (const Polyline& line : a) {
    for (const draw::Point& p : line) left = std::min(left, p.x);
  }
  EXPECT_EQ(left, -7);
}

TEST(Strokes, NoPolylineOutgrowsTheBound) {
  for (int code = 0x20; code <= 0x7e; ++code) {
    const std::string c(1, static_cast<char>(code));
    for (const Polyline& line : strokes(c, kWhole, draw::Anchor::kStart)) {
      EXPECT_GE(line.size(), 2u) << c;
      EXPECT_LE(line.size(), draw::kMaxStrokePoints) << c;
    }
  }
  for (const Polyline& line : strokes("\xc2\xb0", kWhole, draw::Anchor::kStart)) {
    EXPECT_GE(line.size(), 2u);
    EXPECT_LE(line.size(), draw::kMaxStrokePoints);
  }
}

TEST(Strokes, OutOfBoundsDrawsNothing) {
  const struct {
    const char* name;
    std::int64_t height, x;
  } cases[] = {
      {"no height", 0, 0},
      {"a negative height", -2000000, 0},
      {"a height past the bound", draw::kMaxStrokeHeight + 1, 0},
      {"an x past the bound", 2000000, draw::kMaxStrokeCoord + 1},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(strokes("10", c.height, draw::Anchor::kMiddle, c.x).empty()) << c.name;
  }
  EXPECT_EQ(draw::stroke_width("10", 0), 0);
  const std::string longest(draw::kMaxStrokeBytes, '1');
  const std::string longer = longest + "2345";
  EXPECT_EQ(draw::stroke_width(longer.c_str(), kWhole),
            draw::stroke_width(longest.c_str(), kWhole));
}

}  // namespace
