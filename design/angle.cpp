#include "design/angle.h"

#include <cstdio>

#include "exact/muldiv.h"
#include "exact/rational.h"
#include "exact/shortest.h"
#include "typed/digits.h"
#include "typed/join.h"
#include "typed/number.h"

namespace design {
namespace {

enum Rank { kLarge, kMinutes, kSeconds };

struct Mark {
  const char* text;
  Rank rank;
};

// One unit of angle: the marks it reads (two apostrophes before one, so
// that 20'' is seconds), the signs it writes, its turn and its words.
struct Row {
  Mark marks[12];
  std::size_t mark_count;
  const char* signs[3];  // the larger unit's, the minute's, the second's
  std::uint32_t turn;
  const char* name;   // on the command line
  const char* parts;  // what the marks are
  const char* help;   // the entry help's line
};

constexpr Row kUnits[] = {
    {{{"\xC2\xB0", kLarge},
      {"d", kLarge},
      {"D", kLarge},
      {"''", kSeconds},
      {"\"", kSeconds},
      {"\xE2\x80\xB3", kSeconds},
      {"s", kSeconds},
      {"S", kSeconds},
      {"'", kMinutes},
      {"\xE2\x80\xB2", kMinutes},
      {"m", kMinutes},
      {"M", kMinutes}},
     12,
     {"\xC2\xB0", "'", "\""},
     360,
     "deg",
     "a degree, minute or second",
     "{or degrees, minutes and seconds (e.g. 19\xC2\xB0"
     "40' or 19d40m20s)}\n"},
    {{{"h", kLarge},
      {"H", kLarge},
      {"m", kMinutes},
      {"M", kMinutes},
      {"s", kSeconds},
      {"S", kSeconds}},
     6,
     {"h", "m", "s"},
     24,
     "h",
     "an hour, minute or second",
     "{or hours, minutes and seconds (e.g. 4h10m or 1h0m30s)}\n"},
};

const Row& row_of(AngleUnit unit) { return kUnits[unit == AngleUnit::kHours ? 1 : 0]; }

// The unit whose marks an entry of the other might be in.
AngleUnit other_of(AngleUnit unit) {
  return unit == AngleUnit::kHours ? AngleUnit::kDegrees : AngleUnit::kHours;
}

// Sixty minutes to the larger unit, sixty seconds to the minute.
constexpr std::uint32_t kPerLarge[] = {1, 60, 3600};
constexpr std::uint32_t kMicro = 1000000;  // the printer's unit: a millionth of a second

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

const char* skip_space(const char* p) {
  while (quorvel::is_space(*p)) ++p;
  return p;
}

// One past the digits of p, with an optional point: a digit on at least one
// side of it. Null when there is no number at p.
const char* scan_number(const char* p, bool* point) {
  const char* q = p;
  while (quorvel::is_digit(*q)) ++q;
  *point = false;
  if (*q == '.' && (q != p || quorvel::is_digit(q[1]))) {
    *point = true;
    ++q;
    while (quorvel::is_digit(*q)) ++q;
  }
  return q == p ? nullptr : q;
}

// One past the mark at p, or null when there is none. The comparison stops
// at the first character that differs, the end of the text among them.
const char* scan_mark(const char* p, const Row& unit, Rank* rank) {
  for (std::size_t i = 0; i < unit.mark_count; ++i) {
    const Mark& mark = unit.marks[i];
    const char* q = p;
    const char* m = mark.text;
    while (*m != '\0' && *q == *m) {
      ++q;
      ++m;
    }
    if (*m == '\0') {
      *rank = mark.rank;
      return q;
    }
  }
  return nullptr;
}

struct Part {
  const char* number;  // its first digit (or point)
  bool point;
  bool under_sixty;  // its whole part is at most 59
  Rank rank;
};

// Leading zeros aside, at most two digits before the point, below 60.
bool whole_under_sixty(const char* p) {
  while (*p == '0') ++p;
  int v = 0;
  int digits = 0;
  for (; quorvel::is_digit(*p); ++p) {
    if (++digits > 2) return false;
    v = v * 10 + (*p - '0');
  }
  return v < 60;
}

// Whether c may start a mark of either unit, or a word.
bool may_be_mark(char c) {
  if (is_letter(c)) return true;
  for (const Row& unit : kUnits) {
    for (std::size_t i = 0; i < unit.mark_count; ++i) {
      if (unit.marks[i].text[0] == c) return true;
    }
  }
  return false;
}

// A number, white space, a mark; one past the mark, or null.
const char* scan_part(const char* p, const Row& unit, Part* part) {
  part->number = p;
  const char* q = scan_number(p, &part->point);
  if (q == nullptr) return nullptr;
  q = scan_mark(skip_space(q), unit, &part->rank);
  if (q == nullptr) return nullptr;
  part->under_sixty = whole_under_sixty(p);
  return q;
}

bool well_formed(const Part* parts, int count) {
  for (int i = 0; i < count; ++i) {
    if (parts[i].point && i != count - 1) return false;
    if (i > 0 && (parts[i].rank <= parts[i - 1].rank || !parts[i].under_sixty)) return false;
  }
  return true;
}

Rational whole(std::uint32_t v) {
  Rational r;
  r.num = v;
  return r;
}

Angle value_of(const Part* parts, int count, bool negative) {
  Angle a;
  double parts_sum = 0.0;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t per = kPerLarge[parts[i].rank];
    Rational v;
    read_exact(parts[i].number, &v);
    a.value = sum(a.value, quotient(v, whole(per)));
    parts_sum += quorvel::decimal(parts[i].number) / per;
  }
  if (negative && a.value.num != 0) a.value.negative = !a.value.negative;
  a.real = a.value.known ? design::real(a.value) : (negative ? -parts_sum : parts_sum);
  return a;
}

}  // namespace

