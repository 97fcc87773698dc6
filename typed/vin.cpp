#include <cstring>

#include "typed/format.h"
#include "typed/number.h"
#include "typed/shown.h"
#include "typed/tio.h"
#include "typed/typed.h"
#include "typed/value.h"
#include "typed/vin.h"

namespace quorvel {
namespace {

// Answers are read into 40 characters: 39 and the terminator.
constexpr std::size_t kAnswer = 40;

// Whether the printer groups the kind's digits, so its answers may be
// typed grouped too: not the 8-bit kinds, whose values never reach 1,000.
bool grouped_kind(Kind kind) { return kind >= CF_INT && kind <= CF_DOUBLE; }

// Reads an answer as the kind's reading conversion would, into v, digits
// grouped as the printer groups them included. False when the answer holds
// no value of the kind.
bool read_value(Kind kind, const char* answer_line, Value* v) {
  char digits[kAnswer];
  const bool plain = grouped_kind(kind) && ungrouped(answer_line, digits, sizeof digits);
  const char* line = plain ? digits : answer_line;
  switch (kind) {
    case CF_CHAR:
      v->bytes[0] = static_cast<unsigned char>(line[0]);
      return line[0] != '\0';
    case CF_FLOAT: {
      float f;
      if (!decval(line, &f)) return false;
      std::memcpy(v->bytes, &f, sizeof f);
      return true;
    }
    case CF_DOUBLE: {
      double d;
      if (!decval(line, &d)) return false;
      std::memcpy(v->bytes, &d, sizeof d);
      return true;
    }
    default: {
      std::uint64_t bits;
      if (!intval(line, &bits)) return false;
      *v = from_bits(kind, bits);
      return true;
    }
  }
}

}  // namespace

bool vin_answered(const char* label, void* dest, const char* conv, double def, const char* units) {
  put(label ? label : "");
  put(" [");
  const Kind kind = cf(conv);
  // A text the printer would refuse for what the bracket shows names no
  // value to read, or the wrong one ("lx" is a text kind, "%d feet" a real),
  // or is too long to print: nothing is written then.
  const Value fallback = from_default(kind, def);
  const void* current = kind == CF_STRING ? dest : fallback.bytes;
  char text[kShownSize];
  const int n = dest == nullptr ? -1 : shown(kind, current, conv, text, sizeof text);
  if (n < 0) {
    put("VIN ERROR\n");
    return false;
  }
  char line[kAnswer];
  if (kind == CF_STRING) {
    char current_text[kStringSize];
    string_text(dest, current_text);
    put(current_text);
    put("] ? ");
    const int got = answer(line, sizeof line);
    if (got > 0) std::memcpy(dest, line, static_cast<std::size_t>(got) + 1);
    return got > 0;
  }
  put_shown(text, n, conv);
  if (units != nullptr && *units != '\0') {
    put(" ");
    put(units);
  }
  put("] ? ");
  Value entered;
  const bool ok = answer(line, sizeof line) > 0 && read_value(kind, line, &entered);
  std::memcpy(dest, ok ? entered.bytes : fallback.bytes, value_size(kind));
  return ok;
}

void vin(const char* label, void* dest, const char* conv, double def, const char* units) {
  vin_answered(label, dest, conv, def, units);
}

}  // namespace quorvel
