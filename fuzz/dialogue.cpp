// The whole design run fed arbitrary bytes as its standard input. It must
// end, ask each question at most once and in order, and never show a
// number that is not finite; and a design accepted with its proposed span
// must make a working vernier. And a design written from the input's first
// bytes, with a working span rounded to four places or more typed at the span
// question, is accepted without a warning. A design asked for with a
// modulus or a least pitch is proposed a working vernier that meets them.
// Where GMP links, the run's count, refusals, proposal and warning are worked
// out again from the answers' text (fuzz/dialogue_oracle.h), and any
// difference fails.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "design/modulus.h"
#include "design/run.h"
#include "design/values.h"
#include "exact/rational.h"
#include "fuzz/harness.h"
#if QUORVEL_GMP
#include "fuzz/dialogue_oracle.h"
#endif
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
  const double m = quorvel::round_exact(v.vspan / v.mdiv);
  const double n = v.nvern;
  fuzz::require(m >= 1.0, "the proposed span covers main divisions");
  const double k_minus = (m + 1.0) / n;  // m = k n - 1
  const double k_plus = (m - 1.0) / n;   // m = k n + 1
  const bool direct = k_minus >= 1.0 && quorvel::trunc_exact(k_minus) == k_minus;
  const bool retrograde = k_plus >= 1.0 && quorvel::trunc_exact(k_plus) == k_plus;
  fuzz::require(direct || retrograde, "the proposed span is k n - 1 or k n + 1 main divisions");
  const double want = m * v.mdiv / n;
  fuzz::require(magnitude(v.vdiv - want) <= 4 * 0x1p-52 * magnitude(want),
                "the vernier division of the proposed span reads the reading asked for");
}

// The input's i-th byte, 0 beyond its end.
unsigned byte(const std::uint8_t* data, std::size_t size, std::size_t i) {
  return i < size ? data[i] : 0u;
}

// A positive design of n vernier divisions, a span m mdiv for a working m
// (k n -+ 1), that span rounded to d0 places and typed: when the digits it
// leaves have d >= 4 places and 10^-d < mdiv, they name that span alone,
// and the run must take it. At most 15 significant digits, so that the
// number as stored has the typed digits as its shortest decimal.
void require_rounded_span_accepted(const std::uint8_t* data, std::size_t size) {
  auto at = [&](std::size_t i) { return byte(data, size, i); };
  const long long a = 1 + (at(0) | at(1) << 8 | at(2) << 16) % 1000000;  // major = a / b
  const long long b = 1 + (at(3) | at(4) << 8) % 1000;
  const int nsub = 1 + static_cast<int>((at(5) | at(6) << 8) % 1000);
  const int n = 1 + static_cast<int>(at(7) % 200);
  const long long k = 1 + at(8) % 50;
  long long m = k * n + ((at(9) & 1) != 0 ? 1 : -1);
  if (m < 1) m = k * n + 1;          // one division over none: not a vernier
  const long long c = b * nsub * n;  // least = a / c, so that the count is n
  const design::Rational mdiv =
      design::quotient(design::whole(a), design::whole(b * static_cast<long long>(nsub)));
  const design::Rational w = design::product(design::whole(m), mdiv);
  const design::Rational half = design::quotient(design::whole(1), design::whole(2));
  constexpr long long kDigits15 = 1000000000000000;  // 10^15
  long long scale = 1;
  int places = 4 + static_cast<int>(at(10) % 9);
  for (int i = 0; i < places; ++i) scale *= 10;
  std::int64_t r = 0;
  for (;; --places, scale /= 10) {
    if (places < 4) return;
    const design::Rational scaled = design::product(w, design::whole(scale));
    if (design::floor_of(design::sum(scaled, half), &r) && r < kDigits15) break;
  }
  char span[64];  // two 64-bit numbers and the point
  std::snprintf(span, sizeof span, "%lld.%0*lld", static_cast<long long>(r / scale), places,
                static_cast<long long>(r % scale));
  int d = places;
  for (std::size_t e = std::strlen(span); d > 0 && span[e - 1] == '0'; --e) --d;
  if (d < 4 || design::compare(design::decimal_unit(d), mdiv) >= 0) return;
  char answers[200];
  const int len = std::snprintf(answers, sizeof answers, "%lld/%lld\n%d\n%lld/%lld\n%s\n", a, b,
                                nsub, a, c, span);
  fuzz::require(len > 0 && static_cast<std::size_t>(len) < sizeof answers, "the answers fit");
  fuzz::Console console(reinterpret_cast<const std::uint8_t*>(answers),
                        static_cast<std::size_t>(len));
  const design::Values v = design::run().values;
  fuzz::require(v.reported && v.nvern == n && v.typed_span, "the written design is reported");
  if (v.warned) std::fprintf(stderr, "answers: %s", answers);
  fuzz::require(!v.warned, "a working span rounded to 4 places or more is accepted");
}

