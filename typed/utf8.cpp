/*
 * Picks the length from the lead byte, then tests the following bytes left to right, so a NUL
 * fails its test and nothing past the terminator is read.
 */
#include "typed/utf8.h"

namespace quorvel {

int utf8_length(const unsigned char* p) {
  auto follows = [](unsigned char c) { return (c & 0xC0) == 0x80; };
  const unsigned char c = p[0];
  if (c >= 0xC2 && c <= 0xDF) return follows(p[1]) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!follows(p[1]) || !follows(p[2])) return 0;
    // E0 9F BF would spell U+07FF, which two bytes already hold.
    if (c == 0xE0 && p[1] < 0xA0) return 0;   // overlong
    if (c == 0xED && p[1] >= 0xA0) return 0;  // a surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!follows(p[1]) || !follows(p[2]) || !follows(p[3])) return 0;
    if (c == 0xF0 && p[1] < 0x90) return 0;   // overlong
    if (c == 0xF4 && p[1] >= 0x90) return 0;  // beyond U+10FFFF
    return 4;
  }
  return 0;
}

}  // namespace quorvel
