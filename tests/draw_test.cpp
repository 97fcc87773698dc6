// The drawing library: exact arithmetic, the layout's positions and
// numbers, the refusals, and the files as written.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "design/rational.h"
#include "draw/draw.h"
#include "draw/exact.h"
#include "draw/layout.h"
#include "typed/muldiv.h"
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
const draw::Scale kRetrograde = scale("10", 10, "1", "50", 50, "51");

draw::Frac frac(const char* text) {
  draw::Frac f{};
  EXPECT_TRUE(draw::to_frac(exact(text), &f)) << text;
  return f;
}

TEST(Muldiv, ProductsAndQuotientsAreExact) {
  const std::uint64_t big = ~std::uint64_t{0};
  const typed::U128 p = typed::product(big, big);  // (2^64 - 1)^2 = 2^128 - 2^65 + 1
  EXPECT_EQ(p.hi, big - 1);
  EXPECT_EQ(p.lo, 1u);
  std::uint64_t rem = 0;
  const typed::U128 q = typed::divide(p, big, &rem);
  EXPECT_EQ(q.hi, 0u);
  EXPECT_EQ(q.lo, big);
  EXPECT_EQ(rem, 0u);
  typed::U128 t{0, 17};
  const typed::U128 d = typed::divide(t, 5, &rem);
  EXPECT_EQ(d.lo, 3u);
  EXPECT_EQ(rem, 2u);
  t = typed::U128{std::uint64_t{1} << 63, 0};
  EXPECT_FALSE(typed::times(&t, 2));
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
    draw::fraction_text(c.k, frac(c.f), text, sizeof text);
    EXPECT_STREQ(text, c.fraction) << c.k << " x " << c.f;
    draw::decimal_text(frac(c.f), text, sizeof text);
    EXPECT_STREQ(text, c.decimal) << c.f;
  }
  char text[48];
  draw::decimal_text(draw::Frac{false, 1, 180}, text, sizeof text);
  EXPECT_STREQ(text, "0.005556...");
  draw::fraction_text(60, draw::Frac{false, 59, 180}, text, sizeof text);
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
  };
  for (const auto& m : micros) {
    draw::micro_text(m.micro, m.trim, text, sizeof text);
    EXPECT_STREQ(text, m.text) << m.micro;
  }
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
  };
  for (const auto& c : cases) {
    const draw::Sheet mm{draw::Unit::kMm, exact(c.line_width)};
    const char* why = draw::check(c.scale, mm);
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
  EXPECT_STREQ(draw::check(kCaliper, in), "the line width must be from 0.000001 in to 0.4 in");
  EXPECT_EQ(draw::check(kCaliper, sheet(draw::Unit::kIn)), nullptr);
  char text[32];
  draw::Frac w{};
  ASSERT_TRUE(draw::to_frac(draw::default_line_width(draw::Unit::kIn), &w));
  draw::fraction_text(1, w, text, sizeof text);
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
    EXPECT_EQ(draw::illegible(c.scale, draw::Sheet{draw::Unit::kMm, exact(c.width)}), c.illegible)
        << c.name;
  }
}

