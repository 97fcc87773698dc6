// Shared by the fuzz harnesses: binding the kit's input and output to
// memory, and failing loudly when a property does not hold.
#ifndef FUZZ_HARNESS_H
#define FUZZ_HARNESS_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
// as the object lives.
class Console {
 public:
  Console(const std::uint8_t* data, std::size_t size) {
    in_ = size > 0 ? fmemopen(const_cast<std::uint8_t*>(data), size, "r")
                   : std::fopen("/dev/null", "r");
    std::memset(out_buf_, 0, sizeof out_buf_);
    out_ = fmemopen(out_buf_, sizeof out_buf_ - 1, "w");
    require(in_ != nullptr && out_ != nullptr, "memory streams open");
    typed::bind(in_, out_);
  }
  ~Console() {
    typed::bind(nullptr, nullptr);
    std::fclose(in_);
    std::fclose(out_);
  }
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // What was printed, as a NUL-terminated text (output beyond the buffer is
  // dropped, which no harness input comes near).
  const char* text() {
    std::fflush(out_);
    return out_buf_;
  }

 private:
  std::FILE* in_;
  std::FILE* out_;
  static char out_buf_[1 << 20];
};

inline char Console::out_buf_[1 << 20];

}  // namespace fuzz

#endif  // FUZZ_HARNESS_H
