// digits: the decimal digits of a whole number, and their grouping in
// thousands. Every printer of the kit writes whole numbers through these two
// routines, so that a value's digits and its separators follow one rule
// wherever they are shown.
#ifndef TYPED_DIGITS_H
#define TYPED_DIGITS_H

#include <cstddef>
#include <cstdint>

namespace quorvel {

// The number of decimal digits of v; none for 0 (a precision of zero prints
// no digit for it, so the caller says how many it wants at least).
//   0 -> 0   7 -> 1   1000 -> 4   18446744073709551615 -> 20
int digit_count(std::uint64_t v);

// Writes the decimal digits of v into out[size], at least `least` of them
// (zeros in front), then '\0'. The result is the number of digits; as with
// snprintf, they were written only if that is < size (otherwise out is ""
// when size > 0).
//   1234, 1 -> "1234"   0, 1 -> "0"   0, 0 -> ""   7, 3 -> "007"   42, 1 -> "42"
int whole_digits(std::uint64_t v, int least, char* out, std::size_t size);

// The same digits grouped in threes from the right with ',', zeros in front
// included, laid out with them in one pass (the integer printer's way: no
// second pass over its text); the result counts the separators too. It is
// group_from's text for that run of digits.
//   1234567, 1 -> "1,234,567"   1234, 7 -> "0,001,234"   999, 1 -> "999"   0, 0 -> ""
int grouped_digits(std::uint64_t v, int least, char* out, std::size_t size);

// Groups text[0, len) in threes with ',' in place: from position anchor,
// then three places further left, and so on while the position is above 0,
// a ',' goes in wherever a digit stands just before it. What stands before
// the first separator stays; the rest moves once, to its final place, and
// '\0' follows the new text. Returns the new length, or -1 (text unchanged)
// when it would not be below size. A run of n digits takes anchor n - 3:
//   "1234567", 4 -> "1,234,567"   "0001234", 4 -> "0,001,234"   "123", 0 -> "123"
//   "-1234", 2 -> "-1,234"   "    1234", 5 -> "    1,234"   "1234.5", 1 -> "1,234.5"
int group_from(char* text, std::size_t len, long anchor, std::size_t size);

}  // namespace quorvel

#endif  // TYPED_DIGITS_H
