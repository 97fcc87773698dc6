// run: the design dialogue as a routine, and what it leaves behind.
//
// The dialogue prints its questions and report through the kit's output;
// the caller (the command line) also wants the design itself, exactly, to
// draw it, tabulate it or write it as JSON.
#ifndef DESIGN_RUN_H
#define DESIGN_RUN_H

#include "design/rational.h"
#include "design/values.h"

namespace design {

// How the dialogue is run.
struct Setup {
  // Clear the screen to yellow on green first when the output is a terminal
  // that takes screen codes (scrinit). Off when the answers come from the
  // command line or the output is JSON.
  bool screen = true;
};

// The design as the dialogue left it. The exact values are known from the
// answers' digits; each is zero (and known) where the run did not get to it.
//   1 / 8 / 1/32, every default: mdiv 1/8, count 4, proposal 7/8, span 7/8,
//   vdiv 7/32, no refusal, works
//   1 / 8 / 0.03: refusal "number of vernier subdivisions not an integer"
struct Outcome {
  Values values;   // the 64-bit values, as printed
  Rational major;  // the answers' exact values (an empty answer: the default's)
  Rational least;
  Rational mdiv;         // major / nsub
  Rational proposal;     // the proposed span
  Rational span;         // the span used: the proposal kept, or the typed number's shortest decimal
  Rational vdiv;         // span / nvern
  bool counted = false;  // the count was reported
  const char* refusal = nullptr;  // the words that stopped the design, if any
  // The reading printed as the report prints it, for the warning's words.
  char reading[400] = "";
};

// The whole dialogue, from the cleared screen to the last report line. It
// asks each question once, in order, and returns when the design is
// reported or refused.
Outcome run(const Setup& setup = Setup{});

// Whether the design makes a working vernier: reported, of positive
// lengths and counts, and not warned about.
bool works(const Outcome& o);

}  // namespace design

#endif  // DESIGN_RUN_H
