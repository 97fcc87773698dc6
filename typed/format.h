// format: the one conversion of a printf format, taken apart.
//
// The value printer builds its format from the caller's conversion text, so
// the text must never reach the platform's formatter unchecked: a format is
// accepted only when it holds exactly one conversion that this kit knows how
// to feed, and that conversion is rebuilt with the length modifier of the
// value actually passed.
#ifndef TYPED_FORMAT_H
#define TYPED_FORMAT_H

#include <cstddef>

#include "typed/typed.h"

namespace quorvel {

// Widths and precisions above this are refused: no console value needs one,
// and every accepted number then fits a formatted text whole.
constexpr int kMaxField = 999;

struct Conversion {
  const char* begin = nullptr;  // the '%' in the format
  const char* end = nullptr;    // one past the conversion letter
  bool minus = false, plus = false, space = false, hash = false, zero = false;
  int width = -1;  // -1: none given
  int prec = -1;   // -1: none given
  char letter = '\0';
  char length[3] = {};  // the length modifier as written: "", "hh", "h", "l", "ll" or "L"
};

// Finds the single conversion of fmt. False when fmt holds none, more than
// one, or one the kit will not pass on: '*' fields, a width or precision
// above kMaxField, a letter outside "diuoxXcseEfFgG", a length other than
// h, hh, l, ll or L, or a flag the letter does not take ('#' on d, i, u, c,
// s; '0' on c, s; a precision on c). "%%" is a literal percent sign.
//   "%8.3lf mm" -> width 8, prec 3, 'f'      "%%d" -> false (no conversion)
//   "%d%d", "%*d", "%ln", "%lx %d", "%" -> false
bool one_conversion(const char* fmt, Conversion* c);

// The size of a working format, its terminator included: a conversion text
// that stands for a longer one is refused by the printer and the prompt alike.
constexpr std::size_t kFormatSize = 4096;

// The format a conversion text stands for: the text itself when it holds a
// '%', otherwise '%' and the text. False when that does not fit in
// fmt[size]. (A real's text without a '%' is rebuilt around its first real
// letter instead: the printer does that itself.)
//   "d" -> "%d"     "ld mm" -> "%ld mm"     "%5.2lf" -> "%5.2lf"
bool working_format(const char* conv, char* fmt, std::size_t size);

// Whether a conversion letter fits the value of the kind: 'c' a character,
// 's' a text, "diuoxX" any integer kind, "eEfFgG" either real.
//   (CF_LONG, 'x') -> true     (CF_STRING, 'x'), (CF_FLOAT, 'd') -> false
bool letter_fits(Kind kind, char letter);

// Writes c as a format of its own, flags, width and precision as given and
// `length` as its length modifier ("", "l" ...). Returns the length written.
//   {zero, width 8, prec 3, 'f'} with "" -> "%08.3f"
int conversion_text(const Conversion& c, const char* length, char* out, std::size_t size);

// Writes the literal text [from, to) of a format with each "%%" made one
// '%'. Returns the number of characters it stands for (which may exceed size).
std::size_t literal(const char* from, const char* to, char* out, std::size_t size);

}  // namespace quorvel

#endif  // TYPED_FORMAT_H
