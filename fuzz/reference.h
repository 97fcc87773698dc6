// reference: how the kit prints reals, done the slow and plainly right way,
// for the tests and fuzz harnesses to hold the fast code against.
//
// A real is printf's text, except that a value lying exactly halfway at the
// rounding place rounds away from zero; the halfway test reads the value's
// exact decimal expansion (printf prints every digit of a double when asked
// for enough), and the rounding is printf's own under a directed rounding
// mode, or done by hand on that expansion where printf ignores the mode.
// The decimal finder formats each trial and reads it back with strtod; the
// engineering form and the grouping follow their rules step by step.
// Conversion texts are read by a parser of its own, not the kit's.
// An integer is printf's text of the value as the small machine the kit's
// conversion texts come from passes it, then grouped.
#ifndef FUZZ_REFERENCE_H
#define FUZZ_REFERENCE_H

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "typed/typed.h"

namespace reference {

// The one conversion of a printf format, read by a parser of the
// reference's own, so that a fault in the kit's reader cannot hide in the
// check as well. The kit's rules: exactly one conversion ("%%" is a percent
// sign), flags "-+ #0", a width and a precision of 999 at most, no '*', a
// length hh, h, ll, l or L, a letter of "diuoxXcseEfFgG"; no '#' on d, i, u,
// c, s, no '0' on c, s, no precision on c.
//   "%8.3lf mm" -> width 8, prec 3, 'f', "l"    "%d%d", "%*d", "%ln", "%" -> false
struct Conv {
  const char* begin = nullptr;  // the '%'
  const char* end = nullptr;    // one past the letter
  bool minus = false, plus = false, space = false, hash = false, zero = false;
  int width = -1;
  int prec = -1;
  char letter = '\0';
  std::string length;
};

// A run of digits as a number, 1000 for any beyond 999.
inline int field_of(const char** p) {
  long v = 0;
  while (**p >= '0' && **p <= '9') {
    v = std::min(v * 10 + (**p - '0'), 1000L);
    ++*p;
  }
  return static_cast<int>(v);
}

// The conversion whose '%' is at p; false when the kit would refuse it.
inline bool conversion_at(const char* p, Conv* c) {
  c->begin = p++;
  for (const char* f; *p != '\0' && (f = std::strchr("-+ #0", *p)) != nullptr; ++p) {
    bool* flags[] = {&c->minus, &c->plus, &c->space, &c->hash, &c->zero};
    *flags[f - "-+ #0"] = true;
  }
  if (*p >= '1' && *p <= '9') c->width = field_of(&p);
  if (*p == '.') {
    ++p;
    c->prec = field_of(&p);
  }
  if (c->width > 999 || c->prec > 999) return false;
  for (const char* l : {"hh", "ll", "h", "l", "L"}) {
    if (std::strncmp(p, l, std::strlen(l)) == 0) {
      c->length = l;
      p += std::strlen(l);
      break;
    }
  }
  if (*p == '\0' || std::strchr("diuoxXcseEfFgG", *p) == nullptr) return false;
  c->letter = *p;
  c->end = p + 1;
  if (c->hash && std::strchr("diucs", c->letter) != nullptr) return false;
  if (c->zero && (c->letter == 'c' || c->letter == 's')) return false;
  return !(c->prec >= 0 && c->letter == 'c');
}

// The single conversion of fmt, as the kit must find it.
inline bool single_conversion(const char* fmt, Conv* c) {
  int found = 0;
  for (const char* p = fmt; *p != '\0'; ++p) {
    if (*p != '%') continue;
    if (p[1] == '%') {
      ++p;
      continue;
    }
    if (++found > 1 || !conversion_at(p, c)) return false;
    p = c->end - 1;
  }
  return found == 1;
}

// Whether |v| lies exactly halfway at the rounding place of the conversion
// letter (any of "eEfFgG") at precision prec (-1: the default 6).
inline bool is_tie(double v, char letter, int prec) {
  if (v == 0.0 || !std::isfinite(v)) return false;
  if (prec < 0) prec = 6;
  static char text[1500];  // 309 integer digits and 1100 decimals at the most
  const char lower = static_cast<char>(letter | 0x20);
  std::size_t keep;  // characters of the expansion kept before the tie digit
  if (lower == 'f') {
    std::snprintf(text, sizeof text, "%.1100f", std::fabs(v));
    keep = static_cast<std::size_t>(std::strchr(text, '.') - text) + 1 +
           static_cast<std::size_t>(prec);
  } else {
    const int sig = lower == 'e' ? prec + 1 : (prec == 0 ? 1 : prec);
    std::snprintf(text, sizeof text, "%.1100e", std::fabs(v));
    *std::strchr(text, 'e') = '\0';
    keep = static_cast<std::size_t>(sig) + 1;  // the point follows the first digit
  }
  const std::size_t len = std::strlen(text);
  if (keep >= len || text[keep] != '5') return false;
  for (std::size_t i = keep + 1; i < len; ++i) {
    if (text[i] != '0') return false;
  }
  return true;
}

// Whether this printf rounds by the rounding mode, as glibc's does: the tie
// 0.5 prints "%.0f" as 1 under upward rounding. MinGW-w64's ignores the mode.
inline bool printf_follows_rounding() {
  static const bool follows = [] {
    char text[8];
    std::fesetround(FE_UPWARD);
    std::snprintf(text, sizeof text, "%.0f", 0.5);
    std::fesetround(FE_TONEAREST);
    return std::strcmp(text, "1") == 0;
  }();
  return follows;
}

// The text of a tie v (is_tie holds) under the one real conversion conv,
// rounded away from zero by hand: printf's exact expansion of |v| with one
// more digit (the tie's 5) is cut there and counted up one at the last
// place kept, then laid out as printf lays out e, f and g with their flags.
//   ("%.2f", 180216894546414.125) -> "180216894546414.13"   ("%.1g", 9.5) -> "1e+01"
inline std::string tie_by_hand(const char* conv, double v) {
  Conv c;
  if (!single_conversion(conv, &c)) return "(not one conversion)";
  const char lower = static_cast<char>(c.letter | 0x20);
  const int prec = c.prec < 0 ? 6 : c.prec;
  // One up at the last digit of a run of digits (a point passed over);
  // true when the carry runs off its front, to be a new leading 1.
  auto count_up = [](std::string* digits) {
    for (std::size_t i = digits->size(); i-- > 0;) {
      char& d = (*digits)[i];
      if (d == '.') continue;
      if (d != '9') {
        ++d;
        return false;
      }
      d = '0';
    }
    return true;
  };
  char exact[1500];
  std::string body;
  if (lower == 'f') {
    std::snprintf(exact, sizeof exact, "%.*f", prec + 1, std::fabs(v));
    body.assign(exact, std::strlen(exact) - (prec == 0 ? 2 : 1));  // the 5, and a lone point
    if (count_up(&body)) body.insert(0, 1, '1');
    if (prec == 0 && c.hash) body += '.';
  } else {
    // The significant digits kept, and the decimal exponent, after the carry.
    const int sig = lower == 'e' ? prec + 1 : (prec == 0 ? 1 : prec);
    std::snprintf(exact, sizeof exact, "%.*e", sig, std::fabs(v));
    const char* const e = std::strchr(exact, 'e');
    int x = static_cast<int>(std::strtol(e + 1, nullptr, 10));
    std::string digits =
        std::string(1, exact[0]) + std::string(static_cast<const char*>(exact) + 2, e - 1);
    if (count_up(&digits)) {
      digits.insert(0, 1, '1');
      digits.pop_back();
      ++x;
    }
    // g takes the fixed form for an exponent from -4 to below its digits,
    // and drops trailing zeros (and then a bare point) unless '#' is given.
    const bool fixed = lower == 'g' && x >= -4 && x < sig;
    if (fixed) {
      if (x >= 0) {
        body = digits.substr(0, static_cast<std::size_t>(x) + 1) + "." +
               digits.substr(static_cast<std::size_t>(x) + 1);
      } else {
        body = "0." + std::string(static_cast<std::size_t>(-x - 1), '0') + digits;
      }
    } else {
      body = digits.substr(0, 1) + "." + digits.substr(1);
    }
    if (lower == 'g' && !c.hash) {
      while (body.back() == '0') body.pop_back();
    }
    if (body.back() == '.' && !c.hash) body.pop_back();
    if (!fixed) {
      char exponent[16];
      std::snprintf(exponent, sizeof exponent, "%c%c%02d",
                    c.letter == 'e' || c.letter == 'g' ? 'e' : 'E', x < 0 ? '-' : '+',
                    x < 0 ? -x : x);
      body += exponent;
    }
  }
  const std::string sign = v < 0 ? "-" : c.plus ? "+" : c.space ? " " : "";
  const std::size_t len = sign.size() + body.size();
  const std::size_t fill = c.width > 0 && static_cast<std::size_t>(c.width) > len
                               ? static_cast<std::size_t>(c.width) - len
                               : 0;
  if (c.minus) return sign + body + std::string(fill, ' ');
  if (c.zero) return sign + std::string(fill, '0') + body;
  return std::string(fill, ' ') + sign + body;
}

// printf's text of v under the one real conversion conv ("%08.3f", "%.4lf"),
// with letter and precision given apart; an exact tie rounds away from zero,
// by printf under a directed rounding mode where printf follows it, else by
// hand.
inline std::string format(const char* conv, char letter, int prec, double v) {
  static char out[8192];
  const bool tie = is_tie(v, letter, prec);
  if (tie && !printf_follows_rounding()) return tie_by_hand(conv, v);
  if (tie) std::fesetround(v > 0 ? FE_UPWARD : FE_DOWNWARD);
  std::snprintf(out, sizeof out, conv, v);
  std::fesetround(FE_TONEAREST);
  return out;
}

// The same for a conversion built from letter and precision: "%.<prec><letter>".
inline std::string format(char letter, int prec, double v) {
  char conv[16];
  std::snprintf(conv, sizeof conv, "%%.%d%c", prec, letter);
  return format(conv, letter, prec, v);
}

// A double rounded to a float as IEEE rounds it, infinities beyond the range.
inline double as_float(double v) {
  if (std::isnan(v) || std::fabs(v) <= FLT_MAX) return static_cast<float>(v);
  const double overflow = (2.0 - 0x1p-24) * 0x1p127;
  if (std::fabs(v) >= overflow) return v < 0 ? -INFINITY : INFINITY;
  return v < 0 ? -FLT_MAX : FLT_MAX;
}

// The decimal finder: the fewest places 0 to 9 whose trial reads back within
// 1e-9 (at float precision for a float), else 10.
inline int ndp(bool is_float, double v, char letter) {
  for (int n = 0; n <= 9; ++n) {
    double back = std::strtod(format(letter, n, v).c_str(), nullptr);
    // strtod also reads "inf" and "nan", which the kit's reader does not.
    if (!std::isfinite(back)) back = 0.0;
    if (is_float) back = as_float(back);
    if (std::fabs(v - back) < 1e-9) return n;
  }
  return 10;
}

// The double nearest 10^k, as its text reads.
inline double power_of_ten(int k) {
  return std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
}

// Engineering form of a finite v: the exponent of v's exponent form (the
// largest x whose power of ten is at most |v|), the mantissa |v| / 10^x at
// the kind's precision, then down in steps of ten to an exponent that is a
// multiple of three and a mantissa of at least 1; printed with the decimals
// it needs, a blank, 'E' and the exponent.
inline std::string engineering(bool is_float, double v) {
  auto at_precision = [is_float](double m) { return is_float ? as_float(m) : m; };
  double m = 0.0;
  int e = 0;
  if (v != 0.0) {
    const double a = std::fabs(v);
    e = static_cast<int>(std::floor(std::log10(a)));
    while (e > -324 && power_of_ten(e) > a) --e;
    while (power_of_ten(e + 1) <= a) ++e;
    // 10^-e alone overflows for the smallest doubles: two steps there.
    m = at_precision(e < -300 ? a * 1e16 * power_of_ten(-e - 16) : a * power_of_ten(-e));
    while (e % 3 != 0 || m < 1.0) {
      m = at_precision(m * 10.0);
      --e;
    }
    if (v < 0) m = -m;
  }
  return format('f', ndp(is_float, m, 'f'), m) + " E" + std::to_string(e);
}

// Digit grouping: from three left of the last '.', or else two left of the
// last digit, a ',' wherever a digit stands just before, every three places.
inline std::string group(std::string t) {
  const std::size_t point = t.rfind('.');
  const std::size_t last = t.find_last_of("0123456789");
  if (point == std::string::npos && last == std::string::npos) return t;
  long anchor =
      point != std::string::npos ? static_cast<long>(point) - 3 : static_cast<long>(last) - 2;
  for (; anchor > 0; anchor -= 3) {
    const char before = t[static_cast<std::size_t>(anchor) - 1];
    if (before >= '0' && before <= '9') t.insert(static_cast<std::size_t>(anchor), 1, ',');
  }
  return t;
}

// What the value printer shows for a real under a conversion text without a
// '%' ("lf", "e", "lg mm"): the decimals ndp finds, the formatted trial
// rewritten in engineering form when it shows an exponent, else grouped,
// then what follows the conversion letter.
inline std::string vpr_real(bool is_float, double v, const char* conv) {
  const char* from = std::strpbrk(conv, "eEfFgG");
  const char letter = *from;
  std::string text = format(letter, ndp(is_float, v, letter), v);
  if (text.find_first_of("eE") != std::string::npos && std::isfinite(v)) {
    text = engineering(is_float, v);
  } else {
    text = group(text);
  }
  return text + (from + 1);
}

// What the value printer shows for an integer kind (CF_HINT to CF_ULONG)
// under a conversion text, into *text; false when the text is refused. The
// value is passed as that machine passes it: an 8- or 16-bit one as its
// 16-bit int, a 32-bit one as its 32-bit long. printf then reads the
// argument by the conversion: "hh" as a char, "h" as a short, any other
// length as the argument's own type; d and i signed, o, u, x and X not. The
// number is grouped unless it is octal or hexadecimal or the kind 8-bit;
// the text around it is copied, each "%%" made one '%'.
inline bool vpr_integer(quorvel::Kind kind, const void* value, const char* conv,
                        std::string* text) {
  if (kind < quorvel::CF_HINT || kind > quorvel::CF_ULONG) return false;
  const std::string fmt = std::strchr(conv, '%') != nullptr ? conv : std::string("%") + conv;
  Conv c;
  if (!single_conversion(fmt.c_str(), &c) || std::strchr("diuoxX", c.letter) == nullptr) {
    return false;
  }
  std::int8_t i8;
  std::uint8_t u8;
  std::int16_t i16;
  std::uint16_t u16;
  std::int32_t i32;
  std::uint32_t u32;
  std::memcpy(&i8, value, 1);
  std::memcpy(&u8, value, 1);
  std::memcpy(&i16, value, 2);
  std::memcpy(&u16, value, 2);
  std::memcpy(&i32, value, 4);
  std::memcpy(&u32, value, 4);
  const bool is_long = kind == quorvel::CF_LONG || kind == quorvel::CF_ULONG;
  const std::int32_t arg = kind == quorvel::CF_HINT    ? std::int16_t{i8}
                           : kind == quorvel::CF_HUINT ? std::int16_t{u8}
                           : kind == quorvel::CF_INT   ? i16
                           : kind == quorvel::CF_UINT  ? static_cast<std::int16_t>(u16)
                           : kind == quorvel::CF_LONG  ? i32
                                                       : static_cast<std::int32_t>(u32);
  const std::string length = c.length;
  const bool is_signed = c.letter == 'd' || c.letter == 'i';
  long s = arg;
  unsigned long u = is_long ? static_cast<std::uint32_t>(arg) : static_cast<std::uint16_t>(arg);
  if (length == "hh") {
    u = static_cast<unsigned char>(arg);
    s = u < 128 ? static_cast<long>(u) : static_cast<long>(u) - 256;  // as a signed char
  } else if (length == "h") {
    s = static_cast<short>(arg);
    u = static_cast<unsigned short>(arg);
  }
  // The conversion as written, its length letters made "l". C gives the
  // '+' and ' ' flags to signed conversions only; MinGW-w64's printf puts
  // the blank before a u as well ("% u" of 0 prints " 0"), so they go.
  std::string format_text(c.begin, c.end - 1 - length.size());
  if (!is_signed) {
    const std::size_t flags_end =
        std::min(format_text.find_first_not_of("-+ #0", 1), format_text.size());
    std::string flags = format_text.substr(1, flags_end - 1);
    flags.erase(
        std::remove_if(flags.begin(), flags.end(), [](char f) { return f == '+' || f == ' '; }),
        flags.end());
    format_text = "%" + flags + format_text.substr(flags_end);
  }
  format_text += std::string("l") + c.letter;
  static char number[4096];
  if (is_signed) {
    std::snprintf(number, sizeof number, format_text.c_str(), s);
  } else {
    std::snprintf(number, sizeof number, format_text.c_str(), u);
  }
  auto literal = [](const char* from, const char* to) {
    std::string t;
    for (const char* p = from; p < to; ++p) {
      t += *p;
      if (*p == '%') ++p;  // the second of "%%"
    }
    return t;
  };
  const bool grouped = kind > quorvel::CF_HUINT && std::strchr("oxX", c.letter) == nullptr;
  *text = literal(fmt.c_str(), c.begin) + (grouped ? group(number) : std::string(number)) +
          literal(c.end, c.end + std::strlen(c.end));
  if (std::strchr(conv, '\n') != nullptr && text->find('\n') == std::string::npos) *text += '\n';
  return true;
}

}  // namespace reference

#endif  // FUZZ_REFERENCE_H
