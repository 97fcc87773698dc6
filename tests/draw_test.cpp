// The drawing library: exact arithmetic, the layout's positions and
// numbers, the refusals, and the files as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "draw/circle.h"
#include "draw/draw.h"
#include "draw/exact.h"
#include "draw/items.h"
#include "draw/labels.h"
#include "draw/layout.h"
#include "draw/stream.h"
#include "draw/text.h"
#include "exact/muldiv.h"
#include "exact/rational.h"
#include "tests/ratio.h"
#include "tests/tempfile.h"

namespace {

design::Rational exact(const char* text) {
  design::Rational r;
  EXPECT_NE(design::read_exact(text, &r), nullptr) << text;
  return r;
}

// A design from its answers as typed; the reading "1/180" as a fraction.
draw::Scale scale(const char* major, int nsub, const char* least_num, const char* least_den,
                  int nvern, const char* vspan) {
  draw::Scale s{};
  s.major = exact(major);
  s.nsub = nsub;
  s.least = design::quotient(exact(least_num), exact(least_den));
  s.nvern = nvern;
  s.vspan = exact(vspan);
  return s;
}

draw::Sheet sheet(draw::Unit unit = draw::Unit::kMm) {
  return draw::Sheet{unit, draw::default_line_width(unit)};
}

const draw::Scale kCaliper = scale("10", 10, "1", "50", 50, "49");
const draw::Scale kDegrees = scale("1", 3, "1", "180", 60, "19.666666667");
// 51 = 1 x 50 + 1, as the run's outcome says.
draw::Scale retrograde(draw::Scale s) {
  s.retrograde = true;
  return s;
}
const draw::Scale kRetrograde = retrograde(scale("10", 10, "1", "50", 50, "51"));

// The plan's refusal, or null: every question of a drawing goes to its plan.
const char* check(const draw::Scale& s, const draw::Sheet& sh) {
  draw::Plan p;
  return draw::plan_drawing(s, sh, &p);
}

bool illegible(const draw::Scale& s, const draw::Sheet& sh) {
  draw::Plan p;
  return draw::plan_drawing(s, sh, &p) == nullptr && draw::illegible(p);
}

double arc_pitch(const draw::Scale& s, const draw::Sheet& sh) {
  draw::Plan p;
  return draw::plan_drawing(s, sh, &p) == nullptr ? draw::arc_pitch(p) : 0;
}

constexpr int kRefused = 1;  // written() of a design the plan refuses

design::Rational frac(const char* text) {
  design::Rational f;
  EXPECT_TRUE(draw::drawable(exact(text), &f)) << text;
  return f;
}

TEST(Muldiv, ProductsAndQuotientsAreExact) {
  const std::uint64_t big = ~std::uint64_t{0};
  const quorvel::U128 p = quorvel::product(big, big);  // (2^64 - 1)^2 = 2^128 - 2^65 + 1
  EXPECT_EQ(p.hi, big - 1);
  EXPECT_EQ(p.lo, 1u);
  std::uint64_t rem = 0;
  const quorvel::U128 q = quorvel::divide(p, big, &rem);
  EXPECT_EQ(q.hi, 0u);
  EXPECT_EQ(q.lo, big);
  EXPECT_EQ(rem, 0u);
  quorvel::U128 t{0, 17};
  const quorvel::U128 d = quorvel::divide(t, 5, &rem);
  EXPECT_EQ(d.lo, 3u);
  EXPECT_EQ(rem, 2u);
  t = quorvel::U128{std::uint64_t{1} << 63, 0};
  EXPECT_FALSE(quorvel::times(&t, 2));
  EXPECT_EQ(t.hi, std::uint64_t{1} << 63);  // unchanged
}

TEST(Exact, EachPositionIsRoundedOnce) {
  const struct {
    std::int64_t k;
    const char* f;
    std::int64_t micro;
  } cases[] = {
      {50, "0.98", 49000000},
      {60, "0.327777777783333", 19666667},  // 19.666666667 / 60, not 60 rounded steps
      {1, "0.0000005", 1},                  // a half rounds away from zero
      {-1, "0.0000005", -1},
      {1, "0.0000004999", 0},
      {-10, "1", -10000000},
      {3, "0.333333333333", 1000000},
  };
  for (const auto& c : cases) {
    std::int64_t got = 0;
    EXPECT_TRUE(draw::millionths(c.k, frac(c.f), &got)) << c.k << " x " << c.f;
    EXPECT_EQ(got, c.micro) << c.k << " x " << c.f;
  }
  std::int64_t got = 0;
  EXPECT_FALSE(draw::millionths(2147483647, frac("9e12"), &got)) << "beyond 2^62 millionths";
}

// The terms at the edge of 64 bits: products past 64 bits, quotients about
// 2^62, the most negative k, rounding that carries a result up to the bound.
TEST(Exact, AtTheEdgeOf64Bits) {
  constexpr std::uint64_t k62 = std::uint64_t{1} << 62;
  constexpr std::uint64_t kMax = (std::uint64_t{1} << 63) - 1;
  const struct {
    const char* scenario;
    std::int64_t k;
    design::Rational f;
    int places;
    bool held;
    std::int64_t want;
  } scaled[] = {
      {"2^62 - 1 is held", 1, design::ratio(k62 - 1, 1), 0, true, std::int64_t{k62 - 1}},
      {"2^62 is not", 1, design::ratio(k62, 1), 0, false, 0},
      {"2^62 - 1/2 rounds to 2^62: not held", 1, design::ratio(kMax, 2), 0, false, 0},
      {"2^62 - 3/2 rounds to 2^62 - 1", 1, design::ratio(kMax - 2, 2), 0, true,
       std::int64_t{k62 - 1}},
      {"and below zero", -1, design::ratio(kMax - 2, 2), 0, true, -std::int64_t{k62 - 1}},
      {"a negative fraction", 1, design::negated(design::ratio(kMax - 2, 2)), 0, true,
       -std::int64_t{k62 - 1}},
      {"(2^63 - 1) / 4 rounds up to 2^61", INT64_MAX, design::ratio(1, 4), 0, true,
       INT64_C(1) << 61},
      {"the most negative k", INT64_MIN, design::ratio(1, 4), 0, true, -(INT64_C(1) << 61)},
      {"the most negative k, halved: 2^62", INT64_MIN, design::ratio(1, 2), 0, false, 0},
      {"a product of 128 bits divided back", 3, design::ratio(kMax, kMax - 1), 12, true,
       3000000000000},
      {"a quotient past 2^62", 1, design::ratio(kMax, 1), 12, false, 0},
      {"a product past 128 bits", INT64_MAX, design::ratio(kMax, 1), 12, false, 0},
  };
  for (const auto& c : scaled) {
    std::int64_t got = 0;
    EXPECT_EQ(draw::scaled(c.k, c.f, c.places, &got), c.held) << c.scenario;
    if (c.held) {
      EXPECT_EQ(got, c.want) << c.scenario;
    }
  }
  // Every number of places the contract allows, and none beyond.
  std::int64_t ten = 1;
  for (int places = 0; places <= 12; ++places) {
    std::int64_t got = 0;
    EXPECT_TRUE(draw::scaled(1, design::whole(1), places, &got)) << places;
    EXPECT_EQ(got, ten) << places;
    ten *= 10;
  }
  for (int places : {-1, 13}) {
    std::int64_t got = 0;
    EXPECT_FALSE(draw::scaled(1, design::whole(1), places, &got)) << places;
  }
  const struct {
    const char* scenario;
    design::Rational a;
    std::uint64_t p;
    design::Rational b;
    std::uint64_t q;
    int want;
  } compared[] = {
      {"the largest products, equal", design::ratio(kMax, 1), kMax, design::ratio(kMax, 1), kMax,
       0},
      {"just above one", design::ratio(kMax, kMax - 1), 1, design::whole(1), 1, 1},
      {"just below it", design::whole(1), 1, design::ratio(kMax, kMax - 1), 1, -1},
      {"equal, one side a fraction", design::ratio(kMax - 1, kMax), kMax, design::whole(1),
       kMax - 1, 0},
      {"above by one in 2^63", design::ratio(kMax - 1, kMax), kMax, design::whole(1), kMax - 2, 1},
  };
  for (const auto& c : compared) {
    EXPECT_EQ(draw::compare_scaled(c.a, c.p, c.b, c.q), c.want) << c.scenario;
  }
  char text[48];
  draw::decimal_text(design::ratio(kMax, 1000000000000), text, sizeof text);
  EXPECT_STREQ(text, "9223372.036854775807");
  draw::decimal_text(design::ratio(kMax, std::uint64_t{1} << 40), text, sizeof text);
  EXPECT_STREQ(text, "8388608.000000...");  // 8388607.999999999...
}

TEST(Exact, Texts) {
  const struct {
    std::int64_t k;
    const char* f;
    const char* fraction;
    const char* decimal;  // of f itself
  } cases[] = {
      {1, "0.98", "49/50", "0.98"},
      {60, "0.3", "18", "0.3"},
      {-3, "0.5", "-3/2", "0.5"},
      {0, "0.5", "0", "0.5"},
      {7, "19.666666667", "137666666669/1000000000", "19.666666667"},
      {1, "0.0000000000001", "1/10000000000000", "0.000000..."},
  };
  for (const auto& c : cases) {
    char text[48];
    design::fraction_text(c.k, frac(c.f), text, sizeof text);
    EXPECT_STREQ(text, c.fraction) << c.k << " x " << c.f;
    draw::decimal_text(frac(c.f), text, sizeof text);
    EXPECT_STREQ(text, c.decimal) << c.f;
  }
  char text[48];
  draw::decimal_text(design::ratio(1, 180), text, sizeof text);
  EXPECT_STREQ(text, "0.005556...");
  design::fraction_text(60, design::ratio(59, 180), text, sizeof text);
  EXPECT_STREQ(text, "59/3");
  const struct {
    std::int64_t micro;
    bool trim;
    const char* text;
  } micros[] = {
      {49000000, false, "49.000000"},
      {-333333, false, "-0.333333"},
      {100000, true, "0.1"},
      {10000000, true, "10"},
      {0, true, "0"},
      {0, false, "0.000000"},
      {-5, true, "-0.000005"},
      {INT64_MIN, false, "-9223372036854.775808"},
      {INT64_MAX, true, "9223372036854.775807"},
      {-1000000, true, "-1"},
  };
  for (const auto& m : micros) {
    EXPECT_EQ(draw::micro_text(m.micro, m.trim, text, sizeof text), std::strlen(m.text));
    EXPECT_STREQ(text, m.text) << m.micro;
  }
  // Cut as snprintf cuts, the length saying what was kept.
  EXPECT_EQ(draw::micro_text(-333333, false, text, 4), 3U);
  EXPECT_STREQ(text, "-0.");
  EXPECT_EQ(draw::micro_text(-333333, false, text, 1), 0U);
  EXPECT_STREQ(text, "");
}

// Every byte handed to a writer's buffer reaches the stream in order: across
// the buffer's end, and a piece longer than the whole buffer.
TEST(Stream, HandsOverEveryByte) {
  std::FILE* f = temp_file();
  ASSERT_NE(f, nullptr);
  std::string want;
  char expect[64];
  {
    draw::Text t(f);
    for (int k = 0; k < 700; ++k) {  // about 17 bytes each: the buffer fills several times
      draw::put(&t, "<a>");
      draw::put_coord(&t, std::int64_t{-1234567} * k);
      draw::put_code(&t, k % 3 == 0 ? 8 : k % 3 == 1 ? 10 : 100);
      draw::put_whole(&t, k % 2 == 0 ? -k : k);
      draw::put_char(&t, '\n');
      std::snprintf(expect, sizeof expect, "<a>%s%d.%06d%3d\n%d\n", k == 0 ? "" : "-",
                    1234567 * k / 1000000, 1234567 * k % 1000000,
                    k % 3 == 0   ? 8
                    : k % 3 == 1 ? 10
                                 : 100,
                    k % 2 == 0 ? -k : k);
      want += expect;
    }
    const std::string wide(draw::kTextRoom + 100, 'w');
    draw::put(&t, wide.c_str());
    want += wide;
    draw::put_whole(&t, LONG_MIN);
    std::snprintf(expect, sizeof expect, "%ld", LONG_MIN);
    want += expect;
    EXPECT_EQ(draw::finished(&t), draw::kWritten);
  }
  std::string text;
  std::rewind(f);
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  EXPECT_EQ(text, want);
}

TEST(Check, RefusesWhatCannotBeDrawn) {
  const draw::Scale ok = kCaliper;
  const struct {
    const char* name;
    draw::Scale scale;
    const char* line_width;
    const char* why;  // null: drawn
  } cases[] = {
      {"caliper", ok, "0.1", nullptr},
      {"zero major",
       [&] {
         auto s = ok;
         s.major = exact("0");
         return s;
       }(),
       "0.1", "the major division must be above zero"},
      {"negative major",
       [&] {
         auto s = ok;
         s.major = exact("-10");
         return s;
       }(),
       "0.1", "the major division must be above zero"},
      {"no subdivisions",
       [&] {
         auto s = ok;
         s.nsub = 0;
         return s;
       }(),
       "0.1", "the number of subdivisions must be from 1 to 32767"},
      {"zero reading",
       [&] {
         auto s = ok;
         s.least = exact("0");
         return s;
       }(),
       "0.1", "the reading must be above zero"},
      {"too many vernier lines",
       [&] {
         auto s = ok;
         s.nvern = 32768;
         return s;
       }(),
       "0.1", "the number of vernier divisions must be from 1 to 32767"},
      {"zero span",
       [&] {
         auto s = ok;
         s.vspan = exact("0");
         return s;
       }(),
       "0.1", "the span of the vernier scale must be above zero"},
      {"unknown span",
       [&] {
         auto s = ok;
         s.vspan = exact("1e999");
         return s;
       }(),
       "0.1", "the design's exact values have too many digits to draw"},
      {"zero line width", ok, "0", "the line width must be from 0.000001 mm to 10 mm"},
      {"line width 10.000001", ok, "10.000001", "the line width must be from 0.000001 mm to 10 mm"},
      {"line width below a millionth", ok, "0.0000004",
       "the line width must be from 0.000001 mm to 10 mm"},
      {"line width rounding up to a millionth", ok, "0.0000005",
       "the line width must be from 0.000001 mm to 10 mm"},
      {"line width rounding down to 10", ok, "10.0000004",
       "the line width must be from 0.000001 mm to 10 mm"},
      {"line width a millionth", ok, "0.000001", nullptr},
      {"line width 10", ok, "10", nullptr},
      {"a long span",
       [&] {
         auto s = ok;
         s.major = exact("0.001");
         s.nsub = 1;
         s.vspan = exact("1100");
         return s;
       }(),
       "0.1", "the main scale would have more than 1048576 lines"},
      {"a wide sheet",
       [&] {
         auto s = ok;
         s.vspan = exact("1e6");
         return s;
       }(),
       "0.1", "the drawing would be more than 1000000 mm wide"},
      {"just below the bound",
       [&] {
         auto s = ok;
         s.vspan = exact("999000");
         return s;
       }(),
       "0.1", nullptr},
      // Lines a tenth of a millionth apart would share their coordinates.
      {"a vernier division below two millionths",
       scale("0.000001", 1, "1", "10000000", 10, "0.0000009"), "0.000001",
       "the finer pitch is below 0.000002 mm, finer than a file's 6 decimals can tell apart"},
      {"a main division below two millionths", scale("0.00001", 10, "1", "100000", 1, "0.00001"),
       "0.000001",
       "the finer pitch is below 0.000002 mm, finer than a file's 6 decimals can tell apart"},
      {"divisions of two millionths", scale("0.00002", 10, "1", "1000000", 2, "0.000004"),
       "0.000001", nullptr},
      // The largest counts, and the most main-scale lines: (majors + 1) nsub + 1.
      {"32767 subdivisions", scale("1", 32767, "1", "32767", 1, "1"), "0.1", nullptr},
      {"32767 vernier divisions", scale("1", 1, "1", "32767", 32767, "32766"), "0.1", nullptr},
      {"1048576 main-scale lines", scale("0.001", 1, "1", "1000", 1, "1048.573"), "0.1", nullptr},
      {"1048577 main-scale lines", scale("0.001", 1, "1", "1000", 1, "1048.574"), "0.1",
       "the main scale would have more than 1048576 lines"},
      // Between one millionth and two, each scale's on its own.
      {"a vernier division of one and a half millionths",
       scale("0.00002", 10, "1", "2000000", 4, "0.000006"), "0.000001",
       "the finer pitch is below 0.000002 mm, finer than a file's 6 decimals can tell apart"},
      {"a main division of one and a half millionths",
       scale("0.000015", 10, "1", "1000000", 1, "0.000003"), "0.000001",
       "the finer pitch is below 0.000002 mm, finer than a file's 6 decimals can tell apart"},
  };
  for (const auto& c : cases) {
    const draw::Sheet mm{draw::Unit::kMm, exact(c.line_width)};
    const char* why = check(c.scale, mm);
    if (c.why == nullptr) {
      EXPECT_EQ(why, nullptr) << c.name << ": " << why;
    } else {
      ASSERT_NE(why, nullptr) << c.name;
      EXPECT_STREQ(why, c.why) << c.name;
    }
  }
}

TEST(Check, UnitsSayTheirOwnWords) {
  const draw::Sheet in{draw::Unit::kIn, exact("1")};
  EXPECT_STREQ(check(kCaliper, in), "the line width must be from 0.000001 in to 0.4 in");
  EXPECT_EQ(check(kCaliper, sheet(draw::Unit::kIn)), nullptr);
  char text[32];
  design::Rational w;
  ASSERT_TRUE(draw::drawable(draw::default_line_width(draw::Unit::kIn), &w));
  design::fraction_text(1, w, text, sizeof text);
  EXPECT_STREQ(text, "1/250");  // 0.004 in
}

TEST(Illegible, WhenTheLineIsHalfTheFinerPitch) {
  const struct {
    const char* name;
    const draw::Scale& scale;
    const char* width;
    bool illegible;
  } cases[] = {
      {"caliper at 0.1", kCaliper, "0.1", false},
      {"caliper at 0.49 (half of 0.98)", kCaliper, "0.49", true},
      {"caliper at 0.489999", kCaliper, "0.489999", false},
      {"degrees at 0.1 (vernier pitch 0.3278)", kDegrees, "0.1", false},
      {"degrees at 0.17", kDegrees, "0.17", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(illegible(c.scale, draw::Sheet{draw::Unit::kMm, exact(c.width)}), c.illegible)
        << c.name;
  }
}

TEST(Layout, CaliperLinesAndNumbers) {
  draw::Plan p;
  ASSERT_EQ(draw::plan_drawing(kCaliper, sheet(), &p), nullptr);
  EXPECT_EQ(p.first_main, -10);
  EXPECT_EQ(p.last_main, 60);  // one major past 49, whole majors
  EXPECT_EQ(p.x0, 25000000);   // 10 margin, 5 clear of the L, one major
  EXPECT_EQ(p.vernier_step, 5);
  EXPECT_EQ(p.main_every, 10);
  EXPECT_FALSE(p.retrograde);
  const draw::Mark v50 = draw::vernier_mark(p, 50);
  const draw::Mark m49 = draw::main_mark(p, 49);
  EXPECT_EQ(v50.line.x1, m49.line.x1);
  EXPECT_EQ(v50.position, 49000000);
  EXPECT_STREQ(v50.label, "1");
  EXPECT_STREQ(draw::vernier_mark(p, 5).label, "0.1");
  EXPECT_STREQ(draw::vernier_mark(p, 4).label, "");
  EXPECT_STREQ(draw::main_mark(p, 20).label, "20");
  EXPECT_STREQ(draw::main_mark(p, -10).label, "");  // before the zero: no distance to show
  // Lengths: the numbered lines longest, the 5 mm tier middle-sized, the
  // rest short; the vernier's numbered lines longer; main lines end on the
  // edge, vernier lines start there.
  const std::int64_t major = p.edge - draw::main_mark(p, 10).line.y1;
  const std::int64_t half = p.edge - draw::main_mark(p, 15).line.y1;
  const std::int64_t minor = p.edge - draw::main_mark(p, 13).line.y1;
  EXPECT_GT(major, half);
  EXPECT_GT(half, minor);
  EXPECT_EQ(draw::main_mark(p, 13).line.y2, p.edge);
  EXPECT_EQ(v50.line.y1, p.edge);
  EXPECT_GT(v50.line.y2 - p.edge, draw::vernier_mark(p, 24).line.y2 - p.edge);
  EXPECT_EQ(v50.line.y2, draw::vernier_mark(p, 25).line.y2);  // "0.5"
  for (long i = 0; i < p.nvern; ++i) {
    EXPECT_LT(draw::vernier_mark(p, i).line.x1, draw::vernier_mark(p, i + 1).line.x1) << i;
  }
}

TEST(Layout, DegreesDoNotDrift) {
  draw::Plan p;
  ASSERT_EQ(draw::plan_drawing(kDegrees, sheet(), &p), nullptr);
  EXPECT_EQ(draw::vernier_mark(p, 60).position, 19666667);
  // Each position is its own product: 19.666666667 * i / 60, rounded once.
  for (long i = 0; i <= 60; ++i) {
    const std::int64_t want = (19666666667LL * i * 1000 / 60 + 500000) / 1000000;
    EXPECT_EQ(draw::vernier_mark(p, i).position, want) << i;
  }
}

TEST(Layout, RetrogradeReachesBackFromItsIndexNumberedZero) {
  draw::Plan p;
  ASSERT_EQ(draw::plan_drawing(kRetrograde, sheet(), &p), nullptr);  // 51 = 1 x 50 + 1
  EXPECT_TRUE(p.retrograde);
  EXPECT_NE(std::strstr(p.title, "retrograde"), nullptr) << p.title;
  const struct {
    long line;
    const char* label;
  } cases[] = {{0, "0"}, {5, "0.1"}, {45, "0.9"}, {50, "1"}};
  for (const auto& c : cases) {
    const draw::Mark m = draw::vernier_mark(p, c.line);
    EXPECT_STREQ(m.label, c.label) << c.line;
    // line i of 51/50 mm stands i of them back from the main zero
    EXPECT_EQ(m.position, -c.line * 51000000 / 50) << c.line;
    EXPECT_EQ(m.line.x1, draw::main_mark(p, 0).line.x1 + m.position) << c.line;
  }
  // The main scale under the whole vernier: line -51 meets its last line.
  EXPECT_LE(p.first_main, -51);
  EXPECT_EQ(draw::main_mark(p, -51).line.x1, draw::vernier_mark(p, 50).line.x1);
}

TEST(Layout, LabelStepKeepsNumbersApart) {
  const struct {
    const char* name;
    draw::Scale scale;
    long main_every;  // lines
    long vernier_step;
  } cases[] = {
      {"caliper: every 10 mm, every 0.1", kCaliper, 10, 5},
      // 1/3 mm lines: "0", "1" at 1 mm and "10", "12" at 2 mm would touch.
      // On the vernier 0.1 mm is 18 readings of 1/180, 5.9 mm apart.
      {"degrees: 1 mm majors, 0.33 mm vernier divisions", kDegrees, 15, 18},
      // Only the zeros: the next round step (0.05 mm, 50 readings) is past
      // the last line, and counted as its own lines all the same.
      {"inch caliper drawn in mm: 1 / 40 / 0.001, 25 over 0.6",
       scale("1", 40, "1", "1000", 25, "0.6"), 80, 50},
      {"a coarse scale: every 100 of 10 mm lines", scale("100", 10, "1", "1", 10, "99"), 10, 1},
      // Even the largest step leaves two numbers touching: the zero alone.
      {"1 / 10 / 0.01: \"0.1\" 0.9 mm from \"0\"", scale("1", 10, "1", "100", 10, "0.9"), 20, 20},
      {"retrograde: \"0\" 1.1 mm from \"0.1\"", scale("1", 10, "1", "100", 10, "1.1"), 20, 20},
      {"0.1 / 1 / 0.01: \"1\" 1 mm from \"0\"", scale("0.1", 1, "1", "100", 10, "0.9"), 20, 20},
      // Too short for 10 mm: numbered at the finer step that keeps apart.
      {"1 / 1 / 1 over 1", scale("1", 1, "1", "1", 1, "1"), 2, 2},
      {"1 / 2 / 1/4 over 1.5", scale("1", 2, "1", "4", 2, "1.5"), 4, 4},
  };
  for (const auto& c : cases) {
    draw::Plan p;
    ASSERT_EQ(draw::plan_drawing(c.scale, sheet(), &p), nullptr) << c.name;
    EXPECT_EQ(p.main_every, c.main_every) << c.name;
    EXPECT_EQ(p.vernier_step, c.vernier_step) << c.name;
  }
}

TEST(Layout, AStepPastTheLastLineKeepsTheTierUnderIt) {
  // Only the zero is numbered, yet the lines keep their round tiers: the
  // step is counted in its own lines, not cut short at the scale's end.
  const struct {
    const char* name;
    draw::Scale scale;
    draw::Unit unit;
    long main_every, main_mid;  // lines
  } cases[] = {
      {"0.000004 mm lines, -10 to 20: every 0.0001, the tier every 0.00002",
       scale("0.00004", 10, "1", "500000", 2, "0.000004"), draw::Unit::kMm, 25, 5},
      {"0.00001 in lines, -10 to 20: every 0.0005, the tier every 0.0001",
       scale("0.0001", 10, "1", "1000000", 10, "0.00009"), draw::Unit::kIn, 50, 10},
  };
  for (const auto& c : cases) {
    draw::Plan p;
    ASSERT_EQ(draw::plan_drawing(c.scale, sheet(c.unit), &p), nullptr) << c.name;
    EXPECT_EQ(p.main_every, c.main_every) << c.name;
    EXPECT_EQ(p.main_mid, c.main_mid) << c.name;
    const long mid = c.main_mid;
    EXPECT_GT(p.edge - draw::main_mark(p, mid).line.y1, p.edge - draw::main_mark(p, 1).line.y1)
        << c.name;
  }
}

TEST(Layout, TheSameScaleDrawsTheSameHoweverTyped) {
  // 1 mm lines typed as 1 / 1 and as 10 / 10: the tiers and numbers follow
  // the lengths, not the major division.
  draw::Sheet to_50 = sheet();
  to_50.length = exact("50");
  draw::Plan a;
  draw::Plan b;
  ASSERT_EQ(draw::plan_drawing(scale("1", 1, "1", "20", 20, "39"), to_50, &a), nullptr);
  ASSERT_EQ(draw::plan_drawing(scale("10", 10, "1", "20", 20, "39"), to_50, &b), nullptr);
  for (long j = 0; j <= 50; ++j) {
    const draw::Mark m = draw::main_mark(a, j);
    const draw::Mark n = draw::main_mark(b, j);
    EXPECT_EQ(m.line.y1, n.line.y1) << j;
    EXPECT_STREQ(m.label, n.label) << j;
  }
  const std::int64_t ten = a.edge - draw::main_mark(a, 10).line.y1;
  const std::int64_t five = a.edge - draw::main_mark(a, 5).line.y1;
  const std::int64_t one = a.edge - draw::main_mark(a, 1).line.y1;
  EXPECT_GT(ten, five);
  EXPECT_GT(five, one);
}

TEST(Layout, LengthAndCountNumbers) {
  const struct {
    const char* name;
    bool count;
    const char* label_at_150;
    const char* label_at_10;
  } cases[] = {{"distance", false, "150", "10"}, {"count", true, "15", "1"}};
  for (const auto& c : cases) {
    draw::Sheet sh = sheet();
    sh.length = exact("150");
    sh.count_numbers = c.count;
    draw::Plan p;
    ASSERT_EQ(draw::plan_drawing(kCaliper, sh, &p), nullptr) << c.name;
    EXPECT_EQ(p.first_main, 0) << c.name;
    EXPECT_EQ(p.last_main, 150) << c.name;
    EXPECT_STREQ(draw::main_mark(p, 150).label, c.label_at_150) << c.name;
    EXPECT_STREQ(draw::main_mark(p, 10).label, c.label_at_10) << c.name;
    EXPECT_STREQ(draw::main_mark(p, 5).label, "") << c.name;
  }
  draw::Sheet short_of = sheet();
  short_of.length = exact("48.99");
  EXPECT_STREQ(check(kCaliper, short_of), "the main scale's length must reach the vernier's span");
}

TEST(Layout, TheVerniersLastLineIsNumbered) {
  // The 0.001 in vernier: 25 readings, numbered every 5 and at 25.
  const draw::Scale inch = scale("0.1", 4, "1", "1000", 25, "0.6");
  draw::Plan p;
  ASSERT_EQ(draw::plan_drawing(inch, sheet(draw::Unit::kIn), &p), nullptr);
  EXPECT_STREQ(draw::vernier_mark(p, 25).label, "0.025");
  EXPECT_STREQ(draw::vernier_mark(p, 0).label, "0");
  // Numbered lines stand longer than the rest.
  EXPECT_GT(draw::vernier_mark(p, 25).line.y2, draw::vernier_mark(p, 24).line.y2);
}

// 1 / 3 / 1/180 (20 seconds) over 59/3 degrees, exactly 19 degrees 40.
draw::Scale twenty_seconds() {
  draw::Scale s = scale("1", 3, "1", "180", 60, "1");
  s.vspan = design::quotient(exact("59"), exact("3"));
  return s;
}

// The box of a number as the layout takes it: as wide as the drawing's
// text width, the text (cap) height high.
struct Box {
  double x0, y0, x1, y1;
};

Box box_of(const draw::Mark& m, const draw::Plan& p) {
  const double half =
      static_cast<double>(draw::text_width(p.text_form, m.label, p.text_height)) / 2;
  const auto x = static_cast<double>(m.label_x);
  const auto y = static_cast<double>(m.label_y);
  return Box{x - half, y - static_cast<double>(p.text_height), x + half, y};
}

// Every pair of numbers drawn on a scale, the first and last among them.
void expect_apart(const std::vector<draw::Mark>& marks, const draw::Plan& p,
                  const std::string& name) {
  for (std::size_t a = 0; a < marks.size(); ++a) {
    for (std::size_t b = a + 1; b < marks.size(); ++b) {
      const Box u = box_of(marks[a], p);
      const Box v = box_of(marks[b], p);
      const bool overlap = u.x0 < v.x1 && v.x0 < u.x1 && u.y0 < v.y1 && v.y0 < u.y1;
      EXPECT_FALSE(overlap) << name << ": \"" << marks[a].label << "\" and \"" << marks[b].label
                            << "\"";
    }
  }
}

draw::Sheet at_radius(const char* radius, draw::Unit unit = draw::Unit::kMm);

std::string written(int (*writer)(std::FILE*, const draw::Plan&), const draw::Scale& s,
                    const draw::Sheet& sh, int* status) {
  draw::Plan p;
  if (draw::plan_drawing(s, sh, &p) != nullptr) {
    *status = kRefused;
    return "";
  }
  std::FILE* f = temp_file();
  EXPECT_NE(f, nullptr);
  *status = writer(f, p);
  std::string text;
  std::rewind(f);
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  return text;
}

TEST(Layout, NoMoreThanTenShortLinesToCount) {
  draw::Scale arc_minutes = scale("1", 60, "1", "720", 12, "1");
  arc_minutes.vspan = design::quotient(exact("59"), exact("60"));  // 59'
  const struct {
    const char* name;
    draw::Scale scale;
    const char* radius;  // null: straight; else the whole circle
    long every, mid;
  } cases[] = {
      {"1 mm lines numbered every 10 mm", kCaliper, nullptr, 10, 5},
      // Once every 30': thirty lines alike between the tier and a number.
      {"a 1' circle numbered every degree", arc_minutes, "700", 60, 10},
      {"20' lines numbered every 5 degrees: the degrees between", kDegrees, "300", 15, 3},
  };
  for (const auto& c : cases) {
    draw::Sheet sh = c.radius ? at_radius(c.radius) : sheet();
    if (c.radius) sh.length = exact("360");
    draw::Plan p;
    ASSERT_EQ(draw::plan_drawing(c.scale, sh, &p), nullptr) << c.name;
    EXPECT_EQ(p.main_every, c.every) << c.name;
    EXPECT_EQ(p.main_mid, c.mid) << c.name;
  }
}

TEST(Layout, NoTwoNumbersTouch) {
  const struct {
    const char* name;
    draw::Scale scale;
    const char* radius;  // null: straight
    const char* vernier_zero;
  } cases[] = {
      {"caliper", kCaliper, nullptr, "0"},
      {"1 / 10 / 0.01", scale("1", 10, "1", "100", 10, "0.9"), nullptr, "0"},
      {"1 / 10 / 0.01 retrograde", scale("1", 10, "1", "100", 10, "1.1"), nullptr, "0"},
      {"0.1 / 1 / 0.01", scale("0.1", 1, "1", "100", 10, "0.9"), nullptr, "0"},
      {"1 / 1 / 1 over 1", scale("1", 1, "1", "1", 1, "1"), nullptr, "0"},
      {"1 / 2 / 1/4 over 1.5", scale("1", 2, "1", "4", 2, "1.5"), nullptr, "0"},
      // The vernier's "1" at 359 degrees is next to its "0" round the turn.
      {"30 / 30 / 1/12 over 359 at 40", scale("30", 30, "1", "12", 12, "359"), "40", "0\u00b0"},
      {"protractor at 30", scale("1", 1, "1", "12", 12, "23"), "30", "0\u00b0"},
      {"20 seconds at 30", twenty_seconds(), "30", "0\u00b0"},
      // The last reading numbered, the one before it left off.
      {"the 0.001 in vernier", scale("0.1", 4, "1", "1000", 25, "0.6"), nullptr, "0"},
      {"1 / 40 / 0.001 in mm", scale("1", 40, "1", "1000", 25, "0.6"), nullptr, "0"},
  };
  for (const auto& c : cases) {
    draw::Plan p;
    const draw::Sheet sh = c.radius ? at_radius(c.radius) : sheet();
    ASSERT_EQ(draw::plan_drawing(c.scale, sh, &p), nullptr) << c.name;
    std::vector<draw::Mark> main;
    std::vector<draw::Mark> vernier;
    for (long j = p.first_main; j <= p.last_main; ++j) {
      const draw::Mark m = draw::main_mark(p, j);
      if (m.label[0] != '\0') main.push_back(m);
    }
    for (long i = 0; i <= p.nvern; ++i) {
      const draw::Mark m = draw::vernier_mark(p, i);
      if (m.label[0] != '\0') vernier.push_back(m);
    }
    expect_apart(main, p, c.name);
    expect_apart(vernier, p, c.name);
    // The zero is always numbered.
    const draw::Mark zero = draw::vernier_mark(p, 0);
    EXPECT_STREQ(zero.label, c.vernier_zero) << c.name;
  }
}

TEST(Layout, AnglesAreNumberedInDegreesMinutesAndSeconds) {
  draw::Plan p;
  ASSERT_EQ(draw::plan_drawing(twenty_seconds(), at_radius("30"), &p), nullptr);
  EXPECT_STREQ(draw::main_mark(p, 15).label, "5\u00b0");
  EXPECT_STREQ(draw::vernier_mark(p, 30).label, "10'");
  EXPECT_STREQ(draw::vernier_mark(p, 60).label, "20'");
  EXPECT_STREQ(p.title,
               "vernier reading 20\": 60 divisions over 19\u00b040', one division 19'40\", at a "
               "radius of 30 mm");
  int status = -1;
  const std::string svg = written(draw::write_svg, twenty_seconds(), at_radius("30"), &status);
  EXPECT_NE(svg.find(">5\u00b0</text>"), std::string::npos);
  EXPECT_NE(svg.find(">10&apos;</text>"), std::string::npos);
  const std::string dxf = written(draw::write_dxf, twenty_seconds(), at_radius("30"), &status);
  EXPECT_NE(dxf.find("\n5%%d\n"), std::string::npos);
  EXPECT_NE(dxf.find("over 19%%d40'"), std::string::npos);
}

TEST(Layout, AWrappedTitleKeepsEachNumberWithItsUnit) {
  const struct {
    const char* name;
    draw::Scale scale;
    const char* radius;
    const char* length;
    bool parts;
  } cases[] = {
      // Once "... at a radius of 40" over "mm".
      {"a quarter circle in parts at 40 mm", scale("1", 2, "1", "60", 30, "14.5"), "40", "90",
       true},
      {"the caliper", kCaliper, nullptr, nullptr, false},
      {"a warned caliper",
       [] {
         draw::Scale s = kCaliper;
         s.warning = "with this span, one division on vernier scale does not measure 0.02";
         return s;
       }(),
       nullptr, nullptr, false},
  };
  for (const auto& c : cases) {
    draw::Sheet sh = c.radius ? at_radius(c.radius) : sheet();
    if (c.length) sh.length = exact(c.length);
    sh.parts = c.parts;
    draw::Plan p;
    ASSERT_EQ(draw::plan_drawing(c.scale, sh, &p), nullptr) << c.name;
    EXPECT_GT(p.title_lines, 1) << c.name;
    for (int k = 0; k < p.title_lines; ++k) {
      const std::string line = p.title_text + p.title_at[k];
      EXPECT_FALSE(line == "mm" || line.compare(0, 3, "mm ") == 0 || line.compare(0, 3, "mm,") == 0)
          << c.name << ": " << line;
    }
  }
}

TEST(Writers, TableOfASmallDesign) {
  // 1 / 2 / 0.25: two vernier divisions over one half (the proposal). The
  // numbers 0, 1, 2 at 1 mm would touch: every second one is drawn. On the
  // vernier "0.5" half a millimetre from "0" would too: the zero alone.
  int status = -1;
  const std::string csv =
      written(draw::write_csv, scale("1", 2, "1", "4", 2, "0.5"), sheet(), &status);
  EXPECT_EQ(status, draw::kWritten);
  EXPECT_EQ(csv,
            "scale,index,position,exact,label\n"
            "main,-2,-1.000000,-1,\n"
            "main,-1,-0.500000,-1/2,\n"
            "main,0,0.000000,0,0\n"
            "main,1,0.500000,1/2,\n"
            "main,2,1.000000,1,\n"
            "main,3,1.500000,3/2,\n"
            "main,4,2.000000,2,2\n"
            "vernier,0,0.000000,0,0\n"
            "vernier,1,0.250000,1/4,\n"
            "vernier,2,0.500000,1/2,\n");
}

TEST(Writers, RefusedDesignsWriteNothing) {
  draw::Scale s = kCaliper;
  s.nsub = 0;
  for (auto writer : {draw::write_csv, draw::write_svg, draw::write_dxf}) {
    int status = -1;
    EXPECT_EQ(written(writer, s, sheet(), &status), "");
    EXPECT_EQ(status, kRefused);
  }
}

TEST(Writers, TitleAndWordsAreEscaped) {
  draw::Scale s = kCaliper;
  s.warning = "a <b> & \"c\" \x01 \xff 5%";
  int status = -1;
  const std::string svg = written(draw::write_svg, s, sheet(), &status);
  EXPECT_EQ(status, draw::kWritten);
  // The warning on a line of its own, the title whole in <title>.
  EXPECT_NE(svg.find(">a &lt;b&gt; &amp; &quot;c&quot; ? ? 5%</text>"), std::string::npos);
  EXPECT_NE(svg.find("; a &lt;b&gt; &amp; &quot;c&quot; ? ? 5%</title>"), std::string::npos);
  EXPECT_NE(svg.find(">print at 100% / actual size, not fit to page</text>"), std::string::npos);
  const std::string dxf = written(draw::write_dxf, s, sheet(), &status);
  EXPECT_NE(dxf.find("\na <b> & \"c\" ? ? 5%%%\n"), std::string::npos);
  // The notes without a percent sign, whose escape readers show as it is.
  EXPECT_NE(dxf.find("\nprint at actual size, not fit to page\n"), std::string::npos);
  EXPECT_EQ(dxf.find("100%"), std::string::npos);
}

// The title takes 255 bytes of a warning and no more, whatever its length.
TEST(Writers, TitleTakesAWarningUpTo255Bytes) {
  for (std::size_t length : {254, 255, 256, 400}) {
    const std::string words(length, 'w');
    draw::Scale s = kCaliper;
    s.warning = words.c_str();
    draw::Plan p;
    ASSERT_EQ(draw::plan_drawing(s, sheet(), &p), nullptr) << length;
    const std::string title = p.title;
    const std::size_t kept = length < 255 ? length : 255;
    EXPECT_EQ(title.substr(title.find("; ")), "; " + std::string(kept, 'w')) << length;
  }
}

TEST(Writers, AFailingStreamIsReported) {
#ifndef _WIN32
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  draw::Plan p;
  ASSERT_EQ(draw::plan_drawing(kCaliper, sheet(), &p), nullptr);
  EXPECT_EQ(draw::write_svg(full, p), draw::kNotWritten);
  std::fclose(full);
#else
  GTEST_SKIP() << "no /dev/full";
#endif
}

// What a sink of the drawing's items sees: each group once, in the groups'
// order, so that a writer opens and closes each in one place.
// An item's text lives only as long as the sink's call (a number is in the
// writer's stack frame): the words are kept apart, the pointer cleared.
struct Seen {
  std::vector<draw::Group> groups;
  std::vector<draw::Item> items;
  std::vector<std::string> texts;  // each item's words, "" for no text
};

void seen(void* context, const draw::Item& it) {
  auto* s = static_cast<Seen*>(context);
  if (s->groups.empty() || s->groups.back() != it.group) s->groups.push_back(it.group);
  s->items.push_back(it);
  s->items.back().text = nullptr;
  s->items.back().plain = nullptr;
  s->texts.emplace_back(it.text != nullptr ? it.text : "");
}

TEST(Items, EachGroupOnceInOrder) {
  const struct {
    const char* name;
    draw::Scale scale;
    const char* radius;  // null: straight
    bool parts;
    std::size_t cut;     // items on the cut group
    const char* length;  // null: none
  } cases[] = {
      {"caliper", kCaliper, nullptr, false, 0, nullptr},
      {"caliper in parts", kCaliper, nullptr, true, 2, nullptr},
      {"protractor", scale("1", 1, "1", "12", 12, "23"), "30", false, 0, nullptr},
      {"protractor in parts: a sector, the disc and its hole", scale("1", 1, "1", "12", 12, "23"),
       "30", true, 3, nullptr},
      // Main lines at 0 and 100 only: the vernier's last, at 150, is the
      // drawing's rightmost line.
      {"a typed span past the length's last main line", scale("100", 1, "1", "1", 100, "150"),
       nullptr, false, 0, "150"},
      {"the same in parts", scale("100", 1, "1", "1", 100, "150"), nullptr, true, 2, "150"},
      // Main lines at 0 and 90 degrees only, the vernier to 135: left of
      // the centre, where the sector's box did not reach.
      {"a circle's length short of a typed span", scale("90", 1, "9", "1", 10, "135"), "30", false,
       0, "135"},
  };
  for (const auto& c : cases) {
    draw::Sheet sh = c.radius ? at_radius(c.radius) : sheet();
    sh.parts = c.parts;
    if (c.length != nullptr) sh.length = exact(c.length);
    draw::Plan p;
    ASSERT_EQ(draw::plan_drawing(c.scale, sh, &p), nullptr) << c.name;
    Seen s;
    draw::for_each_item(p, seen, &s);
    EXPECT_TRUE(std::is_sorted(s.groups.begin(), s.groups.end())) << c.name;
    EXPECT_EQ(std::adjacent_find(s.groups.begin(), s.groups.end()), s.groups.end()) << c.name;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < s.items.size(); ++i) {
      const draw::Item& it = s.items[i];
      cut += it.group == draw::Group::kCut;
      const draw::GroupRow& row = draw::group_row(it.group);
      EXPECT_EQ(row.text, it.kind == draw::Kind::kText) << c.name << " " << row.id;
      // Everything on the sheet.
      const auto on_sheet = [&p](std::int64_t x, std::int64_t y) {
        return x >= 0 && x <= p.width && y >= 0 && y <= p.height;
      };
      if (it.kind == draw::Kind::kLine) {
        EXPECT_TRUE(on_sheet(it.line.x1, it.line.y1) && on_sheet(it.line.x2, it.line.y2))
            << c.name << " " << row.id;
      }
      for (std::size_t k = 0; it.kind == draw::Kind::kOutline && k < it.count; ++k)
        EXPECT_TRUE(on_sheet(it.vertex[k].x, it.vertex[k].y)) << c.name;
      if (it.kind == draw::Kind::kText) {
        EXPECT_TRUE(it.x >= 0 && it.x <= p.width && it.y >= 0 && it.y <= p.height) << c.name;
        EXPECT_FALSE(s.texts[i].empty()) << c.name;
      }
      if (it.kind == draw::Kind::kCircle) {
        EXPECT_TRUE(it.cx - it.r >= 0 && it.cx + it.r <= p.width && it.cy - it.r >= 0 &&
                    it.cy + it.r <= p.height)
            << c.name;
      }
    }
    EXPECT_EQ(cut, c.cut) << c.name;
  }
}

// Circular scales: the direction of an exact angle, and the arcs' layout.

draw::Sheet at_radius(const char* radius, draw::Unit unit) {
  return draw::Sheet{unit, draw::default_line_width(unit), exact(radius)};
}

// The bevel protractor: 1 degree divisions, 12 vernier divisions over 23
// degrees, reading 5 minutes.
const draw::Scale kProtractor = scale("1", 1, "1", "12", 12, "23");

TEST(Circle, DirectionOfAnExactAngle) {
  const struct {
    const char* name;
    std::int64_t k;
    const char* step;
    double cos, sin;
  } cases[] = {
      {"zero", 0, "1", 1, 0},
      {"a right angle, exactly", 3, "30", 0, 1},
      {"a half turn", 180, "1", -1, 0},
      {"three quarters", 27, "10", 0, -1},
      {"30 degrees: the sine a half exactly", 1, "30", 0.8660254037844386, 0.5},
      {"60 degrees: the cosine a half exactly", 2, "30", 0.5, 0.8660254037844386},
      {"45 degrees: both alike", 9, "5", 0.7071067811865476, 0.7071067811865476},
      {"less 30 degrees", -1, "30", 0.8660254037844386, -0.5},
      {"more than a turn: 361 is 1", 361, "1", 0.9998476951563913, 0.01745240643728351},
      {"less a turn and a degree: -361 is 359", -361, "1", 0.9998476951563913,
       -0.01745240643728351},
      {"1 degree 55 minutes, 12 times: 23 degrees", 12, "23/12", 0.9205048534524404,
       0.3907311284892737},
      {"a third of a degree, 400 times: 133.33 degrees", 400, "1/3", -0.6862416378687337,
       0.7273736415730485},
  };
  for (const auto& c : cases) {
    design::Rational step;
    const char* slash = std::strchr(c.step, '/');
    ASSERT_TRUE(draw::drawable(
        design::quotient(exact(c.step), exact(slash != nullptr ? slash + 1 : "1")), &step));
    const draw::Direction d = draw::direction(c.k, step);
    EXPECT_NEAR(d.cos, c.cos, 4e-16) << c.name;
    EXPECT_NEAR(d.sin, c.sin, 4e-16) << c.name;
  }
  // The exact ones are exact.
  EXPECT_EQ(draw::direction(3, frac("30")).cos, 0.0);
  EXPECT_EQ(draw::direction(-1, frac("30")).sin, -0.5);
  EXPECT_EQ(draw::direction(2, frac("30")).cos, 0.5);
  // 45 degrees and its odd multiples: cosine and sine alike to the bit,
  // as the contract has them, where cos and sin of the double would differ.
  for (std::int64_t k : {1, 3, 5, 7, -1}) {
    const draw::Direction d = draw::direction(k, frac("45"));
    EXPECT_EQ(std::fabs(d.cos), std::fabs(d.sin)) << k << " x 45 degrees";
    EXPECT_EQ(std::fabs(d.cos), std::sqrt(0.5)) << k << " x 45 degrees";
  }
  EXPECT_EQ(draw::polar(30000001.0, 0.5), 15000001);  // a half rounds away from zero
  EXPECT_EQ(draw::polar(30000001.0, -0.5), -15000001);
}

TEST(Circle, ProtractorVernierLinesAtTheirExactAngles) {
  draw::Plan p;
  ASSERT_EQ(draw::plan_drawing(kProtractor, at_radius("30"), &p), nullptr);
  EXPECT_TRUE(p.circular);
  EXPECT_FALSE(p.full_circle);
  EXPECT_EQ(p.first_main, -1);  // one major before the zero
  EXPECT_EQ(p.last_main, 24);   // one major past 23
  for (long i = 0; i <= 12; ++i) {
    const draw::Mark m = draw::vernier_mark(p, i);
    const double angle =
        std::atan2(-static_cast<double>(m.line.y2 - p.cy), static_cast<double>(m.line.x2 - p.cx));
    const double want = static_cast<double>(i) * 23 / 12 * 3.141592653589793 / 180;
    EXPECT_NEAR(angle, want, 1e-6 / 30) << i;  // a millionth at 30 mm
    // It points out to the circle of 30 mm from 6 or 4 mm inside it.
    const double r2 =
        std::hypot(static_cast<double>(m.line.x2 - p.cx), static_cast<double>(m.line.y2 - p.cy));
    const double r1 =
        std::hypot(static_cast<double>(m.line.x1 - p.cx), static_cast<double>(m.line.y1 - p.cy));
    EXPECT_NEAR(r2, 30e6, 1.0) << i;
    const bool is_long = i == 0 || i == 12 || m.label[0] != '\0';
    EXPECT_NEAR(r1, is_long ? 24e6 : 26e6, 1.0) << i;
  }
  // The main lines point in to the same circle from outside it; the zeros
  // meet at the angle 0, to the right of the centre.
  const draw::Mark zero = draw::main_mark(p, 0);
  EXPECT_EQ(zero.line.x1, p.cx + 36000000);
  EXPECT_EQ(zero.line.x2, p.cx + 30000000);
  EXPECT_EQ(zero.line.y1, p.cy);
  EXPECT_EQ(draw::vernier_mark(p, 0).line.x2, zero.line.x2);
  EXPECT_STREQ(zero.label, "0\u00b0");
  EXPECT_EQ(draw::main_mark(p, 23).line.x2, draw::vernier_mark(p, 12).line.x2);
  EXPECT_EQ(draw::main_mark(p, 23).line.y2, draw::vernier_mark(p, 12).line.y2);
  EXPECT_NE(std::strstr(p.title, "at a radius of 30 mm"), nullptr) << p.title;
  EXPECT_NE(std::strstr(p.title, "over 23\u00b0, one division 1\u00b055'"), nullptr) << p.title;
}

TEST(Circle, AWholeCircleClosesWithoutADoubledLine) {
  const struct {
    const char* name;
    draw::Scale scale;
    long last_main;
  } cases[] = {
      {"360 / 360 / 1/12: a line a degree", scale("360", 360, "1", "12", 12, "11"), 359},
      {"1 degree majors, a vernier of 359", scale("1", 1, "1", "12", 12, "359"), 359},
      {"10 / 3 over 350: thirds", scale("10", 3, "1", "6", 20, "350"), 107},
      {"7 degree divisions do not close: 0 to 357", scale("7", 1, "7", "51", 51, "350"), 51},
  };
  for (const auto& c : cases) {
    draw::Plan p;
    ASSERT_EQ(draw::plan_drawing(c.scale, at_radius("40"), &p), nullptr) << c.name;
    EXPECT_TRUE(p.full_circle) << c.name;
    EXPECT_EQ(p.first_main, 0) << c.name;
    EXPECT_EQ(p.last_main, c.last_main) << c.name;
    // Every line its own: no two share their outer end.
    std::vector<std::pair<std::int64_t, std::int64_t>> ends;
    for (long j = p.first_main; j <= p.last_main; ++j) {
      const draw::Line l = draw::main_mark(p, j).line;
      ends.emplace_back(l.x1, l.y1);
      EXPECT_TRUE(l.x1 >= 0 && l.x1 <= p.width && l.y1 >= 0 && l.y1 <= p.height) << c.name << j;
    }
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(std::unique(ends.begin(), ends.end()), ends.end()) << c.name;
  }
}

TEST(Circle, RefusesWhatCannotGoRound) {
  const struct {
    const char* name;
    draw::Scale scale;
    const char* radius;
    const char* hole;  // in parts; null: not in parts
    const char* why;
  } cases[] = {
      {"a vernier of a whole turn", scale("1", 1, "1", "12", 12, "360"), "40", nullptr,
       "the vernier of a circular scale must span less than 360 degrees"},
      {"a radius too small for the numbers", kProtractor, "10", nullptr,
       "the radius is too small for the vernier's lines and numbers"},
      {"a radius of a kilometre in metres' worth of mm", kProtractor, "300000", nullptr,
       "the drawing would be more than 1000000 mm wide"},
      {"a negative radius", kProtractor, "-30", nullptr, "the radius must be above zero"},
      {"a hole wider than the disc", kProtractor, "30", "60",
       "the hole is too wide for the vernier disc's lines and numbers"},
      // The usual 3 mm hole would not fit either: the radius is the fault.
      {"a small disc with a hole a little wider", kProtractor, "10", "4",
       "the radius is too small for the vernier's lines and numbers"},
      // Once taken for no hole at all, and drawn 3 mm across.
      {"a hole wider than any disc drawn", kProtractor, "30", "300000",
       "the hole is too wide for the vernier disc's lines and numbers"},
      // Once a circle of no radius to cut.
      {"a hole of a millionth", kProtractor, "30", "0.000001",
       "the hole is below 0.000002 mm across, finer than a file's 6 decimals can tell apart"},
  };
  for (const auto& c : cases) {
    draw::Sheet sh = at_radius(c.radius);
    sh.parts = c.hole != nullptr;
    if (c.hole != nullptr) sh.hole = exact(c.hole);
    const char* why = check(c.scale, sh);
    ASSERT_NE(why, nullptr) << c.name;
    EXPECT_STREQ(why, c.why) << c.name;
    // A plan made for its refusals alone refuses alike.
    sh.unwritten = true;
    why = check(c.scale, sh);
    ASSERT_NE(why, nullptr) << c.name;
    EXPECT_STREQ(why, c.why) << c.name << " (unwritten)";
  }
  EXPECT_EQ(check(kProtractor, at_radius("30")), nullptr);
  draw::Sheet smallest = at_radius("30");
  smallest.parts = true;
  smallest.hole = exact("0.000002");
  EXPECT_EQ(check(kProtractor, smallest), nullptr);
}

TEST(Circle, AValueStandsAtItsShareOfTheTurn) {
  const struct {
    const char* scenario;
    const char* value;
    const char* turn;  // "0": degrees already
    const char* degrees;
  } cases[] = {
      {"a 2 mm lead screw's division", "0.02", "2", "3.6"},
      {"its vernier division", "0.018", "2", "3.24"},
      {"a quarter of an hour", "0.25", "24", "3.75"},
      {"a sextant's degree read", "1", "720", "0.5"},
      {"degrees on no turn", "19.5", "0", "19.5"},
      {"a whole turn", "2", "2", "360"},
  };
  for (const auto& c : cases) {
    design::Rational got{};
    ASSERT_TRUE(draw::angle_of(frac(c.value), exact(c.turn), &got)) << c.scenario;
    const design::Rational want = frac(c.degrees);
    EXPECT_EQ(got.num * want.den, want.num * got.den) << c.scenario;
  }
  // Terms past 63 bits have no angle.
  design::Rational got{};
  EXPECT_FALSE(draw::angle_of(frac("9000000000000000000"), exact("0.7"), &got));
}

TEST(Circle, ALeadScrewsDialGoesRoundInItsPitch) {
  // 2 / 100 / 0.002 over 0.18 (modulus 1) on a turn of 2 mm, at 25 mm: the
  // whole circle of 100 lines, numbered in mm, its vernier line 9 on main
  // line 10 at 36 degrees.
  const draw::Scale dial = scale("2", 100, "2", "1000", 10, "0.18");
  draw::Sheet sh = at_radius("25");
  sh.turn = exact("2");
  draw::Plan p;
  ASSERT_EQ(draw::plan_drawing(dial, sh, &p), nullptr);
  EXPECT_TRUE(p.full_circle);
  EXPECT_EQ(p.last_main, 99);
  EXPECT_EQ(draw::main_mark(p, 9).line.x2, draw::vernier_mark(p, 10).line.x2);
  EXPECT_EQ(draw::main_mark(p, 9).line.y2, draw::vernier_mark(p, 10).line.y2);
  const draw::Mark quarter = draw::main_mark(p, 25);  // a quarter turn: straight up
  EXPECT_EQ(quarter.line.x2, p.cx);
  EXPECT_EQ(quarter.line.y2, p.cy - 25000000);
  EXPECT_NE(std::strstr(p.title, "vernier reading 0.002 mm: 10 divisions over 0.18 mm"), nullptr)
      << p.title;
  EXPECT_NEAR(draw::arc_pitch(p), 0.018 / 2 * 2 * 3.141592653589793 * 25, 1e-12);
  sh.count_numbers = true;
  ASSERT_EQ(draw::plan_drawing(dial, sh, &p), nullptr);
  EXPECT_STREQ(draw::main_mark(p, 10).label, "10");  // a dial counts its divisions
  sh.turn = exact("0.18");
  EXPECT_STREQ(draw::plan_drawing(dial, sh, &p),
               "the vernier of a circular scale must span less than one turn");
}

// A plan no file is drawn from leaves its numbers unworked and keeps
// everything the report and the JSON take from it.
TEST(Circle, UnwrittenPlanKeepsRefusalsAndPitch) {
  const struct {
    const char* name;
    draw::Scale scale;
    const char* radius;
    draw::Numbering numbering;
  } cases[] = {
      {"the protractor", kProtractor, "30", draw::Numbering::kUp},
      {"the theodolite", kDegrees, "30", draw::Numbering::kUp},
      {"quadrants on 7 degree divisions", scale("7", 1, "7", "51", 51, "350"), "40",
       draw::Numbering::kQuadrants},
      {"a straight caliper", kCaliper, "0", draw::Numbering::kUp},
  };
  for (const auto& c : cases) {
    draw::Sheet sh = at_radius(c.radius);
    sh.numbering = c.numbering;
    draw::Plan full;
    draw::Plan unwritten;
    const char* why = draw::plan_drawing(c.scale, sh, &full);
    sh.unwritten = true;
    const char* unwritten_why = draw::plan_drawing(c.scale, sh, &unwritten);
    EXPECT_STREQ(unwritten_why ? unwritten_why : "", why ? why : "") << c.name;
    if (why != nullptr) continue;
    EXPECT_EQ(draw::arc_pitch(unwritten), draw::arc_pitch(full)) << c.name;
    EXPECT_EQ(draw::illegible(unwritten), draw::illegible(full)) << c.name;
    EXPECT_EQ(unwritten.width, full.width) << c.name;
    EXPECT_EQ(unwritten.height, full.height) << c.name;
  }
}

TEST(Circle, ArcPitchAndLegibility) {
  // 1 / 3 / 1/180 over 19.666666667: pitches 1/3 and 0.32777777778 degrees.
  const draw::Scale& theodolite = kDegrees;
  EXPECT_NEAR(arc_pitch(theodolite, at_radius("30")), 30 * 19.666666667 / 60 * 0.017453292519943295,
              1e-12);
  EXPECT_NEAR(arc_pitch(kProtractor, at_radius("3", draw::Unit::kCm)), 0.0523598775598299, 1e-12);
  EXPECT_EQ(arc_pitch(kProtractor, sheet()), 0.0);  // a straight scale has none
  const struct {
    const char* width;
    bool illegible;
  } cases[] = {{"0.1", true}, {"0.0858", false}, {"0.0859", true}, {"0.05", false}};
  for (const auto& c : cases) {
    draw::Sheet s = at_radius("30");
    s.line_width = exact(c.width);  // half of 0.171624 is 0.085812
    EXPECT_EQ(illegible(theodolite, s), c.illegible) << c.width;
  }
}

TEST(Circle, TableIsInDegrees) {
  int status = -1;
  const std::string csv = written(draw::write_csv, kProtractor, at_radius("30"), &status);
  EXPECT_EQ(status, draw::kWritten);
  EXPECT_NE(csv.find("main,-1,-1.000000,-1,\n"), std::string::npos);
  EXPECT_NE(csv.find("vernier,1,1.916667,23/12,"), std::string::npos);
  EXPECT_NE(csv.find("vernier,12,23.000000,23,"), std::string::npos);
  const std::string full =
      written(draw::write_csv, scale("1", 1, "1", "12", 12, "359"), at_radius("40"), &status);
  EXPECT_NE(full.find("main,359,359.000000,359,"), std::string::npos);
  EXPECT_EQ(full.find("main,360,"), std::string::npos);
  EXPECT_EQ(full.find("main,-1,"), std::string::npos);
}

// Unrolled circles: the band of the circumference, to wrap round a
// cylinder of the radius.

draw::Sheet unrolled(const char* radius, const char* turn, const char* length) {
  draw::Sheet sh = at_radius(radius);
  sh.unroll = true;
  if (turn != nullptr) sh.turn = exact(turn);
  if (length != nullptr) sh.length = exact(length);
  return sh;
}

// The length of k f along a band of radius r and turn t, in millionths,
// from the double nearest: the cases stay far from a half.
std::int64_t along(double k, double r, double t) {
  constexpr double kPi = 3.14159265358979323846;
  return std::llround(k / t * 2 * kPi * r * 1e6);
}

// A micrometer's thimble: a turn of the screw is 0.5 mm, 50 divisions of
// 0.01 mm round a radius of 8 mm, read to 0.001 mm by the sleeve's 10
// divisions over 9 of the thimble's.
TEST(Band, TheThimbleIsItsCircumferenceInFiftyDivisions) {
  const draw::Scale thimble = scale("0.5", 50, "1", "1000", 10, "0.09");
  draw::Plan p;
  ASSERT_EQ(draw::plan_drawing(thimble, unrolled("8", "0.5", "0.5"), &p), nullptr);
  EXPECT_TRUE(p.unrolled && p.full_circle && !p.circular);
  EXPECT_EQ(p.first_main, 0);
  EXPECT_EQ(p.last_main, 49);  // the 50th line is the zero again
  for (long j : {1L, 7L, 25L, 49L}) {
    const draw::Mark m = draw::main_mark(p, j);
    EXPECT_EQ(m.position, along(static_cast<double>(j) / 100, 8, 0.5)) << j;
    EXPECT_EQ(m.line.x1 - p.x0, m.position) << j;
  }
  EXPECT_EQ(draw::main_mark(p, 1).position, 1005310);  // 2 pi 8 / 50 = 1.0053096...
  // The sleeve's lines at 9/10 of a division each, every one rounded once.
  EXPECT_EQ(draw::vernier_mark(p, 10).position, along(0.09, 8, 0.5));
  EXPECT_EQ(draw::vernier_mark(p, 3).position, along(0.027, 8, 0.5));
  // Numbers in mm of the turn's values, as the table has them.
  EXPECT_STREQ(draw::main_mark(p, 0).label, "0");
  EXPECT_STREQ(draw::main_mark(p, 10).label, "0.1");
  EXPECT_STREQ(draw::vernier_mark(p, 10).label, "0.01");
  // The seam halfway across the closing division, one turn apart.
  EXPECT_EQ(p.x0 - p.seam_from, along(0.005, 8, 0.5));
  EXPECT_EQ(p.seam_to - p.seam_from, along(0.5, 8, 0.5));
  EXPECT_GT(p.seam_to, draw::main_mark(p, 49).line.x1);
  // The finer pitch is the sleeve's 0.009 mm: 0.9047787 mm round the thimble.
  EXPECT_EQ(draw::arc_pitch(p), static_cast<double>(along(0.009, 8, 0.5)) / 1e6);
  EXPECT_NE(std::strstr(p.title, "unrolled from a radius of 8 mm: 50.265482 mm a turn"), nullptr)
      << p.title;
  int status = -1;
  const std::string csv = written(draw::write_csv, thimble, unrolled("8", "0.5", "0.5"), &status);
  EXPECT_EQ(status, draw::kWritten);
  EXPECT_NE(csv.find("main,1,1.005310,1/100,\n"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("main,50,"), std::string::npos);
}

TEST(Band, DegreesAreNumberedAsTheCircleIs) {
  // An azimuth band: 1 degree lines, read to 5' by 12 divisions over 11.
  const draw::Scale azimuth = scale("1", 1, "1", "12", 12, "11");
  draw::Plan p;
  ASSERT_EQ(draw::plan_drawing(azimuth, unrolled("100", nullptr, "360"), &p), nullptr);
  EXPECT_EQ(p.last_main, 359);
  EXPECT_EQ(draw::main_mark(p, 90).position, along(90, 100, 360));
  EXPECT_EQ(draw::vernier_mark(p, 1).position, along(11.0 / 12, 100, 360));
  EXPECT_STREQ(draw::main_mark(p, 30).label, "30°");
  EXPECT_STREQ(draw::vernier_mark(p, 6).label, "30'");
  // Less than the turn is a straight piece of the band, no seam.
  ASSERT_EQ(draw::plan_drawing(azimuth, unrolled("30", nullptr, nullptr), &p), nullptr);
  EXPECT_FALSE(p.full_circle);
  EXPECT_EQ(p.first_main, -1);
  EXPECT_EQ(draw::main_mark(p, -1).position, -along(1, 30, 360));
  struct Cuts {
    int lines = 0;
  } cuts;
  draw::for_each_item(
      p,
      [](void* c, const draw::Item& it) {
        if (it.group == draw::Group::kCut) ++static_cast<Cuts*>(c)->lines;
      },
      &cuts);
  EXPECT_EQ(cuts.lines, 0);
}

TEST(Band, RefusesWhatCannotBeWrapped) {
  const struct {
    const char* name;
    draw::Scale scale;
    draw::Sheet sheet;
    const char* why;
  } cases[] = {
      {"a vernier of the whole turn", scale("0.5", 50, "1", "1000", 10, "0.5"),
       unrolled("8", "0.5", nullptr), "the vernier must span less than the turn"},
      {"lines a millionth apart round 0.1 mm", scale("1", 1, "1", "10", 10, "0.9"),
       unrolled("0.0001", nullptr, nullptr),
       "the finer pitch is below 0.000002 mm, finer than a file's 6 decimals can tell apart"},
  };
  for (const auto& c : cases) EXPECT_STREQ(check(c.scale, c.sheet), c.why) << c.name;
  draw::Sheet set = unrolled("30", nullptr, nullptr);
  set.set = true;
  EXPECT_STREQ(check(kProtractor, set), "an unrolled band is not drawn set at a reading");
}

// The widest of a scale's angles is measured once a layout: it must be the
// widest of every text of the handful, in both text forms, and that rests
// on every digit being as wide as every other.
TEST(Labels, TheWidestAngleIsTheWidestOfEveryText) {
  for (const draw::TextForm form : {draw::TextForm::kFont, draw::TextForm::kStrokes}) {
    for (char d = '1'; d <= '9'; ++d) {
      const char digit[] = {d, '\0'};
      EXPECT_EQ(draw::text_width(form, digit, 2100000), draw::text_width(form, "0", 2100000));
    }
  }
  const struct {
    const char* scenario;
    long count;
    const char* f;
    design::AngleUnit unit;
  } cases[] = {
      {"a 32,767-line vernier", 32767, "1/3276700", design::AngleUnit::kDegrees},
      {"a main scale of 0.01 degrees", 35999, "1/100", design::AngleUnit::kDegrees},
      {"minutes through a degree", 125, "1/60", design::AngleUnit::kDegrees},
      {"twenty seconds", 200, "1/180", design::AngleUnit::kDegrees},
      {"sevenths, rounded", 30, "1/7", design::AngleUnit::kDegrees},
      {"fewer lines than the handful", 5, "1/7", design::AngleUnit::kDegrees},
      {"hours' minutes", 1439, "1/60", design::AngleUnit::kHours},
  };
  for (const auto& c : cases) {
    for (const draw::TextForm form : {draw::TextForm::kFont, draw::TextForm::kStrokes}) {
      draw::Plan p;
      p.text_form = form;
      p.text_height = 2100000;
      p.angle_unit = c.unit;
      const design::Rational f = ratio(c.f);
      std::int64_t widest = 0;
      for (long k = c.count; k >= 0 && k > c.count - 12; --k) {
        char text[draw::kLabelSize];
        draw::label_text(k, f, true, c.unit, text, sizeof text);
        widest = std::max(widest, draw::text_width(form, text, p.text_height));
      }
      EXPECT_EQ(draw::widest_label(c.count, f, true, p), widest) << c.scenario;
    }
  }
}

}  // namespace
