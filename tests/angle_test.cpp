// Angles in degrees, minutes and seconds: which texts are angle entries and
// their exact values; exact angles written back, exactly where they can be.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "design/angle.h"
#include "design/modulus.h"
#include "design/vernier.h"
#include "tests/ratio.h"

namespace {

using design::AngleEntry;
using design::Dms;

// Each row checks one text twice: as an exact fraction of a degree and as a double. Minutes count
// 1/60 and seconds 1/3600, so 1°2'3" is (3600 + 120 + 3)/3600 = 3723/3600, which in lowest terms
// is 1241/1200.
TEST(ReadAngle, GivesTheExactValueInDegrees) {
  const struct {
    const char* scenario;
    const char* text;
    const char* degrees;  // exact
    // Compared for equality, with no tolerance. Each value here is a literal or a single division
    // of operands a double holds exactly, so it is rounded only once; a sum such as 19 + 40.0 / 60
    // could end on a neighbouring double.
    double real;
  } cases[] = {
      {"degrees", "1°", "1", 1.0},
      {"minutes", "30'", "1/2", 0.5},
      {"seconds", "20\"", "1/180", 1.0 / 180},
      {"degrees and minutes", "19°40'", "59/3", 59.0 / 3},
      {"all three, zeros first", "0°0'20\"", "1/180", 1.0 / 180},
      {"all three", "1°2'3\"", "1241/1200", 3723.0 / 3600},
      {"letters", "19d40m", "59/3", 59.0 / 3},
      {"letters, seconds", "20s", "1/180", 1.0 / 180},
      {"a letter for degrees", "1d", "1", 1.0},
      {"capital letters", "1D2M3S", "1241/1200", 3723.0 / 3600},
      {"two apostrophes for seconds", "19'40''", "59/180", 59.0 / 180},
      {"primes",
       "19\xE2\x80\xB2"
       "40\xE2\x80\xB3",
       "59/180", 59.0 / 180},
      {"spaces between the parts", "  19° 40'  ", "59/3", 59.0 / 3},
      {"spaces before a mark", "19 ° 40 '", "59/3", 59.0 / 3},
      {"negative", "-19°40'", "-59/3", -59.0 / 3},
      {"negative, spaced", " - 9'50\"", "-59/360", -59.0 / 360},
      {"negative zero", "-0°", "0", 0.0},
      {"decimal minutes", "19°40.5'", "787/40", 19.675},
      {"decimal seconds", "0°0'20.25\"", "9/1600", 20.25 / 3600},
      {"a point alone before the digits", ".5°", "1/2", 0.5},
      {"a point after them", "5.'", "1/12", 5.0 / 60},
      {"minutes beyond 60 alone", "90'", "3/2", 1.5},
      {"seconds beyond 60 alone", "3600\"", "1", 1.0},
      {"degrees and seconds", "1°20\"", "181/180", 181.0 / 180},
      {"59.99 minutes", "1°59.99'", "11999/6000", 11999.0 / 6000},
      {"leading zeros", "1°059'", "119/60", 119.0 / 60},
      {"a full circle", "360°", "360", 360.0},
      {"the bevel protractor's division", "1°55'", "23/12", 23.0 / 12},
  };
  for (const auto& c : cases) {
    design::Angle a;
    // An ASSERT ends the whole test at the first failing row, because the value and the real below
    // mean nothing unless the text was read.
    ASSERT_EQ(design::read_angle(c.text, &a), AngleEntry::kAngle) << c.scenario;
    EXPECT_EQ(terms(a.value), c.degrees) << c.scenario;
    EXPECT_EQ(a.real, c.real) << c.scenario;
  }
}

// These texts differ from the malformed ones further down: none starts with a number directly
// followed by a degree, minute or second mark. The caller may still try them as something else, so
// the answer must be kNotAngle and not kMalformed.
TEST(ReadAngle, KnowsWhatIsNoAngleEntry) {
  // Read as a length is read, by the caller.
  for (const char* text : {"1.5", "1/180", "1-1/2", "-3/8", "abc", "", "  ", "-", "°", "'30",
                           "1e3°", "1.5 x°", "d", "-°", "--1°"}) {
    design::Angle a;
    // 7.0 is the value of none of these texts, so a write to the result shows up in the check
    // below.
    a.real = 7.0;
    EXPECT_EQ(design::read_angle(text, &a), AngleEntry::kNotAngle) << text;
    EXPECT_EQ(a.real, 7.0) << text;  // untouched
  }
  design::Angle a;
  // A null text gets the same answer as an empty one.
  EXPECT_EQ(design::read_angle(nullptr, &a), AngleEntry::kNotAngle);
}

// The words quote the letters after the number, up to a space or a mark: "2x°" names x alone. The
// hint to try the other unit appears only when the letters are a mark there, so h gets one and
// "in" does not. An e with an exponent belongs to the number, and "19d40x" starts with a valid
// mark, so both give no words.
TEST(UnknownMark, NamesTheLettersThatAreNoAngleMark) {
  const struct {
    const char* scenario;
    const char* text;
    const char* words;  // null: nothing to say
  } cases[] = {
      {"hours", "1h", "h is not a degree, minute or second (try --unit h)"},
      {"hours and minutes", "4h10m", "h is not a degree, minute or second (try --unit h)"},
      {"a space before the letters", "1.5 in", "in is not a degree, minute or second"},
      {"a word", "2x\xC2\xB0", "x is not a degree, minute or second"},
      {"a mark", "1d", nullptr},
      {"marks", "19d40m", nullptr},
      {"a plain number", "1", nullptr},
      {"an exponent", "1e5", nullptr},
      {"a signed exponent", "1E-3", nullptr},
      {"a fraction", "1/2", nullptr},
      {"no number", "abc", nullptr},
      {"nothing", "", nullptr},
      {"a malformed angle", "19d40x", nullptr},
  };
  for (const auto& c : cases) {
    char words[80] = "untouched";
    const bool said = design::unknown_mark(c.text, words, sizeof words);
    // A null in the table stands for a false return, so one column gives both the expected result
    // and the expected words.
    EXPECT_EQ(said, c.words != nullptr) << c.scenario;
    if (said) {
      EXPECT_STREQ(words, c.words) << c.scenario;
    }
  }
  // With a null text there is nothing to name, and the null buffer of size 0 must not be written.
  EXPECT_FALSE(design::unknown_mark(nullptr, nullptr, 0));
}

// Once a number and a mark have been read, the text counts as an angle, and a later mistake is an
// error, not a reason to try another reading. That is why "1.5 mm" and "1deg" are here: m and d
// are marks, and the rest does not fit. The limit of 60 holds for a part that follows a larger
// one, so 1°75" is refused while 90' alone is read as 3/2.
TEST(ReadAngle, RefusesWhatIsNotWellFormed) {
  const struct {
    const char* scenario;
    const char* text;
  } cases[] = {
      {"minutes of 60", "1°60'"},
      {"seconds of 60", "1°2'60\""},
      {"seconds of 60 after degrees", "1°75\""},
      {"minutes of 100", "1°100'"},
      {"minutes before degrees", "30'1°"},
      {"seconds before minutes", "20\"1'"},
      {"degrees twice", "1°2°"},
      {"a point before the last part", "1.5°30'"},
      {"a number with no mark", "19°40"},
      {"a mark twice", "1°°"},
      {"text after the parts", "1°x"},
      {"a length unit", "1.5 mm"},
      {"a sign inside", "1°-30'"},
      {"four parts", "1°2'3\"4s"},
      {"a fraction", "1°1/2'"},
      {"an exponent", "1°1e1'"},
      {"a word for degrees", "1deg"},
  };
  for (const auto& c : cases) {
    design::Angle a;
    a.real = 7.0;
    EXPECT_EQ(design::read_angle(c.text, &a), AngleEntry::kMalformed) << c.scenario;
    // A malformed text leaves the result as it was too, even when its first parts were good.
    EXPECT_EQ(a.real, 7.0) << c.scenario;
  }
}

TEST(ReadAngle, KeepsARealWhenDigitsAreTooManyToHold) {
  // 400 digits after the point: a denominator far beyond 64 bits.
  std::string text = "1°0.";
  // With the 1 added next, the minutes have 400 decimals and are 10^-400. As a fraction that needs
  // a denominator of at least 10^400, while 64 bits end near 1.8 x 10^19.
  text.append(399, '0');
  text += "1'";
  design::Angle a;
  ASSERT_EQ(design::read_angle(text.c_str(), &a), AngleEntry::kAngle);
  // The reading still succeeds. Callers must therefore check known before they use the exact
  // value, and fall back on real when it is false.
  EXPECT_FALSE(a.value.known);
  // 10^-400 of a minute is far below half the gap between 1.0 and the next double, so the nearest
  // double is 1.0 itself.
  EXPECT_EQ(a.real, 1.0);
}

// The parts add up as in degrees, with the hour as the whole: 4h10m is 4 + 10/60 = 25/6, and
// 1h0m30s is 1 + 30/3600 = 121/120.
TEST(ReadAngle, ReadsHoursMinutesAndSecondsOfTime) {
  const struct {
    const char* scenario;
    const char* text;
    const char* hours;  // exact
  } cases[] = {
      {"an hour", "1h", "1"},
      {"minutes", "30m", "1/2"},
      {"seconds", "20s", "1/180"},
      {"hours and minutes", "4h10m", "25/6"},
      {"all three, minutes kept", "1h0m30s", "121/120"},
      {"decimal hours", "1.5h", "3/2"},
      {"capitals, spaced", " 2H 5M ", "25/12"},
      {"the whole turn", "24h", "24"},
  };
  for (const auto& c : cases) {
    design::Angle a;
    // The unit selects the marks. The letters m and s serve both units, h only hours, and d, the
    // degree sign and the quote marks only degrees.
    ASSERT_EQ(design::read_angle(c.text, &a, design::AngleUnit::kHours), AngleEntry::kAngle)
        << c.scenario;
    EXPECT_EQ(terms(a.value), c.hours) << c.scenario;
  }
  // The marks of degrees are no marks of time, and the other way round.
  for (const char* text : {"1d", "1\xC2\xB0", "30'", "20\"", "1.5"}) {
    // The result pointer may be null here, since nothing is stored for a text that is no entry.
    EXPECT_EQ(design::read_angle(text, nullptr, design::AngleUnit::kHours), AngleEntry::kNotAngle)
        << text;
  }
  // Without a unit argument the text is read in degrees, where h is no mark.
  EXPECT_EQ(design::read_angle("1h", nullptr), AngleEntry::kNotAngle);
  // The rules on parts are the same for time: minutes after hours stay below 60, and the larger
  // part comes first.
  EXPECT_EQ(design::read_angle("1h60m", nullptr, design::AngleUnit::kHours),
            AngleEntry::kMalformed);
  EXPECT_EQ(design::read_angle("30m1h", nullptr, design::AngleUnit::kHours),
            AngleEntry::kMalformed);
}

// The hint works in both directions: d, the degree sign and ' point from hours to deg, and h
// points from degrees to h. "in" is a mark in neither unit, so it gets no hint, and m is a mark in
// both, so "30m" gives no words.
TEST(UnknownMark, SuggestsTheOtherUnitForItsMarks) {
  const struct {
    const char* scenario;
    const char* text;
    design::AngleUnit unit;
    const char* words;  // null: no unknown mark
  } cases[] = {
      {"degrees as letters", "15d", design::AngleUnit::kHours,
       "d is not an hour, minute or second (try --unit deg)"},
      {"the degree sign",
       "19\xC2\xB0"
       "40'",
       design::AngleUnit::kHours, "\xC2\xB0 is not an hour, minute or second (try --unit deg)"},
      {"arc minutes", "30'", design::AngleUnit::kHours,
       "' is not an hour, minute or second (try --unit deg)"},
      {"a length's unit", "1.5 in", design::AngleUnit::kHours,
       "in is not an hour, minute or second"},
      {"hours in hours", "4h10m", design::AngleUnit::kHours, nullptr},
      {"minutes in both", "30m", design::AngleUnit::kHours, nullptr},
      {"hours in degrees", "1h0m30s", design::AngleUnit::kDegrees,
       "h is not a degree, minute or second (try --unit h)"},
  };
  for (const auto& c : cases) {
    char words[80] = "untouched";
    const bool said = design::unknown_mark(c.text, words, sizeof words, c.unit);
    EXPECT_EQ(said, c.words != nullptr) << c.scenario;
    if (said) {
      EXPECT_STREQ(words, c.words) << c.scenario;
    }
  }
}

// The kind tells whether the text equals the value. 1/15 of an hour is 240 seconds, so "4m" is
// exact; 1/27 is 133.333... seconds, written as 2m13.333333s and marked as rounded.
TEST(Dms, WritesHoursWithTheirOwnSigns) {
  const struct {
    const char* scenario;
    const char* hours;
    const char* text;
    Dms kind;
  } cases[] = {
      {"a vernier division of 4 minutes", "1/15", "4m", Dms::kExact},
      {"hours and minutes", "25/6", "4h10m", Dms::kExact},
      {"minutes kept between", "121/120", "1h0m30s", Dms::kExact},
      {"zero", "0", "0h", Dms::kExact},
      {"a ninth of 20 minutes", "1/27", "2m13.333333s", Dms::kRounded},
      {"negative", "-3/2", "-1h30m", Dms::kExact},
  };
  for (const auto& c : cases) {
    char out[design::kDmsSize];
    EXPECT_EQ(design::dms(out, sizeof out, ratio(c.hours), design::AngleUnit::kHours), c.kind)
        << c.scenario;
    EXPECT_EQ(std::string(out), c.text) << c.scenario;
  }
}

struct Printed {
  std::string text;
  Dms kind;
};

// Writes in degrees, the default unit. The text is copied out of the local buffer on return,
// whatever the kind, so dms must end the buffer even when it has nothing to write.
Printed printed(const design::Rational& degrees) {
  char out[design::kDmsSize];
  const Dms kind = design::dms(out, sizeof out, degrees);
  return {out, kind};
}

// A value is exact when its seconds need at most six decimals, that is when degrees times
// 3600000000 is whole. 59/180 is 1180 seconds, or 19'40". Zero parts at either end are dropped,
// but one between two others stays: 1801/360 is 18010 seconds, or 5°0'10".
TEST(Dms, IsExactWhereTheValueIs) {
  const struct {
    const char* scenario;
    const char* degrees;
    const char* text;
  } cases[] = {
      {"theodolite span", "59/3", "19°40'"},
      {"theodolite division", "59/180", "19'40\""},
      {"bevel protractor span", "23", "23°"},
      {"bevel protractor division", "23/12", "1°55'"},
      {"sextant span", "59/6", "9°50'"},
      {"sextant division", "59/360", "9'50\""},
      {"twenty seconds", "1/180", "20\""},
      {"zero", "0", "0°"},
      {"minutes kept between degrees and seconds", "1801/360", "5°0'10\""},
      {"degrees and minutes and seconds", "1241/1200", "1°2'3\""},
      {"decimal seconds", "9/1600", "20.25\""},
      {"a millionth of a second", "1/3600000000", "0.000001\""},
      {"six decimals", "1/7200000", "0.0005\""},
      {"negative", "-59/3", "-19°40'"},
      {"negative seconds", "-1/180", "-20\""},
      {"a full circle", "360", "360°"},
      {"the most degrees held exactly", "18446744073709551615", "18446744073709551615°"},
  };
  for (const auto& c : cases) {
    const Printed p = printed(ratio(c.degrees));
    EXPECT_EQ(p.text, c.text) << c.scenario;
    EXPECT_EQ(p.kind, Dms::kExact) << c.scenario;
  }
}

// The value is rounded to whole millionths of a second, halves away from zero, before it is split
// into parts. 35999999999/36000000000 of a degree is 3599999999.9 millionths, which becomes
// 3600000000 and so "1°"; splitting first could leave 60 seconds in the text.
TEST(Dms, RoundsTheSecondsOtherwise) {
  const struct {
    const char* scenario;
    const char* degrees;
    const char* text;
  } cases[] = {
      {"a seventh", "1/7", "8'34.285714\""},
      {"a third of a second", "1/10800", "0.333333\""},
      {"two thirds of a second, up", "1/5400", "0.666667\""},
      {"half a millionth, up", "1/7200000000", "0.000001\""},
      {"below half a millionth, to zero", "1/7200000001", "0°"},
      {"below, negative: no sign on zero", "-1/7200000001", "0°"},
      {"a carry into the minute", "3599999999/216000000000", "1'"},  // 59.9999999"
      {"a carry into the degree", "35999999999/36000000000", "1°"},  // 59'59.9999999"
      {"a carry, negative", "-35999999999/36000000000", "-1°"},
      {"a carry to the next second", "1999999999/3600000000000", "2\""},  // 1.9999999"
      {"a carry past 59 seconds, degrees kept", "71999999999/36000000000", "2°"},
      {"a tenth of a millionth past a degree", "36000000001/36000000000", "1°"},
  };
  for (const auto& c : cases) {
    const Printed p = printed(ratio(c.degrees));
    EXPECT_EQ(p.text, c.text) << c.scenario;
    // The kind stays kRounded when the text looks whole, as "1°" does here, since the text is
    // still not the value.
    EXPECT_EQ(p.kind, Dms::kRounded) << c.scenario;
  }
}

TEST(Dms, SaysWhenThereIsNothingToWrite) {
  EXPECT_EQ(printed(ratio("1e999")).kind, Dms::kNone);
  // The buffer holds an empty text when there is no angle to write.
  EXPECT_EQ(printed(ratio("1e999")).text, "");
  // Too many millionths of a second to hold.
  EXPECT_EQ(printed(ratio("1e380")).kind, Dms::kNone);
  // A small buffer takes what fits, and its end.
  char out[4];
  // The kind describes the value and not the cut: it is still kExact though only part of the text
  // fits.
  EXPECT_EQ(design::dms(out, sizeof out, ratio("59/3")), Dms::kExact);
  // Three bytes and the end fit. The degree sign takes two bytes in UTF-8, so the cut falls inside
  // it and leaves its first byte, C2.
  EXPECT_EQ(std::string(out), "19\xC2");
  // With size 0 not even the end may be written, and the kind is returned all the same.
  EXPECT_EQ(design::dms(out, 0, ratio("59/3")), Dms::kExact);
}

// A double is taken as a decimal, not as the fraction it came from. 0.5 is exactly 30', but the
// decimal for 59.0 / 180 only comes close to 59/180, so the text is 19'40" and the kind kRounded.
// Infinity, from 1e300 * 1e300, has no text.
TEST(Dms, WritesARealByItsShortestDecimal) {
  const struct {
    double degrees;
    const char* text;
    Dms kind;
  } cases[] = {
      {59.0 / 180, "19'40\"", Dms::kRounded},
      {59.0 / 3, "19°40'", Dms::kRounded},
      {0.5, "30'", Dms::kExact},
      {0.25, "15'", Dms::kExact},
      {-1.5, "-1°30'", Dms::kExact},
      {0.0, "0°", Dms::kExact},
      {1e300 * 1e300, "", Dms::kNone},
  };
  for (const auto& c : cases) {
    char out[design::kDmsSize];
    EXPECT_EQ(design::dms(out, sizeof out, c.degrees), c.kind) << c.degrees;
    EXPECT_EQ(std::string(out), c.text) << c.degrees;
  }
}

// The instruments, from their entries to the angles reported.
TEST(Instruments, ReadAndWriteInDegreesMinutesAndSeconds) {
  const struct {
    const char* instrument;
    const char* major;
    int nsub;
    const char* least;
    int modulus;
    int nvern;
    const char* span;
    const char* vdiv;
  } cases[] = {
      {"theodolite", "1°", 3, "20\"", 1, 60, "19°40'", "19'40\""},
      {"bevel protractor", "1°", 1, "5'", 2, 12, "23°", "1°55'"},
      {"sextant", "10'", 1, "10\"", 1, 60, "9°50'", "9'50\""},
  };
  for (const auto& c : cases) {
    design::Angle major;
    design::Angle least;
    ASSERT_EQ(design::read_angle(c.major, &major), AngleEntry::kAngle) << c.instrument;
    ASSERT_EQ(design::read_angle(c.least, &least), AngleEntry::kAngle) << c.instrument;
    std::int16_t n = 0;
    // The count is the main division over the least count: for the theodolite 1° in 3 parts is
    // 20', and 20' over 20" is 60. It must be whole, since the proposal below is built on n.
    ASSERT_EQ(
        design::vernier_count(major.value, static_cast<std::int16_t>(c.nsub), least.value, &n),
        design::Count::kWhole)
        << c.instrument;
    EXPECT_EQ(n, c.nvern) << c.instrument;
    // The span is modulus times n, less one, in main divisions, and vdiv is that span over n. For
    // the bevel protractor, 2 x 12 - 1 = 23 divisions of 1° give 23°, and 23/12 of a degree is
    // 1°55'.
    const design::Proposal p = design::propose(design::main_division(major.value, c.nsub), n,
                                               c.modulus, design::Direction::kDirect);
    ASSERT_TRUE(p.works) << c.instrument;
    EXPECT_EQ(printed(p.span).text, c.span) << c.instrument;
    EXPECT_EQ(printed(p.vdiv).text, c.vdiv) << c.instrument;
    // Exact from the entry to the text: a double used anywhere on the way could turn this into
    // kRounded.
    EXPECT_EQ(printed(p.vdiv).kind, Dms::kExact) << c.instrument;
  }
}

// The text with each digit as '0': what is left when the digits alone differ.
std::string layout_text(const design::Rational& degrees, design::AngleUnit unit) {
  char out[design::kDmsSize];
  // The kind is ignored: a value that cannot be written leaves an empty text.
  design::dms(out, sizeof out, degrees, unit);
  std::string text = out;
  for (char& c : text) {
    // The marks, the point, the sign and the number of digits stay, so 19°40' becomes 00°00' while
    // 9°50' becomes 0°00'.
    if (c >= '1' && c <= '9') c = '0';
  }
  return text;
}

// dms_parts(k, f) must agree field by field with forming k f first, also where that product fails.
// 2^62 x 5/2^61 passes 64 bits before it cancels to 10, while (2^62 - 1) x 7/5 has no common
// factor and a numerator too large for 64 bits, so it stays unknown on both sides.
TEST(DmsParts, OfAMultipleAreThoseOfTheProduct) {
  const struct {
    const char* scenario;
    std::uint64_t k;
    const char* f;
  } cases[] = {
      {"a vernier's last number", 32767, "1/3276700"},
      {"a main scale's last number", 35999, "1/100"},
      {"terms that cancel", 120, "1/360"},
      {"zero", 0, "1/7"},
      {"a negative value", 3, "-1/7"},
      {"k past 32 bits", 5000000000, "3/7"},
      {"a product past 64 bits that cancels", 4611686018427387904, "5/2305843009213693952"},
      {"a product whose terms do not fit", 4611686018427387903, "7/5"},
      {"a value past 5 x 10^9 degrees", 3000000000, "7/3"},
      {"a value not known", 3, "1e999"},
  };
  for (const auto& c : cases) {
    const design::Rational f = ratio(c.f);
    // whole takes a signed number, so a k added to the table must stay below 2^63.
    const design::Rational kf = design::product(design::whole(static_cast<std::int64_t>(c.k)), f);
    const design::DmsParts of_k = design::dms_parts(c.k, f);
    const design::DmsParts of_kf = design::dms_parts(kf);
    EXPECT_EQ(of_k.form, of_kf.form) << c.scenario;
    EXPECT_EQ(of_k.negative, of_kf.negative) << c.scenario;
    EXPECT_EQ(of_k.large, of_kf.large) << c.scenario;
    EXPECT_EQ(of_k.minutes, of_kf.minutes) << c.scenario;
    EXPECT_EQ(of_k.seconds, of_kf.seconds) << c.scenario;
    EXPECT_EQ(of_k.fraction, of_kf.fraction) << c.scenario;
    EXPECT_EQ(of_k.decimals, of_kf.decimals) << c.scenario;
    char from_parts[design::kDmsSize];
    // Parts can be written without the value they came from, and must give the same text as the
    // value does.
    design::dms(from_parts, sizeof from_parts, of_k);
    EXPECT_EQ(from_parts, printed(kf).text) << c.scenario;
  }
}

// Two angles have the same layout exactly when their texts are the same
// once every digit is made '0', in both units.
TEST(DmsParts, ShareALayoutWhenTheDigitsAloneDiffer) {
  // The values differ in sign, in number of digits, in the parts present and in decimals. 1/7 is
  // 8'34.285714" and 2/7 is 17'8.571429": the same parts, but a different layout, since the digits
  // fall differently.
  const char* values[] = {"0",      "1",         "9",           "10",    "359",       "59/3",
                          "20",     "23/12",     "1/180",       "1/18",  "1801/360",  "3601/360",
                          "1/7",    "2/7",       "-1/7",        "-59/3", "9/1600",    "1/10800",
                          "1/5400", "59/180",    "1/60",        "1/6",   "7201/3600", "3241/3600",
                          "100/3",  "3600/3601", "1/3600000000"};
  // dms_parts takes no unit here, so one answer from same_layout has to hold for the texts of both
  // units.
  for (const design::AngleUnit unit : {design::AngleUnit::kDegrees, design::AngleUnit::kHours}) {
    for (const char* a : values) {
      // Each pair is tried in both orders, and each value with itself, so the comparison must also
      // be symmetric.
      for (const char* b : values) {
        const bool same =
            design::same_layout(design::dms_parts(ratio(a)), design::dms_parts(ratio(b)));
        EXPECT_EQ(same, layout_text(ratio(a), unit) == layout_text(ratio(b), unit))
            << a << " and " << b;
      }
    }
  }
  // A value not known shares its layout with nothing, not even itself. It stays out of the table
  // above because two empty texts would compare as equal there.
  EXPECT_FALSE(
      design::same_layout(design::dms_parts(ratio("1e999")), design::dms_parts(ratio("1e999"))));
  EXPECT_FALSE(
      design::same_layout(design::dms_parts(ratio("1e999")), design::dms_parts(ratio("0"))));
}

}  // namespace
