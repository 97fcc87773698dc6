// nrf: the nearest rational fraction of a length, as the report shows it.
#ifndef DESIGN_NRF_H
#define DESIGN_NRF_H

namespace design {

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

#endif  // DESIGN_NRF_H
