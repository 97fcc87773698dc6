// What vpr prints, through one stream rewound for each value: a large
// sample would spend most of its time making files. POSIX streams live in
// memory (fmemopen); Windows has none, so there it is one scratch file, read
// back after each value.
#ifndef TESTS_PRINTER_H
#define TESTS_PRINTER_H

#include <cstdio>
#include <string>

#include "tests/tempfile.h"
#include "typed/tio.h"
#include "typed/typed.h"

class Printer {
 public:
#ifdef _WIN32
  Printer() : out_(temp_file()) { quorvel::bind(nullptr, out_); }
#else
  Printer() : out_(fmemopen(buf_, sizeof buf_, "w")) { quorvel::bind(nullptr, out_); }
#endif
  ~Printer() {
    quorvel::bind(nullptr, nullptr);
    std::fclose(out_);
  }
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  template <typename T>
  std::string operator()(T value, const char* conv) {
    return at(&value, conv);
  }

  // The same for a value given by its location.
  std::string at(const void* value, const char* conv) {
    std::rewind(out_);
    vpr("", value, conv);
    std::fflush(out_);
    const auto n = static_cast<std::size_t>(std::ftell(out_));
#ifdef _WIN32
    std::rewind(out_);
    if (n > sizeof buf_ || std::fread(buf_, 1, n, out_) != n) return "(not read back)";
#endif
    return std::string(buf_, n);
  }

 private:
  char buf_[8192];
  std::FILE* out_;
};

#endif  // TESTS_PRINTER_H
