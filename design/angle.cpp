#include "design/angle.h"

#include <cstdio>

#include "design/rational.h"
#include "typed/number.h"

namespace design {
namespace {

enum Rank { kDegrees, kMinutes, kSeconds };

struct Mark {
  const char* text;
  Rank rank;
};

// Two apostrophes before one, so that 20'' is seconds.
constexpr Mark kMarks[] = {
    {"\xC2\xB0", kDegrees}, {"d", kDegrees},
    {"D", kDegrees},        {"''", kSeconds},
    {"\"", kSeconds},       {"\xE2\x80\xB3", kSeconds},
    {"s", kSeconds},        {"S", kSeconds},
    {"'", kMinutes},        {"\xE2\x80\xB2", kMinutes},
    {"m", kMinutes},        {"M", kMinutes},
};

// Sixty minutes to the degree, sixty seconds to the minute.
constexpr std::uint32_t kPerDegree[] = {1, 60, 3600};
constexpr std::uint32_t kMicro = 1000000;  // the printer's unit: a millionth of a second

const char* skip_space(const char* p) {
  while (typed::is_space(*p)) ++p;
  return p;
}

// One past the digits of p, with an optional point: a digit on at least one
// side of it. Null when there is no number at p.
const char* scan_number(const char* p, bool* point) {
  const char* q = p;
  while (typed::is_digit(*q)) ++q;
  *point = false;
  if (*q == '.' && (q != p || typed::is_digit(q[1]))) {
    *point = true;
    ++q;
    while (typed::is_digit(*q)) ++q;
  }
  return q == p ? nullptr : q;
}

// One past the mark at p, or null when there is none. The comparison stops
// at the first character that differs, the end of the text among them.
const char* scan_mark(const char* p, Rank* rank) {
  for (const Mark& mark : kMarks) {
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
  for (; typed::is_digit(*p); ++p) {
    if (++digits > 2) return false;
    v = v * 10 + (*p - '0');
  }
  return v < 60;
}

// A number, white space, a mark; one past the mark, or null.
const char* scan_part(const char* p, Part* part) {
  part->number = p;
  const char* q = scan_number(p, &part->point);
  if (q == nullptr) return nullptr;
  q = scan_mark(skip_space(q), &part->rank);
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
  r.num = wide(v);
  return r;
}

Angle value_of(const Part* parts, int count, bool negative) {
  Angle a;
  double parts_sum = 0.0;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t per = kPerDegree[parts[i].rank];
    Rational v;
    read_exact(parts[i].number, &v);
    a.degrees = sum(a.degrees, quotient(v, whole(per)));
    parts_sum += typed::decimal(parts[i].number) / per;
  }
  if (negative && !is_zero(a.degrees.num)) a.degrees.negative = !a.degrees.negative;
  a.real = a.degrees.known ? design::real(a.degrees) : (negative ? -parts_sum : parts_sum);
  return a;
}

// Appends text to buf (kDmsSize bytes) at *n.
void append(char* buf, std::size_t* n, const char* text) {
  while (*text != '\0' && *n + 1 < kDmsSize) buf[(*n)++] = *text++;
  buf[*n] = '\0';
}

// Appends the decimal digits of v, at least width of them.
void append_whole(char* buf, std::size_t* n, Wide v, int width) {
  char rev[kDmsSize];
  int k = 0;
  while ((!is_zero(v) || k < width) && k < static_cast<int>(kDmsSize) - 1) {
    rev[k++] = static_cast<char>('0' + div_small(&v, 10));
  }
  char digits[kDmsSize];
  int j = 0;
  while (k > 0) digits[j++] = rev[--k];
  digits[j] = '\0';
  append(buf, n, digits);
}

}  // namespace

AngleEntry read_angle(const char* text, Angle* value) {
  if (text == nullptr) return AngleEntry::kNotAngle;
  const char* p = skip_space(text);
  const bool negative = *p == '-';
  if (negative) p = skip_space(p + 1);
  Part parts[3];
  int count = 0;
  p = scan_part(p, &parts[0]);
  if (p == nullptr) return AngleEntry::kNotAngle;
  for (count = 1;; ++count) {
    p = skip_space(p);
    if (*p == '\0') break;
    if (count == 3) return AngleEntry::kMalformed;
    p = scan_part(p, &parts[count]);
    if (p == nullptr) return AngleEntry::kMalformed;
  }
  if (!well_formed(parts, count)) return AngleEntry::kMalformed;
  *value = value_of(parts, count, negative);
  return AngleEntry::kAngle;
}

Dms dms(char* out, std::size_t size, const Rational& degrees) {
  if (size > 0) out[0] = '\0';
  if (!degrees.known) return Dms::kNone;
  // The angle in millionths of a second, rounded: halves up, on the magnitude.
  Wide u = degrees.num;
  if (!mul_add(&u, kPerDegree[kSeconds], 0) || !mul_add(&u, kMicro, 0)) return Dms::kNone;
  Wide q;
  Wide rem;
  divmod(u, degrees.den, &q, &rem);
  const bool exact = is_zero(rem);
  Wide room = degrees.den;
  sub(&room, rem);  // rem is half den or more exactly when rem >= den - rem
  if (!exact && compare(rem, room) >= 0 && !mul_add(&q, 1, 1)) return Dms::kNone;
  std::uint32_t micro = div_small(&q, kMicro);
  const std::uint32_t s = div_small(&q, 60);
  const std::uint32_t m = div_small(&q, 60);
  const bool d = !is_zero(q);
  char buf[kDmsSize];
  std::size_t n = 0;
  buf[0] = '\0';
  if (degrees.negative && (d || m != 0 || s != 0 || micro != 0)) append(buf, &n, "-");
  if (d) {
    append_whole(buf, &n, q, 1);
    append(buf, &n, "\xC2\xB0");
  }
  const bool seconds = s != 0 || micro != 0;
  if (m != 0 || (d && seconds)) {
    append_whole(buf, &n, wide(m), 1);
    append(buf, &n, "'");
  }
  if (seconds) {
    append_whole(buf, &n, wide(s), 1);
    if (micro != 0) {
      int width = 6;
      while (micro % 10 == 0) {
        micro /= 10;
        --width;
      }
      append(buf, &n, ".");
      append_whole(buf, &n, wide(micro), width);
    }
    append(buf, &n, "\"");
  }
  if (n == 0) append(buf, &n, "0\xC2\xB0");
  if (size > 0) std::snprintf(out, size, "%s", buf);
  return exact ? Dms::kExact : Dms::kRounded;
}

Dms dms(char* out, std::size_t size, double degrees) { return dms(out, size, shortest(degrees)); }

}  // namespace design
