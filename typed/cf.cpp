#include "typed/tio.h"
#include "typed/typed.h"

namespace quorvel {

Kind cf(const char* conv) {
  // One pass over the text notes which letters it holds; the rules then
  // apply in their order. This runs before every value printed.
  bool s = false, di = false, u = false, real = false, h = false, l = false;
  for (const char* p = conv ? conv : ""; *p != '\0'; ++p) {
    switch (*p) {
      case 'c':
        return CF_CHAR;  // tested first: nothing else counts
      case 's':
        s = true;
        break;
      case 'd':
      case 'i':
        di = true;
        break;
      case 'u':
        u = true;
        break;
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G':
        real = true;
        break;
      case 'h':
        h = true;
        break;
      case 'l':
      case 'L':
        l = true;
        break;
      default:
        break;
    }
  }
  if (s) return CF_STRING;
  int kind = CF_BAD;
  if (di) kind = CF_INT;
  if (u) kind = CF_UINT;
  if (real) kind = CF_FLOAT;
  if (h) kind -= 2;
  if (l) kind += kind == CF_FLOAT ? 1 : 2;
  if (kind < 0) {
    put("cf ERROR\n");
    return CF_BAD;
  }
  return static_cast<Kind>(kind);
}

}  // namespace quorvel
