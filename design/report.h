// report: how the design run prints a length, and an angle beside it.
//
//   report("... main scale = ", 0.125, 1/8, false)   "... main scale = 0.1250\n"
//   report("... main scale = ", 1/3.0, 1/3, true)    "... main scale = 0.3333 = 20'\n"
//   report("... = ", 1/7.0, 1/7, true)              "... = 0.1429 ≈ 8'34.285714\"\n"
#ifndef DESIGN_REPORT_H
#define DESIGN_REPORT_H

#include <cstddef>

#include "design/angle.h"
#include "exact/rational.h"

namespace design {

// A report line: the words, the length to four places (exact ties away from
// zero), a line feed. For an angle (degrees true), " = 19°40'" (in unit) before the
// line feed, from its exact value when known, else from the shortest
// decimal of the real; " ≈ " and the angle rounded to a millionth of a
// second when it has no exact form so; nothing for a value with no angle.
void report(const char* words, double length, const Rational& exact, bool degrees,
            AngleUnit unit = AngleUnit::kDegrees);

// The angle as report shows it after the length: "= 19°40'", or "≈ " and
// the angle rounded; empty for a value with no angle.
//   1/15 (hours) -> "= 4m"   1/27 (hours) -> "≈ 2m13.333333s"
void angle_shown(const Rational& exact, double value, AngleUnit unit, char* out, std::size_t size);

// The working spans of modulus K = 1, 2 and 3 for nvern divisions of mdiv,
// each once, after a heading; nothing when none works.
//   working vernier scales of modulus K = 1, 2 and 3:
//   K = 2 direct: span 39.0000, vernier division 1.9500
void list_choices(const Rational& mdiv, int nvern, bool degrees,
                  AngleUnit unit = AngleUnit::kDegrees);

}  // namespace design

#endif  // DESIGN_REPORT_H
