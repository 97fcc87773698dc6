#include "typed/intfmt.h"

#include "typed/digits.h"

namespace quorvel {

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
  // The run, the zeros of the precision or of the fill in front of the
  // value's digits, grouped as it is laid out: the room for it was counted
  // in total.
  const auto room = size - static_cast<std::size_t>(p - out);
  if (grouped) {
    grouped_digits(magnitude, run, p, room);
  } else {
    whole_digits(magnitude, run, p, room);
  }
  p += run + commas;
  if (c.minus) {
    for (int i = 0; i < pad; ++i) *p++ = ' ';
  }
  *p = '\0';
  return total;
}

}  // namespace quorvel