// A positive design written from the input's bytes (from byte 11 on), run
// with a modulus or a least pitch chosen from them too, the proposal taken:
// it must make a working vernier of that modulus (or, for a pitch, of the
// smallest modulus whose vernier division is at least the pitch), in the
// direction asked; or, for a pitch no modulus up to the largest meets, the
// run must stop right after the count.
void require_chosen_proposal_works(const std::uint8_t* data, std::size_t size) {
  auto at = [&](std::size_t i) { return byte(data, size, 11 + i); };
  const long long a = 1 + (at(0) | at(1) << 8) % 100000;  // major = a / b
  const long long b = 1 + at(2) % 100;
  const int nsub = 1 + static_cast<int>(at(3) % 200);
  const int n = 1 + static_cast<int>(at(4) % 100);
  const long long c = b * nsub * n;  // least = a / c: a count of n
  design::Setup setup;
  setup.retrograde = (at(5) & 1) != 0;
  const bool pitch = (at(5) & 2) != 0;
  if (pitch) {
    setup.pitch = true;  // from a thousandth of mdiv to 2000 mdiv
    const design::Rational times = design::quotient(
        design::whole(1 + (at(6) | at(7) << 8 | at(8) << 16) % 2000000), design::whole(1000));
    setup.min_pitch =
        design::product(times, design::quotient(design::whole(a), design::whole(b * nsub)));
  } else {
    setup.modulus = (at(6) & 4) != 0 || setup.retrograde ? 1 + (at(7) % 1000) : 1 + at(7) % 5;
    if ((at(6) & 8) != 0 && setup.retrograde) setup.modulus = 0;  // retrograde alone: K = 1
  }
  char answers[100];
  const int len =
      std::snprintf(answers, sizeof answers, "%lld/%lld\n%d\n%lld/%lld\n\n", a, b, nsub, a, c);
  fuzz::require(len > 0 && static_cast<std::size_t>(len) < sizeof answers, "the answers fit");
  fuzz::Console console(reinterpret_cast<const std::uint8_t*>(answers),
                        static_cast<std::size_t>(len));
  const design::Outcome o = design::run(setup);
  const design::Direction want =
      setup.retrograde ? design::Direction::kRetrograde : design::Direction::kDirect;
  fuzz::require(o.counted && o.values.nvern == n, "the written design is counted");
  if (o.beyond) {
    fuzz::require(pitch && !o.values.reported, "only a pitch stops the run, at the count");
    const design::Proposal most = design::propose(o.mdiv, n, design::kMostModulus, want);
    fuzz::require(design::compare(most.vdiv, setup.min_pitch) < 0,
                  "no modulus up to the largest meets a pitch refused");
    return;
  }
  fuzz::require(design::works(o), "the chosen proposal makes a working vernier");
  fuzz::require(o.modulus >= 1 && o.direction == want, "the proposal reads in the direction asked");
  if (!pitch) {
    const int k = setup.modulus == 0 ? 1 : setup.modulus;
    // One division over none is no vernier: then the plain proposal stands.
    const bool none = k == 1 && n == 1 && want == design::Direction::kDirect;
    fuzz::require(none || o.modulus == k, "the proposal has the modulus asked for");
    return;
  }
  fuzz::require(design::compare(o.vdiv, setup.min_pitch) >= 0,
                "the vernier division meets the pitch");
  const bool single = n == 1 && want == design::Direction::kDirect;
  if (o.modulus > (single ? 2 : 1)) {
    const design::Proposal less = design::propose(o.mdiv, n, static_cast<int>(o.modulus - 1), want);
    fuzz::require(design::compare(less.vdiv, setup.min_pitch) < 0,
                  "no smaller modulus meets the pitch");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Console console(data, size);
  const design::Outcome outcome = design::run();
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
  const design::Values& v = outcome.values;
  if (v.reported && v.nsub >= 1 && v.nvern >= 1 && v.least > 0.0 && !v.typed_span) {
    require_working_vernier(v);
    fuzz::require(!v.warned, "the proposed span is never warned about");
  }
#if QUORVEL_GMP
  dialogue_oracle::check(data, size, t, outcome);
#endif
  require_rounded_span_accepted(data, size);
  require_chosen_proposal_works(data, size);
  return 0;
}
