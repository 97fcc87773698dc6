// value: one value of any kind, held as the bytes of its type.
#ifndef TYPED_VALUE_H
#define TYPED_VALUE_H

#include <cstddef>
#include <cstdint>

#include "typed/typed.h"

namespace quorvel {

// Big enough and aligned for the widest kind's value.
struct Value {
  alignas(8) unsigned char bytes[8] = {};
};

// The size of the kind's value type in bytes; 0 for CF_STRING and CF_BAD.
std::size_t value_size(Kind kind);

// The default as the kind's type: integers truncate toward zero and keep the
// kind's low bits (a non-finite default is 0); a float rounds, to an
// infinity beyond its range.
Value from_default(Kind kind, double def);

// The real at value: a float (widened) for CF_FLOAT, else a double.
double real_at(Kind kind, const void* value);

// An integer kind's value holding the low bits of `bits`, as its own type
// (so whatever the byte order).
Value from_bits(Kind kind, std::uint64_t bits);

// A 64-bit real rounded to 32 bits without the undefined behaviour of a cast
// out of range: beyond the largest float it is an infinity, as IEEE rounds.
float to_float(double v);

// A CF_STRING value as a C string in text[kStringSize]: its bytes to its
// NUL or to the 40 its type holds, whichever comes first, so a value that
// fills all 40 is never read past.
//   "caliper" -> "caliper"     40 'x' and no NUL -> 40 'x'
constexpr std::size_t kStringSize = 41;
void string_text(const void* value, char* text);

// The first of "eEfFgG" in text, or '\0'.
char real_letter(const char* text);

}  // namespace quorvel

#endif  // TYPED_VALUE_H
