// escape: outside text shown back, never obeyed.
//
// An argument or an answer echoed raw could move the cursor, recolour or
// retitle the terminal, or break a one-line message in two; so could a C1
// control (U+0080 to U+009F, which some terminals obey like ESC [) or a
// stray byte a terminal takes for half of one. Every place that shows
// outside text (the messages' quoted values, the transcript's echo of
// answers given as arguments) takes its bytes from this one rule.
#ifndef TYPED_ESCAPE_H
#define TYPED_ESCAPE_H

namespace quorvel {

// The two ways of showing: in a message, as a C string literal spells the
// bytes; in the transcript, as a terminal echoes keys.
enum class Shown : unsigned char { kMessage, kEcho };

// Writes into piece[8] how the character at p (NUL-terminated) is shown and
// gives the piece's length; *used gets the bytes of p it stands for.
// Printable ASCII and well-formed UTF-8 from U+00A0 on stand as they are;
// every other byte is escaped on its own: C0 controls, DEL, both bytes of a
// C1 control, and any byte that starts no well-formed character.
//   kMessage: "\n" -> "\\n", "\t" -> "\\t", "\r" -> "\\r", the rest in
//     octal ("\x1b" -> "\\033", "\xc2\x85" -> "\\302" then "\\205",
//     "\xff" -> "\\377"); a backslash and a quote escaped ("\\\\", "\\'")
//   kEcho: a C0 control or DEL in caret form ("\x1b" -> "^[", "\x7f" -> "^?"),
//     a tab as it is, the rest in octal as above; "\\" and "'" as they are
//   both: "19°" -> "19°" (° is U+00B0), "a" -> "a"
int shown_piece(const unsigned char* p, Shown how, char* piece, int* used);

}  // namespace quorvel

#endif  // TYPED_ESCAPE_H
