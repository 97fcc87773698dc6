// The vernier asked for by modulus and direction: the proposal of a modulus,
// the smallest modulus for a pitch, the spans to choose from, and which
// modulus a span is.
#include <gtest/gtest.h>

#include <cstdint>

#include "design/modulus.h"
#include "design/vernier.h"
#include "tests/ratio.h"

namespace {

using design::Direction;
using design::Fit;
using design::Pitch;

constexpr Direction kDirect = Direction::kDirect;
constexpr Direction kRetro = Direction::kRetrograde;

// A design as typed: major / nsub / least, with its count.
struct Design {
  // The exact quotient major / nsub, as main_division gives it: 1/3 for "1" and 3, never a rounded
  // real.
  design::Rational mdiv;
  // How many divisions the vernier has, the n of every K n - 1 and K n + 1 below; 1 / 1 / 0.05
  // gives 20.
  int nvern;
};

// Turns the typed terms into the two values that propose, min_pitch and choices take. The terms
// must give a whole count, or the expectation fails with the terms in its message; the test still
// goes on, with whatever count n then holds. nsub is narrowed to 16 bits for the count, so a row
// must stay within that range.
Design design_of(const char* major, int nsub, const char* least) {
  std::int16_t n = 0;
  EXPECT_EQ(design::vernier_count(ratio(major), static_cast<std::int16_t>(nsub), ratio(least), &n),
            design::Count::kWhole)
      << major << " / " << nsub << " / " << least;
  return {design::main_division(ratio(major), nsub), n};
}

// -1, 0 or 1 as a is below, equal to or above b (both known).
int order(const design::Rational& a, const design::Rational& b) {
  // Compares by the sign of the exact a + (-b), so two pitches that differ only far down are still
  // told apart. The sign is a flag beside num, so a zero b is left as it is and no minus zero goes
  // into the sum.
  design::Rational minus_b = b;
  if (b.num != 0) minus_b.negative = !b.negative;
  const design::Rational d = design::sum(a, minus_b);
  // A sum that is not known has no sign to go by, so the test fails here and the order returned
  // means nothing.
  EXPECT_TRUE(d.known);
  // Zero is settled by num before the flag is looked at, so equal values give 0 whatever their
  // sign flag says.
  if (d.num == 0) return 0;
  return d.negative ? -1 : 1;
}

// terms shows the fraction itself, so 0.1 has to come out as 1/10 and not as the double nearest to
// it, and the sign of the major division has to carry over.
TEST(MainDivision, IsExact) {
  EXPECT_EQ(terms(design::main_division(ratio("1"), 3)), "1/3");
  EXPECT_EQ(terms(design::main_division(ratio("0.1"), 1)), "1/10");
  EXPECT_EQ(terms(design::main_division(ratio("-1"), 8)), "-1/8");
  // No subdivisions, and a major division too large to hold, both give a value that is not known,
  // shown as "?".
  EXPECT_EQ(terms(design::main_division(ratio("1"), 0)), "?");
  EXPECT_EQ(terms(design::main_division(ratio("1e999"), 1)), "?");
}

// A modulus K over n divisions spans K n - 1 main divisions when direct and K n + 1 when
// retrograde; the span is that many times mdiv, and vdiv is the span over n. For the theodolite,
// 1/3 with n = 60 and K = 1 gives 59 divisions, a span of 59/3 and a vernier division of 59/180.
TEST(Propose, SpansKnMinusOrPlusOne) {
  const struct {
    const char* scenario;
    const char* mdiv;
    int nvern;
    int modulus;
    Direction direction;
    // known is false when there is nothing to reckon with: n or the modulus is 0, or mdiv is not
    // known. works is false when the figures exist but the span is not above 0, as with one
    // division at modulus 1 (1 - 1 = 0) or a main division that is zero or negative.
    bool known, works;
    // Needs 64 bits: the largest modulus over 32767 divisions spans 2147483647 * 32767 + 1 =
    // 70366596661250.
    std::int64_t divisions;
    const char* span;
    const char* vdiv;
  } cases[] = {
      {"caliper 1 / 1 / 0.05, modulus 2", "1", 20, 2, kDirect, true, true, 39, "39", "39/20"},
      {"the same, retrograde", "1", 20, 2, kRetro, true, true, 41, "41", "41/20"},
      {"theodolite 1 / 3 / 20\"", "1/3", 60, 1, kDirect, true, true, 59, "59/3", "59/180"},
      {"bevel protractor 1 / 1 / 5', modulus 2", "1", 12, 2, kDirect, true, true, 23, "23",
       "23/12"},
      {"sextant 10' / 1 / 10\"", "1/6", 60, 1, kDirect, true, true, 59, "59/6", "59/360"},
      {"a tenth, exactly", "0.1", 10, 1, kDirect, true, true, 9, "9/10", "9/100"},
      {"one division, modulus 1: no span", "1", 1, 1, kDirect, true, false, 0, "0", "0"},
      {"one division, retrograde", "1", 1, 1, kRetro, true, true, 2, "2", "2"},
      {"a negative main division", "-1/8", 4, 1, kDirect, true, false, 3, "-3/8", "-3/32"},
      {"a zero main division", "0", 4, 1, kDirect, true, false, 3, "0", "0"},
      {"the largest modulus", "1", 32767, 2147483647, kRetro, true, true, 70366596661250,
       "70366596661250", "70366596661250/32767"},
      {"no divisions", "1", 0, 1, kDirect, false, false, 0, "0", "0"},
      {"a modulus of 0", "1", 20, 0, kDirect, false, false, 0, "0", "0"},
      {"a main division not known", "1e999", 20, 1, kDirect, false, false, 0, "0", "0"},
  };
  for (const auto& c : cases) {
    const design::Proposal p = design::propose(ratio(c.mdiv), c.nvern, c.modulus, c.direction);
    EXPECT_EQ(p.known, c.known) << c.scenario;
    EXPECT_EQ(p.works, c.works) << c.scenario;
    // In the rows that are not known the remaining columns are only filled in, so they are not
    // compared.
    if (!c.known) continue;
    EXPECT_EQ(p.modulus, c.modulus) << c.scenario;
    EXPECT_EQ(p.direction, c.direction) << c.scenario;
    EXPECT_EQ(p.divisions, c.divisions) << c.scenario;
    EXPECT_EQ(terms(p.span), c.span) << c.scenario;
    EXPECT_EQ(terms(p.vdiv), c.vdiv) << c.scenario;
  }
}

// The smallest modulus is the first whose vernier division is at least the pitch. For the caliper
// and 1.5, modulus 1 gives 19/20, too small, and modulus 2 gives 39/20. Only the main division and
// the count reach min_pitch, so 1 / 1, 10 / 10 and 100 / 100 must agree.
TEST(MinPitch, ProposesTheSameWhateverTheMajorDivision) {
  const struct {
    const char* scenario;
    const char* major;  // the design major / nsub / least, in an order that packs
    const char* least;
    int nsub;
    Direction direction;
    // A pitch of 0 or less asks for nothing, so the first modulus that works is taken: 1 as a
    // rule, but 2 for one division read directly, where modulus 1 spans nothing.
    const char* pitch;
    // The search ends at modulus 1000. With n = 20 that gives 19999/20 = 999.95, so a pitch of
    // 999.95 is found and 999.96 is beyond.
    Pitch outcome;
    int modulus;
    std::int64_t divisions;
    const char* vdiv;
  } cases[] = {
      {"caliper in 1 mm", "1", "0.05", 1, kDirect, "1.5", Pitch::kFound, 2, 39, "39/20"},
      {"caliper in 10 mm", "10", "0.05", 10, kDirect, "1.5", Pitch::kFound, 2, 39, "39/20"},
      {"caliper in 100 mm", "100", "0.05", 100, kDirect, "1.5", Pitch::kFound, 2, 39, "39/20"},
      {"caliper, a tenth", "1", "0.1", 1, kDirect, "1.5", Pitch::kFound, 2, 19, "19/10"},
      {"caliper, a fiftieth", "1", "0.02", 1, kDirect, "1.5", Pitch::kFound, 2, 99, "99/50"},
      {"caliper, a fiftieth, 0.9", "1", "0.02", 1, kDirect, "0.9", Pitch::kFound, 1, 49, "49/50"},
      {"retrograde", "1", "0.05", 1, kRetro, "1.5", Pitch::kFound, 2, 41, "41/20"},
      {"retrograde, a small pitch", "1", "0.05", 1, kRetro, "0.5", Pitch::kFound, 1, 21, "21/20"},
      {"a pitch met exactly", "1", "0.05", 1, kDirect, "1.95", Pitch::kFound, 2, 39, "39/20"},
      {"a pitch just missed", "1", "0.05", 1, kDirect, "1.9500001", Pitch::kFound, 3, 59, "59/20"},
      {"no pitch", "1", "0.05", 1, kDirect, "0", Pitch::kFound, 1, 19, "19/20"},
      {"a negative pitch", "1", "0.05", 1, kRetro, "-3", Pitch::kFound, 1, 21, "21/20"},
      {"one division: modulus 1 spans nothing", "1", "1", 1, kDirect, "0", Pitch::kFound, 2, 1,
       "1"},
      {"the bevel protractor in degrees", "1", "1/12", 1, kDirect, "1.5", Pitch::kFound, 2, 23,
       "23/12"},
      {"modulus 1000 exactly", "1", "0.05", 1, kDirect, "999.95", Pitch::kFound, 1000, 19999,
       "19999/20"},
      {"beyond modulus 1000", "1", "0.05", 1, kDirect, "999.96", Pitch::kBeyond, 0, 0, ""},
      {"far beyond", "1", "0.05", 1, kDirect, "1e6", Pitch::kBeyond, 0, 0, ""},
      {"a negative main division", "-1", "-0.05", 1, kDirect, "1", Pitch::kNoDesign, 0, 0, ""},
      {"a pitch not known", "1", "0.05", 1, kDirect, "1e999", Pitch::kUnknown, 0, 0, ""},
  };
  for (const auto& c : cases) {
    const Design d = design_of(c.major, c.nsub, c.least);
    design::Proposal p;
    const Pitch outcome = design::min_pitch(d.mdiv, d.nvern, ratio(c.pitch), c.direction, &p);
    EXPECT_EQ(outcome, c.outcome) << c.scenario;
    // The proposal is compared only when one was both wanted and found; a wrong outcome has
    // already been reported above.
    if (c.outcome != Pitch::kFound || outcome != Pitch::kFound) continue;
    EXPECT_TRUE(p.works) << c.scenario;
    EXPECT_EQ(p.direction, c.direction) << c.scenario;
    EXPECT_EQ(p.modulus, c.modulus) << c.scenario;
    EXPECT_EQ(p.divisions, c.divisions) << c.scenario;
    EXPECT_EQ(terms(p.vdiv), c.vdiv) << c.scenario;
  }
}

TEST(MinPitch, SaysWhenThereIsNoVernier) {
  design::Proposal p;
  // A main division of zero or less is refused before the pitch counts: -1 with n = 20 would give
  // -19/20, which is above the pitch of -5, and yet there is no design.
  EXPECT_EQ(design::min_pitch(ratio("0"), 20, ratio("1"), kDirect, &p), Pitch::kNoDesign);
  EXPECT_EQ(design::min_pitch(ratio("-1"), 20, ratio("-5"), kDirect, &p), Pitch::kNoDesign);
  EXPECT_EQ(design::min_pitch(ratio("1"), 0, ratio("1"), kDirect, &p), Pitch::kNoDesign);
  // A main division too large to hold is told apart from one that is known but unusable.
  EXPECT_EQ(design::min_pitch(ratio("1e999"), 20, ratio("1"), kDirect, &p), Pitch::kUnknown);
  EXPECT_FALSE(p.known);  // untouched
}

// The smallest modulus found by trying each in turn.
int first_modulus(const Design& d, const design::Rational& pitch, Direction direction) {
  // The slow answer that min_pitch is held against. works is asked first, because a span of 0
  // would otherwise meet a pitch of 0 or less: one division, direct, must give 2 and not 1.
  for (int k = 1; k <= design::kMostModulus; ++k) {
    const design::Proposal p = design::propose(d.mdiv, d.nvern, k, direction);
    if (p.works && order(p.vdiv, pitch) >= 0) return k;
  }
  // 0 is no modulus; the test below reads it as kBeyond.
  return 0;
}

// Every design is tried with every pitch both ways. The largest main division here is 1, so the
// pitch 1234.5 is beyond modulus 1000 for each design, while 99.9 comes close to the limit: with
// 0.1 and n = 10, direct, it takes modulus 1000 itself.
TEST(MinPitch, IsTheFirstModulusThatMeetsThePitch) {
  const struct {
    const char* major;
    int nsub;
    const char* least;
  } designs[] = {
      {"1", 1, "0.05"},  {"1", 1, "1"},       {"1", 1, "0.5"},        {"0.7", 7, "0.01"},
      {"1", 3, "1/180"}, {"1/6", 1, "1/360"}, {"25.4", 40, "0.0254"}, {"1", 8, "1/128"},
  };
  const char* pitches[] = {"-1",  "0",    "0.01", "0.3", "0.5",  "0.98",  "1",
                           "1.5", "2.05", "7/3",  "10",  "99.9", "1234.5"};
  for (const auto& g : designs) {
    const Design d = design_of(g.major, g.nsub, g.least);
    for (const char* pitch : pitches) {
      for (const Direction direction : {kDirect, kRetro}) {
        design::Proposal p;
        const Pitch outcome = design::min_pitch(d.mdiv, d.nvern, ratio(pitch), direction, &p);
        const int want = first_modulus(d, ratio(pitch), direction);
        EXPECT_EQ(outcome, want == 0 ? Pitch::kBeyond : Pitch::kFound)
            << g.major << " / " << g.nsub << " / " << g.least << " pitch " << pitch;
        if (outcome == Pitch::kFound) {
          EXPECT_EQ(p.modulus, want) << pitch;
        }
      }
    }
  }
}

// The order is part of what is tested: index i holds modulus i / 2 + 1, direct when i is even and
// retrograde when odd. Index 3 is thus modulus 2, retrograde, 2 * 20 + 1 = 41. The two lists hold
// six entries and must grow with kChoices.
TEST(Choices, AreModuliOneToThreeEachWay) {
  const Design d = design_of("1", 1, "0.05");
  const design::Choices c = design::choices(d.mdiv, d.nvern);
  const std::int64_t divisions[] = {19, 21, 39, 41, 59, 61};
  const char* vdivs[] = {"19/20", "21/20", "39/20", "41/20", "59/20", "61/20"};
  for (int i = 0; i < design::kChoices; ++i) {
    const design::Proposal& p = c.choice[i];
    EXPECT_TRUE(p.works) << i;
    EXPECT_EQ(p.modulus, i / 2 + 1) << i;
    EXPECT_EQ(p.direction, i % 2 == 0 ? kDirect : kRetro) << i;
    EXPECT_EQ(p.divisions, divisions[i]) << i;
    EXPECT_EQ(terms(p.span), terms(ratio(std::to_string(divisions[i]).c_str()))) << i;
    EXPECT_EQ(terms(p.vdiv), vdivs[i]) << i;
  }
  // One division: modulus 1, direct, spans nothing.
  const design::Choices one = design::choices(ratio("1"), 1);
  // The choice that spans nothing keeps its place and is only marked, so the other five stay at
  // their indices.
  EXPECT_FALSE(one.choice[0].works);
  for (int i = 1; i < design::kChoices; ++i) EXPECT_TRUE(one.choice[i].works) << i;
}

// The way back from a span: span / mdiv must be a whole number m, and m must be K n - 1 or K n + 1
// with K at least 1. For the caliper 39 / 1 = 39 = 2 * 20 - 1, so modulus 2, direct.
TEST(SpanFit, SaysWhichModulusAndDirection) {
  const struct {
    const char* scenario;
    const char* span;
    const char* mdiv;
    int nvern;
    // Decides only where both directions hold, which takes n of 1 or 2: 3 is 2 * 2 - 1 and also 1
    // * 2 + 1. Elsewhere it yields, as in the first row, where retrograde is preferred and direct
    // is found.
    design::Direction prefer;
    Fit fit;
    design::Direction direction;
    // A whole count that fits no vernier is still given, even 0 or -19, with modulus 0. When the
    // count is not whole or not known, both are 0.
    std::int64_t divisions, modulus;
  } cases[] = {
      {"caliper, modulus 2", "39", "1", 20, kRetro, Fit::kWorks, kDirect, 39, 2},
      {"caliper, retrograde 2", "41", "1", 20, kDirect, Fit::kWorks, kRetro, 41, 2},
      {"caliper, modulus 1", "19", "1", 20, kDirect, Fit::kWorks, kDirect, 19, 1},
      {"two divisions, direct preferred", "3", "1", 2, kDirect, Fit::kWorks, kDirect, 3, 2},
      {"two divisions, retrograde preferred", "3", "1", 2, kRetro, Fit::kWorks, kRetro, 3, 1},
      {"one division", "2", "1", 1, kDirect, Fit::kWorks, kDirect, 2, 3},
      {"one division, retrograde preferred", "2", "1", 1, kRetro, Fit::kWorks, kRetro, 2, 1},
      {"one division over the most", "9223372036854775807", "1", 1, kRetro, Fit::kWorks, kRetro,
       INT64_MAX, INT64_MAX - 1},
      {"theodolite 19°40'", "59/3", "1/3", 60, kDirect, Fit::kWorks, kDirect, 59, 1},
      {"sextant 9°50'", "59/6", "1/6", 60, kDirect, Fit::kWorks, kDirect, 59, 1},
      {"backwards twice over", "-39", "-1", 20, kDirect, Fit::kWorks, kDirect, 39, 2},
      {"a multiple of n", "40", "1", 20, kDirect, Fit::kNotVernier, kDirect, 40, 0},
      {"below n - 1", "18", "1", 20, kDirect, Fit::kNotVernier, kDirect, 18, 0},
      {"no span", "0", "1", 20, kDirect, Fit::kNotVernier, kDirect, 0, 0},
      {"backwards", "-19", "1", 20, kDirect, Fit::kNotVernier, kDirect, -19, 0},
      {"half a division over", "39.5", "1", 20, kDirect, Fit::kNotWhole, kDirect, 0, 0},
      {"no main division", "39", "0", 20, kDirect, Fit::kUnknown, kDirect, 0, 0},
      {"no vernier", "39", "1", 0, kDirect, Fit::kUnknown, kDirect, 0, 0},
      {"2^63 divisions", "9223372036854775808", "1", 20, kDirect, Fit::kUnknown, kDirect, 0, 0},
      {"a span not known", "1e999", "1", 20, kDirect, Fit::kUnknown, kDirect, 0, 0},
  };
  for (const auto& c : cases) {
    const design::SpanFit f = design::span_fit(ratio(c.span), ratio(c.mdiv), c.nvern, c.prefer);
    EXPECT_EQ(f.fit, c.fit) << c.scenario;
    EXPECT_EQ(f.divisions, c.divisions) << c.scenario;
    EXPECT_EQ(f.modulus, c.modulus) << c.scenario;
    EXPECT_EQ(f.direction, c.direction) << c.scenario;
  }
}

// Each choice's span must lead back to that choice. Its own direction is passed as the preference
// because for n = 1 and n = 2 the same span belongs to two choices, and the other one could come
// back instead.
TEST(SpanFit, GivesBackEveryChoice) {
  for (const int n : {1, 2, 3, 20, 60, 32767}) {
    const design::Choices c = design::choices(ratio("1/3"), n);
    for (const design::Proposal& p : c.choice) {
      if (!p.works) continue;
      const design::SpanFit f = design::span_fit(p.span, ratio("1/3"), n, p.direction);
      EXPECT_EQ(f.fit, Fit::kWorks) << n;
      EXPECT_EQ(f.divisions, p.divisions) << n;
      EXPECT_EQ(f.modulus, p.modulus) << n;
      EXPECT_EQ(f.direction, p.direction) << n;
    }
  }
}

}  // namespace

