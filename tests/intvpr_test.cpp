// The value printer's integers, laid out without printf: against printf's
// own text (the reference) over every flag, width, precision and length
// letter with the values where the layout turns, and over a large random
// sample of conversions and 32-bit values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "fuzz/reference.h"
#include "tests/printer.h"
#include "typed/typed.h"

namespace {

// A value's location: the 32-bit value's bytes, of which the narrower kinds
// read the first one or two (the low bits, on the little-endian machines
// this builds for).
struct Location {
  alignas(4) unsigned char bytes[4];
  explicit Location(std::uint32_t v) { std::memcpy(bytes, &v, sizeof bytes); }
};

std::string expected(const char* conv, const void* value) {
  std::string want;
  if (!reference::vpr_integer(cf(conv), value, conv, &want)) return "vpr ERROR\n";
  return want;
}

// The values where digits, signs and the cut of "h" and "hh" change.
constexpr std::int64_t kEdges[] = {
    0,           1,          -1,       7,         9,          10,         -10,
    99,          100,        127,      128,       -128,       -129,       255,
    256,         300,        999,      1000,      -1000,      1234,       9999,
    10000,       32767,      32768,    -32768,    -32769,     57592,      65535,
    65536,       99999,      -123456,  999999,    1000000,    2147483647, -2147483647,
    -2147483648, 4294967295, 99999999, 100000000, 1000000000, -999999999};

// Every flag set (with '#' for the letters that take it), several widths
// and precisions, each length letter and each integer letter, each with the
// words around it that make every integer kind: "%d" alone is 16-bit, "%hd"
// 8-bit, "%ld" 32-bit, and a trailing "l" lifts an "%hd" to 16 bits.
TEST(VprIntegers, PrintAsPrintfThenGroupedForEveryFlagWidthAndPrecision) {
  const char* const flag_sets[] = {"",   "-",  "+",  " ",   "0",   "-+",  "- ",  "-0",
                                   "+0", " 0", "+ ", "-+0", "- 0", "+ 0", "-+ 0"};
  const char* const widths[] = {"", "1", "5", "12"};
  const char* const precisions[] = {"", ".", ".0", ".1", ".3", ".11"};
  const char* const lengths[] = {"", "hh", "h", "l"};
  // Words that give the kind: an 'l' widens; a hexadecimal or octal text
  // needs a 'd' or a 'u' to be an integer kind at all.
  const char* const words[] = {"", " l", " mm\n"};
  Printer printed;
  for (const char letter : {'d', 'i', 'u', 'o', 'x', 'X'}) {
    const bool takes_hash = std::strchr("oxX", letter) != nullptr;
    for (const char* flags : flag_sets) {
      for (const char* hash : {"", "#"}) {
        if (*hash != '\0' && !takes_hash) continue;
        for (const char* width : widths) {
          for (const char* prec : precisions) {
            for (const char* length : lengths) {
              for (const char* tail : words) {
                const std::string conv = std::string(takes_hash ? "d %" : "%") + flags + hash +
                                         width + prec + length + letter + tail;
                for (const std::int64_t v : kEdges) {
                  const Location at(static_cast<std::uint32_t>(v));
                  ASSERT_EQ(printed.at(at.bytes, conv.c_str()), expected(conv.c_str(), at.bytes))
                      << '"' << conv << "\" of " << v;
                }
              }
            }
          }
        }
      }
    }
  }
}

TEST(VprIntegers, PrintAsPrintfThenGroupedOverALargeSample) {
  std::mt19937_64 rng(1217);
  const char* const letters[] = {"d",  "i",  "u",   "ld",  "li",  "lu",
                                 "hd", "hu", "hhd", "hhu", "x u", "lX d"};
  Printer printed;
  for (int i = 0; i < 200000; ++i) {
    std::string conv = "%";
    for (const char flag : {'-', '+', ' ', '0'}) {
      if (rng() % 4 == 0) conv += flag;
    }
    if (rng() % 2 == 0) conv += std::to_string(rng() % 16);
    if (rng() % 3 == 0) conv += "." + std::to_string(rng() % 14);
    conv += letters[rng() % std::size(letters)];
    if (rng() % 8 == 0) conv.insert(0, "l");  // a wider kind around a narrow length
    // Mostly small magnitudes, where the fields and the padding meet.
    std::uint32_t v = static_cast<std::uint32_t>(rng());
    if (rng() % 2 == 0)
      v = static_cast<std::uint32_t>(static_cast<std::int32_t>(v) >> (rng() % 32));
    const Location at(v);
    ASSERT_EQ(printed.at(at.bytes, conv.c_str()), expected(conv.c_str(), at.bytes))
        << '"' << conv << "\" of " << v;
  }
}

// The layouts that are easy to get wrong, written out: a fault shared by
// the printer and the reference would not show above.
TEST(VprIntegers, LayOutTheFieldAsPrintfDoes) {
  const struct {
    const char* conv;
    std::int32_t value;
    const char* text;
  } cases[] = {
      {"%.0d", 0, ""},          // a precision of 0 prints no digit for 0
      {"%5.0d", 0, "     "},    // only the field
      {"%+.0d", 0, "+"},        // the sign stays
      {"%+u", 7, "7"},          // u has no sign
      {"% u", 7, "7"},          // nor a blank, whatever the C library does
      {"%05d", -42, "-0,042"},  // zeros after the sign, grouped like digits
      {"%06d", -42, "-00,042"},
      {"%05.3d", -7, " -007"},        // a precision turns '0' off
      {"%-05d", 42, "42   "},         // and so does '-'
      {"%+ d", 5, "+5"},              // '+' wins over ' '
      {"%8d", 1234, "    1,234"},     // the field grows by its separator
      {"l%hhd", 300, "l44"},          // "hh": the low 8 bits, signed
      {"%hhu hl", 57592, "248 hl"},   // and unsigned
      {"%hd l", 40000, "-25,536 l"},  // "h": the low 16 bits
      {"%ld", -2147483647 - 1, "-2,147,483,648"},
      {"%lu", -1, "4,294,967,295"},
      {"%u", -1, "65,535"},  // a 16-bit kind
      {"%d%%", -5, "-5%"},
      {"%99x u", 255,  // blanks to 99 characters, never grouped
       "                                                                      "
       "                           ff u"},
  };
  Printer printed;
  for (const auto& c : cases) {
    const Location at(static_cast<std::uint32_t>(c.value));
    EXPECT_EQ(printed.at(at.bytes, c.conv), c.text) << '"' << c.conv << "\" of " << c.value;
  }
}

}  // namespace
