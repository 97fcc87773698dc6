// Answer lines as the user's keys leave them: control bytes inside a line,
// and the prompt's reading of a count that does not begin with a number.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "design/frin.h"
#include "tests/screen.h"
#include "tests/shorthand.h"
#include "tests/tempfile.h"
#include "typed/tio.h"
#include "typed/typed.h"

namespace {

struct Read {
  int length;
  std::string line;
  std::string unread;
};

Read read_answer(const std::string& input) {
  Screen screen(input);
  char line[40];
  std::memset(line, '#', sizeof line);
  const int n = quorvel::answer(line, sizeof line);
  const void* end = std::memchr(line, '\0', sizeof line);
  const std::size_t length =
      end ? static_cast<std::size_t>(static_cast<const char*>(end) - line) : sizeof line;
  return {n, std::string(line, length), screen.unread()};
}

// Only a line feed ends a line, and only a CR just before it is part of the
// line end; a NUL ends the text but not the line, so nothing after it reaches
// the next question.
TEST(Answer, KeepsControlBytesInsideTheLine) {
  const struct {
    const char* scenario;
    std::string input;
    int length;
    std::string line;
  } cases[] = {
      {"a tab alone is an answer", "\t\nnext\n", 1, "\t"},
      {"a tab inside is kept", "a\tb\nnext\n", 3, "a\tb"},
      {"a tab before the CR LF", "7\t\r\nnext\n", 2, "7\t"},
      {"another control byte is kept", "\x01\nnext\n", 1, "\x01"},
      {"an escape is kept", "1\x1b[A\nnext\n", 4, "1\x1b[A"},
      {"a CR inside is kept", "1\r2\nnext\n", 3, "1\r2"},
      {"only the last CR is the line end", "\r\r\nnext\n", 1, "\r"},
      {"a CR LF end", "12\r\nnext\n", 2, "12"},
      {"a NUL ends the text, not the line", std::string("1\0junk\nnext\n", 12), 1, "1"},
      {"a NUL first is an empty answer", std::string("\0x\nnext\n", 8), 0, ""},
      {"a CR after a NUL", std::string("5\0\r\nnext\n", 9), 1, "5"},
      {"a form feed and a vertical tab", "\f\v\nnext\n", 2, "\f\v"},
  };
  for (const auto& c : cases) {
    const Read r = read_answer(c.input);
    EXPECT_EQ(r.length, c.length) << c.scenario;
    EXPECT_EQ(r.line, c.line) << c.scenario;
    EXPECT_EQ(r.unread, "next\n") << c.scenario;
  }
}

// Each line is read over what the lines before it left in the reader's
// buffer: a long line's bytes, NULs, a line cut short by the end of input.
TEST(Answer, ReadsEachLineAloneWhateverCameBefore) {
  const std::string wide(20000, 'x');  // more than a read takes at once
  const struct {
    const char* scenario;
    std::string input;
    std::vector<int> lengths;
    std::vector<std::string> lines;
  } cases[] = {
      {"a short last line after a long one", wide + "\n7", {-1, 1}, {"", "7"}},
      {"a NUL in a last line after a long one",
       wide + "\n" + std::string("7\0yz", 4),
       {-1, 1},
       {"", "7"}},
      {"a shorter line after a longer", "123456\n9\n", {6, 1}, {"123456", "9"}},
      {"NULs over more than a read", std::string(20000, '\0') + "5\n6\n", {0, 1}, {"", "6"}},
      {"NULs, then a line at the end of input",
       std::string("1\0\0\0abc\n2", 9),
       {1, 1},
       {"1", "2"}},
      {"a NUL alone at the end of input", std::string("1\n\0", 3), {1, 0, 0}, {"1", "", ""}},
      {"a long line whose last read holds a NUL",
       wide + std::string("\0z\n8\n", 5),
       {-1, 1},
       {"", "8"}},
  };
  for (const auto& c : cases) {
    Screen screen(c.input);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      char line[40];
      const int n = quorvel::answer(line, sizeof line);
      EXPECT_EQ(n, c.lengths[i]) << c.scenario << ", line " << i;
      EXPECT_EQ(std::string(line), c.lines[i]) << c.scenario << ", line " << i;
    }
  }
}

TEST(Answer, EndsTheLastLineAtTheEndOfInput) {
  EXPECT_EQ(read_answer("12").line, "12");
  EXPECT_EQ(read_answer("12\r").line, "12");  // a CR that a line feed never followed
  EXPECT_EQ(read_answer("").length, 0);
}

