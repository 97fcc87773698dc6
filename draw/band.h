// band: a circular scale unrolled, drawn straight as the band of its
// circumference, to be wrapped round a cylinder of the radius (a
// micrometer's thimble, a telescope's azimuth band).
//
// A value v of the answers lies v / turn of the way round, so along the
// band at v / turn * 2 pi r from the zero. That length is irrational: it
// is worked out once in long double from the exact terms of v and of
// r / turn (a 64-bit significand on x86 and x86-64, under Linux and MinGW
// alike: within 2e-18 of it, far less than a millionth at the sheet's
// bound), then rounded once to whole millionths, an exact half away from
// zero as every position is. Each line is its own product, never a sum of
// rounded steps.
//
//   thimble: turn 1/2 mm, r 8 mm, 50 lines of 1/100 mm:
//     band(p, 1, 1/100) -> 1005310 (2 pi 8 / 50 = 1.0053096...)
//     band(p, 50, 1/100) -> 50265482 (the circumference, 50.2654825 mm)
//   degrees (turn zero: 360), r 30 mm: band(p, 1, 1) -> 523599
//
// The band whose drawn range reaches the whole turn closes on itself, as a
// whole circle does: main lines 0 up to the last before the turn, none
// doubled at 0 and the turn. Its two ends (the seam) are cut lines
// (red hairlines, or with parts its outline's ends) from above its numbers
// to its graduated edge: the first halfway back across the division that
// closes the turn, between lines, the other the turn's length (rounded
// once) after it; wrapped round, the last division runs on into the zero.
// A number wider than half that division reaches across the seam.
#ifndef DRAW_BAND_H
#define DRAW_BAND_H

#include <cstdint>

#include "draw/draw.h"
#include "draw/exact.h"
#include "draw/layout.h"

namespace draw {

// k steps of the value f along the band, in millionths from its zero: at
// true size, or as drawn (times the plan's zoom); false past 2^62.
bool band(const Plan& p, std::int64_t k, const design::Rational& f, bool drawn, std::int64_t* out);

// The turn and the band's factor from the sheet (a plan with its
// divisions and lines, and its radius); the whole turn's range; null, or
// why the band cannot be drawn:
//   set at a reading  -> "an unrolled band is not drawn set at a reading"
//   a span of a turn or more -> "the vernier must span less than the turn"
//   a pitch along the band below 2 millionths -> the unit's too_fine
//   terms past 63 bits -> "the design's exact values have too many digits to draw"
const char* set_band(const Sheet& sheet, const design::Rational& radius, Plan* p);

}  // namespace draw

#endif  // DRAW_BAND_H
