// quote: an argument printed back to the user, safely.
//
// An argument is outside input: written raw into a message it could move the
// cursor, recolour the terminal or break the line. Printed here, every byte
// that is not plain text is an escape, by typed/escape.h's rule.
#ifndef CLI_QUOTE_H
#define CLI_QUOTE_H

#include <cstddef>

namespace cli {

// The text in single quotes, as a C string literal would spell its bytes:
// printable ASCII and well-formed UTF-8 (C1 controls aside) as they are, a
// backslash and a quote escaped, \n, \t and \r by name, any other control
// byte or byte that is not part of a UTF-8 character in octal. The result
// is cut short (still ending in a quote) to fit out[size]; size is at least 8.
//   "-x" -> "'-x'"     "a\033[2J" -> "'a\033[2J'"     "\xff" -> "'\377'"
//   "it's" -> "'it\'s'"     "19°" -> "'19°'"     "\xc2\x9b" -> "'\302\233'"
void quote(const char* text, char* out, std::size_t size);

// The same without the quotes, for a value that a message shows in its
// running text, as typed: "\n2000" -> "\n2000" (a backslash and an n).
void unquoted(const char* text, char* out, std::size_t size);

}  // namespace cli

#endif  // CLI_QUOTE_H
