// json: the design as one JSON object, for scripts.
//
//   {"answers": {"major": {"typed": "10", "value": 10, "exact": "10"},
//                "subdivisions": {"typed": "10", "value": 10},
//                "reading": {"typed": "0.02", "value": 0.02, "exact": "1/50"},
//                "span": {"typed": "", "value": 49, "exact": "49"}},
//    "main_division": {"value": 1, "exact": "1"}, "count": 50,
//    "proposed_span": {"value": 49, "exact": "49"}, "span": {"value": 49, "exact": "49"},
//    "vernier_division": {"value": 0.98, "exact": "49/50"},
//    "works": true, "modulus": 1, "direction": "direct",
//    "warning": null, "refusal": null}
//
// A quantity the run did not reach is null, as is an answer it did not ask
// for; the modulus and direction of the span used are null when the design
// does not work. Values are the 64-bit reals the report rounds, in their shortest
// round-trip form (null when not finite); "exact" is the fraction the
// answers' digits make, in lowest terms ("unknown" beyond what is held).
#ifndef CLI_JSON_H
#define CLI_JSON_H

#include <cstddef>
#include <cstdio>

#include "design/angle.h"
#include "design/run.h"
#include "exact/rational.h"

namespace cli {

// A circular scale's arc pitch: its length (0 when there is no drawing of
// the design) and the radius's unit.
struct Arc {
  double length;
  const char* unit;
};

// The vernier set at a reading (--at): the value, its exact fraction, the
// main scale's value, the coinciding line's number and the reading; drawn
// false when the design cannot be drawn (the member is then null).
struct At {
  bool drawn;
  double value;
  const char* exact;
  double main;
  long line;
  double reads;
};

// Writes the object and a line feed to out. With an arc, the member
//   "arc_pitch": {"value": 0.1716237..., "unit": "mm"}
// before "works" (null in place of the object when the length is 0); with
// a reading, after it,
//   "at": {"value": 3.74, "exact": "187/50", "main": 3, "line": 7, "reads": 3.7}
// What a whole turn is worth in the answers' unit (360 degrees, 24 hours,
// or --turn's), and how its values are written: in the angle's unit, or
// as decimals with the length's unit after them.
struct Turn {
  design::Rational value;
  bool angles;
  design::AngleUnit unit;
  const char* length_unit;
};

// With a turn, a vernier past half of it is warned of (half_turn), unless
// its span is warned of already; in hours, each quantity also shows its
// value as the report does after the number:
//   "vernier_division": {"value": 0.06666666666666667, "exact": "1/15", "shown": "= 4m"}
void write_json(std::FILE* out, const design::Outcome& o, const Arc* arc = nullptr,
                const At* at = nullptr, const Turn* turn = nullptr);

// A vernier that spans more than half the turn leaves little of the
// circle to read on: the words that say so, and true.
//   360 / 100 / 0.36 -> "the vernier spans 356°24' of the circle: try
//                        --modulus 1 or fewer subdivisions"
//   turn 2 mm, a span of 1.5 -> "the vernier spans 1.5 mm of the circle: ..."
bool half_turn(const design::Outcome& o, const Turn& turn, char* out, std::size_t size);

// Text as a JSON string, quotes included, into out[size] (cut short, still
// closed, when it does not fit): '"', '\\' and control bytes (DEL too) escaped, and a
// byte that is not part of well-formed UTF-8 written as the character of
// that number (\u00ff), so the document is always valid UTF-8.
//   a"b -> "a\"b"     "\n" -> "\n" escaped     "\xff" -> "\u00ff"
void json_string(const char* text, char* out, std::size_t size);

}  // namespace cli

#endif  // CLI_JSON_H
