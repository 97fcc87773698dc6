#include <cmath>
#include <cstdint>
#include <cstdio>

#include "design/design.h"
#include "design/rational.h"
#include "design/run.h"
#include "design/values.h"
#include "design/vernier.h"
#include "typed/exact.h"
#include "typed/realfmt.h"
#include "typed/rewrite.h"
#include "typed/tio.h"
#include "typed/typed.h"
#include "typed/vin.h"

namespace design {
namespace {

// The run's values, in the user's own unit of length.
double major;        // distance spanned by one major division of the main scale
std::int16_t nsub;   // number of subdivisions of one major division
double least;        // distance measured by one division of the vernier scale
double mdiv;         // distance spanned by one division of the main scale
double ratio;        // mdiv / least
std::int16_t nvern;  // number of subdivisions required on the vernier scale
double proposal;     // the span proposed for the vernier scale
double vspan;        // distance spanned by the vernier scale
double vdiv;         // distance spanned by one division of the vernier scale
bool typed_span;     // the span answer was a number, not the default kept
bool reported;       // the run reached its last report line
bool warned;         // a typed span was named as making no working vernier

// What the caller gets back: the exact values and the refusal.
Outcome outcome;
Rational& xmajor = outcome.major;
Rational& xleast = outcome.least;

// A report line: the words, the length to four places, a line feed.
void report(const char* words, double length) {
  char text[400];  // "%.4lf" of the largest double takes 314
  typed::realfmt(text, sizeof text, "%.4lf", length);
  typed::put(words);
  typed::put(text);
  typed::put("\n");
}

// floor(r) truncated to an integer and cut to its low 16 bits, read as
// signed: what a 16-bit count holds. A plain cast is undefined beyond the
// range of the integer type, so the reduction is done exactly in floating
// point; a ratio that is not finite gives 0, which then fails the test of
// being whole.
std::int16_t low16(double r) {
  return static_cast<std::int16_t>(
      static_cast<std::uint16_t>(typed::low_bits(typed::floor_exact(r))));
}

// Whether the count of vernier divisions is whole: on the answers' exact
// values when they are known within 2^63, else on the 64-bit quotient (no
// tolerance: a quotient of 4.000000000000001 is not whole).
bool whole_count() {
  switch (vernier_count(xmajor, nsub, xleast, &nvern)) {
    case Count::kWhole:
      return true;
    case Count::kNotWhole:
      return false;
    case Count::kUnknown:
      break;
  }
  nvern = low16(ratio);
  return static_cast<double>(nvern) == ratio;
}

// The span to propose: a working vernier where the counts allow one. A
// negative count or reading keeps one main division less than the major.
double proposed_span() {
  if (nsub < 1 || nvern < 1 || least < 0.0) return major - mdiv;
  const int m = proposed_divisions(nsub, nvern);
  return m == 0 ? major - mdiv : m * mdiv;
}

// Ends the run with one line that names what stops the design.
void refuse(const char* why) {
  outcome.refusal = why;
  typed::put("\n");
  typed::put(why);
  typed::put("\n");
}

// The exact proposal: the same main divisions as proposed_span() takes.
Rational exact_proposal() {
  if (nsub < 1 || nvern < 1 || least < 0.0) return sum(xmajor, negated(outcome.mdiv));
  const int m = proposed_divisions(nsub, nvern);
  return m == 0 ? sum(xmajor, negated(outcome.mdiv)) : product(whole(m), outcome.mdiv);
}

// The reading as "lf" shows it: just the decimals it needs, grouped.
void reading_text(char* out, std::size_t size) {
  char conv[16];
  std::snprintf(conv, sizeof conv, "%%.%dlf", typed::ndp(&least, "lf"));
  typed::realfmt(out, size, conv, least);
  typed::group(out, size);
}

// The defaults' exact values, 1 and 1/32: what shortest() gives for them.
constexpr Rational kMajorExact{true, false, 1, 1};
constexpr Rational kLeastExact{true, false, 1, 32};

// The dialogue itself; it ends early where the design is refused.
void asked(const Setup& setup) {
  if (setup.screen) scrinit();
  typed::put("QUORVEL\n");
  major = frin("distance spanned by one major division on main scale", 1.0, kMajorExact, &xmajor);
  typed::vin("number of subdivisions of one major division on main scale", &nsub, "d", 8.0, "");
  least = frin("distance measured by one division on vernier scale", 0.03125, kLeastExact, &xleast);
  nrf(least);
  reading_text(outcome.reading, sizeof outcome.reading);

  if (nsub == 0) return refuse("number of subdivisions must not be zero");
  mdiv = major / nsub;
  outcome.mdiv = quotient(xmajor, whole(nsub));
  if (least == 0.0)
    return refuse("distance measured by one division on vernier scale must not be zero");
  ratio = mdiv / least;
  if (!whole_count()) return refuse("number of vernier subdivisions not an integer");

  report("\ndistance spanned by one division on main scale = ", mdiv);
  nrf(mdiv);
  char count[8];
  std::snprintf(count, sizeof count, "%d", nvern);
  typed::put("number of subdivisions required on vernier scale = ");
  typed::put(count);
  typed::put("\n");
  // A count of zero (a major division of 0, or a reading beyond any real)
  // leaves no vernier to span: nothing more to ask.
  if (nvern == 0)
    return refuse("number of subdivisions required on vernier scale must not be zero");
  outcome.counted = true;

  vspan = proposal = proposed_span();
  outcome.proposal = exact_proposal();
  if (!std::isfinite(vspan)) return refuse("distance spanned by vernier scale out of range");
  report("\na typical vernier scale would span a distance of ", vspan);
  typed_span = typed::vin_answered("distance spanned by vernier scale", &vspan, "lf", vspan, "");
  outcome.span = typed_span ? shortest(vspan) : outcome.proposal;

  if (!std::isfinite(vspan)) return refuse("distance spanned by vernier scale out of range");
  vdiv = vspan / nvern;
  outcome.vdiv = quotient(outcome.span, whole(nvern));
  report("\ndistance spanned by one division on vernier scale = ", vdiv);
  nrf(vdiv);
  reported = true;
  // A typed span is held to the rule the proposal keeps, even one typed to
  // the proposal's own value (a negative design keeps a proposal that need
  // not work); the proposal taken with an empty answer stands as it is.
  if (typed_span && nsub >= 1 && nvern >= 1 && !span_reads(vspan, xmajor, nsub, nvern)) {
    warned = true;
    typed::put("\nwith this span, one division on vernier scale does not measure ");
    typed::vpr("", &least, "lf");
    typed::put("\n");
  }
}

}  // namespace

Outcome run(const Setup& setup) {
  outcome = Outcome{};
  major = least = mdiv = ratio = proposal = vspan = vdiv = 0.0;
  nsub = nvern = 0;
  typed_span = reported = warned = false;
  asked(setup);
  outcome.values = values();
  return outcome;
}

bool works(const Outcome& o) {
  const Values& v = o.values;
  return v.reported && !v.warned && v.major > 0.0 && v.nsub >= 1 && v.least > 0.0 && v.nvern >= 1 &&
         (v.typed_span || o.proposal.known);
}

Values values() {
  return Values{major, nsub,       least, mdiv,     nvern, proposal,
                vspan, typed_span, vdiv,  reported, warned};
}

}  // namespace design
