// A text of pieces against snprintf of the same pieces: the same bytes in
// every buffer size, and the same length.
#include "typed/join.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

TEST(Join, CutsShortAsSnprintfDoes) {
  const struct {
    const char* scenario;
    const char* a;
    const char* b;
    std::uint64_t v;
    // The fewest digits of v, zeros filling the front: 5 with 6 gives "000005". With 0 no number
    // is added at all.
    int least;
  } cases[] = {
      {"words and a number", "vernier reading ", "20\" over ", 32767, 1},
      {"nothing", "", "", 0, 0},
      {"zeros in front", "0.", "", 5, 6},
      {"a degree sign cut in two", "19\xC2\xB0", "40'", 0, 0},
      {"the largest number", "", "", 18446744073709551615U, 1},
  };
  for (const auto& c : cases) {
    // The longest text has 30 characters, so the sizes run from no room at all to room to spare.
    for (std::size_t size = 0; size <= 40; ++size) {
      char want[48];
      char digits[48] = "";
      if (c.least > 0)
        std::snprintf(digits, sizeof digits, "%0*llu", c.least,
                      static_cast<unsigned long long>(c.v));
      const int n = std::snprintf(want, size, "%s%s%s", c.a, c.b, digits);
      char got[48];
      // The fill makes a stray write visible; at size 40, got[size] is still inside the array.
      std::memset(got, 'x', sizeof got);
      quorvel::Join j(got, size);
      j.add(c.a).add(c.b);
      if (c.least > 0) j.add_whole(c.v, c.least);
      EXPECT_EQ(j.length(), static_cast<std::size_t>(n)) << c.scenario << " " << size;
      // The closing NUL needs a place too: the 8 characters of "0.000005" fit in 9 bytes, not in
      // 8.
      EXPECT_EQ(j.fits(), static_cast<std::size_t>(n) < size) << c.scenario << " " << size;
      // At size 0 snprintf writes nothing, so want holds no text to compare.
      if (size > 0) {
        EXPECT_STREQ(got, want) << c.scenario << " " << size;
      }
      EXPECT_EQ(got[size], 'x') << c.scenario << " " << size;  // nothing past the buffer
    }
  }
}

TEST(Join, TakesAPieceUpToItsLengthOrItsEnd) {
  char out[16];
  quorvel::Join j(out, sizeof out);
  // The count is an upper bound: 4 cuts "divisions" to "divi", 8 stops at the end of " ", and 0
  // takes nothing.
  j.add("divisions", 4).add(" ", 8).add("ab", 0);
  EXPECT_STREQ(out, "divi ");
  EXPECT_EQ(j.length(), 5U);
}

}  // namespace
