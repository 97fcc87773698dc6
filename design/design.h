// design: the vernier scale design run and the routines only it uses.
#ifndef DESIGN_DESIGN_H
#define DESIGN_DESIGN_H

#include <cstdio>

#include "design/run.h"

namespace design {

struct Rational;  // design/rational.h

// Readies standard input and output; before any other call. Their buffers
// are static, so that a run takes no memory from the heap.
void start();

// Flushes the output and gives the exit status: 0, or 1 after one line on
// standard error when the output could not be written (a full disk, a
// closed descriptor), and after one more when the input ended early
// (typed/tio.h), the remaining questions taking their defaults:
//   "quorvel: cannot read standard input: Is a directory"   (quorvel <.)
//   "quorvel: an answer line is longer than 1 MiB"          (quorvel </dev/zero)
int finish();

// Flushes out and gives the exit status as finish does, the line on standard
// error saying what could not be written:
//   delivered(stdout, "to standard output") into a full disk prints
//   "quorvel: cannot write to standard output: No space left on device", 1
int delivered(std::FILE* out, const char* what);

// Clears the screen to yellow on green with the cursor at the top left, when
// the output is a terminal and the user allows screen codes (no NO_COLOR, a
// TERM that is not dumb: console/environment.h); otherwise does nothing.
void scrinit();

// Asks for a length: prints the default, the entry help and the prompt, and
// reads one line. An empty line gives the default, and def_exact as its
// exact value (the default's exact value is known when the program is
// written: no digits to find at run time); anything else gives the value of
// the entry and its exact value (entry_value). A line longer than 79
// characters is read to its end and counts as text that is not a number: 0.
//   frin("distance ...", 0.03125, Rational{true, false, 1, 32}, &exact, false)
// With angles true, an entry in degrees, minutes and seconds (read_angle,
// design/angle.h) gives its value too, and the entry help names those forms
// on a line of its own after the usual one:
//   "{or degrees, minutes and seconds (e.g. 19°40' or 19d40m20s)}"
// An angle entry that is not well formed is not a number: 0. Any other line
// is read as a length is.
//   "19°40'" -> 59/3   "20\"" -> 1/180   "1/180" -> 1/180   "19°40" -> 0
double frin(const char* prompt, double def, const Rational& def_exact, Rational* exact,
            bool angles);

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

// The nearest rational fraction of x, by continued-fraction expansion: a
// whole part (0 when there is none), a numerator and a denominator, all whole
// numbers once rounded. The expansion stops when its remainder falls to 1e-6
// or at the first convergent that gives x back exactly.
//   0.03125 -> 0 1 32    1.5 -> 1 1 2     2 -> 1 1 1 (the whole part is taken
//   only while the numerator exceeds the denominator)     0.3333333 -> 0 0.9999999 3
//   0.333333 -> 0 333333 1000000      0 -> 0 0 1
// A negative value gives the fraction of its magnitude, marked negative. A
// magnitude of 1e6 or more is a whole number over 1; a value that is not
// finite has no fraction (finite is false).
struct Fraction {
  bool finite = true;
  bool negative = false;
  double whole = 0.0;
  double numerator = 0.0;
  double denominator = 1.0;
  // The steps of the expansion taken: never more than a double's expansion
  // can take, whatever the value (none for a whole number or no fraction).
  int steps = 0;
};
Fraction nearest(double x);

// Prints "Nearest Rational Fraction = " and the fraction of x, rounded to
// whole numbers: "1/32", "1-1/2", "-3/8", "1000000/1"; "none" when x is not
// finite. One line, always quickly.
void nrf(double x);

}  // namespace design

#endif  // DESIGN_DESIGN_H