// A length takes 79 characters and an answer to the typed prompt 39: one
// more is read to its end and counts as not a number, and the next line is
// the next answer.
TEST(Answer, ReadsALineOneLongerThanItsBufferAsNotANumber) {
  {
    Screen screen(std::string(78, ' ') + "5\n" + std::string(79, ' ') + "5\n3/8\n");
    EXPECT_EQ(shorthand::frin("x", 1.0), 5.0);
    EXPECT_EQ(shorthand::frin("x", 1.0), 0.0);
    EXPECT_EQ(shorthand::frin("x", 1.0), 0.375);
  }
  {
    Screen screen(std::string(38, ' ') + "5\n" + std::string(39, ' ') + "5\n7\n");
    std::int16_t n = 0;
    vin("n", &n, "d", 8.0, "");
    EXPECT_EQ(n, 5);
    vin("n", &n, "d", 8.0, "");
    EXPECT_EQ(n, 8);
    vin("n", &n, "d", 8.0, "");
    EXPECT_EQ(n, 7);
  }
}

// The prompt over those lines: what each kind stores.
template <typename T>
T asked(const char* conv, double def, const std::string& answers, T start = T{}) {
  Screen screen(answers);
  T dest = start;
  vin("n", &dest, conv, def, "");
  return dest;
}

TEST(Answer, GivesThePromptTheLineUpToItsFirstNul) {
  EXPECT_EQ(asked<std::int16_t>("d", 8.0, "\t\n"), 8);  // white space only: the default
  EXPECT_EQ(asked<std::int16_t>("d", 8.0, "\t5\n"), 5);
  EXPECT_EQ(asked<std::int16_t>("d", 8.0,
                                std::string("12\0"
                                            "34\n",
                                            6)),
            12);
  EXPECT_EQ(asked<double>("lf", 0.875,
                          std::string("\0"
                                      "1\n",
                                      3)),
            0.875);
  EXPECT_EQ(asked<char>("c", 65.0, "\t\n"), '\t');
  EXPECT_EQ(asked<char>("c", 65.0, "\x01\n"), '\x01');
}

// A string answer replaces the whole text, terminator included, and not a
// byte more: the destination is filled with '#' beyond the old text.
TEST(Answer, ReplacesAStringWithTheAnswerAndItsEnd) {
  const struct {
    const char* old;
    const char* answer;
    const char* stored;
  } cases[] = {
      {"old", "a\tb\n", "a\tb"},
      {"longer text", "ab\n", "ab"},
      {"longer text", "x\n", "x"},
      {"old", "\n", "old"},
  };
  for (const auto& c : cases) {
    char text[48];
    std::memset(text, '#', sizeof text);
    std::memcpy(text, c.old, std::strlen(c.old) + 1);
    Screen screen(c.answer);
    vin("name", text, "s", 0.0, "");
    EXPECT_STREQ(text, c.stored) << c.answer;
    const std::size_t end = std::strlen(text) + 1;
    const std::size_t old_end = std::strlen(c.old) + 1;
    for (std::size_t i = end > old_end ? end : old_end; i < sizeof text; ++i) {
      EXPECT_EQ(text[i], '#') << c.answer << " wrote byte " << i;
    }
  }
}

// Every kind stores exactly the width of its type, whether the answer or the
// default is stored.
TEST(Answer, StoresExactlyTheWidthOfTheKind) {
  const struct {
    const char* conv;
    std::size_t width;
  } kinds[] = {
      {"c", 1}, {"hd", 1}, {"hu", 1}, {"d", 2}, {"u", 2}, {"ld", 4}, {"lu", 4}, {"f", 4}, {"lf", 8},
  };
  for (const auto& k : kinds) {
    for (const char* answer : {"7\n", "\n"}) {
      alignas(8) unsigned char dest[16];
      std::memset(dest, 0xa5, sizeof dest);
      Screen screen(answer);
      vin("n", dest, k.conv, 7.0, "");
      for (std::size_t i = k.width; i < sizeof dest; ++i) {
        EXPECT_EQ(dest[i], 0xa5) << k.conv << " wrote byte " << i << " for " << answer;
      }
    }
  }
}

// A count takes no sign but '+' and '-': any other mark before the digits
// makes the answer unreadable, and the default stays.
TEST(Answer, KeepsTheDefaultCountForAnyOtherMarkBeforeTheDigits) {
  for (const char* answer : {"#12\n", "(1\n", "*1\n", "$1\n", "=3\n", ".5\n", "--1\n", "+-1\n"}) {
    EXPECT_EQ(asked<std::int16_t>("d", 8.0, answer), 8) << answer;
  }
  EXPECT_EQ(asked<std::int16_t>("d", 8.0, "+12\n"), 12);
  EXPECT_EQ(asked<std::int16_t>("d", 8.0, "-12\n"), -12);
  EXPECT_EQ(asked<std::uint32_t>("lu", 7.0, "#1\n"), 7u);
}

