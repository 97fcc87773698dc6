// Real designs through the whole run: what a machinist or a student types,
// and the count, the proposed span, the vernier division and the warning
// they get back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "design/run.h"
#include "design/values.h"
#include "design/vernier.h"
#include "tests/screen.h"

namespace {

struct Design {
  const char* scenario;
  const char* answers;   // major, nsub, least, span: one line each
  const char* count;     // the count line's number; null: the design is refused
  const char* proposal;  // the proposed span to four places
  const char* bracket;   // the span question's default
  const char* vdiv;      // the vernier division to four places
  const char* warning;   // the reading the warning names; null: no warning
};

// GoogleTest shows a parameter it cannot print as its bytes, pointers and
// all, which change from run to run: show the scenario instead.
void PrintTo(const Design& d, std::ostream* os) { *os << d.scenario; }

const Design kDesigns[] = {
    // The designs the program has always accepted keep their figures.
    {"all defaults", "\n\n\n\n", "4", "0.8750", "[0.875]", "0.2188", nullptr},
    {"a vernier of one division", "1\n32\n\n\n", "1", "0.9688", "[0.96875]", "0.9688", nullptr},
    {"whole in 64 bits too", "1\n10\n0.025\n\n", "4", "0.9000", "[0.9]", "0.2250", nullptr},
    {"retrograde, read backwards", "1\n6\n1/24\n\n", "4", "0.8333", "[0.833333333]", "0.2083",
     nullptr},
    {"not whole", "1\n8\n0.03\n", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"beyond a 16-bit count", "40000\n1\n1\n", nullptr, nullptr, nullptr, nullptr, nullptr},
    // Whole designs that 64-bit quotients such as 9.999999999999998 lost.
    {"a tenth read to a hundredth", "0.7\n7\n0.01\n\n", "10", "0.9000", "[0.9]", "0.0900", nullptr},
    {"three tenths", "0.3\n3\n0.01\n\n", "10", "0.9000", "[0.9]", "0.0900", nullptr},
    {"retrograde proposal kept", "1.2\n12\n0.02\n\n", "5", "1.1000", "[1.1]", "0.2200", nullptr},
    {"a fortieth read to a thousandth", "0.6\n24\n0.001\n\n", "25", "0.6000", "[0.6]", "0.0240",
     nullptr},
    {"reading 0.03 on sixtieths", "0.9\n15\n0.03\n\n", "2", "0.7800", "[0.78]", "0.3900", nullptr},
    {"the grouped proposal typed back", "3600\n3\n20\n70,800\n", "60", "70800.0000", "[70,800]",
     "1180.0000", nullptr},
    {"fractions typed", "7/10\n7\n1/100\n\n", "10", "0.9000", "[0.9]", "0.0900", nullptr},
    {"e-notation typed", "1e-1\n1\n1e-2\n\n", "10", "0.9000", "[0.9]", "0.0900", nullptr},
    {"still not whole", "0.9\n15\n0.031\n", nullptr, nullptr, nullptr, nullptr, nullptr},
    // Instruments whose N - 1 main divisions make no vernier: a direct one
    // of n divisions over k n - 1 of them instead.
    {"metric caliper, 0.02 mm", "10\n10\n0.02\n\n", "50", "49.0000", "[49]", "0.9800", nullptr},
    {"metric caliper, 0.05 mm", "1\n1\n0.05\n\n", "20", "19.0000", "[19]", "0.9500", nullptr},
    {"one main division only", "1\n1\n0.02\n\n", "50", "49.0000", "[49]", "0.9800", nullptr},
    {"inch caliper, 0.001 in", "1\n40\n0.001\n\n", "25", "0.6000", "[0.6]", "0.0240", nullptr},
    {"degrees read to 5 minutes", "1\n2\n1/12\n\n", "6", "2.5000", "[2.5]", "0.4167", nullptr},
    {"mixed number", "1-1/2\n12\n1/32\n\n", "4", "1.3750", "[1.375]", "0.3438", nullptr},
    {"mixed number with a blank", "1 1/2\n12\n1/32\n\n", "4", "1.3750", "[1.375]", "0.3438",
     nullptr},
    // A typed span is held to the same rule.
    {"typed: N - 1 divisions", "1\n40\n0.001\n0.975\n", "25", "0.6000", "[0.6]", "0.0390", "0.001"},
    {"typed: direct", "1\n40\n0.001\n0.6\n", "25", "0.6000", "[0.6]", "0.0240", nullptr},
    {"typed: retrograde", "1\n40\n0.001\n0.65\n", "25", "0.6000", "[0.6]", "0.0260", nullptr},
    {"typed: e-notation", "1\n40\n0.001\n6e-1\n", "25", "0.6000", "[0.6]", "0.0240", nullptr},
    {"typed: a fraction reads 7", "\n\n\n7/8\n", "4", "0.8750", "[0.875]", "1.7500", "0.03125"},
    {"count typed 8.5 reads 8", "\n8.5\n\n\n", "4", "0.8750", "[0.875]", "0.2188", nullptr},
    {"typed: three divisions", "\n\n\n0.375\n", "4", "0.8750", "[0.875]", "0.0938", nullptr},
    {"typed: nine, retrograde", "\n\n\n1.125\n", "4", "0.8750", "[0.875]", "0.2813", nullptr},
    {"typed: not whole divisions", "\n\n\n0.8\n", "4", "0.8750", "[0.875]", "0.2000", "0.03125"},
    {"typed, one main division: not whole", "1\n1\n0.05\n0.5\n", "20", "19.0000", "[19]", "0.0250",
     "0.05"},
    {"typed, one vernier division: not whole", "1\n32\n\n0.01\n", "1", "0.9688", "[0.96875]",
     "0.0100", "0.03125"},
    {"typed: the proposal's digits", "\n\n\n0.875\n", "4", "0.8750", "[0.875]", "0.2188", nullptr},
    // A working span with no finite decimal (5/6, 59/3) passes when typed
    // up to rounding: the proposal in full, or rounded to four places or more.
    {"retrograde, the proposal typed in full", "1\n6\n1/24\n0.8333333333333334\n", "4", "0.8333",
     "[0.833333333]", "0.2083", nullptr},
    {"retrograde, the bracket typed back", "1\n6\n1/24\n0.833333333\n", "4", "0.8333",
     "[0.833333333]", "0.2083", nullptr},
    {"retrograde, four places", "1\n6\n1/24\n0.8333\n", "4", "0.8333", "[0.833333333]", "0.2083",
     nullptr},
    {"retrograde, six units in the last place off", "1\n6\n1/24\n0.833333333333334\n", "4",
     "0.8333", "[0.833333333]", "0.2083", "0.041666667"},
    {"retrograde, three places", "1\n6\n1/24\n0.833\n", "4", "0.8333", "[0.833333333]", "0.2082",
     "0.041666667"},
    {"20-second theodolite, the proposal in full", "1\n3\n1/180\n19.666666666666664\n", "60",
     "19.6667", "[19.666666667]", "0.3278", nullptr},
    {"20-second theodolite, the bracket typed back", "1\n3\n1/180\n19.666666667\n", "60", "19.6667",
     "[19.666666667]", "0.3278", nullptr},
    {"20-second theodolite, four places", "1\n3\n1/180\n19.6667\n", "60", "19.6667",
     "[19.666666667]", "0.3278", nullptr},
    {"20-second theodolite, two places", "1\n3\n1/180\n19.67\n", "60", "19.6667", "[19.666666667]",
     "0.3278", "0.005555556"},
    {"20-second theodolite, retrograde to four places", "1\n3\n1/180\n20.3333\n", "60", "19.6667",
     "[19.666666667]", "0.3389", nullptr},
    // Four places that name two multiples of mdiv (10^-4 >= mdiv) say nothing.
    {"four places coarser than mdiv", "1\n30000\n1/90000\n0.0001\n", "3", "1.0000", "[0.999966667]",
     "0.0000", "0.000011111"},
    // Nor does a span far beyond the scale, however few units it is off.
    {"a span far beyond the scale", "\n\n\n1e17\n", "4", "0.8750", "[0.875]",
     "25000000000000000.0000", "0.03125"},
    // Negative designs keep major - mdiv; a typed span is still checked.
    {"negative major", "-1\n8\n\n\n", "-4", "-0.8750", "[-0.875]", "0.2188", nullptr},
    {"negative reading", "1\n8\n-0.03125\n\n", "-4", "0.8750", "[0.875]", "-0.2188", nullptr},
    {"negative major and reading", "-10\n10\n-0.02\n\n", "50", "-9.0000", "[-9]", "-0.1800",
     nullptr},
    {"negative, typed: direct", "-10\n10\n-0.02\n-49\n", "50", "-9.0000", "[-9]", "-0.9800",
     nullptr},
    {"negative, typed: not whole", "-10\n10\n-0.02\n-9.5\n", "50", "-9.0000", "[-9]", "-0.1900",
     "-0.02"},
    {"negative, typed: the proposal", "-10\n10\n-0.02\n-9\n", "50", "-9.0000", "[-9]", "-0.1800",
     "-0.02"},
    {"negative count, typed span", "1\n-8\n\n0.8\n", "-4", "1.1250", "[1.125]", "-0.2000", nullptr},
    // A span of no divisions, and one backwards, work no vernier.
    {"typed span of 0", "1\n8\n\n0\n", "4", "0.8750", "[0.875]", "0.0000", "0.03125"},
    {"typed span backwards", "1\n8\n\n-0.875\n", "4", "0.8750", "[0.875]", "-0.2188", "0.03125"},
    // The whole part before the first '-', the fraction after it: 1 + -3/8.
    {"a dash doubled", "1--3/8\n8\n5/64\n\n", "1", "0.5469", "[0.546875]", "0.5469", nullptr},
    // Exact while the terms are below 2^63; beyond, the 64-bit quotient.
    {"18 decimals: exact", "1.000000000000000001\n1\n1\n", nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"19 decimals: 64-bit", "1.0000000000000000001\n1\n1\n\n", "1", "1.0000", "[1]", "1.0000",
     nullptr},
    // Nothing exact to hold a typed span to: no warning.
    {"19 decimals: span unchecked", "1.0000000000000000001\n1\n1\n0.5\n", "1", "1.0000", "[1]",
     "0.5000", nullptr},
};

class RealDesign : public testing::TestWithParam<Design> {};

TEST_P(RealDesign, ReportsAWorkingVernier) {
  const Design& d = GetParam();
  Screen screen(d.answers);
  design::run();
  const std::string out = screen.text();
  const std::string refused = "\nnumber of vernier subdivisions not an integer\n";
  if (d.count == nullptr) {
    ASSERT_GE(out.size(), refused.size());
    EXPECT_EQ(out.substr(out.size() - refused.size()), refused);
    return;
  }
  EXPECT_EQ(out.find(refused), std::string::npos);
  const std::string lines[] = {
      std::string("number of subdivisions required on vernier scale = ") + d.count + "\n",
      std::string("\na typical vernier scale would span a distance of ") + d.proposal + "\n",
      std::string("distance spanned by vernier scale ") + d.bracket + " ? ",
      std::string("\ndistance spanned by one division on vernier scale = ") + d.vdiv + "\n",
  };
  for (const std::string& line : lines) EXPECT_NE(out.find(line), std::string::npos) << line;
  const std::string warning = "\nwith this span, one division on vernier scale does not measure ";
  if (d.warning == nullptr) {
    EXPECT_EQ(out.find(warning), std::string::npos);
  } else {
    const std::string tail = warning + d.warning + "\n";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, RealDesign, testing::ValuesIn(kDesigns),
                         [](const testing::TestParamInfo<Design>& info) {
                           std::string n = info.param.scenario;
                           for (char& c : n) {
                             const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                                (c >= '0' && c <= '9');
                             if (!alnum) c = '_';
                           }
                           return n;
                         });

TEST(ZeroCount, StopsRightAfterTheCountLine) {
  const struct {
    const char* scenario;
    const char* answers;  // more than the run may read: it must ask for none of them
  } cases[] = {
      {"a major division that is not a number", "abc\n\n\n0.5\n"},
      {"a major division of 0", "0\n\n\n\n"},
      {"a reading beyond any real", "1\n8\n1e999\n0.5\n"},
      {"a negative zero major division", "-0\n\n\n\n"},
  };
  const std::string tail =
      "number of subdivisions required on vernier scale = 0\n"
      "\nnumber of subdivisions required on vernier scale must not be zero\n";
  for (const auto& c : cases) {
    Screen screen(c.answers);
    const design::Outcome o = design::run();
    const std::string out = screen.text();
    ASSERT_GE(out.size(), tail.size()) << c.scenario;
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << c.scenario;
    EXPECT_EQ(out.find("distance spanned by vernier scale"), std::string::npos) << c.scenario;
    EXPECT_FALSE(o.values.reported) << c.scenario;
  }
}

TEST(ProposedDivisions, FallsBackToTheSmallestDirectVernier) {
  const struct {
    int nsub, nvern, divisions;
  } cases[] = {
      {8, 4, 0},    {32, 1, 0},  {6, 4, 0},  // N - 1 works: major - mdiv
      {10, 50, 49}, {1, 50, 49}, {2, 6, 5},  // nothing below N: n - 1
      {40, 25, 24}, {15, 2, 13},             // the largest k n - 1 below N
      {1, 1, 1},    {1, 2, 1},               // one main division: no span of none
  };
  for (const auto& c : cases) {
    EXPECT_EQ(design::proposed_divisions(c.nsub, c.nvern), c.divisions)
        << c.nsub << " / " << c.nvern;
  }
}

}  // namespace

namespace {

// The outcome keeps each answer as it was typed, and only those the run
// asked for: none after a refusal, a long one cut to what a member quotes.
TEST(Outcome, KeepsTheAnswersAsTyped) {
  const std::string long_span(300, '7');
  const struct {
    const char* scenario;
    std::string answers;
    std::vector<std::string> typed;
    bool last_cut;
  } cases[] = {
      {"all four", "10\n10\n0.02\n 49 \n", {"10", "10", "0.02", " 49 "}, false},
      {"Enter keeps the defaults", "\n\n\n\n", {"", "", "", ""}, false},
      {"a CR-LF line end is no part of it", "10\r\n10\n0.02\n\n", {"10", "10", "0.02", ""}, false},
      {"refused at the count: three", "1\n8\n0.03\n49\n", {"1", "8", "0.03"}, false},
      {"a long span cut",
       "10\n10\n0.02\n" + long_span + "\n",
       {"10", "10", "0.02", long_span.substr(0, design::kTypedSize - 1)},
       true},
  };
  for (const auto& c : cases) {
    Screen screen(c.answers);
    const design::Outcome o = design::run();
    ASSERT_EQ(o.answer_count, static_cast<int>(c.typed.size())) << c.scenario;
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
      EXPECT_EQ(design::answer_typed(o, static_cast<int>(i)), c.typed[i]) << c.scenario << " " << i;
    }
    EXPECT_EQ(design::answer_typed(o, o.answer_count), nullptr) << c.scenario;
    EXPECT_EQ(o.answers[o.answer_count - 1].cut, c.last_cut) << c.scenario;
  }
}

}  // namespace
