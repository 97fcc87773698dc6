#include <cstring>

#include "typed/tio.h"
#include "typed/typed.h"

namespace typed {

Kind cf(const char* conv) {
  const char* t = conv ? conv : "";
  auto any = [t](const char* letters) { return std::strpbrk(t, letters) != nullptr; };
  if (any("c")) return CF_CHAR;
  if (any("s")) return CF_STRING;
  int kind = CF_BAD;
  if (any("di")) kind = CF_INT;
  if (any("u")) kind = CF_UINT;
  if (any("eEfFgG")) kind = CF_FLOAT;
  if (any("h")) kind -= 2;
  if (any("lL")) kind += kind == CF_FLOAT ? 1 : 2;
  if (kind < 0) {
    put("cf ERROR\n");
    return CF_BAD;
  }
  return static_cast<Kind>(kind);
}

}  // namespace typed
