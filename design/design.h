// design: the vernier scale design run and the routines only it uses.
#ifndef DESIGN_DESIGN_H
#define DESIGN_DESIGN_H

namespace design {

// The whole dialogue, from the cleared screen to the last report line. It
// asks each question once, in order, and returns when the design is
// reported or refused.
void run();

// Clears the screen to yellow on green with the cursor at the top left, when
// the output is a terminal; otherwise does nothing.
void scrinit();

// Asks for a length: prints the default, the entry help and the prompt, and
// reads one line. An empty line gives the default; anything else gives the
// value of the entry (entry_value). A line longer than 79 characters is read
// to its end and counts as text that is not a number: 0.
double frin(const char* prompt, double def);

// The value of a length entry, a decimal or a fraction:
//   "1.5" -> 1.5   "3/8" -> 0.375   "1-1/2" -> 1.5   "1 - 3 / 8" -> 1.375
//   "-0.5" -> -0.5, but "-3/8" -> 3.375: beside a '/', a '-' separates the
//   whole part (the text before it, "3/8" here, read as 3) from the fraction.
//   "abc" -> 0
// A fraction whose denominator is zero or missing ("1/0", "1/", "/"), or
// whose value is undefined ("1e999/1e999"), is 0, as is any entry that is not
// a number. The line is cut into its tokens.
double entry_value(char* line);

// Cuts trailing white space from text in place and returns its first
// character that is not white space.
//   "  3 \t" -> "3"      " \n " -> ""
char* trim(char* text);

}  // namespace design

#endif  // DESIGN_DESIGN_H
