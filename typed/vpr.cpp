#include <cstdio>
#include <cstring>

#include "typed/format.h"
#include "typed/realfmt.h"
#include "typed/rewrite.h"
#include "typed/tio.h"
#include "typed/typed.h"
#include "typed/value.h"

namespace typed {
namespace {

// Every number fits whole: the widest, the largest double with kMaxField
// decimals, takes 1,412 characters with its separators. Only a long string
// or a long conversion text can fail.
constexpr std::size_t kText = 4096;

// The format the conversion text stands for. A text with a '%' is the
// format itself; otherwise '%' goes in front, and a real without a precision
// of its own gets the decimals ndp finds: "lf" -> "%.1lf" for 12.5.
bool working_format(Kind kind, const void* value, const char* conv, char* fmt, std::size_t size) {
  int n;
  if (std::strchr(conv, '%') != nullptr) {
    n = std::snprintf(fmt, size, "%s", conv);
  } else if (kind == CF_FLOAT || kind == CF_DOUBLE) {
    const char* from = std::strpbrk(conv, "eEfFgG");
    n = std::snprintf(fmt, size, "%%.%d%s%s", ndp(value, conv), kind == CF_DOUBLE ? "l" : "", from);
  } else {
    n = std::snprintf(fmt, size, "%%%s", conv);
  }
  return n >= 0 && static_cast<std::size_t>(n) < size;
}

bool letter_fits(Kind kind, char letter) {
  const char* letters;
  switch (kind) {
    case CF_CHAR:
      letters = "c";
      break;
    case CF_STRING:
      letters = "s";
      break;
    case CF_FLOAT:
    case CF_DOUBLE:
      letters = "eEfFgG";
      break;
    default:
      letters = "diuoxX";
      break;
  }
  return std::strchr(letters, letter) != nullptr;
}

template <typename T>
T load(const void* value) {
  T x;
  std::memcpy(&x, value, sizeof x);
  return x;
}

// The integer at the location as the small machine passes it: an 8-bit
// value widened to its 16-bit int (with its sign when signed), a 32-bit one
// as its long. Given both ways, for the signed and unsigned conversions.
void integer(Kind kind, const void* value, long* s, unsigned long* u) {
  std::uint32_t bits;
  switch (kind) {
    case CF_HINT:
      bits = static_cast<std::uint16_t>(load<std::int8_t>(value));
      break;
    case CF_HUINT:
      bits = load<std::uint8_t>(value);
      break;
    case CF_INT:
      bits = static_cast<std::uint16_t>(load<std::int16_t>(value));
      break;
    case CF_UINT:
      bits = load<std::uint16_t>(value);
      break;
    case CF_LONG:
      bits = static_cast<std::uint32_t>(load<std::int32_t>(value));
      break;
    default:
      bits = load<std::uint32_t>(value);
      break;
  }
  const bool wide = kind == CF_LONG || kind == CF_ULONG;
  *u = bits;
  *s = wide ? static_cast<long>(static_cast<std::int32_t>(bits))
            : static_cast<long>(static_cast<std::int16_t>(bits));
}

// A number's text as the console shows it: a real in exponent form goes
// into engineering form, and the integer digits of any wider kind are
// grouped in threes. Only the number is looked at: words around it, with
// their own letters, digits and points, are left alone. Returns the length.
int reshape(Kind kind, const void* value, char letter, char* body, std::size_t size) {
  const bool real = kind == CF_FLOAT || kind == CF_DOUBLE;
  if (real && std::strpbrk(body, "eE") != nullptr) {
    char eng[kText];
    if (engineering(kind, value, eng, sizeof eng)) {
      const int n = std::snprintf(body, size, "%s", eng);
      return n >= 0 && static_cast<std::size_t>(n) < size ? n : -1;
    }
  }
  // Octal and hexadecimal digits do not group in thousands.
  if (kind > CF_HUINT && std::strchr("oxX", letter) == nullptr) return group(body, size);
  return static_cast<int>(std::strlen(body));
}

// The value formatted by its one conversion, literal text around it.
// Returns the length, or -1 when the format does not fit the value.
int format(Kind kind, const void* value, const char* fmt, char* out, std::size_t size) {
  Conversion c;
  if (!one_conversion(fmt, &c) || !letter_fits(kind, c.letter)) return -1;
  std::size_t n = literal(fmt, c.begin, out, size);
  if (n >= size) return -1;
  char conv_text[32];
  int m;
  if (kind == CF_FLOAT || kind == CF_DOUBLE) {
    m = realfmt(out + n, size - n, c, real_at(kind, value));
  } else if (kind == CF_CHAR) {
    conversion_text(c, "", conv_text, sizeof conv_text);
    m = std::snprintf(out + n, size - n, conv_text, static_cast<int>(load<signed char>(value)));
  } else if (kind == CF_STRING) {
    conversion_text(c, "", conv_text, sizeof conv_text);
    m = std::snprintf(out + n, size - n, conv_text, static_cast<const char*>(value));
  } else {
    long s = 0;
    unsigned long u = 0;
    integer(kind, value, &s, &u);
    conversion_text(c, "l", conv_text, sizeof conv_text);
    const bool is_signed = c.letter == 'd' || c.letter == 'i';
    m = is_signed ? std::snprintf(out + n, size - n, conv_text, s)
                  : std::snprintf(out + n, size - n, conv_text, u);
  }
  if (m < 0 || static_cast<std::size_t>(m) >= size - n) return -1;
  m = reshape(kind, value, c.letter, out + n, size - n);
  if (m < 0) return -1;
  n += static_cast<std::size_t>(m);
  n += literal(c.end, c.end + std::strlen(c.end), out + n, size - n);
  if (n >= size) return -1;
  // A "%c" of a NUL byte ends the text there, as it would on screen.
  return static_cast<int>(std::strlen(out));
}

}  // namespace

void vpr(const char* label, const void* value, const char* conv) {
  const char* text_of_conv = conv ? conv : "";
  const Kind kind = cf(text_of_conv);
  char fmt[kText];
  char text[kText];
  int n = -1;
  if (kind != CF_BAD && value != nullptr &&
      working_format(kind, value, text_of_conv, fmt, sizeof fmt)) {
    n = format(kind, value, fmt, text, sizeof text);
  }
  if (n < 0) {
    put("vpr ERROR\n");
    return;
  }
  if (label != nullptr && *label != '\0') {
    put(label);
    put(" = ");
  }
  put(text, static_cast<std::size_t>(n));
  if (std::strchr(text_of_conv, '\n') != nullptr && std::strchr(text, '\n') == nullptr) put("\n");
}

}  // namespace typed