namespace {

// The same rule on bare counts, m main divisions over n, without fractions or signs. One division
// over one shows that the preference gives way: retrograde would need modulus 0, so direct with
// modulus 2 is found.
TEST(VernierRule, DecidesWorksModulusAndDirection) {
  // At this m with n = 1, direct would need modulus 2^64, which does not fit, so retrograde is
  // found although direct is preferred. With n = 2^16 the direct modulus is 2^48, since 2^48 *
  // 2^16 - 1 is m.
  constexpr std::uint64_t kTop = UINT64_MAX;
  const struct {
    const char* scenario;
    std::uint64_t m;
    int n;
    Direction prefer;
    bool works;
    Direction direction;
    std::uint64_t modulus;
  } cases[] = {
      {"direct, modulus 1", 19, 20, kRetro, true, kDirect, 1},
      {"retrograde, modulus 1", 21, 20, kDirect, true, kRetro, 1},
      {"direct, modulus 2", 39, 20, kDirect, true, kDirect, 2},
      {"a multiple of n", 40, 20, kDirect, false, kDirect, 0},
      {"below n - 1", 18, 20, kDirect, false, kDirect, 0},
      {"n + 1 is K = 1 backwards", 21, 20, kRetro, true, kRetro, 1},
      {"no span", 0, 1, kDirect, false, kDirect, 0},
      {"one division over one", 1, 1, kRetro, true, kDirect, 2},
      {"one division over two, direct", 2, 1, kDirect, true, kDirect, 3},
      {"one division over two, retrograde", 2, 1, kRetro, true, kRetro, 1},
      {"two divisions over three, direct", 3, 2, kDirect, true, kDirect, 2},
      {"two divisions over three, retrograde", 3, 2, kRetro, true, kRetro, 1},
      {"the top of 64 bits, one division", kTop, 1, kDirect, true, kRetro, kTop - 1},
      {"the top of 64 bits, n 2^16", kTop, 65536, kDirect, true, kDirect, kTop / 65536 + 1},
      {"no vernier", 19, 0, kDirect, false, kDirect, 0},
  };
  for (const auto& c : cases) {
    const design::Rule r = design::vernier_rule(c.m, c.n, c.prefer);
    EXPECT_EQ(r.works, c.works) << c.scenario;
    EXPECT_EQ(r.modulus, c.modulus) << c.scenario;
    EXPECT_EQ(r.direction, c.direction) << c.scenario;
    // The modulus found spans m again, where the product is in range.
    if (r.works && r.modulus < (1u << 31)) {
      // The two rows at the top of 64 bits stay out of this check: their moduli are far above
      // 2^31, and their m would not fit the signed result.
      EXPECT_EQ(design::spanned(static_cast<std::int64_t>(r.modulus), c.n, r.direction),
                static_cast<std::int64_t>(c.m))
          << c.scenario;
    }
  }
}

}  // namespace
