// The fewest digits that read back, for any double: the digits read back as
// the double, one digit fewer does not, and they are printf's rounding to
// that many digits (ties away from zero: fuzz/reference.h). With GMP, the
// digits are held to the exact value as well: k is |x| 10^places rounded
// half away from zero, and so is the rounding to one digit fewer, which
// reads back as another double.
// Input: 8 bytes of value (fewer are padded with zeros).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "exact/binary.h"
#include "exact/shortest.h"
#include "fuzz/harness.h"
#include "fuzz/reference.h"

#if QUORVEL_GMP
#include "fuzz/oracle.h"
#endif

namespace {

// k 10^-places as a text strtod reads.
double read_back(std::uint64_t k, int places) {
  char text[48];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(k), -places);
  return std::strtod(text, nullptr);
}

// printf's d-digit rounding of a, ties away from zero, read back.
double printf_back(double a, int d) {
  return std::strtod(reference::format('e', d - 1, a).c_str(), nullptr);
}

int digit_count(std::uint64_t k) {
  int n = 1;
  for (; k >= 10; k /= 10) ++n;
  return n;
}

#if QUORVEL_GMP
// |a| 10^places rounded to a whole number, half away from zero, exactly.
std::string rounded(double a, int places) {
  oracle::Q q;
  mpq_set_d(q.get(), a);
  oracle::scale_by_ten(q.get(), places);
  oracle::Q half;
  mpq_set_ui(half.get(), 1, 2);
  mpq_add(q.get(), q.get(), half.get());
  oracle::Z k;
  mpz_fdiv_q(k.get(), mpq_numref(q.get()), mpq_denref(q.get()));
  char* text = mpz_get_str(nullptr, 10, k.get());
  std::string out = text;
  std::free(text);
  return out;
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[8] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  double x = 0;
  std::memcpy(&x, bytes, sizeof x);
  design::ShortestDigits s{};
  const bool found = design::fewest_digits(x, &s);
  fuzz::require(found == (std::isfinite(x) && x != 0.0), "digits for every finite real but zero");
  if (!found) return 0;
  const double a = std::fabs(x);
  fuzz::require(s.count >= 1 && s.count <= 17, "1 to 17 digits");
  const int n = digit_count(s.k);
  fuzz::require(n == s.count || (n == s.count + 1 && s.k % 10 == 0),
                "k has count digits, or a carry's 0 more");
  fuzz::require(read_back(s.k, s.places) == a, "the digits read back");
  fuzz::require(printf_back(a, s.count) == a, "printf's rounding to as many digits reads back");
  if (s.count > 1) fuzz::require(printf_back(a, s.count - 1) != a, "one digit fewer does not");
  std::string printed = reference::format('e', s.count - 1, a);
  printed.erase(printed.find('e'));
  if (printed.find('.') != std::string::npos) printed.erase(printed.find('.'), 1);
  std::string k = std::to_string(s.k);
  if (n > s.count) k.pop_back();
  fuzz::require(k == printed, "printf's digits");
#if QUORVEL_GMP
  fuzz::require(rounded(a, s.places) == std::to_string(s.k), "k is |x| 10^places rounded (GMP)");
  if (s.count > 1) {
    const std::string fewer = rounded(a, s.places - 1);
    const double back = read_back(std::strtoull(fewer.c_str(), nullptr, 10), s.places - 1);
    fuzz::require(back != a, "the rounding to one digit fewer reads back as another real (GMP)");
  }
#endif
  design::ShortestDigits t{};
  if (design::shortest_digits(x, &t)) {
    fuzz::require(t.k == s.k && t.places == s.places && t.count == s.count,
                  "shortest_digits, where it answers, the same");
  }
  return 0;
}
