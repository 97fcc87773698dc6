/*
 * Keeps each unit's fixed facts in one constant table and derives sizes from them as exact
 * fractions, with no floating point. Lookups by Unit go through unit_row and so share its
 * fallback, while size_mm works on a row the caller already holds.
 */
#include "draw/unit.h"

#include <iterator>

#include "exact/rational.h"

namespace draw {
namespace {

// Rows are found by position, so their order must follow Unit's values.
constexpr UnitRow kUnits[] = {
    {"mm", 1000000, "must measure 100 mm across and 50 mm down",
     "the line width must be from 0.000001 mm to 10 mm",
     "the drawing would be more than 1000000 mm wide",
     "the finer pitch is below 0.000002 mm, finer than a file's 6 decimals can tell apart",
     "the hole is below 0.000002 mm across, finer than a file's 6 decimals can tell apart", 4, 1,
     1000000},
    {"cm", 100000, "must measure 10 cm across and 5 cm down",
     "the line width must be from 0.000001 cm to 1 cm",
     "the drawing would be more than 1000000 cm wide",
     "the finer pitch is below 0.000002 cm, finer than a file's 6 decimals can tell apart",
     "the hole is below 0.000002 cm across, finer than a file's 6 decimals can tell apart", 5, 1,
     10000000},
    {"in", 40000, "must measure 4 in across and 2 in down",
     "the line width must be from 0.000001 in to 0.4 in",
     "the drawing would be more than 1000000 in wide",
     "the finer pitch is below 0.000002 in, finer than a file's 6 decimals can tell apart",
     "the hole is below 0.000002 in across, finer than a file's 6 decimals can tell apart", 1, 0,
     25400000},
};

}  // namespace

// A value past the table gets the mm row; a negative one turns huge in the cast and fails the same
// test.
const UnitRow& unit_row(Unit unit) {
  const auto i = static_cast<std::size_t>(unit);
  return kUnits[i < std::size(kUnits) ? i : 0];
}

const char* unit_name(Unit unit) { return unit_row(unit).name; }

design::Rational size_mm(const UnitRow& row) {
  // For inches, 25400000 millionths is exactly 25.4 mm.
  return design::ratio(static_cast<std::uint64_t>(row.micro_mm), 1000000);
}

design::Rational default_line_width(Unit unit) {
  // A tenth of a sheet millimetre: 0.1 mm, 0.01 cm, 0.004 in. The quotient
  // puts it in lowest terms, as every Rational is.
  design::Rational tenth;
  // Still in millionths here: inches give 40000 / 10 = 4000, and the quotient makes that 1/250.
  // The integer division loses nothing while every sheet_mm is a multiple of 10.
  tenth.num = static_cast<std::uint64_t>(unit_row(unit).sheet_mm / 10);
  design::Rational micro;
  micro.num = 1000000;
  return design::quotient(tenth, micro);
}

}  // namespace draw
