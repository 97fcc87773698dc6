#include <cmath>
#include <cstdint>
#include <cstdio>

#include "design/angle.h"
#include "design/frin.h"
#include "design/modulus.h"
#include "design/nrf.h"
#include "design/report.h"
#include "design/run.h"
#include "design/values.h"
#include "design/vernier.h"
#include "exact/rational.h"
#include "exact/shortest.h"
#include "typed/exact.h"
#include "typed/number.h"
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
bool degrees;  // the lengths are angles: also shown in degrees, minutes and seconds

// floor(r) truncated to an integer and cut to its low 16 bits, read as
// signed: what a 16-bit count holds. A plain cast is undefined beyond the
// range of the integer type, so the reduction is done exactly in floating
// point; a ratio that is not finite gives 0, which then fails the test of
// being whole.
std::int16_t low16(double r) {
  return static_cast<std::int16_t>(
      static_cast<std::uint16_t>(quorvel::low_bits(quorvel::floor_exact(r))));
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
  quorvel::put("\n");
  quorvel::put(why);
  quorvel::put("\n");
}

// The exact proposal: the same main divisions as proposed_span() takes.
Rational exact_proposal() {
  if (nsub < 1 || nvern < 1 || least < 0.0) return sum(xmajor, negated(outcome.mdiv));
  const int m = proposed_divisions(nsub, nvern);
  return m == 0 ? sum(xmajor, negated(outcome.mdiv)) : product(whole(m), outcome.mdiv);
}

// The direction the options ask for.
Direction direction_of(const Setup& setup) {
  return setup.retrograde ? Direction::kRetrograde : Direction::kDirect;
}

enum class Chosen {
  kPlain,   // no modulus asked for, or none that works: the plain proposal
  kChosen,  // the proposal the options ask for, a working vernier
  kBeyond,  // no modulus up to kMostModulus meets the pitch
};

// The proposal the modulus, direction and pitch ask for.
Chosen chosen_proposal(const Setup& setup, Proposal* p) {
  if (setup.modulus == 0 && !setup.retrograde && !setup.pitch) return Chosen::kPlain;
  if (nsub < 1 || least < 0.0) return Chosen::kPlain;
  if (setup.pitch) {
    switch (min_pitch(outcome.mdiv, nvern, setup.min_pitch, direction_of(setup), p)) {
      case Pitch::kFound:
        break;
      case Pitch::kBeyond:
        return Chosen::kBeyond;
      case Pitch::kNoDesign:
      case Pitch::kUnknown:
        return Chosen::kPlain;
    }
  } else {
    *p = propose(outcome.mdiv, nvern, setup.modulus == 0 ? 1 : setup.modulus, direction_of(setup));
  }
  return p->works ? Chosen::kChosen : Chosen::kPlain;
}

// The span prompt for angles: vin's prompt and its reading of a number, and
// also degrees, minutes and seconds. True when the answer gave the span (and
// its exact value); an empty answer, or one that is no number, keeps it.
bool angle_span_answered() {
  quorvel::put("distance spanned by vernier scale [");
  quorvel::vpr("", &vspan, "lf");
  quorvel::put("] ? ");
  char line[40];  // as vin reads an answer
  if (quorvel::answer(line, sizeof line) <= 0) return false;
  Angle a;
  double d = 0.0;
  switch (read_angle(line, &a)) {
    case AngleEntry::kAngle:
      vspan = a.real;
      outcome.span = a.degrees.known ? a.degrees : shortest(a.real);
      return true;
    case AngleEntry::kMalformed:
      return false;
    case AngleEntry::kNotAngle:
      break;
  }
  if (quorvel::decval(line, &d) == nullptr) return false;
  vspan = d;
  outcome.span = shortest(d);
  return true;
}

// The modulus and direction of a span; where both directions read it, the
// one asked for (the proposal's own, when it was kept).
void fit_span(const Setup& setup, Direction proposed, const Rational& span) {
  const Direction want = typed_span ? direction_of(setup) : proposed;
  const SpanFit f = span_fit(span, outcome.mdiv, nvern, want);
  if (f.fit != Fit::kWorks) return;
  outcome.direction = f.direction;
  outcome.modulus = f.modulus;
}

// The reading as "lf" shows it: just the decimals it needs, grouped.
void reading_text(char* out, std::size_t size) {
  char conv[16];
  std::snprintf(conv, sizeof conv, "%%.%dlf", quorvel::ndp(&least, "lf"));
  quorvel::realfmt(out, size, conv, least);
  quorvel::group(out, size);
}

// The defaults' exact values, 1 and 1/32: what shortest() gives for them.
constexpr Rational kMajorExact{true, false, 1, 1};
constexpr Rational kLeastExact{true, false, 1, 32};

