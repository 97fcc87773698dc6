#include "draw/text.h"

#include <cstring>

#include "draw/sheet.h"
#include "draw/strokes.h"
#include "typed/utf8.h"

namespace draw {
namespace {

std::size_t chars_in(const char* text, std::size_t len) {
  std::size_t n = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  const auto* end = p + len;
  for (; p < end; ++n) {
    if (*p < 0x80) {  // ASCII, the most of any text here: one byte a character
      ++p;
      continue;
    }
    const int step = quorvel::utf8_length(p);
    p += step > 0 ? step : 1;
  }
  return n;
}

}  // namespace

std::size_t text_chars(const char* text) { return chars_in(text, std::strlen(text)); }

std::int64_t text_width(TextForm form, const char* text, std::size_t len, std::int64_t height) {
  if (form == TextForm::kStrokes) return stroke_width(text, len, height);
  // 0.6 of an em a character, the em kEmPerCap cap heights.
  return static_cast<std::int64_t>(chars_in(text, len)) * height * 6 * kEmPerCapNum /
         (10 * kEmPerCapDen);
}

std::int64_t text_width(TextForm form, const char* text, std::int64_t height) {
  return text_width(form, text, std::strlen(text), height);
}

}  // namespace draw
