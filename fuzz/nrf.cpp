// The fraction readout with arbitrary 64-bit patterns: one sound line,
// quickly, for every value; where GMP links, the fraction itself against
// the value's exact continued fraction (fuzz/nrf_oracle.h).
#include <cstring>

#include "design/nrf.h"
#include "fuzz/harness.h"
#if QUORVEL_GMP
#include "fuzz/nrf_oracle.h"
#endif

namespace {

const char* digits(const char* p) {
  const char* start = p;
  while (*p >= '0' && *p <= '9') ++p;
  return p > start ? p : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  double x;
  std::memcpy(&x, data, sizeof x);
  fuzz::Console console(nullptr, 0);
  design::nrf(x);
  const char* t = console.text();
  const char* head = "Nearest Rational Fraction = ";
  fuzz::require(std::strncmp(t, head, std::strlen(head)) == 0, "the line starts with its words");
  const char* p = t + std::strlen(head);
#if QUORVEL_GMP
  nrf_oracle::check(x, p);
#endif
  if (std::strcmp(p, "none\n") == 0) return 0;
  if (*p == '-') ++p;
  p = digits(p);
  fuzz::require(p != nullptr, "a numerator or whole part");
  if (*p == '-') p = digits(p + 1);
  fuzz::require(p != nullptr && *p == '/', "a fraction bar");
  fuzz::require(p[1] >= '1' && p[1] <= '9', "a denominator that is not zero");
  p = digits(p + 1);
  fuzz::require(p != nullptr && std::strcmp(p, "\n") == 0, "one line");
  return 0;
}