Rational turn_of(AngleUnit unit) { return whole(row_of(unit).turn); }

const char* angle_unit_name(AngleUnit unit) { return row_of(unit).name; }

const char* angle_entry_help(AngleUnit unit) { return row_of(unit).help; }

AngleEntry read_angle(const char* text, Angle* value, AngleUnit unit) {
  if (text == nullptr) return AngleEntry::kNotAngle;
  const Row& row = row_of(unit);
  const char* p = skip_space(text);
  const bool negative = *p == '-';
  if (negative) p = skip_space(p + 1);
  Part parts[3];
  int count = 0;
  p = scan_part(p, row, &parts[0]);
  if (p == nullptr) return AngleEntry::kNotAngle;
  for (count = 1;; ++count) {
    p = skip_space(p);
    if (*p == '\0') break;
    if (count == 3) return AngleEntry::kMalformed;
    p = scan_part(p, row, &parts[count]);
    if (p == nullptr) return AngleEntry::kMalformed;
  }
  if (!well_formed(parts, count)) return AngleEntry::kMalformed;
  if (value != nullptr) *value = value_of(parts, count, negative);
  return AngleEntry::kAngle;
}

bool unknown_mark(const char* text, char* out, std::size_t size, AngleUnit unit) {
  if (text == nullptr) return false;
  bool point = false;
  const char* p = scan_number(skip_space(text), &point);
  if (p == nullptr) return false;
  p = skip_space(p);
  // Most entries are plain numbers, whose first number nothing follows that
  // might be a mark or a unit's name: no angle is read for them.
  if (!may_be_mark(*p)) return false;
  if (read_angle(text, nullptr, unit) != AngleEntry::kNotAngle) return false;
  const char* mark = p;
  // An angle of the other unit: its first mark, whatever it is, and the
  // unit it belongs to.
  const AngleUnit other = other_of(unit);
  Rank rank = kLarge;
  const char* hint = "";
  char try_other[32];
  if (read_angle(text, nullptr, other) == AngleEntry::kAngle) {
    p = scan_mark(p, row_of(other), &rank);
    std::snprintf(try_other, sizeof try_other, " (try --unit %s)", row_of(other).name);
    hint = try_other;
  } else {
    while (is_letter(*p)) ++p;
    if (p == mark) return false;
    const bool exponent = (*mark == 'e' || *mark == 'E') &&
                          (quorvel::is_digit(mark[1]) || mark[1] == '+' || mark[1] == '-');
    if (exponent) return false;
  }
  constexpr int kMost = 16;  // enough to name a unit
  const int n = static_cast<int>(p - mark);
  std::snprintf(out, size, "%.*s is not %s%s", n < kMost ? n : kMost, mark, row_of(unit).parts,
                hint);
  return true;
}

