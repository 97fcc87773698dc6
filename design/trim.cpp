/*
 * Strips space from both ends of a string within the caller's buffer.
 */
#include <cstring>

#include "design/frin.h"
#include "typed/number.h"

namespace design {

char* trim(char* text) {
  std::size_t n = std::strlen(text);
  while (n > 0 && quorvel::is_space(text[n - 1])) text[--n] = '\0';
  char* p = text;
  while (quorvel::is_space(*p)) ++p;
  // Points past any leading space, so it may differ from text.
  return p;
}

}  // namespace design
