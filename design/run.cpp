#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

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

// One run: what it was asked to do, what it leaves behind (the 64-bit
// values, in the user's own unit of length, are the outcome's Values), and
// the one value of its own. Every step takes it by reference.
struct State {
  const Setup& setup;
  Outcome& o;
  Values& v;     // o.values
  double ratio;  // mdiv / least
};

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
bool whole_count(State& s) {
  switch (vernier_count(s.o.major, s.v.nsub, s.o.least, &s.v.nvern)) {
    case Count::kWhole:
      return true;
    case Count::kNotWhole:
      return false;
    case Count::kUnknown:
      break;
  }
  s.v.nvern = low16(s.ratio);
  return static_cast<double>(s.v.nvern) == s.ratio;
}

// The plain proposal, a working vernier where the counts allow one, exactly
// and as the real nearest it, as a chosen proposal is, so that one span
// shows one value; the 64-bit sum only where no exact value is held. A
// negative count or reading keeps one main division less than the major.
void plain_proposal(State& s) {
  const Values& v = s.v;
  const int m =
      v.nsub < 1 || v.nvern < 1 || v.least < 0.0 ? 0 : proposed_divisions(v.nsub, v.nvern);
  if (m == 0) {
    s.v.proposal = v.major - v.mdiv;
    s.o.proposal = sum(s.o.major, negated(s.o.mdiv));
  } else {
    s.v.proposal = m * v.mdiv;
    s.o.proposal = product(whole(m), s.o.mdiv);
  }
  if (s.o.proposal.known) s.v.proposal = real(s.o.proposal);
}

