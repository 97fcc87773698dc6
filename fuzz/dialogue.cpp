// The whole design run fed arbitrary bytes as its standard input. It must
// end, ask each question at most once and in order, and never show a
// number that is not finite.
#include <cstring>

#include "design/design.h"
#include "fuzz/harness.h"

namespace {

const char* const kQuestions[] = {
    "distance spanned by one major division on main scale ? ",
    "number of subdivisions of one major division on main scale [8] ? ",
    "distance measured by one division on vernier scale ? ",
    "distance spanned by vernier scale [",
};

std::size_t count(const char* text, const char* what) {
  std::size_t n = 0;
  for (const char* p = text; (p = std::strstr(p, what)) != nullptr; p += std::strlen(what)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Console console(data, size);
  design::run();
  const char* t = console.text();
  fuzz::require(std::strncmp(t, "QUORVEL\n", 8) == 0, "the title comes first");
  const char* at = t;
  bool asked = true;
  for (const char* q : kQuestions) {
    const std::size_t n = count(t, q);
    fuzz::require(n <= 1, "each question is asked at most once");
    if (n == 0) {
      asked = false;
      continue;
    }
    fuzz::require(asked, "no question is skipped");
    const char* here = std::strstr(t, q);
    fuzz::require(here >= at, "the questions come in order");
    at = here;
  }
  fuzz::require(count(t, kQuestions[2]) == 1, "the first three questions are always asked");
  fuzz::require(std::strstr(t, "inf") == nullptr && std::strstr(t, "nan") == nullptr,
                "no infinity or NaN is shown");
  fuzz::require(std::strlen(t) > 0 && t[std::strlen(t) - 1] == '\n', "the run ends its last line");
  return 0;
}
