// The kit's longest texts: every way a value is formatted (a real, a char, a
// string, a signed number, an unsigned one in octal or hexadecimal), padded
// to a width of 999 after so many other characters that the whole is exactly
// 4,095 long, one longer, and far longer. Under the sanitizers a write past
// the text's buffer on the way (a size reckoned wrongly in one branch) is a
// crash here, not a quiet "vpr ERROR".
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/screen.h"
#include "typed/typed.h"

namespace {

constexpr std::size_t kLimit = 4095;  // the longest text printed
constexpr std::size_t kWidth = 999;   // the widest three-digit conversion

// A value of each formatting branch, its conversion and what is printed
// before the padding is added.
struct Branch {
  const char* scenario;
  const char* before;  // letters that come with the conversion ("u" names the kind)
  const char* conv;    // the conversion after them
  bool left;           // '-': padded on the right
  const char* text;    // the value as shown
  std::string (*print)(const std::string& conv);
};

template <typename T, T kValue>
std::string print_value(const std::string& conv) {
  Screen screen;
  T value = kValue;
  vpr("", &value, conv.c_str());
  return screen.text();
}

std::string print_double(const std::string& conv) {
  Screen screen;
  double value = 1.5;
  vpr("", &value, conv.c_str());
  return screen.text();
}

std::string print_float(const std::string& conv) {
  Screen screen;
  float value = 1.5f;
  vpr("", &value, conv.c_str());
  return screen.text();
}

std::string print_string(const std::string& conv) {
  Screen screen;
  vpr("", "ab", conv.c_str());
  return screen.text();
}

const Branch kBranches[] = {
    {"a double", "", "%999lf", false, "1.500000", print_double},
    {"a float", "", "%999f", false, "1.500000", print_float},
    {"a char", "", "%999c", false, "q", print_value<char, 'q'>},
    {"a string", "", "%999s", false, "ab", print_string},
    {"a string on the left", "", "%-999s", true, "ab", print_string},
    {"a signed 16-bit number", "", "%999hd", false, "-8", print_value<std::int16_t, -8>},
    {"an unsigned number in hexadecimal", "u", "%999x", false, "ff",
     print_value<std::uint16_t, 255>},
    {"an unsigned number in octal", "u", "%999o", false, "377", print_value<std::uint16_t, 255>},
    {"an unsigned number in capitals", "u", "%999X", false, "FF", print_value<std::uint16_t, 255>},
};

std::string padded(const Branch& b) {
  const std::string pad(kWidth - std::strlen(b.text), ' ');
  return b.left ? b.text + pad : pad + b.text;
}

TEST(LongTexts, EveryBranchPrints4095CharactersAndRefusesMore) {
  for (const Branch& b : kBranches) {
    // The dashes that make the whole text exactly the limit.
    const std::size_t fit = kLimit - std::strlen(b.before) - kWidth;
    const struct {
      const char* what;
      std::size_t dashes;
      bool printed;
    } lengths[] = {
        {"4,095 characters", fit, true},
        {"4,096 characters", fit + 1, false},
        {"a width past the end from 3,500 characters on", 3500, false},
        {"a conversion at the very end", kLimit - std::strlen(b.before) - 4, false},
    };
    for (const auto& l : lengths) {
      const std::string words(l.dashes, '-');
      const std::string out = b.print(words + b.before + b.conv);
      if (l.printed) {
        EXPECT_EQ(out, words + b.before + padded(b)) << b.scenario << ", " << l.what;
        EXPECT_EQ(out.size(), kLimit) << b.scenario << ", " << l.what;
      } else {
        EXPECT_EQ(out, "vpr ERROR\n") << b.scenario << ", " << l.what;
      }
    }
  }
}

// The prompt shows its default through the same printer, under the same
// limit: the whole default at 4,095, "VIN ERROR" at one more, the default
// kept either way.
TEST(LongTexts, ThePromptShowsALongDefaultOrRefusesIt) {
  const struct {
    const char* scenario;
    const char* before;
    const char* conv;
    const char* text;
    double def;
  } cases[] = {
      {"a double", "", "%999lf", "1.500000", 1.5},
      {"a signed 16-bit number", "", "%999hd", "-8", -8},
      {"an unsigned number in hexadecimal", "u", "%999x", "ff", 255},
      {"a char", "", "%999c", "q", 'q'},
  };
  for (const auto& c : cases) {
    const std::size_t fit = kLimit - std::strlen(c.before) - kWidth;
    for (std::size_t dashes : {fit, fit + 1, std::size_t{3500}}) {
      const std::string conv = std::string(dashes, '-') + c.before + c.conv;
      Screen screen("\n");
      double dest = -1;  // room for any kind
      vin("n", &dest, conv.c_str(), c.def, "");
      const std::string shown = std::string(dashes, '-') + c.before +
                                std::string(kWidth - std::strlen(c.text), ' ') + c.text;
      EXPECT_EQ(screen.text(), dashes == fit ? "n [" + shown + "] ? " : "n [VIN ERROR\n")
          << c.scenario << ", " << dashes;
    }
  }
}

// A char's answer is its first character, Enter keeps the default; a
// string's Enter keeps what the string held, even when that is empty.
TEST(LongTexts, ACharAndAStringDefault) {
  const struct {
    const char* scenario;
    const char* answer;
    char want;
  } chars[] = {
      {"Enter keeps the default", "\n", 'q'},
      {"the first character of an answer", "zy\n", 'z'},
      {"a space is a character", " x\n", ' '},
  };
  for (const auto& c : chars) {
    Screen screen(c.answer);
    char dest = '\0';
    vin("c", &dest, "c", 'q', "");
    EXPECT_EQ(dest, c.want) << c.scenario;
    EXPECT_EQ(screen.text(), "c [q] ? ") << c.scenario;
  }
  const struct {
    const char* scenario;
    const char* held;
    const char* answer;
    const char* want;
    const char* prompt;
  } strings[] = {
      {"Enter keeps an empty default", "", "\n", "", "s [] ? "},
      {"an answer replaces an empty default", "", "xy\n", "xy", "s [] ? "},
      {"Enter keeps a default", "abc", "\n", "abc", "s [abc] ? "},
      {"an answer replaces a default", "abc", "d\n", "d", "s [abc] ? "},
  };
  for (const auto& s : strings) {
    Screen screen(s.answer);
    char dest[40];
    std::snprintf(dest, sizeof dest, "%s", s.held);
    vin("s", dest, "s", 0, "");
    EXPECT_STREQ(dest, s.want) << s.scenario;
    EXPECT_EQ(screen.text(), s.prompt) << s.scenario;
  }
}

}  // namespace
