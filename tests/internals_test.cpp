// The kit's and the run's helpers on inputs their everyday callers rarely
// give: number texts of hundreds of digits, a fused multiply-subtract with a
// fraction in it, white space with nothing else, a conversion rebuilt with its
// length letter. Buffers are allocated at their exact size, so that a read
// outside them is an error under the sanitizer build.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "cli/process.h"
#include "design/frin.h"
#include "design/run.h"
#include "tests/shorthand.h"
#include "typed/exact.h"
#include "typed/format.h"
#include "typed/number.h"
#include "typed/tio.h"

namespace {

TEST(LongNumbers, ReadsNumberTextsOfHundredsOfDigits) {
  const struct {
    const char* scenario;
    std::string text;
    double value;
  } cases[] = {
      {"leading zeros count for nothing", std::string(798, '0') + "12", 12.0},
      {"leading zeros past the digits kept", std::string(900, '0') + "12", 12.0},
      {"zeros after the point before the digits", "0." + std::string(850, '0') + "5e851", 5.0},
      {"digits beyond those kept, brought back", "1" + std::string(805, '0') + "e-700", 1e105},
      {"a long fraction brought up", "0." + std::string(799, '0') + "25e802", 250.0},
      {"a dropped digit that is not zero", "1" + std::string(900, '0') + "1e-901", 1.0},
      {"eight hundred significant digits", std::string(800, '9') + "e-800", 1.0},
  };
  for (const auto& c : cases) {
    double d = 0.0;
    const char* end = quorvel::decval(c.text.c_str(), &d);
    ASSERT_NE(end, nullptr) << c.scenario;
    EXPECT_EQ(end, c.text.c_str() + c.text.size()) << c.scenario;
    EXPECT_EQ(d, c.value) << c.scenario;
    float f = 0.0f;
    quorvel::decval(c.text.c_str(), &f);
    EXPECT_EQ(f, static_cast<float>(c.value)) << c.scenario;
  }
}

bool same_bits(double a, double b) {
  std::uint64_t x, y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

// With a fraction in the first factor every part of the exact product
// counts, not only the high halves a whole number leaves. The results are
// those of a correctly rounded fma (glibc's), written out: not every
// platform's std::fma rounds once (MinGW-w64's is an ulp off for pi * e).
TEST(MulSub, RoundsOnceWithAFractionalFirstFactor) {
  const struct {
    double a, b;
    double error;  // a * b - (a * b rounded), negated: c - a * b for c = a * b
    double less;   // c - a * b for c = 1.5 * (a * b rounded)
  } cases[] = {
      {0.1, 3.0, 0x1p-55, 0x1.3333333333335p-3},
      {1.0 / 3.0, 3.0, 0x1p-54, 0x1p-1},
      {0.7, 1.3, -0x1.eb851eb851eb8p-55, 0x1.d1eb851eb851bp-2},
      {3.141592653589793, 2.718281828459045, -0x1.679e124a69b6p-52, 0x1.114580b45d474p+2},
      {1.0000001, 0.9999999, 0x1.26e1a9aee117p-57, 0x1.fffffffffffa6p-2},
      {123.456, 7.89e-3, -0x1.bfa2575856834p-55, 0x1.f2b90519c54ddp-2},
      {0.3, 0.1, -0x1.eb851eb851eb8p-60, 0x1.eb851eb851eb7p-7},
      {1e-3, 1e3, -0x1.8p-56, 0x1p-1},
  };
  for (const auto& c : cases) {
    const double p = c.a * c.b;  // the product rounded: mul_sub gives its error back
    EXPECT_TRUE(same_bits(quorvel::mul_sub(c.a, c.b, p), c.error)) << c.a << " " << c.b;
    EXPECT_TRUE(same_bits(quorvel::mul_sub(c.a, c.b, p * 1.5), c.less)) << c.a << " " << c.b;
  }
}

TEST(LowBits, KeepsTheLow32BitsOfARatioAbove2To32) {
  EXPECT_EQ(quorvel::low_bits(4294967301.0), 5u);
  EXPECT_EQ(quorvel::low_bits(-4294967301.0), 0xfffffffbu);
  EXPECT_EQ(quorvel::low_bits(0x1p32), 0u);
  EXPECT_EQ(quorvel::low_bits(2147483653.0), 2147483653u);  // bit 31 is kept
  EXPECT_EQ(quorvel::low_bits(-2147483653.0), 2147483643u);
}

// trim on a buffer of exactly the text's size: a step before its first
// character or past its end is an error under the sanitizer build.
TEST(TrimInPlace, LeavesAnEmptyTextWhereTheBlanksWere) {
  for (const char* blanks : {" ", "   ", "\t", " \r\n", "\v\f"}) {
    const std::size_t n = std::strlen(blanks) + 1;
    std::unique_ptr<char[]> text(new char[n]);
    std::memcpy(text.get(), blanks, n);
    EXPECT_EQ(design::trim(text.get()), text.get()) << '"' << blanks << '"';
    EXPECT_EQ(text[0], '\0') << '"' << blanks << '"';
  }
  std::unique_ptr<char[]> one(new char[1]);
  one[0] = '\0';
  EXPECT_EQ(design::trim(one.get()), one.get());
  std::unique_ptr<char[]> x(new char[4]);
  std::memcpy(x.get(), " x ", 4);
  EXPECT_EQ(design::trim(x.get()), x.get() + 1);
  EXPECT_STREQ(x.get(), " x");
}

// The tokens of a length entry end at their delimiters: the whole part of
// "2e-1/2" is "2e" (2), not the start of the number 2e-1.
TEST(EntryTokens, EndTheWholePartAtTheDash) {
  char line[] = "2e-1/2";
  EXPECT_EQ(shorthand::entry_value(line), 2.5);
}

// An error the output met at an earlier write fails the run even when the
// last flush succeeds; there is then no reason left to name.
TEST(Finish, FailsAfterAnEarlierWriteError) {
  // A stream opened for reading: a write to it fails and sets its error
  // flag, and a later flush has nothing to do and succeeds.
  std::FILE* out = std::fopen(DIALOGUES "/all-defaults.in", "r");
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(std::fputc('x', out), EOF);
  ASSERT_TRUE(std::ferror(out));
  quorvel::bind(nullptr, out);
  testing::internal::CaptureStderr();
  const int status = cli::finish();
  const std::string said = testing::internal::GetCapturedStderr();
  quorvel::bind(nullptr, nullptr);
  std::fclose(out);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(said, "quorvel: cannot write the report\n");
}

TEST(Rebuilt, KeepsEveryPartOfTheConversionAndTheLengthItIsGiven) {
  const struct {
    const char* fmt;
    const char* length;
    const char* rebuilt;
  } cases[] = {
      {"%5ld", "l", "%5ld"},
      {"%5d", "l", "%5ld"},
      {"%hhd", "", "%d"},
      {"%-+ #08.3lf", "", "%-+ #08.3f"},
      {"%.0e", "", "%.0e"},
      {"%100d", "l", "%100ld"},
      {"%999.999f", "", "%999.999f"},
      {"%10.10s", "", "%10.10s"},
  };
  for (const auto& c : cases) {
    quorvel::Conversion conv;
    ASSERT_TRUE(quorvel::one_conversion(c.fmt, &conv)) << c.fmt;
    char out[32];
    EXPECT_EQ(quorvel::conversion_text(conv, c.length, out, sizeof out),
              static_cast<int>(std::strlen(c.rebuilt)))
        << c.fmt;
    EXPECT_STREQ(out, c.rebuilt) << c.fmt;
  }
}

}  // namespace
