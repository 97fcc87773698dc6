#include "draw/text.h"

#include "typed/utf8.h"

namespace draw {

std::size_t text_chars(const char* text) {
  std::size_t n = 0;
  for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p != '\0'; ++n) {
    const int len = quorvel::utf8_length(p);
    p += len > 0 ? len : 1;
  }
  return n;
}

}  // namespace draw
