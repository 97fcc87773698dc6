// stream: the writers' output, gathered on the stack and handed to a stream
// a buffer at a time.
//
// A drawing of 65,537 lines is mostly coordinates. Each is laid out by the
// digit writer straight into the buffer (no formatter, no format to read),
// and the text reaches stdio in one fwrite per buffer, not in a call per
// piece. A writer keeps one Text for its whole file and hands it to
// finished() at the end; text longer than the buffer goes to the stream
// whole, so nothing is ever cut.
//   Text t(out);
//   put(&t, "<line x1=\"");  put_coord(&t, 15000000);  put(&t, "\"");
//   -> '<line x1="15.000000"'
//   put_whole(&t, -12) -> "-12"    put_code(&t, 8) -> "  8\n" (DXF's "%3d\n")
#ifndef DRAW_STREAM_H
#define DRAW_STREAM_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "draw/draw.h"
#include "draw/exact.h"
#include "typed/digits.h"

namespace draw {

// A few lines' worth: an SVG line element is about 80 bytes, a DXF LINE
// about 120; a buffer of them is one fwrite.
constexpr std::size_t kTextRoom = 4096;

struct Text {
  explicit Text(std::FILE* stream) : out(stream) {}
  std::FILE* out;
  std::size_t len = 0;
  char at[kTextRoom];
};

// Hands what is held to the stream.
inline void send(Text* t) {
  if (t->len != 0) std::fwrite(t->at, 1, t->len, t->out);
  t->len = 0;
}

// Room for n more bytes (n at most kTextRoom), sending what is held when
// there is not.
inline char* room(Text* t, std::size_t n) {
  if (kTextRoom - t->len < n) send(t);
  return t->at + t->len;
}

inline void put(Text* t, const char* text, std::size_t n) {
  if (n > kTextRoom - t->len) {
    send(t);
    if (n > kTextRoom) {
      std::fwrite(text, 1, n, t->out);
      return;
    }
  }
  std::memcpy(t->at + t->len, text, n);
  t->len += n;
}

inline void put(Text* t, const char* text) { put(t, text, std::strlen(text)); }

inline void put_char(Text* t, char c) {
  room(t, 1)[0] = c;
  ++t->len;
}

// A coordinate with its 6 decimals: 69000000 -> "69.000000".
inline void put_coord(Text* t, std::int64_t micro) {
  constexpr std::size_t kCoord = 32;  // micro_text's most
  t->len += micro_text(micro, false, room(t, kCoord), kCoord);
}

// A whole number as printf's "%ld" has it: -12 -> "-12".
inline void put_whole(Text* t, long v) {
  constexpr std::size_t kWhole = 24;  // a sign and 20 digits
  char* at = room(t, kWhole);
  std::size_t n = 0;
  if (v < 0) at[n++] = '-';
  const std::uint64_t magnitude =
      v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  n += static_cast<std::size_t>(quorvel::whole_digits(magnitude, 1, at + n, kWhole - n));
  t->len += n;
}

// A DXF group code on its line, right-aligned in three places as "%3d\n"
// has it (codes run 0 to 999).
inline void put_code(Text* t, int code) {
  char* at = room(t, 4);
  const int c = code < 0 ? 0 : code % 1000;
  at[0] = c >= 100 ? static_cast<char>('0' + c / 100) : ' ';
  at[1] = c >= 10 ? static_cast<char>('0' + c / 10 % 10) : ' ';
  at[2] = static_cast<char>('0' + c % 10);
  at[3] = '\n';
  t->len += 4;
}

// What a writer returns once everything is handed over: kNotWritten when
// the stream failed along the way or at the flush.
inline int finished(Text* t) {
  send(t);
  return std::fflush(t->out) != 0 || std::ferror(t->out) != 0 ? kNotWritten : kWritten;
}

}  // namespace draw

#endif  // DRAW_STREAM_H
