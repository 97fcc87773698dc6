// Every routine that writes into a caller's buffer, at the sizes that show a
// fault: a buffer of one, an exact fit, and one character short. Each buffer
// is allocated at exactly its size, so a write past it is an error under the
// sanitizer build, and the bytes after the terminator are checked untouched.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "tests/screen.h"
#include "typed/format.h"
#include "typed/intfmt.h"
#include "typed/realfmt.h"
#include "typed/rewrite.h"
#include "typed/tio.h"
#include "typed/typed.h"

namespace {

// A writer fills out[size] and gives its result.
using Writer = std::function<long(char* out, std::size_t size)>;

struct Written {
  long result;
  std::string text;  // up to the terminator, which must lie inside the buffer
  bool terminated;
};

Written write_into(const Writer& w, std::size_t size) {
  std::unique_ptr<char[]> buf(new char[size]);
  std::memset(buf.get(), '#', size);
  const long r = w(buf.get(), size);
  const void* nul = std::memchr(buf.get(), '\0', size);
  if (nul == nullptr) return {r, std::string(buf.get(), size), false};
  return {r, std::string(buf.get()), true};
}

struct Row {
  const char* scenario;
  Writer write;
  // The whole text, and the result that comes with each size below.
  std::string whole;
  long fit_result, short_result, one_result;
  // What a buffer one short holds; null when the routine leaves it
  // unspecified (the result says it failed) and only its terminator counts.
  const char* short_text;
};

long realfmt_of(const char* conv, double v, char* out, std::size_t size) {
  return quorvel::realfmt(out, size, conv, v);
}

long intfmt_of(const char* conv, long v, char* out, std::size_t size) {
  quorvel::Conversion c;
  if (!quorvel::one_conversion(conv, &c)) return -2;
  const auto magnitude = static_cast<std::uint32_t>(v < 0 ? -v : v);
  return quorvel::intfmt(out, size, c, v < 0, magnitude, true);
}

long engineering_of(double v, char* out, std::size_t size) {
  return quorvel::engineering(quorvel::CF_DOUBLE, &v, out, size) ? 1 : 0;
}

long grouped(const char* text, char* out, std::size_t size) {
  const std::size_t n = std::strlen(text);
  if (n >= size) return -2;  // the text itself does not fit
  std::memcpy(out, text, n + 1);
  return quorvel::group(out, size);
}

long rebuilt(const char* fmt, const char* length, char* out, std::size_t size) {
  quorvel::Conversion c;
  if (!quorvel::one_conversion(fmt, &c)) return -2;
  return quorvel::conversion_text(c, length, out, size);
}

long copied_literal(const char* text, char* out, std::size_t size) {
  return static_cast<long>(quorvel::literal(text, text + std::strlen(text), out, size));
}

long answered(const char* input, char* out, std::size_t size) {
  Screen screen(input);
  return quorvel::answer(out, size);
}

TEST(Buffers, NoRoutineWritesPastTheBufferItIsGiven) {
  using namespace std::placeholders;
  // result for: exact fit, one short, a buffer of 1
  const Row rows[] = {
      {"a real with a tie", std::bind(realfmt_of, "%.4lf", 0.03125, _1, _2), "0.0313", 6, 6, 6,
       "0.031"},
      {"a real in exponent form", std::bind(realfmt_of, "%.2le", 1.125, _1, _2), "1.13e+00", 8, 8,
       8, "1.13e+0"},
      {"a %g tie", std::bind(realfmt_of, "%.1lg", 0.25, _1, _2), "0.3", 3, 3, 3, "0."},
      {"a wide field", std::bind(realfmt_of, "%-8.1lf", 2.25, _1, _2), "2.3     ", 8, 8, 8,
       "2.3    "},
      {"a grouped integer in a zero-filled field", std::bind(intfmt_of, "%08d", -1234L, _1, _2),
       "-0,001,234", 10, 10, 10, ""},
      {"the engineering form", std::bind(engineering_of, 12345.678, _1, _2), "12.345678 E3", 1, 0,
       0, nullptr},
      {"the engineering form of a small value", std::bind(engineering_of, -0.00012, _1, _2),
       "-120 E-6", 1, 0, 0, nullptr},
      {"grouping", std::bind(grouped, "1234567890", _1, _2), "1,234,567,890", 13, -1, -2,
       "1234567890"},
      {"grouping six digits", std::bind(grouped, "123456", _1, _2), "123,456", 7, -1, -2,
       "123456"},  // the last step left lands on the first character
      {"grouping a real", std::bind(grouped, "-1234.5", _1, _2), "-1,234.5", 8, -1, -2, "-1234.5"},
      {"a rebuilt conversion", std::bind(rebuilt, "%-08.3f", "l", _1, _2), "%-08.3lf", 8, 8, 8,
       "%-08.3l"},
      {"a literal with a percent sign", std::bind(copied_literal, "a%%b", _1, _2), "a%b", 3, 3, 3,
       "a%"},
      {"an answer", std::bind(answered, "12\n", _1, _2), "12", 2, -1, -1, ""},
      {"an answer with a CR LF", std::bind(answered, "123\r\n", _1, _2), "123", 3, -1, -1, ""},
  };
  for (const Row& r : rows) {
    const std::size_t fit = r.whole.size() + 1;
    const Written whole = write_into(r.write, fit);
    EXPECT_EQ(whole.result, r.fit_result) << r.scenario;
    EXPECT_EQ(whole.text, r.whole) << r.scenario;
    const Written cut = write_into(r.write, fit - 1);
    EXPECT_EQ(cut.result, r.short_result) << r.scenario;
    EXPECT_TRUE(cut.terminated) << r.scenario;
    if (r.short_text != nullptr) {
      EXPECT_EQ(cut.text, r.short_text) << r.scenario;
    }
    const Written one = write_into(r.write, 1);
    EXPECT_EQ(one.result, r.one_result) << r.scenario;
    if (r.one_result != -2) {
      EXPECT_EQ(one.text, "") << r.scenario;
    }
  }
}

TEST(Buffers, ATextThatNeedsNoMoreRoomFitsExactly) {
  const Written g =
      write_into(std::bind(grouped, "", std::placeholders::_1, std::placeholders::_2), 1);
  EXPECT_EQ(g.result, 0);
  EXPECT_EQ(g.text, "");
  const Written a =
      write_into(std::bind(answered, "\n", std::placeholders::_1, std::placeholders::_2), 1);
  EXPECT_EQ(a.result, 0);
  EXPECT_EQ(a.text, "");
  // A sign before three digits takes no separator, so the text fits as it is.
  const Written s =
      write_into(std::bind(grouped, "-123.45", std::placeholders::_1, std::placeholders::_2), 8);
  EXPECT_EQ(s.result, 7);
  EXPECT_EQ(s.text, "-123.45");
  const Written r =
      write_into(std::bind(realfmt_of, "%d", 1.0, std::placeholders::_1, std::placeholders::_2), 1);
  EXPECT_EQ(r.result, -1);  // not a real conversion: nothing but the terminator
  EXPECT_EQ(r.text, "");
  const Written l =
      write_into(std::bind(copied_literal, "", std::placeholders::_1, std::placeholders::_2), 1);
  EXPECT_EQ(l.result, 0);
  EXPECT_EQ(l.text, "");
}

TEST(Buffers, ABufferOfNothingIsNeverWritten) {
  char sentinel = '#';
  EXPECT_EQ(quorvel::realfmt(&sentinel, 0, "%.4lf", 0.03125), 6);
  EXPECT_EQ(copied_literal("a%%b", &sentinel, 0), 3);
  EXPECT_EQ(rebuilt("%5d", "l", &sentinel, 0), 4);
  EXPECT_EQ(answered("12\n", &sentinel, 0), -1);
  EXPECT_EQ(sentinel, '#');
}

}  // namespace
