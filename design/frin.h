// frin: the length prompt, and the reading of a length entry: a decimal, a
// fraction or a mixed number (1-1/2, 1 1/2), with its exact value.
#ifndef DESIGN_FRIN_H
#define DESIGN_FRIN_H

#include "design/angle.h"
#include "exact/rational.h"

namespace design {

// Asks for a length: prints the default, the entry help and the prompt, and
// reads one line. An empty line gives the default, and def_exact as its
// exact value (the default's exact value is known when the program is
// written: no digits to find at run time); anything else gives the value of
// the entry and its exact value (entry_value). A line longer than 79
// characters is read to its end and counts as text that is not a number: 0.
//   frin("distance ...", 0.03125, Rational{true, false, 1, 32}, &exact, false)
// With angles true, an entry in degrees, minutes and seconds (read_angle,
// design/angle.h; or in hours, minutes and seconds, by unit) gives its
// value too, and the entry help names those forms on a line of its own
// after the usual one:
//   "{or degrees, minutes and seconds (e.g. 19°40' or 19d40m20s)}"
// An angle entry that is not well formed is not a number: 0. Any other line
// is read as a length is.
//   "19°40'" -> 59/3   "20\"" -> 1/180   "1/180" -> 1/180   "19°40" -> 0
double frin(const char* prompt, double def, const Rational& def_exact, Rational* exact, bool angles,
            AngleUnit unit = AngleUnit::kDegrees);

// When an angle's entry has letters no angle's mark is (unknown_mark,
// design/angle.h), one line on standard error, after the output so far,
// saying so; the entry is read as it is all the same.
//   "1h" -> "quorvel: '1h': h is not a degree, minute or second (try --unit h)"
void say_unknown_mark(const char* line, AngleUnit unit = AngleUnit::kDegrees);

// The value of a length entry, a decimal or a fraction:
//   "1.5" -> 1.5   "3/8" -> 0.375   "1-1/2" -> 1.5   "1 - 3 / 8" -> 1.375
//   "-0.5" -> -0.5, but "-3/8" -> 3.375: beside a '/', a '-' separates the
//   whole part (the text before it, "3/8" here, read as 3) from the fraction.
//   With no '-', digits, blanks (spaces or tabs) and a fraction whose
//   numerator is a number of digits and a point (blanks may follow it) are a
//   mixed number:
//   "1 1/2" -> 1.5   "2 \t3/8" -> 2.375   "1 1 / 2" -> 1.5   "1 1/2x" -> 1.5
//   but "1 8 1/32" -> 1/32 (two numbers before the fraction: its numerator)
//   (text after a denominator is ignored, as after any number). Other text
//   before a fraction is its numerator, read as far as it is a number, as
//   before: "1.5 1/2" -> 0.75 (a whole part has no point)   "3 / 8" -> 0.375
//   "1 /2" -> 0.5   "1 -1/2" -> 1.5 (the '-' rules)
//   "abc" -> 0
// A fraction whose denominator is zero or missing ("1/0", "1/", "/"), or
// whose value is undefined ("1e999/1e999"), is 0, as is any entry that is not
// a number. The line is cut into its tokens. exact gets the entry's exact
// value: the value of the digits as typed, the fraction's exact quotient plus
// the whole part. What gives 0 above is exactly 0; a value whose terms pass
// 64 bits is not known.
//   "0.1" -> 1/10   "1-1/2" -> 3/2   "1 1/2" -> 3/2   "1/12" -> 1/12   "-3/8" -> 27/8
//   "1/2.5e1" -> 1/25   "abc" -> 0   "1/0" -> 0   "1e999" -> not known
double entry_value(char* line, Rational* exact);

// Cuts trailing white space from text in place and returns its first
// character that is not white space.
//   "  3 \t" -> "3"      " \n " -> ""
char* trim(char* text);

}  // namespace design

#endif  // DESIGN_FRIN_H
