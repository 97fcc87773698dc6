#include "typed/format.h"

#include <cstring>

#include "typed/digits.h"

namespace quorvel {
namespace {

// Letter classes, by hand: this runs before every number printed.
bool is_letter(char c) {
  switch (c) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
    case 'c':
    case 's':
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
      return true;
    default:
      return false;
  }
}
bool is_integer_letter(char c) {
  return c == 'd' || c == 'i' || c == 'u' || c == 'o' || c == 'x' || c == 'X';
}
bool is_real_letter(char c) {
  return c == 'e' || c == 'E' || c == 'f' || c == 'F' || c == 'g' || c == 'G';
}
bool takes_hash(char c) { return c != 'd' && c != 'i' && c != 'u' && c != 'c' && c != 's'; }

// Reads a decimal field, saturating well above kMaxField.
const char* whole_field(const char* p, int* v) {
  *v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (*v <= kMaxField) *v = *v * 10 + (*p - '0');
  }
  return p;
}

// Parses the conversion at p (just past its '%'). Null when not acceptable.
const char* parse(const char* p, Conversion* c) {
  for (;; ++p) {
    bool* flag = *p == '-'   ? &c->minus
                 : *p == '+' ? &c->plus
                 : *p == ' ' ? &c->space
                 : *p == '#' ? &c->hash
                 : *p == '0' ? &c->zero
                             : nullptr;
    if (flag == nullptr) break;
    *flag = true;
  }
  if (*p == '*') return nullptr;
  if (*p >= '1' && *p <= '9') p = whole_field(p, &c->width);
  if (*p == '.') {
    if (*++p == '*') return nullptr;
    p = whole_field(p, &c->prec);
  }
  if (c->width > kMaxField || c->prec > kMaxField) return nullptr;
  // A length modifier is kept aside: the conversion is rebuilt for the
  // value actually passed, and the modifier only says how much of it to show.
  if ((p[0] == 'h' && p[1] == 'h') || (p[0] == 'l' && p[1] == 'l')) {
    c->length[0] = p[0];
    c->length[1] = p[1];
    p += 2;
  } else if (*p == 'h' || *p == 'l' || *p == 'L') {
    c->length[0] = *p;
    p += 1;
  }
  c->letter = *p;
  if (!is_letter(c->letter)) return nullptr;
  // Combinations that printf leaves undefined.
  if (c->hash && !takes_hash(c->letter)) return nullptr;
  if (c->zero && (c->letter == 'c' || c->letter == 's')) return nullptr;
  if (c->prec >= 0 && c->letter == 'c') return nullptr;
  return p + 1;
}

}  // namespace

bool one_conversion(const char* fmt, Conversion* c) {
  if (fmt == nullptr) return false;
  bool found = false;
  for (const char* p = fmt; *p != '\0';) {
    if (*p != '%') {
      ++p;
    } else if (p[1] == '%') {
      p += 2;
    } else {
      if (found) return false;
      Conversion k;
      k.begin = p;
      k.end = parse(p + 1, &k);
      if (k.end == nullptr) return false;
      *c = k;
      found = true;
      p = k.end;
    }
  }
  return found;
}

bool letter_fits(Kind kind, char letter) {
  switch (kind) {
    case CF_BAD:
      return false;
    case CF_CHAR:
      return letter == 'c';
    case CF_STRING:
      return letter == 's';
    case CF_FLOAT:
    case CF_DOUBLE:
      return is_real_letter(letter);
    default:
      return is_integer_letter(letter);
  }
}

bool working_format(const char* conv, char* fmt, std::size_t size) {
  const bool has_percent = std::strchr(conv, '%') != nullptr;
  const std::size_t n = std::strlen(conv);
  const std::size_t start = has_percent ? 0 : 1;
  if (start + n >= size) return false;
  fmt[0] = '%';
  std::memcpy(fmt + start, conv, n + 1);
  return true;
}

int conversion_text(const Conversion& c, const char* length, char* out, std::size_t size) {
  // Built by hand: this runs before every number printed, and a formatter
  // call to build the format would double the cost of printing it.
  char t[32];
  std::size_t n = 0;
  t[n++] = '%';
  if (c.minus) t[n++] = '-';
  if (c.plus) t[n++] = '+';
  if (c.space) t[n++] = ' ';
  if (c.hash) t[n++] = '#';
  if (c.zero) t[n++] = '0';
  auto number = [&](int v) {  // 0 to kMaxField
    n += static_cast<std::size_t>(
        whole_digits(static_cast<std::uint64_t>(v), 1, t + n, sizeof t - n));
  };
  if (c.width >= 0) number(c.width);
  if (c.prec >= 0) {
    t[n++] = '.';
    number(c.prec);
  }
  for (const char* l = length; *l != '\0' && n < 28; ++l) t[n++] = *l;
  t[n++] = c.letter;
  t[n] = '\0';
  if (size > 0) {
    const std::size_t k = n < size ? n : size - 1;
    std::memcpy(out, t, k);
    out[k] = '\0';
  }
  return static_cast<int>(n);
}

std::size_t literal(const char* from, const char* to, char* out, std::size_t size) {
  std::size_t n = 0;
  for (const char* p = from; p < to; ++p) {
    if (*p == '%' && p + 1 < to && p[1] == '%') ++p;
    if (n + 1 < size) out[n] = *p;
    ++n;
  }
  if (size > 0) out[n < size ? n : size - 1] = '\0';
  return n;
}

}  // namespace quorvel
