#include "cli/json.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "design/angle.h"
#include "design/report.h"
#include "draw/exact.h"
#include "exact/rational.h"
#include "exact/shortest.h"
#include "typed/digits.h"
#include "typed/number.h"
#include "typed/realfmt.h"
#include "typed/tio.h"
#include "typed/utf8.h"

namespace cli {
namespace {

// The longest shortest form of a double: a sign, 17 digits, a point and an
// exponent such as "e-308" (24 characters, as in -2.2250738585072014e-308),
// or the plain form where it is not much longer; and the end.
constexpr std::size_t kNumberSize = 32;
// A fraction as a JSON string: its characters need no escape, so only the
// two quotes are added.
constexpr std::size_t kFractionString = design::kFractionSize + 2;

// The plain form with as many significant digits as "%.<decimals>e" has,
// whose exponent it is given.
void fixed_number(double x, int decimals, long exponent, char* out, std::size_t size) {
  quorvel::Conversion f;
  f.letter = 'f';
  f.prec = decimals > exponent ? static_cast<int>(decimals - exponent) : 0;
  quorvel::realfmt(out, size, f, x);
}

// x by its shortest digits s, as printf would lay it out under
// "%.<count - 1>e", or in the plain form for exponents
// from -5 to 16.   1/3.0 -> 0.3333333333333333    1e19 -> 1e+19
void number_text(double x, const design::ShortestDigits& s, char* out, std::size_t size) {
  char k[24];
  const int n = quorvel::whole_digits(s.k, 1, k, sizeof k);
  const int exponent = n - 1 - s.places;
  if (exponent >= -5 && exponent < 17) {
    fixed_number(x, s.count - 1, exponent, out, size);
    return;
  }
  char text[48];
  std::size_t t = 0;
  if (x < 0) text[t++] = '-';
  text[t++] = k[0];
  if (s.count > 1) text[t++] = '.';
  for (int i = 1; i < s.count; ++i) text[t++] = k[i];  // a carry's k ends in 0 past count
  text[t++] = 'e';
  text[t++] = exponent < 0 ? '-' : '+';
  const int e = exponent < 0 ? -exponent : exponent;
  if (e < 10) text[t++] = '0';
  t += static_cast<std::size_t>(
      quorvel::whole_digits(static_cast<std::uint64_t>(e), 1, text + t, sizeof text - t));
  // Copied, not formatted: a formatter call cost more than the digits (t < 48, size > 0).
  const std::size_t length = t < size ? t : size - 1;
  std::memcpy(out, text, length);
  out[length] = '\0';
}

// The shortest text of x that reads back as x, or "null" when x is not
// finite.   0.98 -> "0.98"   49 -> "49"   1e-300 -> "1e-300"   -0.0 -> "-0"
void json_number(double x, char* out, std::size_t size) {
  if (!std::isfinite(x)) {
    constexpr char kNull[] = "null";
    if (size >= sizeof kNull) {
      std::memcpy(out, kNull, sizeof kNull);
    } else if (size > 0) {
      out[0] = '\0';
    }
    return;
  }
  design::ShortestDigits s{0, 0, 1};  // zero: the one digit 0
  if (x != 0.0) design::fewest_digits(x, &s);
  number_text(x, s, out, size);
}

// The longest line: an answer typed as 256 bytes each escaped as \u00XX,
// with its value, its fraction and the member's keys (under 1,700 bytes).
constexpr std::size_t kLineSize = 2048;

// One line of the object, laid out here and handed over whole: a formatter
// call for each member cost more than all the text it wrote. A piece that
// would not fit is cut (none does: kLineSize holds the longest line).
class Line {
 public:
  Line& put(const char* text) {
    const std::size_t room = sizeof text_ - n_;
    const std::size_t length = std::strlen(text);
    const std::size_t kept = length < room ? length : room;
    std::memcpy(text_ + n_, text, kept);
    n_ += kept;
    return *this;
  }
  Line& put(long long v) {
    char digits[24];  // a sign and 19 digits
    std::size_t k = 0;
    if (v < 0) digits[k++] = '-';
    // The magnitude in unsigned arithmetic: -LLONG_MIN does not fit.
    const std::uint64_t m =
        v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    quorvel::whole_digits(m, 1, digits + k, sizeof digits - k);
    return put(digits);
  }
  void send(std::FILE* out) const { std::fwrite(text_, 1, n_, out); }

