// text: the characters of the drawings' texts, which are UTF-8: the numbers
// of a scale of angles carry the degree sign, and a typed reading may carry
// any character.
//
//   utf8_length("\xc2\xb0")  -> 2 (the degree sign)   utf8_length("\xff") -> 0
//   text_chars("1°40'")      -> 5 (six bytes)         text_chars("0.1") -> 3
#ifndef DRAW_TEXT_H
#define DRAW_TEXT_H

#include <cstddef>

namespace draw {

// The length, 2 to 4, of the well-formed UTF-8 character of two bytes or
// more at p (NUL-terminated), or 0: no overlong forms, no surrogates,
// nothing beyond U+10FFFF; "a" -> 0, "\xc0\x80" -> 0.
int utf8_length(const unsigned char* p);

// How many characters a text shows: each well-formed UTF-8 character one,
// and each byte of anything else one (a writer shows it as '?').
std::size_t text_chars(const char* text);

}  // namespace draw

#endif  // DRAW_TEXT_H
