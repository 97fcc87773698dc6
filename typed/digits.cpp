#include "typed/digits.h"

#include "typed/number.h"

namespace quorvel {
namespace {

// The digits of every remainder by a thousand, "000" to "999": a number is
// laid out a group at a time, from its last digit back.
struct Triples {
  char text[1000][3];
  constexpr Triples() : text() {
    for (int r = 0; r < 1000; ++r) {
      text[r][0] = static_cast<char>('0' + r / 100);
      text[r][1] = static_cast<char>('0' + r / 10 % 10);
      text[r][2] = static_cast<char>('0' + r % 10);
    }
  }
};
constexpr Triples kTriples;

// Lays the groups of three of v out backwards from end while v has more
// than three digits, in the width of T (32-bit arithmetic where it will do:
// a 64-bit division is a library call on 32-bit machines). Returns the new
// end; v keeps its leading one to three digits.
template <typename T>
char* triples_back(T* v, char* end) {
  while (*v >= 1000) {
    const char* three = kTriples.text[*v % 1000];
    *v /= 1000;
    end -= 3;
    end[0] = three[0];
    end[1] = three[1];
    end[2] = three[2];
  }
  return end;
}

}  // namespace

int digit_count(std::uint64_t v) {
  // Halving the range at each step.
  if (v == 0) return 0;
  int n = 1;
  if (v >= 10000000000000000U) {
    n += 16;
    v /= 10000000000000000U;
  }
  if (v >= 100000000) {
    n += 8;
    v /= 100000000;
  }
  if (v >= 10000) {
    n += 4;
    v /= 10000;
  }
  if (v >= 100) {
    n += 2;
    v /= 100;
  }
  return v >= 10 ? n + 1 : n;
}

int whole_digits(std::uint64_t v, int least, char* out, std::size_t size) {
  const int count = digit_count(v);
  const int n = count > least ? count : least;
  if (static_cast<std::size_t>(n) >= size) {
    if (size > 0) out[0] = '\0';
    return n;
  }
  out[n] = '\0';
  char* end = out + n;
  if (v > 0xffffffffU) end = triples_back(&v, end);
  auto rest = static_cast<std::uint32_t>(v);
  end = triples_back(&rest, end);
  // The leading one to three digits (none for 0), then the zeros in front.
  if (rest > 0) {
    const char* three = kTriples.text[rest];
    const int lead = rest >= 100 ? 3 : rest >= 10 ? 2 : 1;
    for (int k = 2; k >= 3 - lead; --k) *--end = three[k];
  }
  while (end > out) *--end = '0';
  return n;
}

int group_from(char* text, std::size_t len, long anchor, std::size_t size) {
  // Count first, so that a text that will not fit is left whole.
  std::size_t commas = 0;
  for (long a = anchor; a > 0; a -= 3) {
    if (is_digit(text[a - 1])) ++commas;
  }
  if (commas == 0) return static_cast<int>(len);
  if (len + commas >= size) return -1;
  // One pass from the end: each character moves once, to its final place.
  long to = static_cast<long>(len + commas);
  text[to] = '\0';
  long next = anchor;  // where the next separator may go, leftward
  for (long from = static_cast<long>(len) - 1; from >= 0 && to > from; --from) {
    text[--to] = text[from];
    if (from == next && next > 0) {
      if (is_digit(text[from - 1])) text[--to] = ',';
      next -= 3;
    }
  }
  return static_cast<int>(len + commas);
}

}  // namespace quorvel
