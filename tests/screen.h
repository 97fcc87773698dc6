// A stand-in console for tests: answers come from a string, and everything
// printed is collected, so a test can read the exact bytes.
#ifndef TESTS_SCREEN_H
#define TESTS_SCREEN_H

#include <cstdio>
#include <string>

#include "tests/tempfile.h"
#include "typed/tio.h"
#include "typed/typed.h"

class Screen {
 public:
  explicit Screen(const std::string& answers = "") : in_(temp_file()), out_(temp_file()) {
    std::fwrite(answers.data(), 1, answers.size(), in_);
    std::rewind(in_);
    quorvel::bind(in_, out_);
  }
  ~Screen() {
    quorvel::bind(nullptr, nullptr);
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

// What vpr prints for a value (of the type conv names), and for a text.
template <typename T>
std::string printed(T value, const char* conv, const char* label = "") {
  Screen screen;
  vpr(label, &value, conv);
  return screen.text();
}

inline std::string printed_text(const char* text, const char* conv) {
  Screen screen;
  vpr("", text, conv);
  return screen.text();
}

#endif  // TESTS_SCREEN_H