// A line longer than 1 MiB ends the input there: that answer and every later
// one is empty and nothing more is read, so an endless line ends too. Up to
// 1 MiB a line is an answer (one too long for the buffer, but an answer).
TEST(Answer, EndsTheInputAtALineLongerThanOneMebibyte) {
  const std::size_t mib = quorvel::kLongestLine;
  const struct {
    const char* scenario;
    std::string input;
    int first;                // the first answer's result
    quorvel::Cutoff cut;      // what input_cut() says after it
    int second;               // the next answer's result
    std::size_t left_unread;  // bytes of the input never read
  } cases[] = {
      {"one byte over", std::string(mib + 1, 'x') + "\n12\n", 0, quorvel::Cutoff::kLongLine, 0, 4},
      {"NUL bytes count", std::string(mib + 1, '\0') + "\n12\n", 0, quorvel::Cutoff::kLongLine, 0,
       4},
      {"a CR inside counts", std::string(mib, 'x') + "\rx\n12\n", 0, quorvel::Cutoff::kLongLine, 0,
       4},
      {"exactly 1 MiB", std::string(mib, 'x') + "\n12\n", -1, quorvel::Cutoff::kNone, 2, 0},
      {"1 MiB and a CR LF end", std::string(mib, 'x') + "\r\n12\n", -1, quorvel::Cutoff::kNone, 2,
       0},
      {"1 MiB at the end of input", std::string(mib, 'x'), -1, quorvel::Cutoff::kNone, 0, 0},
  };
  for (const auto& c : cases) {
    Screen screen(c.input);
    char line[40] = "#";
    EXPECT_EQ(quorvel::answer(line, sizeof line), c.first) << c.scenario;
    EXPECT_STREQ(line, "") << c.scenario;
    EXPECT_EQ(quorvel::input_cut().why, c.cut) << c.scenario;
    EXPECT_EQ(quorvel::answer(line, sizeof line), c.second) << c.scenario;
    EXPECT_EQ(screen.unread().size(), c.left_unread) << c.scenario;
    EXPECT_EQ(screen.text(), "") << c.scenario;  // a file: no line feed for Ctrl-D
  }
}

// The descriptor calls by the names each platform gives them.
#ifdef _WIN32
int descriptor(std::FILE* f) { return _fileno(f); }
int copy_descriptor(int fd) { return _dup(fd); }
void restore_descriptor(int saved, int fd) { _dup2(saved, fd); }
void close_descriptor(int fd) { _close(fd); }
#else
int descriptor(std::FILE* f) { return fileno(f); }
int copy_descriptor(int fd) { return dup(fd); }
void restore_descriptor(int saved, int fd) { dup2(saved, fd); }
void close_descriptor(int fd) { close(fd); }
#endif

// A stream whose descriptor is closed under it, so that every read of it
// fails (EBADF), on every platform alike; the descriptor is put back after.
class Unreadable {
 public:
  explicit Unreadable(std::FILE* f) : f_(f), fd_(descriptor(f)), saved_(copy_descriptor(fd_)) {
    close_descriptor(fd_);
  }
  ~Unreadable() {
    restore_descriptor(saved_, fd_);
    close_descriptor(saved_);
  }
  Unreadable(const Unreadable&) = delete;
  Unreadable& operator=(const Unreadable&) = delete;
  std::FILE* stream() const { return f_; }

 private:
  std::FILE* f_;
  int fd_;
  int saved_;
};

// A read error ends the input as its end would, answers waiting or not;
// input bound afresh has not ended.
TEST(Answer, EndsTheInputAtAReadError) {
  std::FILE* in = temp_file();
  std::FILE* out = temp_file();
  ASSERT_NE(in, nullptr);
  ASSERT_NE(out, nullptr);
  std::fputs("12\n", in);
  std::rewind(in);
  char line[40] = "#";
  {
    const Unreadable unreadable(in);
    quorvel::bind(unreadable.stream(), out);
    EXPECT_EQ(quorvel::answer(line, sizeof line), 0);
    EXPECT_STREQ(line, "");
    const quorvel::InputCut cut = quorvel::input_cut();
    EXPECT_EQ(cut.why, quorvel::Cutoff::kReadError);
    EXPECT_EQ(cut.error, EBADF);
  }
  std::clearerr(in);
  std::int16_t n = 5;
  vin("n", &n, "d", 8.0, "");  // the default, and "12" never read
  EXPECT_EQ(n, 8);
  EXPECT_EQ(quorvel::input_cut().why, quorvel::Cutoff::kReadError);
  quorvel::bind(nullptr, nullptr);
  std::fclose(in);
  std::fclose(out);
  Screen screen("12\n");
  EXPECT_EQ(quorvel::input_cut().why, quorvel::Cutoff::kNone);
  EXPECT_EQ(quorvel::answer(line, sizeof line), 2);
}

}  // namespace
