// The length prompt: decimal and fraction entries, and trim.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "design/frin.h"
#include "exact/rational.h"
#include "tests/screen.h"
#include "tests/shorthand.h"

namespace {

double value_of(const char* entry) {
  char line[80];
  std::snprintf(line, sizeof line, "%s", entry);
  return shorthand::entry_value(line);
}

TEST(EntryValue, ReadsDecimalsAndMixedFractions) {
  const struct {
    const char* entry;
    double value;
  } cases[] = {
      {"1-1/2", 1.5},
      {"3/8", 0.375},
      {"1 - 3 / 8", 1.375},
      {"-0.5", -0.5},
      {"1.5", 1.5},
      {"2.5e-1", 0.25},
      {" 1/32 ", 0.03125},
      {"1-1/1", 2.0},
      {"-3/8", 3.375},  // beside a '/', a '-' separates; "3/8" before it reads as 3
      {"2-3/4 inch", 2.75},
      {"1/2/3", 0.5},
      {"--1/2", 0.5},
      {"1--5/1", -4.0},
      {"3-\xc3\xa9/2", 3.0},  // "3-é/2": a numerator of no digits is 0, whatever its bytes
      {"-1/2-3", 1.5},        // the whole part's token ends the fraction text at the second '-'
      {"1-0/2", 1.0},         // a zero numerator is a plain zero fraction
      {"0.5/0.25", 2.0},
      // With no '-', digits and blanks before a fraction make a mixed number.
      {"1 1/2", 1.5},
      {"2  3/8", 2.375},
      {"2\t3/8", 2.375},
      {" 2 \t 3/8 ", 2.375},
      {"1 1 / 2", 1.5},
      {"1 1/2x", 1.5},
      {"12 .5/2", 12.25},
      {"0 3/4", 0.75},
      {"1 1/2/3", 1.5},  // as "1-1/2/3": the fraction ends at its second '/'
      // Anything else before a fraction is its numerator, as it was.
      {"1.5 1/2", 0.75},
      {"3 / 8", 0.375},
      {"1 /2", 0.5},
      {"1 ./2", 0.5},
      {"1 8 1/32", 0.03125},  // two numbers before the fraction: no mixed number
      {"1 2 1/2", 0.5},
      {"1 1 x/2", 0.5},
      {"1 x1/2", 0.5},
      {"1e0 1/2", 0.5},
      {"1 -1/2", 1.5},
      {"1 - 1/2", 1.5},
      {"1 1/0", 0.0},     // no denominator: not a number, whole part and all
      {"2 3+/8", 0.25},   // "3+" is no numerator of digits: "2 3+" is, read as 2
      {"2 3./8", 2.375},  // a numerator of digits and a point makes a mixed number
  };
  for (const auto& c : cases) EXPECT_EQ(value_of(c.entry), c.value) << c.entry;
}

TEST(EntryValue, GivesZeroForWhatIsNotANumber) {
  for (const char* entry : {"abc", " ", "inf", "nan", "0x10", "-", "1/0", "1/", "/", "/2", "1-/2",
                            "1/2-3", "3/ ", "1/abc", "1/0x5", "1e999/1e999", "nan/2"}) {
    EXPECT_EQ(value_of(entry), 0.0) << entry;
  }
}

TEST(Frin, PrintsTheDefaultTheHelpAndThePrompt) {
  Screen screen("\n");
  EXPECT_EQ(shorthand::frin("distance measured by one division on vernier scale", 0.03125),
            0.03125);
  EXPECT_EQ(screen.text(),
            "\ndefault = 0.031250\n"
            "{[d].dd or [d-]d/d (e.g. 1.5 or 1-1/2)}\n"
            "distance measured by one division on vernier scale ? ");
}

TEST(Frin, RoundsTheDefaultLineAwayFromZeroOnATie) {
  Screen screen("\n");
  shorthand::frin("x", 0.0078125);  // 2^-7: exactly halfway at six places
  EXPECT_EQ(screen.text().substr(0, 20), "\ndefault = 0.007813\n");
}

TEST(Frin, TakesAnEmptyLineOrTheEndOfInputAsTheDefault) {
  {
    Screen screen("\n");
    EXPECT_EQ(shorthand::frin("x", 1.0), 1.0);
  }
  {
    Screen screen("");
    EXPECT_EQ(shorthand::frin("x", 1.0), 1.0);
  }
  {
    Screen screen("\r\n");
    EXPECT_EQ(shorthand::frin("x", 1.0), 1.0);
  }
  {
    Screen screen("   \n");
    EXPECT_EQ(shorthand::frin("x", 1.0), 0.0);  // blanks are an answer, and not a number
  }
}

TEST(Frin, ReadsAnOverlongLineWholeAsNotANumber) {
  Screen screen("1" + std::string(100, '0') + "\n3/8\n");
  EXPECT_EQ(shorthand::frin("x", 1.0), 0.0);
  EXPECT_EQ(shorthand::frin("x", 1.0), 0.375);
  Screen fits(std::string(78, ' ') + "5\n");
  EXPECT_EQ(shorthand::frin("x", 1.0), 5.0);  // 79 characters still fit
}

TEST(Trim, CutsWhiteSpaceAtBothEnds) {
  const struct {
    const char* text;
    const char* trimmed;
  } cases[] = {
      {"  3 \t", "3"}, {" \n ", ""}, {"", ""}, {"a b", "a b"}, {"\v\f\r1\r\f\v", "1"}, {"x ", "x"},
  };
  for (const auto& c : cases) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s", c.text);
    EXPECT_STREQ(design::trim(buf), c.trimmed) << '"' << c.text << '"';
  }
}

}  // namespace