 private:
  char text_[kLineSize];
  std::size_t n_ = 0;
};

// A quantity: {"value": ..., "exact": "..."}, or null when not reached;
// in hours, "shown" after them.
void quantity(std::FILE* out, const char* key, bool reached, double value,
              const design::Rational& exact, const Turn* turn) {
  Line line;
  line.put("  \"").put(key).put("\": ");
  if (!reached) {
    line.put("null,\n").send(out);
    return;
  }
  char number[kNumberSize];
  char fraction[design::kFractionSize];
  char text[kFractionString];
  json_number(value, number, sizeof number);
  design::fraction_text(exact, fraction, sizeof fraction);
  json_string(fraction, text, sizeof text);
  line.put("{\"value\": ").put(number).put(", \"exact\": ").put(text);
  if (turn != nullptr && turn->angles && turn->unit == design::AngleUnit::kHours) {
    char shown[design::kDmsSize + 8];
    char quoted[2 * sizeof shown];
    design::angle_shown(exact, value, turn->unit, shown, sizeof shown);
    json_string(shown, quoted, sizeof quoted);
    if (shown[0] != '\0') line.put(", \"shown\": ").put(quoted);
  }
  line.put("},\n").send(out);
}

// One answer as typed (null when it was not asked) with what it gave.
void answer(std::FILE* out, const design::Outcome& o, const char* key, int i, double value,
            const design::Rational* exact, bool last) {
  const char* end = last ? "\n" : ",\n";
  Line line;
  line.put("    \"").put(key).put("\": ");
  const char* typed = design::answer_typed(o, i);
  if (typed == nullptr) {
    line.put("null").put(end).send(out);
    return;
  }
  char text[6 * design::kTypedSize + 3];  // each byte escaped as \u00XX at most, quotes and end
  json_string(typed, text, sizeof text);
  line.put("{\"typed\": ").put(text).put(", \"value\": ");
  if (exact != nullptr) {
    char number[kNumberSize];
    char fraction[design::kFractionSize];
    char quoted[kFractionString];
    json_number(value, number, sizeof number);
    design::fraction_text(*exact, fraction, sizeof fraction);
    json_string(fraction, quoted, sizeof quoted);
    line.put(number).put(", \"exact\": ").put(quoted);
  } else {
    // Without an exact value it is the count, a whole number of 16 bits.
    line.put(static_cast<long long>(static_cast<int>(value)));
  }
  line.put("}").put(end).send(out);
}

// A text or null, as the last or a middle member.
void words(std::FILE* out, const char* key, const char* text, bool last) {
  char quoted[1024];
  if (text != nullptr) json_string(text, quoted, sizeof quoted);
  Line line;
  line.put("  \"").put(key).put("\": ").put(text ? quoted : "null").put(last ? "\n" : ",\n");
  line.send(out);
}

// The arc the finer pitch spans at a circular scale's radius.
void arc_member(std::FILE* out, const Arc& arc) {
  if (arc.length <= 0) {
    std::fputs("  \"arc_pitch\": null,\n", out);
    return;
  }
  char number[kNumberSize];
  json_number(arc.length, number, sizeof number);
  Line line;
  line.put("  \"arc_pitch\": {\"value\": ").put(number).put(", \"unit\": \"").put(arc.unit);
  line.put("\"},\n").send(out);
}

// The modulus and direction of the span used, null for both when it makes
// no working vernier.
void modulus(std::FILE* out, const design::Outcome& o, bool works) {
  if (!works || o.modulus == 0) {
    std::fputs("  \"modulus\": null,\n  \"direction\": null,\n", out);
    return;
  }
  const bool direct = o.direction == design::Direction::kDirect;
  Line line;
  line.put("  \"modulus\": ").put(static_cast<long long>(o.modulus)).put(",\n  \"direction\": \"");
  line.put(direct ? "direct" : "retrograde").put("\",\n").send(out);
}

// A byte as JSON's \u escape: "\u00" and two lowercase hex digits.
int escape(unsigned c, char* piece) {
  constexpr char kHex[] = "0123456789abcdef";
  piece[0] = '\\';
  piece[1] = 'u';
  piece[2] = '0';
  piece[3] = '0';
  piece[4] = kHex[(c >> 4) & 0xf];
  piece[5] = kHex[c & 0xf];
  return 6;
}

}  // namespace

void json_string(const char* text, char* out, std::size_t size) {
  std::size_t k = 0;
  out[k++] = '"';
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != '\0') {
    char piece[8];
    int n = 0;
    int step = 1;
    const unsigned char c = *p;
    if (c == '"' || c == '\\' || c == '\n' || c == '\t') {
      piece[n++] = '\\';
      piece[n++] = c == '\n' ? 'n' : c == '\t' ? 't' : static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      n = escape(c, piece);
    } else if (c < 0x80) {
      piece[n++] = static_cast<char>(c);
    } else if (c == 0xC2 && p[1] >= 0x80 && p[1] < 0xA0) {
      // A C1 control, which a terminal showing the JSON might obey.
      n = escape(p[1], piece);
      step = 2;
    } else if ((step = quorvel::utf8_length(p)) > 0) {
      std::memcpy(piece, p, static_cast<std::size_t>(step));
      n = step;
    } else {
      step = 1;
      n = escape(c, piece);
    }
    if (k + static_cast<std::size_t>(n) + 2 > size) break;
    std::memcpy(out + k, piece, static_cast<std::size_t>(n));
    k += static_cast<std::size_t>(n);
    p += step;
  }
  out[k++] = '"';
  out[k] = '\0';
}

