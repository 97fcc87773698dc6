// run: the design dialogue as a routine, and what it leaves behind.
//
// The dialogue prints its questions and report through the kit's output;
// the caller (the command line) also wants the design itself, exactly, to
// draw it, tabulate it or write it as JSON.
#ifndef DESIGN_RUN_H
#define DESIGN_RUN_H

#include <cstddef>
#include <cstdint>

#include "design/angle.h"
#include "design/modulus.h"
#include "design/values.h"
#include "exact/rational.h"

namespace design {

// How the dialogue is run.
struct Setup {
  // The span to propose: by default the plain dialogue's. A modulus K
  // (1 to kMostModulus) proposes the vernier over K n - 1 main divisions, or
  // K n + 1 when retrograde; retrograde alone is K = 1. With a pitch, the
  // smallest K (in the direction asked) whose vernier division is at least
  // min_pitch. A chosen proposal that makes no working vernier (a negative
  // design, one division over none) leaves the plain one.
  //   1 / 1 / 0.05, modulus 2 -> 39 [39], vernier division 1.9500
  //   1 / 1 / 0.02, min_pitch 1.5 -> 99;  min_pitch 0.9 -> 49
  int modulus = 0;
  bool retrograde = false;
  bool pitch = false;
  Rational min_pitch;
  // After the count, list the working spans for K = 1, 2 and 3.
  bool choices = false;
  // The lengths are angles in degrees (or hours, by angle_unit): the length
  // prompts and the span prompt also take degrees, minutes and seconds
  // (design/angle.h), and each reported angle is also shown so.
  bool degrees = false;
  AngleUnit angle_unit = AngleUnit::kDegrees;
};

// The words before the reading when a typed span makes no working vernier.
constexpr char kWarning[] = "with this span, one division on vernier scale does not measure ";
// The reading's text in the warning: "%.*lf" of any double, grouped: a
// sign, 309 digits with a separator between each three (102), a point, the
// decimals ndp gives (at most 10) and the end.
constexpr std::size_t kReadingSize = 1 + 309 + 102 + 1 + 10 + 1;

// One answer as typed: the line without its end.
constexpr int kAnswersKept = 4;          // major, subdivisions, reading, span
constexpr std::size_t kTypedSize = 256;  // what a JSON member quotes back
struct Typed {
  char text[kTypedSize] = "";
  std::size_t length = 0;
  bool cut = false;
};

// The design as the dialogue left it. The exact values are known from the
// answers' digits; each is zero (and known) where the run did not get to it.
//   1 / 8 / 1/32, every default: mdiv 1/8, count 4, proposal 7/8, span 7/8,
//   vdiv 7/32, no refusal, works
//   1 / 8 / 0.03: refusal "number of vernier subdivisions not an integer"
struct Outcome {
  Values values{};  // the 64-bit values, as printed (zero before the run sets them)
  Rational major;   // the answers' exact values (an empty answer: the default's)
  Rational least;
  Rational mdiv;         // major / nsub
  Rational proposal;     // the proposed span
  Rational span;         // the span used: the proposal kept, or the typed number's shortest decimal
  Rational vdiv;         // span / nvern
  bool counted = false;  // the count was reported
  bool proposed = false;          // a span was proposed (the proposal may still be out of range)
  const char* refusal = nullptr;  // the words that stopped the design, if any
  // No modulus up to kMostModulus meets the pitch asked for: the run stopped
  // right after the count's report line, saying nothing more.
  bool beyond = false;
  // The modulus K and direction of the span used, m = K n - 1 (direct) or
  // K n + 1 (retrograde); K is 0 when the span is no such number of main
  // divisions. Where both read (n of 1 or 2), the direction asked for.
  //   1 / 1 / 0.05, span 39 -> 2 direct    span 41 -> 2 retrograde
  std::int64_t modulus = 0;
  Direction direction = Direction::kDirect;
  // The warning's words, when the run warned (values.warned), the reading
  // as the report prints it: the run prints them, the JSON and the
  // drawings' titles quote them.
  //   "with this span, one division on vernier scale does not measure 0.02"
  char warning[sizeof kWarning + kReadingSize] = "";
  // The answers as typed, in the order asked, each cut to kTypedSize - 1
  // bytes (cut then true); answer_typed gives them.
  Typed answers[kAnswersKept];
  int answer_count = 0;
};

// The whole dialogue, from the cleared screen to the last report line. It
// asks each question once, in order, and returns when the design is
// reported or refused.
Outcome run(const Setup& setup = Setup{});

// The i-th answer as typed, or null beyond the answers given.
//   after "12\n" and "\n": answer_typed(o, 0) -> "12", answer_typed(o, 1) -> ""
const char* answer_typed(const Outcome& o, int i);

// Whether the design makes a working vernier: reported, of positive
// lengths and counts, and not warned about.
bool works(const Outcome& o);

}  // namespace design

#endif  // DESIGN_RUN_H
