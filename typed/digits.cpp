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

// Lays out the last n digits of v backwards from end, a group of three at a
// time (zeros once v's own digits are used up; the leftmost group may be
// short), with ',' between groups when grouped. T is the width of the
// arithmetic: 32 bits where they will do, since a 64-bit division is a
// library call on 32-bit machines.
template <typename T>
void lay_out(T v, int n, bool grouped, char* end) {
  for (int left = n; left > 0;) {
    const char* three = kTriples.text[v % 1000];
    v /= 1000;
    if (left < 3) {
      for (int k = 2; left > 0; --k, --left) *--end = three[k];
      return;
    }
    end -= 3;
    end[0] = three[0];
    end[1] = three[1];
    end[2] = three[2];
    left -= 3;
    if (grouped && left > 0) *--end = ',';
  }
}

// The digits of v below 1000, at most three wanted: the end of its row of
// the table, with no separator to place (most numbers written are minutes,
// seconds and small counts, and this is their short way).
int below_thousand(int v, int least, char* out, std::size_t size) {
  const int count = v >= 100 ? 3 : v >= 10 ? 2 : v > 0 ? 1 : 0;
  const int n = count > least ? count : least;
  if (static_cast<std::size_t>(n) >= size) {
    if (size > 0) out[0] = '\0';
    return n;
  }
  const char* three = kTriples.text[v];
  for (int k = 0; k < n; ++k) out[k] = three[3 - n + k];
  out[n] = '\0';
  return n;
}

// The digits, grouped or not: n of them and their separators, then '\0'.
int digits(std::uint64_t v, int least, bool grouped, char* out, std::size_t size) {
  if (v < 1000 && least <= 3) return below_thousand(static_cast<int>(v), least, out, size);
  const int count = digit_count(v);
  const int n = count > least ? count : least;
  const int len = grouped && n > 0 ? n + (n - 1) / 3 : n;
  if (static_cast<std::size_t>(len) >= size) {
    if (size > 0) out[0] = '\0';
    return len;
  }
  out[len] = '\0';
  if (v > 0xffffffffU) {
    lay_out(v, n, grouped, out + len);
  } else {
    lay_out(static_cast<std::uint32_t>(v), n, grouped, out + len);
  }
  return len;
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
  return digits(v, least, false, out, size);
}

int grouped_digits(std::uint64_t v, int least, char* out, std::size_t size) {
  return digits(v, least, true, out, size);
}

int group_from(char* text, std::size_t len, long anchor, std::size_t size) {
  // Count first, so that a text that will not fit is left whole.
  std::size_t commas = 0;
  for (long a = anchor; a > 0; a -= 3) {
    if (is_digit(text[a - 1])) ++commas;
  }
  if (commas == 0) return static_cast<int>(len);
  if (len + commas >= size) return -1;
  // From the end, each stretch between two separators moves once, right
  // by the separators still to go in before it; what stands before the
  // leftmost one stays where it is.
  const std::size_t total = len + commas;
  text[total] = '\0';
  long end = static_cast<long>(len);
  for (long a = anchor; commas > 0; a -= 3) {
    if (!is_digit(text[a - 1])) continue;
    for (long i = end - 1; i >= a; --i) text[i + static_cast<long>(commas)] = text[i];
    --commas;
    text[a + static_cast<long>(commas)] = ',';
    end = a;
  }
  return static_cast<int>(total);
}

}  // namespace quorvel
