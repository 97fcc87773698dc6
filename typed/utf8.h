// utf8: where a well-formed UTF-8 character starts.
#ifndef TYPED_UTF8_H
#define TYPED_UTF8_H

namespace quorvel {

// The length, 2 to 4, of the well-formed UTF-8 character of two bytes or
// more at p (NUL-terminated), or 0: no overlong forms, no surrogates,
// nothing beyond U+10FFFF.
//   "\xc2\xb0" (the degree sign) -> 2    "\xff" -> 0    "\xc0\x80" -> 0    "a" -> 0
int utf8_length(const unsigned char* p);

}  // namespace quorvel

#endif  // TYPED_UTF8_H
