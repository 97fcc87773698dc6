// text: the characters of the drawings' texts, which are UTF-8: the numbers
// of a scale of angles carry the degree sign, and a typed reading may carry
// any character.
//
//   text_chars("1°40'") -> 5 (six bytes)     text_chars("0.1") -> 3
// (typed/utf8.h says where a well-formed character starts).
#ifndef DRAW_TEXT_H
#define DRAW_TEXT_H

#include <cstddef>

namespace draw {

// How many characters a text shows: each well-formed UTF-8 character one,
// and each byte of anything else one (a writer shows it as '?').
std::size_t text_chars(const char* text);

}  // namespace draw

#endif  // DRAW_TEXT_H
