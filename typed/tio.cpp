#include "typed/tio.h"

#include <cerrno>
#include <cstring>

#include "terminal/interactive.h"
#include "typed/escape.h"
#include "typed/typed.h"

namespace quorvel {
namespace {

std::FILE* in_ = nullptr;
std::FILE* out_ = nullptr;
bool muted_ = false;

const char* const* script_ = nullptr;  // answers given beforehand
int script_count_ = 0;
int script_next_ = 0;

const Listener* listener_ = nullptr;  // who keeps the answers, if anyone

// Starts an answer for the listener; false when there is none.
bool heard() {
  if (listener_ == nullptr) return false;
  listener_->begin(listener_->context);
  return true;
}

// An answer echoed as a terminal echoes what is typed, by the rule every
// echo of outside text keeps (typed/escape.h): a control byte as a caret and
// a letter (ESC as ^[, DEL as ^?), a C1 control or a stray byte in octal, so
// that an argument can never move the cursor or retitle the window.
void echo(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != '\0') {
    char piece[8];
    int used = 0;
    put(piece, static_cast<std::size_t>(shown_piece(p, Shown::kEcho, piece, &used)));
    p += used;
  }
  put("\n");
}

// The next answer given beforehand, into line[size] as answer() gives it.
int scripted(char* line, std::size_t size) {
  const char* text = script_next_ < script_count_ ? script_[script_next_++] : "";
  if (text == nullptr) text = "";
  const std::size_t n = std::strlen(text);
  echo(text);
  if (heard()) {
    for (std::size_t i = 0; i < n; ++i) listener_->byte(listener_->context, text[i]);
  }
  if (n + 1 > size) {
    if (size > 0) line[0] = '\0';
    return -1;
  }
  std::memcpy(line, text, n + 1);
  return static_cast<int>(n);
}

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

void script(const char* const* lines, int count) {
  script_ = lines;
  script_count_ = lines ? count : 0;
  script_next_ = 0;
}

void mute(bool off) { muted_ = off; }

void listen(const Listener* listener) { listener_ = listener; }

void put(const char* text) {
  if (text != nullptr) put(text, std::strlen(text));
}

void put(const char* text, std::size_t n) {
  if (n > 0 && !muted_) std::fwrite(text, 1, n, out_stream());
}

int answer(char* line, std::size_t size) {
  // What the user sees next is a question, so anything written so far must
  // be on the screen before we wait.
  std::fflush(out_stream());
  if (script_ != nullptr) return scripted(line, size);
  std::FILE* in = in_stream();
  if (size > 0) line[0] = '\0';
  if (cut_.why != Cutoff::kNone) return at_end(in);
  std::size_t n = 0;
  std::size_t length = 0;  // the line's bytes so far, a held '\r' not yet counted
  bool fits = size > 0;
  bool ended = false;  // a NUL byte was read: the text stops there
  bool cr = false;     // a '\r' is held back: it may be half of a CR-LF end
  const bool said = heard();
  auto keep = [&](char c) {
    if (said) listener_->byte(listener_->context, c);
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

}  // namespace quorvel
