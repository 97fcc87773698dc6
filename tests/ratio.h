// Exact values for tests, written as fractions: "59/3", "-0.05", "1e999".
#ifndef TESTS_RATIO_H
#define TESTS_RATIO_H

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "exact/rational.h"

// The value of "a" or "a/b", a and b decimals as read_exact reads them.
inline design::Rational ratio(const char* text) {
  design::Rational num;
  design::read_exact(text, &num);
  const char* slash = std::strchr(text, '/');
  if (slash == nullptr) return num;
  design::Rational den;
  design::read_exact(slash + 1, &den);
  return design::quotient(num, den);
}

// The terms of r in lowest terms, "59/3", "-1/180", "23"; "?" when r is not
// known, "big" when a term is 2^63 or more.
inline std::string terms(const design::Rational& r) {
  if (!r.known) return "?";
  std::int64_t num = 0;
  std::uint64_t den = 0;
  if (!design::int64_terms(r, &num, &den)) return "big";
  char text[48];
  if (den == 1) {
    std::snprintf(text, sizeof text, "%" PRId64, num);
  } else {
    std::snprintf(text, sizeof text, "%" PRId64 "/%" PRIu64, num, den);
  }
  return text;
}

#endif  // TESTS_RATIO_H
