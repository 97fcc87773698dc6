// Reals worth printing in a test: where rounding and decimal places are
// interesting, drawn from a seeded generator so that a failure repeats.
#ifndef TESTS_REALS_H
#define TESTS_REALS_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

// One of: short dyadic values (ties at some precision, like 1/32), short
// decimals and their neighbours, lengths as the design run meets them,
// arbitrary bit patterns, and values of any size; either sign.
inline double interesting_real(std::mt19937_64& rng) {
  double v;
  switch (rng() % 7) {
    case 0:
      v = std::ldexp(static_cast<double>((rng() % (std::uint64_t{1} << (rng() % 53))) | 1),
                     static_cast<int>(rng() % 80) - 60);
      break;
    case 1:
      v = static_cast<double>(rng() % 100000000) / std::pow(10.0, static_cast<int>(rng() % 11));
      break;
    case 2:
      v = std::nextafter(
          static_cast<double>(rng() % 1000000) / std::pow(10.0, static_cast<int>(rng() % 8)),
          rng() % 2 ? 0.0 : 1e9);
      break;
    case 3:
      v = static_cast<double>(rng() % 4096) / 64.0;
      break;
    case 4: {
      const std::uint64_t bits = rng();
      std::memcpy(&v, &bits, sizeof v);
      break;
    }
    case 5:
      v = std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 70));
      break;
    default:
      v = static_cast<double>(rng() % 1000000) * std::pow(10.0, static_cast<int>(rng() % 40) - 24);
      break;
  }
  return rng() % 2 ? -v : v;
}

#endif  // TESTS_REALS_H
