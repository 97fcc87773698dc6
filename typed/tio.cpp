#include "typed/tio.h"

#include <cerrno>
#include <cstring>

#include "terminal/interactive.h"
#include "typed/typed.h"

namespace typed {
namespace {

std::FILE* in_ = nullptr;
std::FILE* out_ = nullptr;

InputCut cut_;  // why the bound input ended early, if it did

std::FILE* in_stream() { return in_ ? in_ : stdin; }

// An answer after the end of input: empty, and at a terminal the line feed
// that Enter would have given.
int at_end(std::FILE* in) {
  if (terminal::interactive(in)) put("\n");
  return 0;
}

// Ends the input early, for the reason given: the answer being read is
// dropped, and it and every later one is empty.
int cut(Cutoff why, int error, std::FILE* in, char* line, std::size_t size) {
  cut_ = {why, error};
  if (size > 0) line[0] = '\0';
  return at_end(in);
}

}  // namespace

void bind(std::FILE* in, std::FILE* out) {
  in_ = in;
  out_ = out;
  cut_ = InputCut();
}

void cf_bind(std::FILE* in, std::FILE* out) { bind(in, out); }

std::FILE* out_stream() { return out_ ? out_ : stdout; }

void put(const char* text) {
  if (text != nullptr) put(text, std::strlen(text));
}

void put(const char* text, std::size_t n) {
  if (n > 0) std::fwrite(text, 1, n, out_stream());
}

int answer(char* line, std::size_t size) {
  // What the user sees next is a question, so anything written so far must
  // be on the screen before we wait.
  std::fflush(out_stream());
  std::FILE* in = in_stream();
  if (size > 0) line[0] = '\0';
  if (cut_.why != Cutoff::kNone) return at_end(in);
  std::size_t n = 0;
  std::size_t length = 0;  // the line's bytes so far, a held '\r' not yet counted
  bool fits = size > 0;
  bool ended = false;  // a NUL byte was read: the text stops there
  bool cr = false;     // a '\r' is held back: it may be half of a CR-LF end
  auto keep = [&](char c) {
    if (fits && n + 1 < size) {
      line[n++] = c;
    } else {
      fits = false;
    }
  };
  errno = 0;
  int ch = 0;
  while ((ch = std::getc(in)) != EOF && ch != '\n') {
    if (cr) {
      ++length;
      if (!ended) keep('\r');
    }
    cr = ch == '\r';
    if (!cr) ++length;
    // No answer is that long: the input is not answers (a device that never
    // ends a line, such as /dev/zero), and reading on would never end.
    if (length > kLongestLine) return cut(Cutoff::kLongLine, 0, in, line, size);
    if (ended || cr) continue;
    if (ch == '\0') {
      ended = true;
    } else {
      keep(static_cast<char>(ch));
    }
  }
  if (ch == EOF && std::ferror(in)) return cut(Cutoff::kReadError, errno, in, line, size);
  // At a terminal the user ends the input (Ctrl-D) without a line feed, so
  // the cursor is still on the question: start the next line as Enter would.
  if (ch == EOF && terminal::interactive(in)) put("\n");
  if (!fits) {
    if (size > 0) line[0] = '\0';
    return -1;
  }
  line[n] = '\0';
  return static_cast<int>(n);
}

InputCut input_cut() { return cut_; }

}  // namespace typed
