#include "typed/intfmt.h"

namespace quorvel {
namespace {

// The digits of every remainder by a thousand, "000" to "999": the run is
// laid out a group at a time.
struct Triples {
  char text[1000][3];
  constexpr Triples() : text() {
    for (int r = 0; r < 1000; ++r) {
      text[r][0] = static_cast<char>('0' + r / 100);
      text[r][1] = static_cast<char>('0' + r / 10 % 10);
      text[r][2] = static_cast<char>('0' + r % 10);
    }
  }
};
constexpr Triples kTriples;

// The number of digits of m, none for 0, halving the range at each step.
int digit_count(std::uint32_t m) {
  if (m == 0) return 0;
  int n = 1;
  if (m >= 100000000) {
    n += 8;
    m /= 100000000;
  }
  if (m >= 10000) {
    n += 4;
    m /= 10000;
  }
  if (m >= 100) {
    n += 2;
    m /= 100;
  }
  return m >= 10 ? n + 1 : n;
}

}  // namespace

int intfmt(char* out, std::size_t size, const Conversion& c, bool negative, std::uint32_t magnitude,
           bool grouped) {
  const int count = digit_count(magnitude);
  const bool is_signed = c.letter != 'u';
  const char sign = negative ? '-' : is_signed && c.plus ? '+' : is_signed && c.space ? ' ' : '\0';
  const int sign_len = sign != '\0' ? 1 : 0;
  // The run of digits: at least the precision (1 when none is given, so
  // that 0 prints as "0" unless a precision of 0 asks for no digit at all),
  // widened with zeros to fill the field only when neither '-' nor a
  // precision is given. Any other room in the field is blanks.
  int run = c.prec >= 0 ? c.prec : 1;
  if (run < count) run = count;
  const bool zero_fill = c.zero && !c.minus && c.prec < 0;
  if (zero_fill && sign_len + run < c.width) run = c.width - sign_len;
  const int pad = c.width > sign_len + run ? c.width - sign_len - run : 0;
  // The separators come after the field is filled: it grows by them.
  const int commas = grouped && run > 0 ? (run - 1) / 3 : 0;
  const int total = pad + sign_len + run + commas;
  if (static_cast<std::size_t>(total) >= size) {
    if (size > 0) out[0] = '\0';
    return total;
  }
  char* p = out;
  if (!c.minus) {
    for (int i = 0; i < pad; ++i) *p++ = ' ';
  }
  if (sign != '\0') *p++ = sign;
  // The run from its last digit back, a group of three at a time, the
  // zeros of the precision or of the fill once the value's digits are used
  // up; the leftmost group may be short.
  p += run + commas;
  char* digit = p;
  std::uint32_t m = magnitude;
  for (int left = run; left > 0;) {
    const char* three = kTriples.text[m % 1000];
    m /= 1000;
    if (left < 3) {
      for (int k = 2; left > 0; --k, --left) *--digit = three[k];
      break;
    }
    digit -= 3;
    digit[0] = three[0];
    digit[1] = three[1];
    digit[2] = three[2];
    left -= 3;
    if (grouped && left > 0) *--digit = ',';
  }
  if (c.minus) {
    for (int i = 0; i < pad; ++i) *p++ = ' ';
  }
  *p = '\0';
  return total;
}

}  // namespace quorvel
