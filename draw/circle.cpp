#include "draw/circle.h"

#include <cmath>

#include "exact/muldiv.h"

namespace draw {
namespace {

using quorvel::divide;
using quorvel::product;
using quorvel::U128;

// An angle of whole degrees and a rest of rest / den, 0 <= rest < den.
struct Angle {
  std::uint64_t whole;
  std::uint64_t rest;
  std::uint64_t den;
};

// k * f reduced to [0, 360): |k| * num = q * den + rest, q taken mod 360,
// and a negative angle turned into the turn's remainder.
Angle reduced(std::int64_t k, const design::Rational& f) {
  const std::uint64_t mk =
      k < 0 ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
  Angle a{0, 0, f.den};
  const U128 degrees = divide(product(mk, f.num), f.den, &a.rest);
  divide(degrees, 360, &a.whole);
  const bool negative = (k < 0) != f.negative;
  if (negative && a.rest != 0) {
    a.whole = 359 - a.whole;
    a.rest = f.den - a.rest;
  } else if (negative && a.whole != 0) {
    a.whole = 360 - a.whole;
  }
  return a;
}

// 90 degrees less an angle below 90.
Angle complement(const Angle& a) {
  if (a.rest == 0) return Angle{90 - a.whole, 0, a.den};
  return Angle{89 - a.whole, a.den - a.rest, a.den};
}

// The angle, at most 45 degrees, as a double: the rest's quotient rounded
// once when its terms are exact as doubles (below 2^53, as a typed design's
// are), else its first 64 bits in binary; then the sum.
double degrees_of(const Angle& a) {
  if (a.rest == 0) return static_cast<double>(a.whole);
  constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
  if (a.den < kExact) {
    return static_cast<double>(a.whole) + static_cast<double>(a.rest) / static_cast<double>(a.den);
  }
  std::uint64_t unused = 0;
  const U128 bits = divide(U128{a.rest, 0}, a.den, &unused);  // rest * 2^64 / den < 2^64
  return static_cast<double>(a.whole) + std::ldexp(static_cast<double>(bits.lo), -64);
}

// cos and sin of an angle from 0 to 45 degrees.
Direction first_octant(const Angle& a) {
  if (a.rest == 0 && a.whole == 0) return Direction{1.0, 0.0};
  if (a.rest == 0 && a.whole == 30) return Direction{std::sqrt(3.0) / 2, 0.5};
  if (a.rest == 0 && a.whole == 45) return Direction{std::sqrt(0.5), std::sqrt(0.5)};
  const double radians = degrees_of(a) * kRadian;
  return Direction{std::cos(radians), std::sin(radians)};
}

design::Rational rational(const design::Rational& f) {
  design::Rational r;
  r.negative = f.negative;
  r.num = f.num;
  r.den = f.den;
  return r;
}

}  // namespace

Direction direction(std::int64_t k, const design::Rational& f) {
  const Angle turn = reduced(k, f);
  const std::uint64_t quadrant = turn.whole / 90;
  Angle in = Angle{turn.whole % 90, turn.rest, turn.den};
  const bool past_45 = in.whole > 45 || (in.whole == 45 && in.rest != 0);
  if (past_45) in = complement(in);
  Direction d = first_octant(in);
  if (past_45) d = Direction{d.sin, d.cos};
  switch (quadrant) {
    case 1:
      return Direction{-d.sin, d.cos};
    case 2:
      return Direction{-d.cos, -d.sin};
    case 3:
      return Direction{d.sin, -d.cos};
    default:
      return d;
  }
}

bool angle_of(const design::Rational& v, const design::Rational& turn, design::Rational* degrees) {
  if (turn.known && turn.num == 0) {
    *degrees = v;
    return true;
  }
  return drawable(design::quotient(design::product(rational(v), design::whole(360)), turn),
                  degrees);
}

Direction direction(std::int64_t k, const design::Rational& v, const design::Rational& turn) {
  design::Rational degrees{};
  if (angle_of(v, turn, &degrees)) return direction(k, degrees);
  const double a =
      static_cast<double>(k) * design::real(rational(v)) * 360 / design::real(turn) * kRadian;
  return Direction{std::cos(a), std::sin(a)};
}

Direction turned(const Direction& d, int zero, bool clockwise) {
  Direction t{d.cos, clockwise ? -d.sin : d.sin};
  for (int q = 0; q < (zero % 4 + 4) % 4; ++q) t = Direction{-t.sin, t.cos};
  return t;
}

std::int64_t polar(double r, double component) {
  return static_cast<std::int64_t>(std::llround(r * component));
}

}  // namespace draw
