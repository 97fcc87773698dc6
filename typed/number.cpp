#include "typed/number.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "typed/digits.h"

namespace quorvel {
namespace {

// 767 significant digits decide any double; beyond that only whether some
// later digit is non-zero matters, and one more digit records it.
constexpr int kKeep = 800;
// Scans the number at text into a sign, its significant digits and a
// decimal exponent, written as "[-]digitsE<exp>" with no decimal point, so
// that strtod reads it the same in every locale.
const char* scan(const char* text, char* out, std::size_t size) {
  NumberText number;
  const char* end = number_text(text, &number);
  if (end == nullptr) return nullptr;
  std::size_t n = 0;
  if (number.negative) out[n++] = '-';
  bool sticky = false;  // a non-zero digit was dropped
  int kept = 0;
  long scale = 0;  // the digits kept, times ten to this, are the number
  auto digit = [&](char c, bool fraction) {
    if (kept == 0 && c == '0') {
      if (fraction) --scale;
    } else if (kept < kKeep) {
      out[n++] = c;
      ++kept;
      if (fraction) --scale;
    } else {
      if (c != '0') sticky = true;
      if (!fraction && scale < kExpLimit) ++scale;
    }
  };
  for (const char* p = number.whole; p != number.whole_end; ++p) digit(*p, false);
  for (const char* p = number.fraction; p != number.fraction_end; ++p) {
    if (scale > -kExpLimit || kept >= kKeep) digit(*p, true);
  }
  scale += number.exponent;
  if (kept == 0) out[n++] = '0';
  if (sticky) {
    out[n++] = '1';
    --scale;
  }
  // The exponent by hand: a formatter call here would cost as much as the
  // conversion that follows.
  out[n++] = 'e';
  if (scale < 0) out[n++] = '-';
  const auto magnitude =
      scale < 0 ? 0U - static_cast<unsigned>(scale) : static_cast<unsigned>(scale);
  char e[24];
  const int k = whole_digits(magnitude, 1, e, sizeof e);
  for (int i = 0; i < k && n + 1 < size; ++i) out[n++] = e[i];
  out[n] = '\0';
  return end;
}

constexpr std::size_t kScanSize = kKeep + 32;

}  // namespace

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const char* number_text(const char* text, NumberText* number) {
  if (text == nullptr) return nullptr;
  const char* p = text;
  while (is_space(*p)) ++p;
  NumberText t;
  if (*p == '+' || *p == '-') t.negative = *p++ == '-';
  t.whole = p;
  while (is_digit(*p)) ++p;
  t.whole_end = t.fraction = t.fraction_end = p;
  if (*p == '.' && (t.whole != t.whole_end || is_digit(p[1]))) {
    t.fraction = ++p;
    while (is_digit(*p)) ++p;
    t.fraction_end = p;
  }
  if (t.whole == t.whole_end && t.fraction == t.fraction_end) return nullptr;
  if (*p == 'e' || *p == 'E') {
    const char* q = p + 1;
    bool down = false;
    if (*q == '+' || *q == '-') down = *q++ == '-';
    if (is_digit(*q)) {
      long e = 0;
      for (; is_digit(*q); ++q) {
        if (e < kExpLimit) e = e * 10 + (*q - '0');
      }
      t.exponent = down ? -e : e;
      p = q;
    }
  }
  *number = t;
  return p;
}

const char* decval(const char* text, double* value) {
  char buf[kScanSize];
  const char* end = scan(text, buf, sizeof buf);
  if (end) *value = std::strtod(buf, nullptr);
  return end;
}

const char* decval(const char* text, float* value) {
  char buf[kScanSize];
  const char* end = scan(text, buf, sizeof buf);
  if (end) *value = std::strtof(buf, nullptr);
  return end;
}

const char* intval(const char* text, std::uint64_t* bits) {
  if (text == nullptr) return nullptr;
  const char* p = text;
  while (is_space(*p)) ++p;
  bool neg = false;
  if (*p == '+' || *p == '-') neg = *p++ == '-';
  if (!is_digit(*p)) return nullptr;
  std::uint64_t v = 0;
  for (; is_digit(*p); ++p) v = v * 10u + static_cast<std::uint64_t>(*p - '0');
  *bits = neg ? 0u - v : v;
  return p;
}

bool ungrouped(const char* text, char* out, std::size_t size) {
  if (size == 0) return false;
  std::size_t n = 0;
  bool fits = true;
  auto copy = [&](const char* from, const char* to) {
    for (const char* p = from; p != to; ++p) {
      if (n + 1 < size) {
        out[n++] = *p;
      } else {
        fits = false;
      }
    }
  };
  const char* p = text ? text : "";
  while (is_space(*p)) ++p;
  if (*p == '+' || *p == '-') ++p;
  const char* first = p;
  while (is_digit(*p)) ++p;
  copy(text ? text : p, p);
  // The printer's first group holds one to three digits, and every later
  // group exactly three: "1,2345" is 1 and "1234,567" is 1234.
  const bool grouped_start = p - first >= 1 && p - first <= 3;
  while (grouped_start && p[0] == ',' && is_digit(p[1]) && is_digit(p[2]) && is_digit(p[3]) &&
         !is_digit(p[4])) {
    copy(p + 1, p + 4);
    p += 4;
  }
  copy(p, p + std::strlen(p));
  out[fits ? n : 0] = '\0';
  return fits;
}

double decimal(const char* text) {
  double v = 0.0;
  decval(text, &v);
  return v;
}

}  // namespace quorvel
