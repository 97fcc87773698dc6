// Shared by the fuzz harnesses: binding the kit's input and output to
// memory, and failing loudly when a property does not hold.
#ifndef FUZZ_HARNESS_H
#define FUZZ_HARNESS_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/tempfile.h"
#include "typed/tio.h"

namespace fuzz {

// A property that must hold for every input; the fuzzer keeps what breaks it.
inline void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
  }
}

// Answers from the fuzzer's bytes, output into a fixed buffer, for as long
// as the object lives. POSIX streams live in memory (fmemopen); Windows has
// no memory stream, so there both are scratch files, the output read back
// into the buffer when asked for.
class Console {
 public:
  Console(const std::uint8_t* data, std::size_t size) {
    std::memset(out_buf_, 0, sizeof out_buf_);
#ifdef _WIN32
    in_ = temp_file();
    out_ = temp_file();
    require(in_ != nullptr && out_ != nullptr, "temporary files open");
    require(size == 0 || std::fwrite(data, 1, size, in_) == size, "answers written");
    std::rewind(in_);
#else
    in_ = size > 0 ? fmemopen(const_cast<std::uint8_t*>(data), size, "r")
                   : std::fopen("/dev/null", "r");
    out_ = fmemopen(out_buf_, sizeof out_buf_ - 1, "w");
    require(in_ != nullptr && out_ != nullptr, "memory streams open");
#endif
    quorvel::bind(in_, out_);
  }
  ~Console() {
    quorvel::bind(nullptr, nullptr);
    std::fclose(in_);
    std::fclose(out_);
  }
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // What was printed, as a NUL-terminated text (output beyond the buffer is
  // dropped, which no harness input comes near).
  const char* text() {
    std::fflush(out_);
#ifdef _WIN32
    const long end = std::ftell(out_);
    std::rewind(out_);
    const std::size_t n = std::fread(out_buf_, 1, sizeof out_buf_ - 1, out_);
    out_buf_[n] = '\0';
    std::fseek(out_, end, SEEK_SET);
#endif
    return out_buf_;
  }

  // How many bytes of the answers have been read so far.
  long consumed() { return std::ftell(in_); }

 private:
  std::FILE* in_;
  std::FILE* out_;
  static char out_buf_[1 << 20];
};

inline char Console::out_buf_[1 << 20];

}  // namespace fuzz

#endif  // FUZZ_HARNESS_H
