#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "typed/format.h"
#include "typed/intfmt.h"
#include "typed/ndp.h"
#include "typed/realfmt.h"
#include "typed/rewrite.h"
#include "typed/shown.h"
#include "typed/tio.h"
#include "typed/typed.h"
#include "typed/value.h"

namespace quorvel {
namespace {

// Every number fits whole: the widest, the largest double with kMaxField
// decimals, takes 1,412 characters with its separators. Only a long string
// or a long conversion text can fail.
constexpr std::size_t kText = kShownSize;

template <typename T>
T load(const void* value) {
  T x;
  std::memcpy(&x, value, sizeof x);
  return x;
}

// The integer at the location as the small machine passes it: an 8-bit
// value widened to its 16-bit int (with its sign when signed), a 32-bit one
// as its long. Then, as printf reads its argument, "hh" keeps the low 8 bits
// and "h" the low 16; a longer length letter never widens it. Given both
// ways, for the signed and unsigned conversions.
void integer(Kind kind, const void* value, const char* length, long* s, unsigned long* u) {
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
  int width = kind == CF_LONG || kind == CF_ULONG ? 32 : 16;
  if (length[0] == 'h') width = length[1] == 'h' ? 8 : 16;
  switch (width) {
    case 8:
      *u = bits & 0xffu;
      *s = static_cast<long>(*u ^ 0x80u) - 0x80;  // the sign of bit 7 carried up
      break;
    case 16:
      *u = static_cast<std::uint16_t>(bits);
      *s = static_cast<std::int16_t>(bits);
      break;
    default:
      *u = bits;
      *s = static_cast<std::int32_t>(bits);
      break;
  }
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

// A finite real under e or E always ends in engineering form, whatever the
// field: written so straight away, not formatted first to be thrown away.
// Only where the exponent form would have fitted too (its longest: a sign,
// a digit, a point, the decimals and e+308, or the field), since a text
// that does not fit fails; false otherwise, for the long way round.
bool engineering_straight(Kind kind, const void* value, const Conversion& c, char* out,
                          std::size_t size, int* len) {
  if ((c.letter != 'e' && c.letter != 'E') || !std::isfinite(real_at(kind, value))) return false;
  const int prec = c.prec < 0 ? 6 : c.prec;
  const int longest = prec + 8 > c.width ? prec + 8 : c.width;
  if (static_cast<std::size_t>(longest) >= size || !engineering(kind, value, out, size))
    return false;
  *len = static_cast<int>(std::strlen(out));
  return true;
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
  bool shaped = false;  // the text already as the console shows it
  if (kind == CF_FLOAT || kind == CF_DOUBLE) {
    if (engineering_straight(kind, value, c, out + n, size - n, &m)) {
      shaped = true;
    } else {
      m = realfmt(out + n, size - n, c, real_at(kind, value));
    }
  } else if (kind == CF_CHAR) {
    conversion_text(c, "", conv_text, sizeof conv_text);
    m = std::snprintf(out + n, size - n, conv_text, static_cast<int>(load<signed char>(value)));
  } else if (kind == CF_STRING) {
    conversion_text(c, "", conv_text, sizeof conv_text);
    char text[kStringSize];
    string_text(value, text);
    m = std::snprintf(out + n, size - n, conv_text, text);
  } else {
    long s = 0;
    unsigned long u = 0;
    integer(kind, value, c.length, &s, &u);
    const bool is_signed = c.letter == 'd' || c.letter == 'i';
    if (is_signed || c.letter == 'u') {
      // The magnitude of a negative taken in unsigned arithmetic: -2^31 too.
      const bool negative = is_signed && s < 0;
      const std::uint32_t whole =
          is_signed ? static_cast<std::uint32_t>(s) : static_cast<std::uint32_t>(u);
      m = intfmt(out + n, size - n, c, negative, negative ? 0u - whole : whole, kind > CF_HUINT);
      shaped = true;
    } else {
      conversion_text(c, "l", conv_text, sizeof conv_text);
      m = std::snprintf(out + n, size - n, conv_text, u);
    }
  }
  if (m < 0 || static_cast<std::size_t>(m) >= size - n) return -1;
  if (!shaped) m = reshape(kind, value, c.letter, out + n, size - n);
  if (m < 0) return -1;
  n += static_cast<std::size_t>(m);
  n += literal(c.end, c.end + std::strlen(c.end), out + n, size - n);
  if (n >= size) return -1;
  // A "%c" of a NUL byte ends the text there, as it would on screen.
  return kind == CF_CHAR ? static_cast<int>(std::strlen(out)) : static_cast<int>(n);
}

// A real whose text holds no '%': it prints with the decimals ndp finds,
// "%.<n>lf" of the first of "eEfFgG" and what follows it ("lf mm" ->
// "%.3lf mm" for 0.875). The trial that finds n is the text shown. An
// exponent form is always rewritten in engineering form, so a finite value
// under e or E goes there straight, without the trials.
// Returns the length, or -1 when the text does not fit.
int real_text(Kind kind, const void* value, const char* conv, char* out, std::size_t size) {
  const char* from = std::strpbrk(conv, "eEfFgG");
  const char letter = *from;
  const double v = real_at(kind, value);
  int n = -1;
  int places = 0;  // one digit, as for any finite value under e or E
  if ((letter == 'e' || letter == 'E') && std::isfinite(v) && engineering(kind, value, out, size)) {
    n = static_cast<int>(std::strlen(out));
  } else {
    places = decimals(kind, v, letter, out, size, &n);
    if (n < 0 || static_cast<std::size_t>(n) >= size) return -1;
    n = reshape(kind, value, letter, out, size);
    if (n < 0) return -1;
  }
  const std::size_t tail = std::strlen(from + 1);
  if (static_cast<std::size_t>(n) + tail >= size) return -1;
  // The format it stands for must have fitted as well: "%.", the places,
  // "l" for a double, the letter and the rest.
  const std::size_t format = 2 + (places >= 10 ? 2 : 1) + (kind == CF_DOUBLE ? 1 : 0) + 1 + tail;
  if (format >= size) return -1;
  std::memcpy(out + n, from + 1, tail + 1);
  return n + static_cast<int>(tail);
}

// The commonest conversions, a letter alone or after a length letter, with
// or without '%': "d", "ld", "%lu", "le", "%le". Their kind, or CF_BAD for
// any other text (and for the lengths the long way refuses or reads its own
// way, such as "Ld").
Kind plain_conversion(const char* conv) {
  const char* p = conv[0] == '%' ? conv + 1 : conv;
  const char length = p[0] == 'l' || p[0] == 'L' ? *p++ : '\0';
  if (p[0] == '\0' || p[1] != '\0') return CF_BAD;
  switch (p[0]) {
    case 'd':
    case 'i':
      return length == '\0' ? CF_INT : length == 'l' ? CF_LONG : CF_BAD;
    case 'u':
      return length == '\0' ? CF_UINT : length == 'l' ? CF_ULONG : CF_BAD;
    case 'e':
    case 'E':
      return length == '\0' ? CF_FLOAT : CF_DOUBLE;
    default:
      return CF_BAD;
  }
}

// Such a number printed as the long way prints it, without reading the
// conversion again: an integer with no field or flags, its digits grouped;
// a finite real in engineering form. False for the long way (a real that is
// not finite, or a text that does not fit), with *len untouched.
bool plain_text(Kind kind, const void* value, const char* conv, char* out, std::size_t size,
                int* len) {
  if (kind == CF_FLOAT || kind == CF_DOUBLE) {
    if (!std::isfinite(real_at(kind, value)) || !engineering(kind, value, out, size)) return false;
    *len = static_cast<int>(std::strlen(out));
    return true;
  }
  long s = 0;
  unsigned long u = 0;
  integer(kind, value, "", &s, &u);
  Conversion c;
  c.letter = conv[std::strlen(conv) - 1];
  const bool negative = c.letter != 'u' && s < 0;
  const auto whole =
      c.letter != 'u' ? static_cast<std::uint32_t>(s) : static_cast<std::uint32_t>(u);
  const int n = intfmt(out, size, c, negative, negative ? 0u - whole : whole, true);
  *len = n >= 0 && static_cast<std::size_t>(n) < size ? n : -1;
  return true;
}

}  // namespace

int shown(Kind kind, const void* value, const char* conv, char* text, std::size_t size) {
  const char* text_of_conv = conv ? conv : "";
  if (kind == CF_BAD || value == nullptr) return -1;
  if ((kind == CF_FLOAT || kind == CF_DOUBLE) && std::strchr(text_of_conv, '%') == nullptr) {
    return real_text(kind, value, text_of_conv, text, size);
  }
  char fmt[kFormatSize];
  if (!working_format(text_of_conv, fmt, sizeof fmt)) return -1;
  return format(kind, value, fmt, text, size);
}

void put_shown(const char* text, int n, const char* conv) {
  put(text, static_cast<std::size_t>(n));
  const bool ends_line = conv != nullptr && std::strchr(conv, '\n') != nullptr;
  if (ends_line && std::memchr(text, '\n', static_cast<std::size_t>(n)) == nullptr) put("\n");
}

void vpr(const char* label, const void* value, const char* conv) {
  char text[kShownSize];
  int n = -1;
  const Kind plain = conv != nullptr && value != nullptr ? plain_conversion(conv) : Kind{CF_BAD};
  if (plain == CF_BAD || !plain_text(plain, value, conv, text, sizeof text, &n)) {
    n = shown(cf(conv ? conv : ""), value, conv, text, sizeof text);
  }
  if (n < 0) {
    put("vpr ERROR\n");
    return;
  }
  if (label != nullptr && *label != '\0') {
    put(label);
    put(" = ");
  }
  put_shown(text, n, conv);
}

}  // namespace quorvel
