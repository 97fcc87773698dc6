// A stand-in console for tests: answers come from a string, and everything
// printed is collected, so a test can read the exact bytes.
#ifndef TESTS_SCREEN_H
#define TESTS_SCREEN_H

#include <cstdio>
#include <string>

#include "typed/tio.h"

class Screen {
 public:
  explicit Screen(const std::string& answers = "") : in_(std::tmpfile()), out_(std::tmpfile()) {
    std::fwrite(answers.data(), 1, answers.size(), in_);
    std::rewind(in_);
    typed::bind(in_, out_);
  }
  ~Screen() {
    typed::bind(nullptr, nullptr);
    std::fclose(in_);
    std::fclose(out_);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Everything printed so far.
  std::string text() {
    std::fflush(out_);
    const long end = std::ftell(out_);
    std::string s(static_cast<std::size_t>(end), '\0');
    std::rewind(out_);
    if (std::fread(&s[0], 1, s.size(), out_) != s.size()) s.clear();
    std::fseek(out_, 0, SEEK_END);
    return s;
  }

  // The answers not read yet.
  std::string unread() {
    std::string s;
    for (int c; (c = std::getc(in_)) != EOF;) s += static_cast<char>(c);
    return s;
  }

 private:
  std::FILE* in_;
  std::FILE* out_;
};

#endif  // TESTS_SCREEN_H
