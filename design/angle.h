// angle: angles in degrees, minutes and seconds, or in hours, minutes and
// seconds of time, read and written exactly.
//
// An instrument reads 20 seconds, not 0.0055556 of a degree: 20" is exactly
// 1/180 of a degree, and a span of 59 twentieths is exactly 19°40'. A
// setting circle in right ascension reads 1 minute of time, 1/60 of an hour,
// 24 hours to the turn. Entries are read to their exact value in their unit
// (degrees or hours), and exact values are written back in the same units,
// with nothing rounded that need not be. Each unit is a row of one table
// (angle.cpp): its marks, the signs it is written with, its turn.
#ifndef DESIGN_ANGLE_H
#define DESIGN_ANGLE_H

#include <cstddef>
#include <cstdint>

#include "exact/rational.h"

namespace design {

// The unit of an angle: sixty minutes to the larger unit, sixty seconds to
// the minute.
enum class AngleUnit {
  kDegrees,  // 360 to the turn
  kHours,    // 24 to the turn (1 h = 15 degrees)
};

// The unit's turn: 360 or 24.
Rational turn_of(AngleUnit unit);

// The unit's name on the command line: "deg", "h".
const char* angle_unit_name(AngleUnit unit);

// The entry help's line for the unit's forms, as the length prompt shows it:
//   "{or degrees, minutes and seconds (e.g. 19°40' or 19d40m20s)}"
//   "{or hours, minutes and seconds (e.g. 4h10m or 1h0m30s)}"
const char* angle_entry_help(AngleUnit unit);

// An angle entry is a text whose first number is followed by a unit mark:
//   white space, an optional '-' (for the whole angle) and white space, then
//   parts: a number, optional white space, a mark; white space between parts
//   and after the last. A number is digits with an optional point (a digit on
//   at least one side of it); no sign, no exponent.
// Marks in degrees: degrees the sign ° (UTF-8 C2 B0), d or D; minutes ' or
// ′ (U+2032), m or M; seconds " or ″ (U+2033), '' (two apostrophes), s or S.
// In hours: hours h or H; minutes m or M; seconds s or S.
// A text whose first number is not followed by a mark (1.5, 1/180, 1-1/2,
// abc, the empty text, a null text) is no angle entry: it is read as a length is.
enum class AngleEntry {
  kAngle,     // a well-formed entry: *value holds it
  kNotAngle,  // no angle entry: *value untouched
  // An angle entry that is not well formed (*value untouched): the parts not
  // in the order degrees, minutes, seconds or a unit twice, a point in a part
  // that is not the last, minutes or seconds of 60 or more after a larger
  // unit, a number with no mark, or anything else after the parts.
  kMalformed,
};

struct Angle {
  Rational value;  // exact, in the unit; not known when a number has too many digits to hold
  // The 64-bit real nearest it; when the exact value is not known, the
  // parts' reals added as reals (each rounded).
  double real = 0.0;
};

//   "1°" -> 1     "30'" -> 1/2     "20\"" -> 1/180     "19°40'" -> 59/3
//   "0°0'20\"" -> 1/180     "19d40m" -> 59/3     "-19° 40'" -> -59/3
//   "19°40.5'" -> 787/40     "0°0'20.25\"" -> 9/1600     "90'" -> 3/2
//   "1.5", "1/180", "1-1/2", "abc", "" -> kNotAngle
//   "1°60'", "30'1°", "1.5°30'", "19°40", "1°°", "1°x", "1°-30'" -> kMalformed
// In hours:
//   "1h" -> 1   "30m" -> 1/2   "20s" -> 1/180   "4h10m" -> 25/6
//   "1h0m30s" -> 121/120   "1.5h" -> 3/2   "1°", "1d", "30'" -> kNotAngle
// A null value only tells what the text is.
AngleEntry read_angle(const char* text, Angle* value, AngleUnit unit = AngleUnit::kDegrees);

// The letters after an entry's first number when they are no mark the
// unit's angle takes (a unit typed to the wrong question, or to the wrong
// --unit): the words that say so go into out (size bytes, cut short to
// fit), and the result is true. When the entry is an angle of the other
// unit, its first mark is named (a sign too) and the other unit suggested.
// An exponent (1e5) is a number's, not a unit's.
//   "1h" -> "h is not a degree, minute or second (try --unit h)"
//   "4h10m" -> the same
//   "1.5 in" -> "in is not a degree, minute or second"
//   "1d", "19d40m", "1", "1e5", "1/2", "abc", "" -> false
// In hours:
//   "1d" -> "d is not an hour, minute or second (try --unit deg)"
//   "19°40'" -> "° is not an hour, minute or second (try --unit deg)"
//   "1h", "30m", "1.5 in" (-> "in is not an hour, minute or second") ...
bool unknown_mark(const char* text, char* out, std::size_t size,
                  AngleUnit unit = AngleUnit::kDegrees);

// What dms wrote.
enum class Dms {
  kExact,    // the text is the value exactly
  kRounded,  // the seconds are rounded to six decimals
  kNone,     // the value is not known (or the real not finite): the text is empty
};

// Room for any text dms writes: a sign, 20 digits of degrees, the rest.
constexpr std::size_t kDmsSize = 64;

// Writes an angle in degrees as degrees, minutes and seconds into out
// (size bytes, at most size - 1 characters and the end, kDmsSize always
// enough). Parts that are zero are left out, but minutes between degrees and
// seconds; zero is "0°", and a negative angle is marked by a '-' before it.
// Seconds have the decimals an exact value needs when six or fewer do; any
// other value is rounded to the nearest millionth of a second (halves away
// from zero), carried into minutes and degrees as sixty of them make one,
// and shown with the decimals the rounded value needs.
//   59/3 -> "19°40'"   59/180 -> "19'40\""   23 -> "23°"   23/12 -> "1°55'"
//   59/6 -> "9°50'"    1/180 -> "20\""       0 -> "0°"     -59/3 -> "-19°40'"
//   1/7 -> "8'34.285714\"" (kRounded)       1801/360 -> "5°0'10\""
//   1 - 1/36000000000 (59'59.9999999") -> "1°" (kRounded)
//   9/1600 -> "20.25\""
// In hours the signs are h, m and s, and zero is "0h":
//   25/6 -> "4h10m"   1/15 -> "4m"   20/9 -> "2h13m20s"   121/120 -> "1h0m30s"
//   1/27 -> "2m13.333333s" (kRounded)
Dms dms(char* out, std::size_t size, const Rational& value, AngleUnit unit = AngleUnit::kDegrees);

// The parts dms writes, rounded as it rounds them, in either unit (both
// have sixty minutes and sixty seconds): for a search that need not lay out
// every text (the widest of a scale's numbers), and for dms itself.
//   59/3 -> 19, 40, 0, no decimals (kExact)   1/7 -> 0, 8, 34, 285714 in 6 decimals (kRounded)
//   9/1600 -> 0, 0, 20, 25 in 2 decimals     not known -> kNone
struct DmsParts {
  Dms form = Dms::kNone;
  bool negative = false;    // a '-' is written: the value is below zero, even once rounded
  std::uint64_t large = 0;  // degrees or hours
  std::uint32_t minutes = 0;
  std::uint32_t seconds = 0;
  std::uint32_t fraction = 0;  // the seconds' decimals, with no trailing zero
  int decimals = 0;            // how many: 0 to 6
};
DmsParts dms_parts(const Rational& value);

// The parts of k f, as dms_parts(product(whole(k), f)) gives them, with
// no product formed (nor its terms reduced) when k f.num fits 64 bits: the
// cost of a scale's numbers, which are multiples of one value. k is below 2^63.
DmsParts dms_parts(std::uint64_t k, const Rational& f);

// dms's text of the parts.
Dms dms(char* out, std::size_t size, const DmsParts& parts, AngleUnit unit = AngleUnit::kDegrees);

// Whether the two texts differ in their digits alone: the same parts
// written, each with as many digits, and the same sign and decimals. No
// text (kNone) has no layout to share: false.
//   19°40' and 20°55' -> true   19°40' and 9°40' -> false   30' and 5°0'30" -> false
//   1°0'5" and 2°0'7" -> true   0° and 7° -> true (zero's one digit)
bool same_layout(const DmsParts& a, const DmsParts& b);

// The same for a real with no exact value to hand: dms of the shortest
// decimal that reads back as x (exact/rational.h).
//   0.32777777777777778 -> "19'40\"" (kRounded)   0.5 -> "30'" (kExact)
//   inf, NaN -> "" (kNone)
Dms dms(char* out, std::size_t size, double value, AngleUnit unit = AngleUnit::kDegrees);

}  // namespace design

#endif  // DESIGN_ANGLE_H