// Ends the run with one line that names what stops the design.
void refuse(State& s, const char* why) {
  s.o.refusal = why;
  quorvel::put("\n");
  quorvel::put(why);
  quorvel::put("\n");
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
Chosen chosen_proposal(const State& s, Proposal* p) {
  const Setup& setup = s.setup;
  if (setup.modulus == 0 && !setup.retrograde && !setup.pitch) return Chosen::kPlain;
  if (s.v.nsub < 1 || s.v.least < 0.0) return Chosen::kPlain;
  if (setup.pitch) {
    switch (min_pitch(s.o.mdiv, s.v.nvern, setup.min_pitch, direction_of(setup), p)) {
      case Pitch::kFound:
        break;
      case Pitch::kBeyond:
        return Chosen::kBeyond;
      case Pitch::kNoDesign:
      case Pitch::kUnknown:
        return Chosen::kPlain;
    }
  } else {
    *p = propose(s.o.mdiv, s.v.nvern, setup.modulus == 0 ? 1 : setup.modulus, direction_of(setup));
  }
  return p->works ? Chosen::kChosen : Chosen::kPlain;
}

// The span prompt for angles: vin's prompt and its reading of a number, and
// also degrees, minutes and seconds. True when the answer gave the span (and
// its exact value); an empty answer, or one that is no number, keeps it.
bool angle_span_answered(State& s) {
  quorvel::put("distance spanned by vernier scale [");
  quorvel::vpr("", &s.v.vspan, "lf");
  quorvel::put("] ? ");
  char line[40];  // as vin reads an answer
  if (quorvel::answer(line, sizeof line) <= 0) return false;
  Angle a;
  double d = 0.0;
  switch (read_angle(line, &a, s.setup.angle_unit)) {
    case AngleEntry::kAngle:
      s.v.vspan = a.real;
      s.o.span = a.value.known ? a.value : shortest(a.real);
      return true;
    case AngleEntry::kMalformed:
      return false;
    case AngleEntry::kNotAngle:
      say_unknown_mark(line, s.setup.angle_unit);
      break;
  }
  if (quorvel::decval(line, &d) == nullptr) return false;
  s.v.vspan = d;
  s.o.span = shortest(d);
  return true;
}

// The modulus and direction of a span; where both directions read it, the
// one asked for (the proposal's own, when it was kept).
void fit_span(State& s, Direction proposed, const Rational& span) {
  const Direction want = s.v.typed_span ? direction_of(s.setup) : proposed;
  const SpanFit f = span_fit(span, s.o.mdiv, s.v.nvern, want);
  if (f.fit != Fit::kWorks) return;
  s.o.direction = f.direction;
  s.o.modulus = f.modulus;
}

// The warning's words, with the reading as "lf" shows it: just the decimals
// it needs, grouped.
void word_warning(State& s) {
  char reading[kReadingSize];
  char conv[16];  // "%.NNlf"
  std::snprintf(conv, sizeof conv, "%%.%dlf", quorvel::ndp(&s.v.least, "lf"));
  quorvel::realfmt(reading, sizeof reading, conv, s.v.least);
  quorvel::group(reading, sizeof reading);
  std::snprintf(s.o.warning, sizeof s.o.warning, "%s%s", kWarning, reading);
}

// The defaults' exact values, 1 and 1/32: what shortest() gives for them.
constexpr Rational kMajorExact{true, false, 1, 1};
constexpr Rational kLeastExact{true, false, 1, 32};

// Asks for the major division, its subdivisions and the reading, and counts
// the vernier divisions they need. False when the design is refused there.
bool ask(State& s) {
  Values& v = s.v;
  const bool degrees = s.setup.degrees;
  const AngleUnit unit = s.setup.angle_unit;
  quorvel::put("QUORVEL\n");
  v.major = frin("distance spanned by one major division on main scale", 1.0, kMajorExact,
                 &s.o.major, degrees, unit);
  quorvel::vin("number of subdivisions of one major division on main scale", &v.nsub, "d", 8.0, "");
  v.least = frin("distance measured by one division on vernier scale", 0.03125, kLeastExact,
                 &s.o.least, degrees, unit);
  nrf(v.least);
  if (degrees) {
    report("distance measured by one division on vernier scale = ", v.least, s.o.least, degrees,
           unit);
  }
  if (v.nsub == 0) return refuse(s, "number of subdivisions must not be zero"), false;
  v.mdiv = v.major / v.nsub;
  s.o.mdiv = quotient(s.o.major, whole(v.nsub));
  if (v.least == 0.0) {
    return refuse(s, "distance measured by one division on vernier scale must not be zero"), false;
  }
  s.ratio = v.mdiv / v.least;
  if (!whole_count(s)) return refuse(s, "number of vernier subdivisions not an integer"), false;

  report("\ndistance spanned by one division on main scale = ", v.mdiv, s.o.mdiv, degrees, unit);
  nrf(v.mdiv);
  char count[8];  // "-32768" and the end
  std::snprintf(count, sizeof count, "%d", v.nvern);
  quorvel::put("number of subdivisions required on vernier scale = ");
  quorvel::put(count);
  quorvel::put("\n");
  // A count of zero (a major division of 0, or a reading beyond any real)
  // leaves no vernier to span: nothing more to ask.
  s.o.counted = true;
  if (v.nvern == 0) {
    return refuse(s, "number of subdivisions required on vernier scale must not be zero"), false;
  }
  return true;
}

// Proposes a span (the one the options choose, or the plain one), after the
// choices when asked for, and asks for the span. False when the run stops
// there; *proposed gets the proposal's direction.
bool propose_span(State& s, Direction* proposed) {
  Values& v = s.v;
  Proposal chosen;
  const Chosen how = chosen_proposal(s, &chosen);
  if (how == Chosen::kBeyond) {
    s.o.beyond = true;
    return false;
  }
  if (s.setup.choices && v.nsub >= 1)
    list_choices(s.o.mdiv, v.nvern, s.setup.degrees, s.setup.angle_unit);
  if (how == Chosen::kChosen) {
    v.proposal = real(chosen.span);
    s.o.proposal = chosen.span;
  } else {
    plain_proposal(s);
  }
  s.o.proposed = true;
  *proposed = how == Chosen::kChosen ? chosen.direction : Direction::kDirect;
  v.vspan = v.proposal;
  if (!std::isfinite(v.vspan)) {
    return refuse(s, "distance spanned by vernier scale out of range"), false;
  }
  report("\na typical vernier scale would span a distance of ", v.vspan, s.o.proposal,
         s.setup.degrees, s.setup.angle_unit);
  if (s.setup.degrees) {
    v.typed_span = angle_span_answered(s);
  } else {
    v.typed_span =
        quorvel::vin_answered("distance spanned by vernier scale", &v.vspan, "lf", v.vspan, "");
    if (v.typed_span) s.o.span = shortest(v.vspan);
  }
  if (!v.typed_span) s.o.span = s.o.proposal;
  if (!std::isfinite(v.vspan)) {
    return refuse(s, "distance spanned by vernier scale out of range"), false;
  }
  return true;
}

// Reports the vernier division and judges the span: its modulus and
// direction, and the warning when a typed span makes no working vernier.
void judge(State& s, Direction proposed) {
  Values& v = s.v;
  v.vdiv = v.vspan / v.nvern;
  s.o.vdiv = quotient(s.o.span, whole(v.nvern));
  report("\ndistance spanned by one division on vernier scale = ", v.vdiv, s.o.vdiv,
         s.setup.degrees, s.setup.angle_unit);
  nrf(v.vdiv);
  v.reported = true;
  fit_span(s, proposed, s.o.span);
  // A typed span is held to the rule the proposal keeps, even one typed to
  // the proposal's own value (a negative design keeps a proposal that need
  // not work); the proposal taken with an empty answer stands as it is.
  if (v.typed_span && v.nsub >= 1 && v.nvern >= 1 &&
      !span_works(v.vspan, s.o.major, v.nsub, v.nvern)) {
    v.warned = true;
    word_warning(s);
    quorvel::put("\n");
    quorvel::put(s.o.warning);
    quorvel::put("\n");
  }
  // A span typed to the places shown works as the span it rounds: say which.
  if (v.typed_span && !v.warned && s.o.modulus == 0) {
    fit_span(s, proposed, nearest_working_span(s.o.span, s.o.mdiv));
  }
}

// The answers as typed, kept in the outcome as the kit reads them.
struct Keeper {
  Outcome* o;
  Typed* current;
};

void keep_begin(void* context) {
  auto* k = static_cast<Keeper*>(context);
  Outcome& o = *k->o;
  k->current = o.answer_count < kAnswersKept ? &o.answers[o.answer_count++] : nullptr;
}

void keep_bytes(void* context, const char* run, std::size_t count) {
  Typed* t = static_cast<Keeper*>(context)->current;
  if (t == nullptr) return;
  const std::size_t room = sizeof t->text - 1 - t->length;
  const std::size_t take = count < room ? count : room;
  std::memcpy(t->text + t->length, run, take);
  t->length += take;
  t->text[t->length] = '\0';
  if (take < count) t->cut = true;
}

}  // namespace

Outcome run(const Setup& setup) {
  Outcome o{};
  State s{setup, o, o.values, 0.0};
  Keeper keeper{&o, nullptr};
  const quorvel::Listener listener{&keeper, keep_begin, keep_bytes};
  quorvel::listen(&listener);
  Direction proposed = Direction::kDirect;
  if (ask(s) && propose_span(s, &proposed)) judge(s, proposed);
  quorvel::listen(nullptr);
  return o;
}

const char* answer_typed(const Outcome& o, int i) {
  return i >= 0 && i < o.answer_count ? o.answers[i].text : nullptr;
}

bool works(const Outcome& o) {
  const Values& v = o.values;
  return v.reported && !v.warned && v.major > 0.0 && v.nsub >= 1 && v.least > 0.0 && v.nvern >= 1 &&
         (v.typed_span || o.proposal.known);
}

}  // namespace design