namespace {

// The parts of num / den of the larger unit, num given in millionths of a
// second (below 2^128): rounded to a millionth, halves up, on the
// magnitude.
DmsParts parts_of(bool negative, quorvel::U128 num, std::uint64_t den) {
  DmsParts parts;
  std::uint64_t rem = num.hi == 0 ? num.lo % den : 0;
  quorvel::U128 q = num.hi == 0 ? quorvel::U128{0, num.lo / den} : quorvel::divide(num, den, &rem);
  parts.form = rem == 0 ? Dms::kExact : Dms::kRounded;
  // rem is half den or more exactly when rem >= den - rem
  if (rem != 0 && rem >= den - rem) quorvel::plus(&q, quorvel::U128{0, 1});
  if (q.hi == 0) {  // below 5 x 10^9 degrees: the machine's own division
    std::uint64_t v = q.lo;
    parts.fraction = static_cast<std::uint32_t>(v % kMicro);
    v /= kMicro;
    parts.seconds = static_cast<std::uint32_t>(v % 60);
    v /= 60;
    parts.minutes = static_cast<std::uint32_t>(v % 60);
    parts.large = v / 60;
  } else {
    std::uint64_t part = 0;
    q = quorvel::divide(q, kMicro, &part);
    parts.fraction = static_cast<std::uint32_t>(part);
    q = quorvel::divide(q, 60, &part);
    parts.seconds = static_cast<std::uint32_t>(part);
    q = quorvel::divide(q, 60, &part);
    parts.minutes = static_cast<std::uint32_t>(part);
    parts.large = q.lo;  // below 2^64, as the value was
  }
  parts.decimals = parts.fraction == 0 ? 0 : 6;
  while (parts.decimals > 0 && parts.fraction % 10 == 0) {
    parts.fraction /= 10;
    --parts.decimals;
  }
  parts.negative = negative && (parts.large != 0 || parts.minutes != 0 || parts.seconds != 0 ||
                                parts.decimals != 0);
  return parts;
}

constexpr std::uint64_t kMicroPerLarge = std::uint64_t{kPerLarge[kSeconds]} * kMicro;

// v in millionths of a second, v of the larger unit.
quorvel::U128 in_micro(std::uint64_t v) {
  constexpr std::uint64_t kMost = ~std::uint64_t{0} / kMicroPerLarge;
  return v <= kMost ? quorvel::U128{0, v * kMicroPerLarge} : quorvel::product(v, kMicroPerLarge);
}

}  // namespace

DmsParts dms_parts(const Rational& value) {
  if (!value.known) return DmsParts{};
  // Below 2^64 of the larger unit, that is below 2^96 millionths of a second.
  return parts_of(value.negative, in_micro(value.num), value.den);
}

DmsParts dms_parts(std::uint64_t k, const Rational& f) {
  if (!f.known) return DmsParts{};
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 32;  // two such terms' product fits 64 bits
  const quorvel::U128 kn =
      k < kHalf && f.num < kHalf ? quorvel::U128{0, k * f.num} : quorvel::product(k, f.num);
  // Past 64 bits the product's own terms may not fit: it decides.
  if (kn.hi != 0) return dms_parts(product(whole(static_cast<std::int64_t>(k)), f));
  return parts_of(f.negative, in_micro(kn.lo), f.den);
}

namespace {

// How many digits the minutes and the seconds are written with: none for
// a part not written, one for a zero written between two others. Both are
// below 60, so one digit or two.
struct Widths {
  int minutes, seconds;
};

Widths widths_of(const DmsParts& p) {
  const bool seconds = p.seconds != 0 || p.decimals != 0;
  const bool minutes = p.minutes != 0 || (p.large != 0 && seconds);
  return {minutes ? (p.minutes < 10 ? 1 : 2) : 0, seconds ? (p.seconds < 10 ? 1 : 2) : 0};
}

}  // namespace

bool same_layout(const DmsParts& a, const DmsParts& b) {
  if (a.form == Dms::kNone || b.form == Dms::kNone) return false;
  if (a.negative != b.negative || a.decimals != b.decimals) return false;
  // Zero is written "0°", its one digit where the larger unit's stand.
  const auto larger = [](const DmsParts& p) {
    const bool zero = p.large == 0 && p.minutes == 0 && p.seconds == 0 && p.decimals == 0;
    return zero ? 1 : p.large;
  };
  const std::uint64_t la = larger(a);
  const std::uint64_t lb = larger(b);
  if (la != lb && quorvel::digit_count(la) != quorvel::digit_count(lb)) return false;
  const Widths wa = widths_of(a);
  const Widths wb = widths_of(b);
  return wa.minutes == wb.minutes && wa.seconds == wb.seconds;
}

Dms dms(char* out, std::size_t size, const DmsParts& parts, AngleUnit unit) {
  const Row& row = row_of(unit);
  quorvel::Join t(out, size);
  if (parts.form == Dms::kNone) return Dms::kNone;
  const bool d = parts.large != 0;
  if (parts.negative) t.add("-");
  if (d) t.add_whole(parts.large).add(row.signs[kLarge]);
  const bool seconds = parts.seconds != 0 || parts.decimals != 0;
  if (parts.minutes != 0 || (d && seconds)) t.add_whole(parts.minutes).add(row.signs[kMinutes]);
  if (seconds) {
    t.add_whole(parts.seconds);
    if (parts.decimals != 0) t.add(".").add_whole(parts.fraction, parts.decimals);
    t.add(row.signs[kSeconds]);
  }
  if (t.length() == 0) t.add("0").add(row.signs[kLarge]);
  return parts.form;
}

Dms dms(char* out, std::size_t size, const Rational& value, AngleUnit unit) {
  return dms(out, size, dms_parts(value), unit);
}

Dms dms(char* out, std::size_t size, double value, AngleUnit unit) {
  return dms(out, size, shortest(value), unit);
}

}  // namespace design
