/*
 * Reads the environment afresh at each call, and lets NO_COLOR outrank TERM.
 */
#include "console/environment.h"

#include <cstdlib>
#include <cstring>

namespace console {

bool codes_allowed() {
  const char* no_color = std::getenv("NO_COLOR");
  if (no_color != nullptr && no_color[0] != '\0') return false;
  const char* term = std::getenv("TERM");
#ifdef _WIN32
  if (term == nullptr || term[0] == '\0') return true;
#else
  if (term == nullptr || term[0] == '\0') return false;
#endif
  // Only the exact word refuses: a TERM of dumb-emacs-ansi still allows codes.
  return std::strcmp(term, "dumb") != 0;
}

}  // namespace console
