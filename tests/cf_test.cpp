// Conversion kinds, by the letters a conversion text holds.
#include <gtest/gtest.h>

#include "tests/screen.h"
#include "typed/typed.h"

// A caller's own Kind: including the kit takes no such common name.
enum Kind { kCallersKind = 42 };

namespace {

TEST(Cf, ClassifiesByTheLettersAnywhereInTheText) {
  const struct {
    const char* conv;
    cf_kind kind;
  } cases[] = {
      {"d", CF_INT},           {"i", CF_INT},       {"lf", CF_DOUBLE},
      {"%Lg", CF_DOUBLE},      {"%hu", CF_HUINT},   {"%hd", CF_HINT},
      {"%lu", CF_ULONG},       {"%ld", CF_LONG},    {"u", CF_UINT},
      {"f", CF_FLOAT},         {"%8.3E", CF_FLOAT}, {"G", CF_FLOAT},
      {"c", CF_CHAR},          {"s", CF_STRING},    {"lu\n", CF_ULONG},
      {"%hf", CF_LONG},         // 8 for the 'f', 2 off for the 'h'
      {"%.2f cm", CF_CHAR},     // the 'c' of "cm" is tested first
      {"%d units", CF_STRING},  // the 's' of "units"
      {"%sc", CF_CHAR},        {"%du", CF_UINT},    {"%ud", CF_UINT},
      {"%df", CF_FLOAT},       {"%hlf", CF_FLOAT},  {"l", CF_STRING},  // 'l' alone: -1 + 2
  };
  for (const auto& c : cases) {
    Screen screen;
    EXPECT_EQ(cf(c.conv), c.kind) << c.conv;
    EXPECT_EQ(screen.text(), "") << c.conv;
  }
}

TEST(Cf, ReportsATextWithoutAKind) {
  for (const char* conv : {"x", "", "%", "h", "%hx", "%p"}) {
    Screen screen;
    EXPECT_EQ(cf(conv), CF_BAD) << conv;
    EXPECT_EQ(screen.text(), "cf ERROR\n") << conv;
  }
  Screen screen;
  EXPECT_EQ(cf(nullptr), CF_BAD);
  EXPECT_EQ(screen.text(), "cf ERROR\n");
}

TEST(Cf, KindIsASignedEightBitValue) {
  static_assert(sizeof(cf_kind) == 1, "a kind is held in 8 bits");
  Screen screen;
  const std::int8_t k = cf("x");
  EXPECT_LT(k, 0);
  EXPECT_EQ(CF_BAD, -1);
  EXPECT_EQ(CF_DOUBLE, 9);
}

TEST(Cf, LeavesTheNameKindToTheCaller) {
  const Kind mine = kCallersKind;
  const quorvel::Kind kits = cf("d");
  EXPECT_EQ(mine, 42);
  EXPECT_EQ(kits, CF_INT);
}

}  // namespace