// The dialogue itself; it ends early where the design is refused.
void asked(const Setup& setup) {
  quorvel::put("QUORVEL\n");
  major = frin("distance spanned by one major division on main scale", 1.0, kMajorExact, &xmajor,
               degrees);
  quorvel::vin("number of subdivisions of one major division on main scale", &nsub, "d", 8.0, "");
  least = frin("distance measured by one division on vernier scale", 0.03125, kLeastExact, &xleast,
               degrees);
  nrf(least);
  if (degrees)
    report("distance measured by one division on vernier scale = ", least, xleast, degrees);
  reading_text(outcome.reading, sizeof outcome.reading);

  if (nsub == 0) return refuse("number of subdivisions must not be zero");
  mdiv = major / nsub;
  outcome.mdiv = quotient(xmajor, whole(nsub));
  if (least == 0.0)
    return refuse("distance measured by one division on vernier scale must not be zero");
  ratio = mdiv / least;
  if (!whole_count()) return refuse("number of vernier subdivisions not an integer");

  report("\ndistance spanned by one division on main scale = ", mdiv, outcome.mdiv, degrees);
  nrf(mdiv);
  char count[8];
  std::snprintf(count, sizeof count, "%d", nvern);
  quorvel::put("number of subdivisions required on vernier scale = ");
  quorvel::put(count);
  quorvel::put("\n");
  // A count of zero (a major division of 0, or a reading beyond any real)
  // leaves no vernier to span: nothing more to ask.
  outcome.counted = true;
  if (nvern == 0)
    return refuse("number of subdivisions required on vernier scale must not be zero");

  Proposal chosen;
  const Chosen how = chosen_proposal(setup, &chosen);
  if (how == Chosen::kBeyond) {
    outcome.beyond = true;
    return;
  }
  if (setup.choices && nsub >= 1) list_choices(outcome.mdiv, nvern, degrees);
  if (how == Chosen::kChosen) {
    vspan = proposal = real(chosen.span);
    outcome.proposal = chosen.span;
  } else {
    vspan = proposal = proposed_span();
    outcome.proposal = exact_proposal();
  }
  if (!std::isfinite(vspan)) return refuse("distance spanned by vernier scale out of range");
  report("\na typical vernier scale would span a distance of ", vspan, outcome.proposal, degrees);
  if (degrees) {
    typed_span = angle_span_answered();
  } else {
    typed_span =
        quorvel::vin_answered("distance spanned by vernier scale", &vspan, "lf", vspan, "");
    if (typed_span) outcome.span = shortest(vspan);
  }
  if (!typed_span) outcome.span = outcome.proposal;

  if (!std::isfinite(vspan)) return refuse("distance spanned by vernier scale out of range");
  vdiv = vspan / nvern;
  outcome.vdiv = quotient(outcome.span, whole(nvern));
  report("\ndistance spanned by one division on vernier scale = ", vdiv, outcome.vdiv, degrees);
  nrf(vdiv);
  reported = true;
  const Direction proposed = how == Chosen::kChosen ? chosen.direction : Direction::kDirect;
  fit_span(setup, proposed, outcome.span);
  // A typed span is held to the rule the proposal keeps, even one typed to
  // the proposal's own value (a negative design keeps a proposal that need
  // not work); the proposal taken with an empty answer stands as it is.
  if (typed_span && nsub >= 1 && nvern >= 1 && !span_works(vspan, xmajor, nsub, nvern)) {
    warned = true;
    quorvel::put("\nwith this span, one division on vernier scale does not measure ");
    quorvel::vpr("", &least, "lf");
    quorvel::put("\n");
  }
  // A span typed to the places shown works as the span it rounds: say which.
  if (typed_span && !warned && outcome.modulus == 0) {
    fit_span(setup, proposed, nearest_working_span(outcome.span, outcome.mdiv));
  }
}

// The run's 64-bit values, as the Outcome gives them.
Values collected() {
  return Values{major, nsub,       least, mdiv,     nvern, proposal,
                vspan, typed_span, vdiv,  reported, warned};
}

}  // namespace

Outcome run(const Setup& setup) {
  outcome = Outcome{};
  major = least = mdiv = ratio = proposal = vspan = vdiv = 0.0;
  nsub = nvern = 0;
  typed_span = reported = warned = false;
  degrees = setup.degrees;
  asked(setup);
  outcome.values = collected();
  return outcome;
}

bool works(const Outcome& o) {
  const Values& v = o.values;
  return v.reported && !v.warned && v.major > 0.0 && v.nsub >= 1 && v.least > 0.0 && v.nvern >= 1 &&
         (v.typed_span || o.proposal.known);
}

}  // namespace design
