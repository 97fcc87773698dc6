#include "typed/wide.h"

#include "typed/digits.h"

namespace quorvel {
namespace {

constexpr std::uint32_t kBase = 1000000000;  // a word: nine digits
// 2^1024 is below 10^309: 35 words hold every product.
constexpr int kWords = 35;
constexpr int kSteps = 32;  // 2^(32 j) for j from 0 to 31 covers q up to 1023

// A whole number in words of base 10^9, the lowest first.
struct Wide {
  std::uint32_t word[kWords] = {};
  int n = 0;
};

// The powers 2^(32 j), each built from the one before it at compile time.
struct Steps {
  Wide of[kSteps];
  constexpr Steps() : of() {
    of[0].word[0] = 1;
    of[0].n = 1;
    for (int j = 1; j < kSteps; ++j) {
      std::uint64_t carry = 0;
      Wide& w = of[j];
      const Wide& before = of[j - 1];
      for (int i = 0; i < before.n; ++i) {
        // A word below 10^9 times 2^32 stays below 2^62.
        const std::uint64_t t = (std::uint64_t{before.word[i]} << 32) + carry;
        w.word[i] = static_cast<std::uint32_t>(t % kBase);
        carry = t / kBase;
      }
      w.n = before.n;
      while (carry != 0) {
        w.word[w.n++] = static_cast<std::uint32_t>(carry % kBase);
        carry /= kBase;
      }
    }
  }
};
constexpr Steps kPowers;

// w *= f, for f below 2^32: each word's product with its carry stays below 2^62.
void times(Wide* w, std::uint32_t f) {
  std::uint64_t carry = 0;
  for (int i = 0; i < w->n; ++i) {
    const std::uint64_t t = std::uint64_t{w->word[i]} * f + carry;
    w->word[i] = static_cast<std::uint32_t>(t % kBase);
    carry = t / kBase;
  }
  while (carry != 0 && w->n < kWords) {
    w->word[w->n++] = static_cast<std::uint32_t>(carry % kBase);
    carry /= kBase;
  }
}

// w = s (hi 10^9 + lo), hi and lo below 10^9, s below 2^992.
void times_two_words(const Wide& s, std::uint32_t hi, std::uint32_t lo, Wide* w) {
  std::uint64_t place[kWords + 1] = {};  // below 2 * 10^18 each: two products
  for (int k = 0; k < s.n; ++k) {
    place[k] += std::uint64_t{s.word[k]} * lo;
    place[k + 1] += std::uint64_t{s.word[k]} * hi;
  }
  // The product is at most the value, below 2^1024: it fits kWords words.
  std::uint64_t carry = 0;
  int k = 0;
  for (; k < kWords && (k <= s.n || carry != 0); ++k) {
    const std::uint64_t t = (k <= s.n ? place[k] : 0) + carry;
    w->word[k] = static_cast<std::uint32_t>(t % kBase);
    carry = t / kBase;
  }
  w->n = k;
  while (w->n > 1 && w->word[w->n - 1] == 0) --w->n;
}

// "00" to "99": a word's digits go out two at a time.
struct Pairs {
  char text[100][2];
  constexpr Pairs() : text() {
    for (int r = 0; r < 100; ++r) {
      text[r][0] = static_cast<char>('0' + r / 10);
      text[r][1] = static_cast<char>('0' + r % 10);
    }
  }
};
constexpr Pairs kPairs;

// Four digits, zeros in front, at p: two pairs.
void four_digits(std::uint32_t v, char* p) {
  const std::uint32_t high = v / 100;
  const std::uint32_t low = v % 100;
  p[0] = kPairs.text[high][0];
  p[1] = kPairs.text[high][1];
  p[2] = kPairs.text[low][0];
  p[3] = kPairs.text[low][1];
}

// A word's nine digits, zeros in front, at p: one, then two runs of four
// (independent divisions, rather than a chain of nine).
void nine_digits(std::uint32_t word, char* p) {
  const std::uint32_t top = word / 100000000;
  const std::uint32_t rest = word % 100000000;
  p[0] = static_cast<char>('0' + top);
  four_digits(rest / 10000, p + 1);
  four_digits(rest % 10000, p + 5);
}

}  // namespace

int wide_digits(std::uint64_t m, int q, char* out, std::size_t size) {
  Wide w;
  const std::uint32_t hi = static_cast<std::uint32_t>(m / kBase);  // m below 2^53: hi below 10^9
  const std::uint32_t lo = static_cast<std::uint32_t>(m % kBase);
  times_two_words(kPowers.of[q / 32], hi, lo, &w);
  if (q % 32 != 0) times(&w, std::uint32_t{1} << (q % 32));
  // The top word's own digits, then nine for each word below it.
  const int count = digit_count(w.word[w.n - 1]) + 9 * (w.n - 1);
  if (static_cast<std::size_t>(count) >= size) {
    if (size > 0) out[0] = '\0';
    return count;
  }
  char* p = out + whole_digits(w.word[w.n - 1], 1, out, size);
  for (int i = w.n - 2; i >= 0; --i, p += 9) nine_digits(w.word[i], p);
  *p = '\0';
  return count;
}

}  // namespace quorvel
