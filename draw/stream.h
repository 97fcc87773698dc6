// stream: the writers' output, text and coordinates handed to a stream as
// they are made, from buffers on the stack.
#ifndef DRAW_STREAM_H
#define DRAW_STREAM_H

#include <cstdint>
#include <cstdio>

#include "draw/draw.h"
#include "draw/exact.h"

namespace draw {

inline void put(std::FILE* out, const char* text) { std::fputs(text, out); }

// A coordinate with its 6 decimals: 69000000 -> "69.000000".
inline void put_coord(std::FILE* out, std::int64_t micro) {
  char text[32];
  micro_text(micro, false, text, sizeof text);
  std::fputs(text, out);
}

// What a writer returns once everything is handed over: kNotWritten when
// the stream failed along the way or at the flush.
inline int finished(std::FILE* out) {
  return std::fflush(out) != 0 || std::ferror(out) != 0 ? kNotWritten : kWritten;
}

}  // namespace draw

#endif  // DRAW_STREAM_H
