// The screen seam's colours: the PC text palette, 0 to 15, as the ANSI
// codes a terminal takes. The PC orders its colours blue-green-red and ANSI
// red-green-blue, and the upper eight are the bright ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/screen.h"
#include "tests/tempfile.h"

namespace {

std::string written(void (*set)(std::FILE*, int), int colour) {
  std::FILE* f = temp_file();
  if (f == nullptr) return "(no scratch file)";
  set(f, colour);
  std::fflush(f);
  std::rewind(f);
  char text[32] = {};
  const std::size_t n = std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  return std::string(text, n);
}

TEST(Palette, GivesEachPcColourItsAnsiCode) {
#ifdef _WIN32
  GTEST_SKIP() << "on Windows a file that is not a console takes no colour codes at all";
#endif
  const struct {
    const char* name;
    int pc;
    int text;  // the SGR code of the text colour; the background's is ten more
  } colours[] = {
      {"black", 0, 30},        {"blue", 1, 34},
      {"green", 2, 32},        {"cyan", 3, 36},
      {"red", 4, 31},          {"magenta", 5, 35},
      {"brown", 6, 33},        {"light grey", 7, 37},
      {"dark grey", 8, 90},    {"light blue", 9, 94},
      {"light green", 10, 92}, {"light cyan", 11, 96},
      {"light red", 12, 91},   {"light magenta", 13, 95},
      {"yellow", 14, 93},      {"white", 15, 97},
  };
  for (const auto& c : colours) {
    EXPECT_EQ(written(console::textcolour, c.pc), "\x1b[" + std::to_string(c.text) + "m") << c.name;
    EXPECT_EQ(written(console::background, c.pc), "\x1b[" + std::to_string(c.text + 10) + "m")
        << c.name;
  }
}

}  // namespace
