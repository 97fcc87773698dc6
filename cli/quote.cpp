#include "cli/quote.h"

#include <cstdio>
#include <cstring>

#include "typed/utf8.h"

namespace cli {
namespace {

// The escape for byte c, or its own text, into piece (at least 5 bytes).
int piece_of(const unsigned char* p, char* piece) {
  const unsigned char c = *p;
  switch (c) {
    case '\\':
      return std::snprintf(piece, 5, "\\\\");
    case '\'':
      return std::snprintf(piece, 5, "\\'");
    case '\n':
      return std::snprintf(piece, 5, "\\n");
    case '\t':
      return std::snprintf(piece, 5, "\\t");
    case '\r':
      return std::snprintf(piece, 5, "\\r");
    default:
      break;
  }
  if (c >= 0x20 && c < 0x7F) {
    piece[0] = static_cast<char>(c);
    return 1;
  }
  const int n = c >= 0x80 ? quorvel::utf8_length(p) : 0;
  if (n > 0) {
    std::memcpy(piece, p, static_cast<std::size_t>(n));
    return n;
  }
  return std::snprintf(piece, 5, "\\%03o", static_cast<unsigned>(c));
}

}  // namespace

void quote(const char* text, char* out, std::size_t size) {
  std::size_t k = 0;
  out[k++] = '\'';
  const auto* p = reinterpret_cast<const unsigned char*>(text ? text : "");
  while (*p != '\0') {
    char piece[5];
    const int n = piece_of(p, piece);
    // Room for the piece, "...'" and the terminator.
    if (k + static_cast<std::size_t>(n) + 5 > size) {
      std::memcpy(out + k, "...", 3);
      k += 3;
      break;
    }
    std::memcpy(out + k, piece, static_cast<std::size_t>(n));
    k += static_cast<std::size_t>(n);
    // A UTF-8 character is copied whole; an escape stands for one byte.
    p += (*p >= 0x80 && piece[0] != '\\') ? n : 1;
  }
  out[k++] = '\'';
  out[k] = '\0';
}

}  // namespace cli
