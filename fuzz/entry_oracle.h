// entry_oracle: a length entry's value worked out again, by a reader of its
// own and GMP's exact rationals: a decimal's 64-bit value is its exact value
// correctly rounded; a fraction's exact value is the quotient of its terms
// plus the whole part, taken apart by the entry rules ("1-1/2", "1 1/2",
// "-3/8" -> 3 + 3/8).
//
//   "0.1"    -> exact 1/10, the value the double nearest it
//   "1 1/2"  -> exact 3/2, the value 1.0 / 2 + 1
//   "1--3/8" -> exact 1 + -3/8 = 5/8 (the whole part before the first dash)
#ifndef FUZZ_ENTRY_ORACLE_H
#define FUZZ_ENTRY_ORACLE_H

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "exact/rational.h"
#include "fuzz/harness.h"
#include "fuzz/oracle.h"

namespace entry_oracle {

using oracle::Q;

// Beyond this exponent the exact value is not worth forming: no double and
// no exact term the program keeps comes near it.
constexpr long kFarExponent = 4000;

// The number at the start of a text, as the entry reads it: white space, a
// sign, digits with an optional point (a digit on one side at least), an
// optional exponent of at least one digit.
struct Number {
  bool found = false;
  std::string text;  // the number's characters, for strtod
  bool far = false;  // an exponent beyond kFarExponent
  bool negative = false;
  bool nonzero = false;  // a digit other than 0
  // Its digits, less leading and trailing zeros, reach 2^128: the program
  // gathers them in 128 bits, and such a number has no exact value there
  // even when its lowest terms would fit.
  bool wide_digits = false;
};

inline bool space(char c) { return c != '\0' && std::strchr(" \t\n\v\f\r", c) != nullptr; }
inline bool digit(char c) { return c >= '0' && c <= '9'; }

inline Number number(const char* p, mpq_ptr exact) {
  Number n;
  mpq_set_ui(exact, 0, 1);
  while (space(*p)) ++p;
  const char* start = p;
  if (*p == '+' || *p == '-') n.negative = *p++ == '-';
  std::string digits;
  long places = 0;
  int sides = 0;
  if (digit(*p)) ++sides;
  for (; digit(*p); ++p) digits += *p;
  if (*p == '.' && (sides > 0 || digit(p[1]))) {
    for (++p; digit(*p); ++p, ++places) digits += *p;
    sides = 1;
  }
  if (sides == 0) return n;
  long exponent = 0;
  if ((*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    bool down = false;
    if (*q == '+' || *q == '-') down = *q++ == '-';
    if (digit(*q)) {
      for (; digit(*q); ++q) {
        if (exponent <= kFarExponent) exponent = exponent * 10 + (*q - '0');
      }
      if (down) exponent = -exponent;
      p = q;
    }
  }
  n.found = true;
  n.text.assign(start, p);
  n.nonzero = digits.find_first_not_of('0') != std::string::npos;
  n.far = exponent > kFarExponent || exponent < -kFarExponent;
  if (n.far || !n.nonzero) return n;
  {
    const std::size_t first = digits.find_first_not_of('0');
    const std::size_t last = digits.find_last_not_of('0');
    mpz_t k;
    mpz_init_set_str(k, digits.substr(first, last - first + 1).c_str(), 10);
    n.wide_digits = mpz_sizeinbase(k, 2) > 128;
    mpz_clear(k);
  }
  mpz_set_str(mpq_numref(exact), digits.c_str(), 10);
  mpz_set_ui(mpq_denref(exact), 1);
  oracle::scale_by_ten(exact, exponent - places);
  if (n.negative) mpq_neg(exact, exact);
  return n;
}

// The double strtod reads from the number (correctly rounded), 0 for none.
inline double value(const Number& n) {
  return n.found ? std::strtod(n.text.c_str(), nullptr) : 0.0;
}

// Whether the program's exact value r is q: equal when known; when not
// known, q's terms must be too wide for its 64-bit terms.
// Whether a term, in lowest terms, is too wide for the program's 64 bits.
inline bool too_wide(mpq_srcptr q) {
  return mpz_sizeinbase(mpq_numref(q), 2) > 64 || mpz_sizeinbase(mpq_denref(q), 2) > 64;
}

inline bool agrees(const design::Rational& r, mpq_srcptr q, bool far) {
  if (!r.known) {
    return far || too_wide(q);
  }
  return !far && oracle::same(r, q);
}

// A decimal entry (no '/'): the value is the exact value correctly rounded.
inline void decimal_entry(const char* line, double v, const design::Rational& exact) {
  Q x;
  const Number n = number(line, x.get());
  if (!(n.wide_digits && !exact.known)) {
    fuzz::require(agrees(exact, x.get(), n.far && n.nonzero), "oracle: a decimal's exact value");
  }
  if (n.far && n.nonzero) {
    fuzz::require(v == value(n), "oracle: a decimal far out is 0 or infinite");
    return;
  }
  const double want = oracle::nearest(x.get());
  fuzz::require(v == want, "oracle: a decimal's 64-bit value is its exact value correctly rounded");
}

// The next token of text delimited by delim, as a delimiter tokenizer takes
// it (the delimiter that ends it overwritten with the end of text).
inline char* next_token(char** cursor, char delim) {
  char* p = *cursor;
  while (*p == delim) ++p;
  if (*p == '\0') {
    *cursor = p;
    return nullptr;
  }
  char* end = p;
  while (*end != '\0' && *end != delim) ++end;
  *cursor = *end == '\0' ? end : end + 1;
  *end = '\0';
  return p;
}

// Where the fraction of a mixed number begins ("2  3/8": at the 3), or null.
inline char* mixed_at(char* line) {
  // Digits, blanks, then a numerator (digits with an optional point, a digit
  // on one side of it) and the slash, blanks allowed before it.
  static const std::regex kMixed(
      "^[ \\t\\n\\v\\f\\r]*[0-9]+[ \\t]+(([0-9]+\\.?[0-9]*)|(\\.[0-9]+))[ \\t]*/");
  std::cmatch m;
  if (!std::regex_search(line, m, kMixed)) return nullptr;
  return line + m.position(1);
}

inline void cut_trailing_space(char* t) {
  for (std::size_t n = std::strlen(t); n > 0 && space(t[n - 1]); --n) t[n - 1] = '\0';
}

// A fraction entry: the whole part and the terms taken apart by the rules,
// the value their 64-bit quotient plus the whole part, the exact value
// their exact quotient plus the whole part.
inline void fraction_entry(const char* text, double v, const design::Rational& exact) {
  char line[80];
  std::snprintf(line, sizeof line, "%s", text);
  Q whole;
  double whole_value = 0.0;
  bool whole_far = false;
  bool whole_wide = false;
  char* fraction = line;
  const bool dash = std::strchr(line, '-') != nullptr;
  if (char* m = dash ? nullptr : mixed_at(line)) {
    fraction = m;
    const Number w = number(line, whole.get());
    whole_value = value(w);
    whole_far = w.far && w.nonzero;
    whole_wide = w.wide_digits;
  } else if (dash) {
    fraction = std::strchr(line, '-') + 1;
    char* cursor = line;
    if (char* w = next_token(&cursor, '-')) {
      const Number n = number(w, whole.get());
      whole_value = value(n);
      whole_far = n.far && n.nonzero;
      whole_wide = n.wide_digits;
    }
  }
  char* cursor = fraction;
  char* num = next_token(&cursor, '/');
  char* den = num != nullptr ? next_token(&cursor, '/') : nullptr;
  Q zero;
  if (den == nullptr) {
    fuzz::require(v == 0.0 && agrees(exact, zero.get(), false), "oracle: no denominator is 0");
    return;
  }
  cut_trailing_space(den);
  while (space(*den)) ++den;
  cut_trailing_space(num);
  Q n, d;
  const Number nn = number(num, n.get());
  const Number dd = number(den, d.get());
  const double dv = value(dd);
  const double want = dv == 0.0 ? 0.0 : value(nn) / dv + whole_value;
  if (dv == 0.0 || std::isnan(want)) {
    fuzz::require(v == 0.0 && agrees(exact, zero.get(), false), "oracle: no value is 0");
    return;
  }
  fuzz::require(v == want || (std::isnan(v) && std::isnan(want)),
                "oracle: a fraction's value is the quotient plus the whole part");
  const bool wide = nn.wide_digits || dd.wide_digits || whole_wide;
  if (whole_far || (nn.far && nn.nonzero) || (dd.far && dd.nonzero) || mpq_sgn(d.get()) == 0 ||
      (wide && !exact.known) || too_wide(n.get()) || too_wide(d.get()) || too_wide(whole.get())) {
    return;  // nothing exact to form
  }
  Q x;
  mpq_div(x.get(), n.get(), d.get());
  // The program cancels before it forms a quotient or a sum: only a result
  // whose own terms pass 64 bits is lost, the quotient on its way to the
  // sum among them.
  if (too_wide(x.get()) && !exact.known) return;
  mpq_add(x.get(), x.get(), whole.get());
  fuzz::require(agrees(exact, x.get(), false),
                "oracle: a fraction's exact value is the quotient plus the whole part");
}

// Holds entry_value's results for line (at most 79 characters) to the rules.
inline void check(const char* line, double v, const design::Rational& exact) {
  if (std::strchr(line, '/') == nullptr) {
    decimal_entry(line, v, exact);
  } else {
    fraction_entry(line, v, exact);
  }
}

}  // namespace entry_oracle

#endif  // FUZZ_ENTRY_ORACLE_H
