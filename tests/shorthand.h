// shorthand: the design routines as the tests call them most, with the
// exact values they do not look at taken care of.
#ifndef TESTS_SHORTHAND_H
#define TESTS_SHORTHAND_H

#include "design/frin.h"
#include "exact/rational.h"
#include "exact/shortest.h"

namespace shorthand {

// frin with the default's exact value its shortest decimal, as a plain
// length prompt has it, and the answer's exact value given or dropped.
inline double frin(const char* prompt, double def, design::Rational* exact) {
  return design::frin(prompt, def, design::shortest(def), exact, false);
}
inline double frin(const char* prompt, double def) {
  design::Rational exact;
  return frin(prompt, def, &exact);
}

// entry_value, its exact value dropped.
inline double entry_value(char* line) {
  design::Rational exact;
  return design::entry_value(line, &exact);
}

}  // namespace shorthand

#endif  // TESTS_SHORTHAND_H