// For angles the prompt also reads degrees, minutes and seconds, exactly;
// plain entries read as lengths do, and the plain prompt reads no marks.
TEST(FrinAngles, ReadsDegreesMinutesAndSecondsOnlyWhenAsked) {
  const struct {
    const char* scenario;
    const char* entry;
    double angle;       // the value for angles
    const char* exact;  // its exact value, as a fraction
    double length;      // the value the plain prompt gives
  } cases[] = {
      {"degrees", "1\xC2\xB0", 1.0, "1", 1.0},
      {"minutes", "30'", 0.5, "1/2", 30.0},
      {"seconds", "20\"", 1.0 / 180, "1/180", 20.0},
      {"degrees and minutes",
       "19\xC2\xB0"
       "40'",
       59.0 / 3, "59/3", 19.0},
      {"letters", "19d40m20s", 1.0 * 70820 / 3600, "3541/180", 19.0},
      {"negative", "-9'50\"", -59.0 / 360, "-59/360", -9.0},
      {"a fraction of a degree", "1/180", 1.0 / 180, "1/180", 1.0 / 180},
      {"a decimal", "0.5", 0.5, "1/2", 0.5},
      {"malformed: no mark on the minutes",
       "19\xC2\xB0"
       "40",
       0.0, "0", 19.0},
      {"malformed: sixty minutes",
       "1\xC2\xB0"
       "60'",
       0.0, "0", 1.0},
  };
  for (const auto& c : cases) {
    {
      Screen screen(std::string(c.entry) + "\n");
      design::Rational exact;
      EXPECT_EQ(design::frin("x", 1.0, design::Rational{true, false, 1, 1}, &exact, true), c.angle)
          << c.scenario;
      char text[64];
      design::fraction_text(exact, text, sizeof text);
      EXPECT_STREQ(text, c.exact) << c.scenario;
      EXPECT_NE(screen.text().find("{or degrees, minutes and seconds (e.g. 19\xC2\xB0"
                                   "40' or 19d40m20s)}\nx ? "),
                std::string::npos)
          << c.scenario;
    }
    Screen plain(std::string(c.entry) + "\n");
    EXPECT_EQ(shorthand::frin("x", 1.0), c.length) << c.scenario;
    EXPECT_EQ(plain.text().find("degrees"), std::string::npos) << c.scenario;
  }
}
