#include "typed/escape.h"

#include <cstdio>
#include <cstring>

#include "typed/utf8.h"

namespace quorvel {
namespace {

int octal(unsigned char c, char* piece) {
  return std::snprintf(piece, 8, "\\%03o", static_cast<unsigned>(c));
}

// A message names the three common controls; the quotes around its values
// need their own character and the escape character escaped.
int message_escape(unsigned char c, char* piece) {
  switch (c) {
    case '\\':
      return std::snprintf(piece, 8, "\\\\");
    case '\'':
      return std::snprintf(piece, 8, "\\'");
    case '\n':
      return std::snprintf(piece, 8, "\\n");
    case '\t':
      return std::snprintf(piece, 8, "\\t");
    case '\r':
      return std::snprintf(piece, 8, "\\r");
    default:
      return c < 0x20 || c >= 0x7F ? octal(c, piece) : 0;
  }
}

// A terminal's echo: ^ and the letter 64 on, DEL as ^?.
int echo_escape(unsigned char c, char* piece) {
  if (c == '\t' || (c >= 0x20 && c < 0x7F)) return 0;
  if (c >= 0x80) return octal(c, piece);
  piece[0] = '^';
  piece[1] = static_cast<char>(c == 0x7F ? '?' : c + 0x40);
  piece[2] = '\0';
  return 2;
}

}  // namespace

int shown_piece(const unsigned char* p, Shown how, char* piece, int* used) {
  const unsigned char c = *p;
  *used = 1;
  // A C1 control is U+0080 to U+009F: 0xC2 and a byte below 0xA0.
  const int n = c >= 0x80 && !(c == 0xC2 && p[1] < 0xA0) ? utf8_length(p) : 0;
  if (n > 0) {
    std::memcpy(piece, p, static_cast<std::size_t>(n));
    piece[n] = '\0';
    *used = n;
    return n;
  }
  const int escaped = how == Shown::kMessage ? message_escape(c, piece) : echo_escape(c, piece);
  if (escaped > 0) return escaped;
  piece[0] = static_cast<char>(c);
  piece[1] = '\0';
  return 1;
}

}  // namespace quorvel
