// intfmt: whole numbers as printf's d, i and u print them, without printf.
//
// The value printer formats every integer it shows; handing each to the
// platform's formatter (a format built, parsed again and interpreted) took
// most of the time of printing one. The decimal conversions are simple
// enough to lay out by hand, byte for byte as printf does.
#ifndef TYPED_INTFMT_H
#define TYPED_INTFMT_H

#include <cstddef>
#include <cstdint>

#include "typed/format.h"

namespace quorvel {

// Formats the number -magnitude (negative) or magnitude under the decimal
// conversion c (letter d, i or u; its length modifier is ignored: the caller
// has cut the value already) into out[size], as snprintf does: the result is
// the length of the whole text, which was written only if it is < size.
// As printf: at least prec digits (1 when none is given; "%.0d" of 0 prints
// none), a sign for a negative, '+' or ' ' before others for d and i but
// never for u, '0' padding after the sign unless '-' or a precision is given.
//   "%d" -42 -> "-42"   "%+d" 7 -> "+7"   "% d" 7 -> " 7"   "%+u" 7 -> "7"
//   "%05d" -42 -> "-0042"   "%-5d" 42 -> "42   "   "%5.3d" 7 -> "  007"
//   "%05.3d" 7 -> "  007"   "%.0d" 0 -> ""   "%+.0d" 0 -> "+"
// grouped: the digits, zeros included, are then grouped in threes from the
// right with ',' and the field grows by the separators, just as the
// printer's grouping rewrites printf's text (the digits are one run, with
// only a sign or blanks beside them):
//   "%d" 1234567 -> "1,234,567"   "%8d" 1234 -> "    1,234"
//   "%08d" -1234 -> "-0,001,234"   "%-7d" -1234 -> "-1,234  "
int intfmt(char* out, std::size_t size, const Conversion& c, bool negative, std::uint32_t magnitude,
           bool grouped);

}  // namespace quorvel

#endif  // TYPED_INTFMT_H
