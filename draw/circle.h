// circle: where a line of a circular scale points, from its exact angle.
//
// A line at k steps of f degrees points at the angle k * f, which is known
// exactly; only its cosine and sine are not. The whole turns, the quadrant
// and the octant are taken off in exact arithmetic, so what is left for the
// floating-point routines is an angle of at most 45 degrees, made a double
// once. From there <cmath>'s cos and sin (within an ulp or two on glibc,
// MinGW-w64 and the BSDs) give each component to within 4e-16; at a radius
// of r millionths a coordinate is then within r * 1e-15 of its exact value
// (a thousandth of a millionth at a radius of a metre) before it is rounded,
// once, to whole millionths. Angles whose cosine or sine is rational (the
// multiples of 30 and 90 degrees) and 45 degrees come out exactly as their
// values: a line at 90 degrees is exactly upright.
//
//   direction(0, {1 deg})   -> cos 1, sin 0
//   direction(3, {30 deg})  -> cos 0, sin 1 (exactly)
//   direction(-1, {30 deg}) -> cos sqrt(3)/2, sin -1/2 (exactly -0.5)
//   direction(361, {1 deg}) -> the same as direction(1, {1 deg})
//   polar(30000000.0, 0.5)  -> 15000000 (half a millionth rounds away from 0)
#ifndef DRAW_CIRCLE_H
#define DRAW_CIRCLE_H

#include <cstdint>

#include "draw/exact.h"
#include "exact/rational.h"

namespace draw {

struct Direction {
  double cos;
  double sin;
};

// The direction of the angle k * f degrees, counter-clockwise from the
// positive x axis (as mathematics turns; the writers put y where they need).
Direction direction(std::int64_t k, const design::Rational& f);

// The angle in degrees that the value v stands at on a circle whose whole
// turn is worth turn (in v's unit; zero: 360, v is degrees already):
// v * 360 / turn, exactly, in *degrees. Every value a circle draws comes
// through here, so that a line's angle is exact and its direction made from
// it once. False when the angle's terms would pass 63 bits.
//   (1/50, turn 2) -> 9/5    (1/12, turn 24) -> 5/4    (1/2, turn 720) -> 1/4
//   (59/3, turn 0) -> 59/3
bool angle_of(const design::Rational& v, const design::Rational& turn, design::Rational* degrees);

// The direction of k times the value v on that circle: direction(k, the
// angle of v). A value without an angle (which the plan refuses) points
// as its nearest double does.
Direction direction(std::int64_t k, const design::Rational& v, const design::Rational& turn);

// The direction d on a sheet whose zero is zero quarter turns
// counter-clockwise from the right, its angles increasing clockwise or not:
// exact, as it only swaps and negates.
//   turned({1, 0}, 1, false) -> {0, 1} (the zero at the top)
//   turned({c, s}, 0, true)  -> {c, -s}
Direction turned(const Direction& d, int zero, bool clockwise);

// r * component rounded to the nearest whole number, an exact half away
// from zero, as every position is. |r| below 2^52.
std::int64_t polar(double r, double component);

// One degree in radians, the double nearest pi / 180.
constexpr double kRadian = 0.017453292519943295;

}  // namespace draw

#endif  // DRAW_CIRCLE_H
