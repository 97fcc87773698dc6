#include <cmath>
#include <cstdio>
#include <cstring>

#include "design/angle.h"
#include "design/frin.h"
#include "exact/rational.h"
#include "exact/shortest.h"
#include "typed/number.h"
#include "typed/realfmt.h"
#include "typed/tio.h"

namespace design {
namespace {

// The length prompt's line buffer: 79 characters and the terminator.
constexpr std::size_t kLine = 80;

// The next token at *cursor delimited by delim, the way a delimiter
// tokenizer takes it: leading delimiters skipped, the one that ends the token
// overwritten with the end of text, *cursor left just after it. Null when
// only delimiters are left.
char* token(char** cursor, char delim) {
  char* p = *cursor;
  while (*p == delim) ++p;
  if (*p == '\0') {
    *cursor = p;
    return nullptr;
  }
  char* stop = std::strchr(p, delim);
  if (stop != nullptr) {
    *stop = '\0';
    *cursor = stop + 1;
  } else {
    *cursor = p + std::strlen(p);
  }
  return p;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

// Where the fraction of a mixed number such as "2  3/8" begins: after
// leading white space, digits (the whole part), blanks, then a numerator of
// digits with an optional point (a digit on one side of it at least), blanks
// and the slash. Null for any other text: "1 8 1/32" is no mixed number.
char* mixed_fraction(char* line) {
  char* p = line;
  while (quorvel::is_space(*p)) ++p;
  char* digits = p;
  while (quorvel::is_digit(*p)) ++p;
  char* blanks = p;
  while (blank(*p)) ++p;
  if (digits == blanks || blanks == p) return nullptr;
  char* numerator = p;
  while (quorvel::is_digit(*p)) ++p;
  const bool whole_digits = p != numerator;
  if (*p == '.') ++p;
  while (quorvel::is_digit(*p)) ++p;
  const bool any_digit = whole_digits || (p - numerator > 1);
  while (blank(*p)) ++p;
  return any_digit && *p == '/' ? numerator : nullptr;
}

// The entry as typed when it is plain text, else the number and letters the
// words name: a typed line is not written raw to a terminal.
void plain_entry(const char* line, char* out, std::size_t size) {
  bool plain = true;
  for (const char* p = line; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c > 0x7e || c == '\'' || c == '\\') plain = false;
  }
  std::size_t n = plain ? std::strlen(line) : std::strspn(line, " 0123456789.");
  if (!plain) n += std::strspn(line + n, " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  std::snprintf(out, size, "%.*s", static_cast<int>(n < size ? n : size - 1), line);
}

}  // namespace

void say_unknown_mark(const char* line, AngleUnit unit) {
  char words[80];
  if (!unknown_mark(line, words, sizeof words, unit)) return;
  char entry[kLine];
  plain_entry(line, entry, sizeof entry);
  std::fflush(quorvel::out_stream());
  std::fprintf(stderr, "quorvel: '%s': %s\n", entry, words);
}

double entry_value(char* line, Rational* exact) {
  *exact = Rational{};  // what is not a number is 0, exactly
  if (std::strchr(line, '/') == nullptr) {
    read_exact(line, exact);
    return quorvel::decimal(line);
  }
  double whole = 0.0;
  Rational xwhole;
  char* fraction = line;
  char* mixed = std::strchr(line, '-') ? nullptr : mixed_fraction(line);
  if (mixed != nullptr) {
    fraction = mixed;  // the whole part's digits end at the first blank
    whole = quorvel::decimal(line);
    read_exact(line, &xwhole);
  } else if (char* dash = std::strchr(line, '-')) {
    fraction = dash + 1;
    // The whole part's token may reach past the dash (a leading dash is
    // skipped) and so end the fraction text early.
    char* cursor = line;
    if (char* w = token(&cursor, '-')) {
      whole = quorvel::decimal(w);
      read_exact(w, &xwhole);
    }
  }
  char* cursor = fraction;
  char* num = token(&cursor, '/');
  char* den = num ? token(&cursor, '/') : nullptr;
  if (den == nullptr) return 0.0;  // no denominator: not a number
  den = trim(den);
  const double d = quorvel::decimal(den);
  if (d == 0.0) return 0.0;  // nothing to divide by: not a number either
  num = trim(num);
  const double v = quorvel::decimal(num) / d + whole;
  if (std::isnan(v)) return 0.0;  // inf/inf and the like have no value
  Rational xnum;
  Rational xden;
  read_exact(num, &xnum);
  read_exact(den, &xden);
  *exact = sum(quotient(xnum, xden), xwhole);
  return v;
}

double frin(const char* prompt, double def, const Rational& def_exact, Rational* exact, bool angles,
            AngleUnit unit) {
  char text[400];  // "%.6lf" of the largest double takes 316
  quorvel::realfmt(text, sizeof text, "%.6lf", def);
  quorvel::put("\ndefault = ");
  quorvel::put(text);
  quorvel::put("\n{[d].dd or [d-]d/d (e.g. 1.5 or 1-1/2)}\n");
  if (angles) quorvel::put(angle_entry_help(unit));
  quorvel::put(prompt);
  quorvel::put(" ? ");
  char line[kLine];
  const int n = quorvel::answer(line, sizeof line);
  if (n == 0) {
    *exact = def_exact;
    return def;
  }
  *exact = Rational{};
  if (n < 0) return 0.0;  // too long to be a length: not a number
  if (angles) {
    Angle a;
    switch (read_angle(line, &a, unit)) {
      case AngleEntry::kAngle:
        *exact = a.value.known ? a.value : shortest(a.real);
        return a.real;
      case AngleEntry::kMalformed:
        return 0.0;  // *exact is 0 already
      case AngleEntry::kNotAngle:
        say_unknown_mark(line, unit);
        break;
    }
  }
  return entry_value(line, exact);
}

char* trim(char* text) {
  std::size_t n = std::strlen(text);
  while (n > 0 && quorvel::is_space(text[n - 1])) text[--n] = '\0';
  char* p = text;
  while (quorvel::is_space(*p)) ++p;
  return p;
}

}  // namespace design
