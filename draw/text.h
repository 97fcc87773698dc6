// text: the characters of the drawings' texts, which are UTF-8: the numbers
// of a scale of angles carry the degree sign, and a typed reading may carry
// any character.
//
//   text_chars("1°40'") -> 5 (six bytes)     text_chars("0.1") -> 3
// (typed/utf8.h says where a well-formed character starts).
//
// Every text's width on the sheet is text_width's: the layout keeps numbers
// apart, wraps the title and sizes the parts by it alone, so that a font
// with widths of its own (a stroke font) changes this one routine.
//   text_width("10", 1400000) -> 2400000 (two characters, each 6/7 of the
//   cap height: 0.6 of an em of 10/7 caps)
#ifndef DRAW_TEXT_H
#define DRAW_TEXT_H

#include <cstddef>
#include <cstdint>

namespace draw {

// How many characters a text shows: each well-formed UTF-8 character one,
// and each byte of anything else one (a writer shows it as '?').
std::size_t text_chars(const char* text);

// The text's advance across at a cap height, both in millionths of the unit.
std::int64_t text_width(const char* text, std::int64_t height);

// The same for its first len bytes.
std::int64_t text_width(const char* text, std::size_t len, std::int64_t height);

}  // namespace draw

#endif  // DRAW_TEXT_H