namespace {

// Where the vernier is set and what it reads.
void at_member(std::FILE* out, const At& at) {
  if (!at.drawn) {
    std::fputs("  \"at\": null,\n", out);
    return;
  }
  char value[kNumberSize];
  char main[kNumberSize];
  char reads[kNumberSize];
  char exact[64];
  json_number(at.value, value, sizeof value);
  json_number(at.main, main, sizeof main);
  json_number(at.reads, reads, sizeof reads);
  json_string(at.exact, exact, sizeof exact);
  Line line;
  line.put("  \"at\": {\"value\": ").put(value).put(", \"exact\": ").put(exact);
  line.put(", \"main\": ").put(main).put(", \"line\": ").put(static_cast<long long>(at.line));
  line.put(", \"reads\": ").put(reads).put("},\n").send(out);
}

}  // namespace

bool half_turn(const design::Outcome& o, const Turn& turn, char* out, std::size_t size) {
  if (!o.values.reported || !o.span.known || o.span.negative) return false;
  // A turn or more is no vernier of a circle at all: the drawing says so.
  const design::Rational half = design::quotient(turn.value, design::whole(2));
  if (design::compare(o.span, half) <= 0 || design::compare(o.span, turn.value) >= 0) return false;
  char span[design::kDmsSize + design::kFractionSize];
  if (turn.angles) {
    design::dms(span, sizeof span, o.span, turn.unit);
  } else {
    char digits[48];
    design::Rational f{};
    if (!draw::drawable(o.span, &f)) return false;
    draw::decimal_text(f, digits, sizeof digits);
    std::snprintf(span, sizeof span, "%s %s", digits, turn.length_unit);
  }
  std::snprintf(out, size,
                "the vernier spans %s of the circle: try --modulus 1 or fewer subdivisions", span);
  return true;
}

void write_json(std::FILE* out, const design::Outcome& o, const Arc* arc, const At* at,
                const Turn* turn) {
  const design::Values& v = o.values;
  std::fputs("{\n  \"answers\": {\n", out);
  answer(out, o, "major", 0, v.major, &o.major, false);
  answer(out, o, "subdivisions", 1, v.nsub, nullptr, false);
  answer(out, o, "reading", 2, v.least, &o.least, false);
  answer(out, o, "span", 3, v.vspan, &o.span, true);
  std::fputs("  },\n", out);
  const bool divided = v.nsub != 0;
  quantity(out, "main_division", divided, v.mdiv, o.mdiv, turn);
  if (o.counted) {
    Line line;
    line.put("  \"count\": ").put(static_cast<long long>(v.nvern)).put(",\n").send(out);
  } else {
    std::fputs("  \"count\": null,\n", out);
  }
  const bool proposed = o.proposed && std::isfinite(v.proposal);
  quantity(out, "proposed_span", proposed, v.proposal, o.proposal, turn);
  quantity(out, "span", design::answer_typed(o, 3) != nullptr, v.vspan, o.span, turn);
  quantity(out, "vernier_division", v.reported, v.vdiv, o.vdiv, turn);
  if (arc != nullptr) arc_member(out, *arc);
  if (at != nullptr) at_member(out, *at);
  const bool works = design::works(o);
  std::fputs(works ? "  \"works\": true,\n" : "  \"works\": false,\n", out);
  modulus(out, o, works);
  // The warning of the run, or on a circle the half-turn warning beside it.
  char half[160];
  const char* warning = v.warned ? o.warning : nullptr;
  if (warning == nullptr && turn != nullptr && half_turn(o, *turn, half, sizeof half))
    warning = half;
  words(out, "warning", warning, false);
  words(out, "refusal", o.refusal, true);
  std::fputs("}\n", out);
}

}  // namespace cli
