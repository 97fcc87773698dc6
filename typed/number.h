// number: reading numbers from answer texts, with no surprises.
//
// strtod would also take "inf", "nan" and hexadecimal forms, and scanf's %d
// is undefined when the number does not fit; these readers take plain
// decimal syntax only and are defined for every text.
#ifndef TYPED_NUMBER_H
#define TYPED_NUMBER_H

#include <cstddef>
#include <cstdint>

namespace quorvel {

// Exponents count only while below this: far beyond any finite real and any
// exact value worth holding, far inside a long.
constexpr long kExpLimit = 100000;

// A number text taken apart: the syntax every real reader here shares, so
// that a text means one number to all of them. White space, an optional
// sign, digits with an optional point (a digit on at least one side of it),
// an optional exponent (e or E, an optional sign, at least one digit; else
// the number ends before the e). The exponent's digits count while it is
// below kExpLimit, so that no exponent overflows.
struct NumberText {
  bool negative = false;
  const char* whole = nullptr;  // the digits before the point, up to whole_end
  const char* whole_end = nullptr;
  const char* fraction = nullptr;  // the digits after it, up to fraction_end
  const char* fraction_end = nullptr;
  long exponent = 0;
};

// Takes apart the number at the start of text; returns one past its last
// character, or null when text (or a null text) does not begin with one.
//   " -12.50e+3x" -> negative, "12", "50", exponent 3; returns at "x"
//   ".5" -> "", "5"     "7." -> "7", ""     "1e" -> "1", "", 0; returns at "e"
//   ".", "e5", "" -> null
const char* number_text(const char* text, NumberText* number);

// Reads the real number at the start of text: white space, an optional sign,
// digits with an optional decimal point (at least one digit), an optional
// exponent (e or E, an optional sign, at least one digit). The value is the
// nearest real of the type (a number beyond the range is an infinity). Returns
// one past the number's last character, or null when text does not begin with
// a number (value is then untouched). A null text holds no number.
//   "1.5"   -> 1.5      "  -.5e1x" -> -5     "1e" -> 1 (ends before the e)
//   "0x10"  -> 0 (ends before the x)         "inf", "nan", ".", "" -> null
const char* decval(const char* text, double* value);
const char* decval(const char* text, float* value);

// Reads the integer at the start of text as %d reads it (white space, an
// optional sign, digits) and gives its low 64 bits; a '-' negates modulo
// 2^64, as %u does. Returns one past the last digit, or null.
//   "12"  -> 12     " -3.9" -> 2^64 - 3     "70000" -> 70000   "x1" -> null
const char* intval(const char* text, std::uint64_t* bits);

// Copies text into out[size] with the commas of its leading number's digit
// groups taken out, so that a number typed as the printer groups it reads
// as its digits: after the blanks and sign, one to three digits, then groups
// of a comma and three digits, before any point. Any other comma stays and
// ends the number there, as before. False (out empty) when the copy does not
// fit; a null text is empty.
//   "70,800" -> "70800"       " -1,234,567.5 mm" -> " -1234567.5 mm"
//   "00,001,234" -> "00001234"    "1,234,56" -> "1234,56" (reads 1234)
//   "70,80", "0,02", "1234,567", ",123", "1.234,567" -> unchanged
bool ungrouped(const char* text, char* out, std::size_t size);

// The decimal value of a text as the design run uses it: 0 when the text
// does not begin with a number.
double decimal(const char* text);

bool is_space(char c);

// In the header: readers and the grouping of printed digits test every
// character they pass.
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace quorvel

#endif  // TYPED_NUMBER_H
