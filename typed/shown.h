// shown: the text vpr prints for a value, for the prompt as well.
//
// The prompt shows its default through the printer, and a text the printer
// refuses for that value (a format that fits no value, or a text too long
// for the printer's 4095 characters) must be refused by the prompt before it
// reads a line, not printed as "vpr ERROR" inside the bracket.
#ifndef TYPED_SHOWN_H
#define TYPED_SHOWN_H

#include <cstddef>

#include "typed/typed.h"

namespace quorvel {

// The printer's text buffer, its terminator included.
constexpr std::size_t kShownSize = 4096;

// Writes into text[size] what vpr prints for the value of the kind at value
// under conv, without label and before any line feed vpr adds, and returns
// its length; -1 where vpr prints "vpr ERROR" instead. Prints nothing.
//   (CF_INT, 2024, "d")     -> "2,024", 5
//   (CF_DOUBLE, 0.875, "lf mm") -> "0.875 mm", 8
//   (CF_DOUBLE, 0.875, "lf" and 4,091 blanks) -> -1: "%.3lf" and the blanks
//     do not fit in a format of 4095 characters
int shown(Kind kind, const void* value, const char* conv, char* text, std::size_t size);

// Writes text[0, n) as vpr writes it: then a line feed when conv holds one
// and the text does not.
void put_shown(const char* text, int n, const char* conv);

}  // namespace quorvel

#endif  // TYPED_SHOWN_H
