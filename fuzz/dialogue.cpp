// The whole design run fed arbitrary bytes as its standard input. It must
// end, ask each question at most once and in order, and never show a
// number that is not finite; and a design accepted with its proposed span
// must make a working vernier.
#include <cstring>

#include "design/design.h"
#include "design/values.h"
#include "fuzz/harness.h"
#include "typed/exact.h"

namespace {

const char* const kQuestions[] = {
    "distance spanned by one major division on main scale ? ",
    "number of subdivisions of one major division on main scale [8] ? ",
    "distance measured by one division on vernier scale ? ",
    "distance spanned by vernier scale [",
};

std::size_t count(const char* text, const char* what) {
  std::size_t n = 0;
  for (const char* p = text; (p = std::strstr(p, what)) != nullptr; p += std::strlen(what)) ++n;
  return n;
}

double magnitude(double x) { return x < 0 ? -x : x; }

// A vernier of n divisions over m main-scale divisions reads mdiv / n, the
// reading asked for, when m = k n - 1 or k n + 1 for a whole k >= 1. Worked
// out here from the run's reals alone: m is the span in main divisions,
// rounded, and the vernier division must be m mdiv / n within a few ulps.
void require_working_vernier(const design::Values& v) {
  // Below the normal range a difference such as major - mdiv loses the
  // relative precision the ulp bound speaks of.
  if (!(magnitude(v.mdiv) >= 0x1p-1000)) return;
  const double m = typed::round_exact(v.vspan / v.mdiv);
  const double n = v.nvern;
  fuzz::require(m >= 1.0, "the proposed span covers main divisions");
  const double k_minus = (m + 1.0) / n;  // m = k n - 1
  const double k_plus = (m - 1.0) / n;   // m = k n + 1
  const bool direct = k_minus >= 1.0 && typed::trunc_exact(k_minus) == k_minus;
  const bool retrograde = k_plus >= 1.0 && typed::trunc_exact(k_plus) == k_plus;
  fuzz::require(direct || retrograde, "the proposed span is k n - 1 or k n + 1 main divisions");
  const double want = m * v.mdiv / n;
  fuzz::require(magnitude(v.vdiv - want) <= 4 * 0x1p-52 * magnitude(want),
                "the vernier division of the proposed span reads the reading asked for");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Console console(data, size);
  design::run();
  const char* t = console.text();
  fuzz::require(std::strncmp(t, "QUORVEL\n", 8) == 0, "the title comes first");
  const char* at = t;
  bool asked = true;
  for (const char* q : kQuestions) {
    const std::size_t n = count(t, q);
    fuzz::require(n <= 1, "each question is asked at most once");
    if (n == 0) {
      asked = false;
      continue;
    }
    fuzz::require(asked, "no question is skipped");
    const char* here = std::strstr(t, q);
    fuzz::require(here >= at, "the questions come in order");
    at = here;
  }
  fuzz::require(count(t, kQuestions[2]) == 1, "the first three questions are always asked");
  fuzz::require(std::strstr(t, "inf") == nullptr && std::strstr(t, "nan") == nullptr,
                "no infinity or NaN is shown");
  fuzz::require(std::strlen(t) > 0 && t[std::strlen(t) - 1] == '\n', "the run ends its last line");
  const design::Values v = design::values();
  if (v.reported && v.nsub >= 1 && v.nvern >= 1 && v.least > 0.0 && !v.typed_span) {
    require_working_vernier(v);
    fuzz::require(!v.warned, "the proposed span is never warned about");
  }
  return 0;
}
