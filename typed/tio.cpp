#include "typed/tio.h"

#include <cstring>

#include "terminal/interactive.h"
#include "typed/typed.h"

namespace typed {
namespace {

std::FILE* in_ = nullptr;
std::FILE* out_ = nullptr;

std::FILE* in_stream() { return in_ ? in_ : stdin; }

}  // namespace

void bind(std::FILE* in, std::FILE* out) {
  in_ = in;
  out_ = out;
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
  std::size_t n = 0;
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
  int ch = 0;
  while ((ch = std::getc(in)) != EOF && ch != '\n') {
    if (ended) continue;
    if (cr) keep('\r');
    cr = ch == '\r';
    if (ch == '\0') {
      ended = true;
    } else if (!cr) {
      keep(static_cast<char>(ch));
    }
  }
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

}  // namespace typed
