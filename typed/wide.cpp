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

// w = s f, with f = f[2] 10^18 + f[1] 10^9 + f[0], each below 10^9, and the
// product below 2^1024: one pass of three products a word (each place sums
// at most three, below 3 10^18 < 2^64), then one of carries.
void times_three_words(const Wide& s, const std::uint32_t (&f)[3], Wide* w) {
  std::uint64_t place[kWords + 2] = {};
  for (int k = 0; k < s.n; ++k) {
    const std::uint64_t word = s.word[k];
    place[k] += word * f[0];
    place[k + 1] += word * f[1];
    place[k + 2] += word * f[2];
  }
  // The product fits kWords words.
  std::uint64_t carry = 0;
  int k = 0;
  for (; k < kWords && (k <= s.n + 1 || carry != 0); ++k) {
    const std::uint64_t t = (k <= s.n + 1 ? place[k] : 0) + carry;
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
  // m 2^r (r below 32) is below 2^85, three words: m's two words shifted,
  // the low one's overflow carried into the one above (each stays below 2^61).
  const int r = q % 32;
  const std::uint64_t low = (m % kBase) << r;
  const std::uint64_t middle = ((m / kBase) << r) + low / kBase;
  const std::uint32_t f[3] = {static_cast<std::uint32_t>(low % kBase),
                              static_cast<std::uint32_t>(middle % kBase),
                              static_cast<std::uint32_t>(middle / kBase)};
  Wide w;
  times_three_words(kPowers.of[q / 32], f, &w);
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
