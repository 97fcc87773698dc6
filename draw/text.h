// text: the characters of the drawings' texts, which are UTF-8: the numbers
// of a scale of angles carry the degree sign, and a typed reading may carry
// any character.
//
//   text_chars("1°40'") -> 5 (six bytes)     text_chars("0.1") -> 3
// (typed/utf8.h says where a well-formed character starts).
//
// Every text's width on the sheet is text_width's: the layout keeps numbers
// apart, wraps the title and sizes the parts by it alone. In a viewer's
// font, whose widths the drawing cannot know, each character is taken as
// 6/7 of the cap height (0.6 of an em of 10/7 caps); in the engraving font,
// each is its glyph's own advance (draw/strokes.h).
//   text_width(TextForm::kFont, "10", 1400000)    -> 2400000
//   text_width(TextForm::kStrokes, "10", 2100000) -> 4000000 (two digits of
//   20 of the font's 21 units a capital)
#ifndef DRAW_TEXT_H
#define DRAW_TEXT_H

#include <cstddef>
#include <cstdint>

#include "draw/draw.h"

namespace draw {

// How many characters a text shows: each well-formed UTF-8 character one,
// and each byte of anything else one (a writer shows it as '?').
std::size_t text_chars(const char* text);

// The text's advance across at a cap height, both in millionths of the unit.
std::int64_t text_width(TextForm form, const char* text, std::int64_t height);

// The same for its first len bytes.
std::int64_t text_width(TextForm form, const char* text, std::size_t len, std::int64_t height);

}  // namespace draw

#endif  // DRAW_TEXT_H
