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
  if (heard()) listener_->bytes(listener_->context, text, n);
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

// An answer's line is read a buffer at a time, the C library's own scan
// finding its end: a getc a byte cost a hundred times more on long lines.
// 4 KiB: a call of fgets costs some 200 instructions besides its bytes, but
// the buffer starts filled, so it is a data segment of its size in every
// program (and a third more in the web page, which carries it as base64).
constexpr std::size_t kChunk = 4096;

// fgets tells no length, and a line may hold NUL bytes; so the buffer holds
// no NUL before a read, and fgets' own '\0' is then the last NUL in what it
// was given: at its end when the read filled it, just after a '\n' that is
// the first NUL's neighbour when the line ended there, and otherwise found
// past the first NUL (the line held one, or the input ended). After a read
// only the NULs it wrote are taken out again: its '\0', one byte, for a
// line without any (putting back all it wrote cost more than the scan).
// Kept between calls.
struct Chunk {
  char text[kChunk];
  constexpr Chunk() : text() {
    for (char& c : text) c = '\n';
  }
};
Chunk chunk_;

// One read of the line into chunk_.text: got bytes, without the '\n' that
// ends the line (newline then), the first `text` of them before any NUL;
// full when fgets filled what it was given, its '\0' at end.
struct Stretch {
  std::size_t got = 0;
  std::size_t text = 0;
  bool newline = false;
  bool full = false;
  std::size_t end = 0;
};

// The last NUL in t[from, most), t[from] being one.
std::size_t last_nul(const char* t, std::size_t from, std::size_t most) {
  std::size_t last = from;
  for (;;) {
    const void* next = std::memchr(t + last + 1, '\0', most - last - 1);
    if (next == nullptr) return last;
    last = static_cast<std::size_t>(static_cast<const char*>(next) - t);
  }
}

// Reads at most `most` bytes (1 to kChunk - 1) of the line. False at the
// input's end or on an error, with nothing read.
bool read_chunk(std::FILE* in, std::size_t most, Stretch* s) {
  char* t = chunk_.text;
  if (std::fgets(t, static_cast<int>(most + 1), in) == nullptr) {
    // After an error its contents are not known.
    if (std::ferror(in)) std::memset(t, '\n', kChunk);
    return false;
  }
  // fgets wrote its '\0' somewhere in t[0, most]: the scan stops there.
  const std::size_t first =
      static_cast<std::size_t>(static_cast<const char*>(std::memchr(t, '\0', most + 1)) - t);
  s->full = t[most] == '\0';
  if (s->full) {
    s->end = most;
  } else if (first > 0 && t[first - 1] == '\n') {
    s->end = first;  // fgets stops after a '\n'
  } else {
    s->end = last_nul(t, first, most);  // the line held a NUL, or the input ended
  }
  s->newline = s->end > 0 && t[s->end - 1] == '\n';
  s->got = s->end - (s->newline ? 1 : 0);
  s->text = first < s->got ? first : s->got;
  return true;
}

// Takes out the NULs the read wrote: only its '\0' when the line held none.
void clean(const Stretch& s) {
  if (s.text == s.got) {
    chunk_.text[s.end] = '\n';
  } else {
    std::memset(chunk_.text, '\n', s.end + 1);
  }
}

// The answer being read: its text up to any NUL byte, into line[size] and
// to the listener (said), and its length in bytes.
struct Line {
  char* line;
  std::size_t size;
  bool said;
  std::size_t n = 0;       // bytes in line
  std::size_t length = 0;  // the line's bytes so far
  bool fits = size > 0;
  bool ended = false;  // a NUL byte was read: the text stops there

  // count bytes, the first `text` of them before any NUL (count when none).
  void add(const char* bytes, std::size_t count, std::size_t text) {
    length += count;
    // Once the text stopped, or neither the line nor a listener takes more,
    // the rest is only counted.
    if (ended || (!fits && !said)) return;
    if (text < count) {
      count = text;
      ended = true;
    }
    if (said && count > 0) listener_->bytes(listener_->context, bytes, count);
    if (fits && n + count < size) {
      std::memcpy(line + n, bytes, count);
      n += count;
    } else if (count > 0) {
      fits = false;
    }
  }
};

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
  Line l{line, size, heard()};
  errno = 0;
  Stretch s;
  bool cr = false;       // a '\r' is held back: it may be half of a CR-LF end
  int ch = EOF;          // how the line ended: '\n', or EOF for the input's end or an error
  std::size_t read = 0;  // the line's bytes read, a held '\r' with them
  // No answer is longer than kLongestLine: the input is not answers (a
  // device that never ends a line, such as /dev/zero), and reading on would
  // never end. Nothing past the byte that shows it is read: that one, or the
  // one after a '\r' there.
  for (;;) {
    const std::size_t left = kLongestLine + (cr ? 2 : 1) - read;
    if (!read_chunk(in, left < kChunk - 1 ? left : kChunk - 1, &s)) break;
    read += s.got;
    const char* chunk = chunk_.text;
    if (cr && s.got > 0) l.add("\r", 1, 1);  // the '\r' held was not the line's last byte
    cr = s.got > 0 && chunk[s.got - 1] == '\r';
    const std::size_t kept = cr ? s.got - 1 : s.got;
    l.add(chunk, kept, s.text < kept ? s.text : kept);
    clean(s);
    if (l.length > kLongestLine) return cut(Cutoff::kLongLine, 0, in, line, size);
    if (s.newline) {
      ch = '\n';
      break;
    }
    // Short of what fgets was given, without a '\n': the input ended (or
    // failed) there. Asking again would wait at a console that keeps no end.
    if (!s.full) break;
  }
  if (ch == EOF && std::ferror(in)) return cut(Cutoff::kReadError, errno, in, line, size);
  // At a terminal the user ends the input (Ctrl-D) without a line feed, so
  // the cursor is still on the question: start the next line as Enter would.
  if (ch == EOF && terminal::interactive(in)) put("\n");
  if (!l.fits) {
    if (size > 0) line[0] = '\0';
    return -1;
  }
  line[l.n] = '\0';
  return static_cast<int>(l.n);
}

InputCut input_cut() { return cut_; }

}  // namespace quorvel
