#include "design/report.h"

#include <cstdint>
#include <cstdio>

#include "design/angle.h"
#include "design/modulus.h"
#include "typed/join.h"
#include "typed/realfmt.h"
#include "typed/tio.h"

namespace design {
namespace {

// The marks before an angle in degrees, minutes and seconds: equal to the
// value, or equal to it rounded to a millionth of a second.
constexpr char kExactly[] = "= ";
constexpr char kRoundly[] = "\xE2\x89\x88 ";  // U+2248, almost equal to

// " = 19°40'" for an angle; nothing for lengths or a value with no angle.
void put_angle(const Rational& exact, double value, bool degrees, AngleUnit unit) {
  if (!degrees) return;
  char text[kDmsSize + sizeof kRoundly];
  angle_shown(exact, value, unit, text, sizeof text);
  if (text[0] == '\0') return;
  quorvel::put(" ");
  quorvel::put(text);
}

// A length to four places.
void put_length(double length) {
  char text[400];  // "%.4lf" of the largest double takes 314
  quorvel::realfmt(text, sizeof text, "%.4lf", length);
  quorvel::put(text);
}

}  // namespace

// Its exact value when known, else the shortest decimal of the real.
void angle_shown(const Rational& exact, double value, AngleUnit unit, char* out, std::size_t size) {
  if (size > 0) out[0] = '\0';
  char text[kDmsSize];
  const Dms d =
      exact.known ? dms(text, sizeof text, exact, unit) : dms(text, sizeof text, value, unit);
  if (d == Dms::kNone) return;
  quorvel::Join(out, size).add(d == Dms::kExact ? kExactly : kRoundly).add(text);
}

// A report line: the words, the length to four places (and as an angle), a
// line feed.
void report(const char* words, double length, const Rational& exact, bool degrees, AngleUnit unit) {
  quorvel::put(words);
  put_length(length);
  put_angle(exact, length, degrees, unit);
  quorvel::put("\n");
}

// The working spans for K = 1, 2 and 3, each once, after a heading; nothing
// when none works.
//   K = 2 direct: span 39.0000, vernier division 1.9500
void list_choices(const Rational& mdiv, int nvern, bool degrees, AngleUnit unit) {
  const Choices c = choices(mdiv, nvern);
  std::int64_t listed[kChoices];
  int count = 0;
  for (const Proposal& p : c.choice) {
    bool again = false;
    for (int i = 0; i < count; ++i) again = again || listed[i] == p.divisions;
    if (!p.works || again) continue;
    if (count == 0) quorvel::put("\nworking vernier scales of modulus K = 1, 2 and 3:\n");
    listed[count++] = p.divisions;
    char k[16];
    std::snprintf(k, sizeof k, "K = %d ", p.modulus);
    quorvel::put(k);
    quorvel::put(p.direction == Direction::kDirect ? "direct" : "retrograde");
    quorvel::put(": span ");
    const double span = real(p.span);
    put_length(span);
    put_angle(p.span, span, degrees, unit);
    quorvel::put(", vernier division ");
    const double division = real(p.vdiv);
    put_length(division);
    put_angle(p.vdiv, division, degrees, unit);
    quorvel::put("\n");
  }
}

}  // namespace design