TEST(Layout, CaliperLinesAndNumbers) {
  draw::Plan p;
  ASSERT_EQ(draw::plan_drawing(kCaliper, sheet(), &p), nullptr);
  EXPECT_EQ(p.first_main, -10);
  EXPECT_EQ(p.last_main, 60);  // one major past 49, whole majors
  EXPECT_EQ(p.x0, 20000000);
  EXPECT_EQ(p.vernier_step, 5);
  EXPECT_EQ(p.main_step, 1);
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
  // Lengths: majors longest, the half middle-sized, the rest short; the
  // vernier's ends longer; main lines end on the edge, vernier lines start there.
  const std::int64_t major = p.edge - draw::main_mark(p, 10).line.y1;
  const std::int64_t half = p.edge - draw::main_mark(p, 15).line.y1;
  const std::int64_t minor = p.edge - draw::main_mark(p, 13).line.y1;
  EXPECT_GT(major, half);
  EXPECT_GT(half, minor);
  EXPECT_EQ(draw::main_mark(p, 13).line.y2, p.edge);
  EXPECT_EQ(v50.line.y1, p.edge);
  EXPECT_GT(v50.line.y2 - p.edge, draw::vernier_mark(p, 25).line.y2 - p.edge);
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

TEST(Layout, RetrogradeIsNumberedFromItsOtherEnd) {
  draw::Plan p;
  ASSERT_EQ(draw::plan_drawing(kRetrograde, sheet(), &p), nullptr);  // 51 = 1 x 50 + 1
  EXPECT_TRUE(p.retrograde);
  EXPECT_STREQ(draw::vernier_mark(p, 0).label, "1");
  EXPECT_STREQ(draw::vernier_mark(p, 45).label, "0.1");
  EXPECT_STREQ(draw::vernier_mark(p, 50).label, "0");
}

TEST(Layout, LabelStepKeepsNumbersApart) {
  const struct {
    const char* name;
    draw::Scale scale;
    long main_step;
    long vernier_step;
  } cases[] = {
      {"caliper", kCaliper, 1, 5},
      // "20" needs 2.9 mm, "0.027778" 10.1 mm: 50 vernier divisions are 16.4 mm.
      {"degrees: 1 mm majors, 0.33 mm vernier divisions", kDegrees, 5, 50},
      // Only the zeros: the next step is past the last line.
      {"inch caliper drawn in mm: 1 / 40 / 0.001, 25 over 0.6",
       scale("1", 40, "1", "1000", 25, "0.6"), 2, 50},
      {"a coarse scale", scale("100", 10, "1", "1", 10, "99"), 1, 1},
  };
  for (const auto& c : cases) {
    draw::Plan p;
    ASSERT_EQ(draw::plan_drawing(c.scale, sheet(), &p), nullptr) << c.name;
    EXPECT_EQ(p.main_step, c.main_step) << c.name;
    EXPECT_EQ(p.vernier_step, c.vernier_step) << c.name;
  }
}

std::string written(int (*writer)(std::FILE*, const draw::Scale&, const draw::Sheet&),
                    const draw::Scale& s, const draw::Sheet& sh, int* status) {
  std::FILE* f = temp_file();
  EXPECT_NE(f, nullptr);
  *status = writer(f, s, sh);
  std::string text;
  std::rewind(f);
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  return text;
}

TEST(Writers, TableOfASmallDesign) {
  // 1 / 2 / 0.25: two vernier divisions over one half (the proposal). The
  // numbers 0, 1, 2 at 1 mm would touch: every second one is drawn.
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
            "vernier,2,0.500000,1/2,0.5\n");
}

TEST(Writers, RefusedDesignsWriteNothing) {
  draw::Scale s = kCaliper;
  s.nsub = 0;
  for (auto writer : {draw::write_csv, draw::write_svg, draw::write_dxf}) {
    int status = -1;
    EXPECT_EQ(written(writer, s, sheet(), &status), "");
    EXPECT_EQ(status, draw::kRefused);
  }
}

TEST(Writers, TitleAndWordsAreEscaped) {
  draw::Scale s = kCaliper;
  s.warning = "a <b> & \"c\" \x01 \xff 5%";
  int status = -1;
  const std::string svg = written(draw::write_svg, s, sheet(), &status);
  EXPECT_EQ(status, draw::kWritten);
  EXPECT_NE(svg.find("; a &lt;b&gt; &amp; &quot;c&quot; ? ? 5%</text>"), std::string::npos);
  const std::string dxf = written(draw::write_dxf, s, sheet(), &status);
  EXPECT_NE(dxf.find("; a <b> & \"c\" ? ? 5%%%\n"), std::string::npos);
  EXPECT_NE(dxf.find("must measure 100 mm when printed at 100%%%\n"), std::string::npos);
}

TEST(Writers, AFailingStreamIsReported) {
#ifndef _WIN32
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  EXPECT_EQ(draw::write_svg(full, kCaliper, sheet()), draw::kNotWritten);
  std::fclose(full);
#else
  GTEST_SKIP() << "no /dev/full";
#endif
}

}  // namespace
