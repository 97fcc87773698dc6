#include "design/wide.h"

namespace design {
namespace {

// One past the most significant non-zero digit; 0 for zero.
int used(const Wide& a) {
  int n = Wide::kDigits;
  while (n > 0 && a.digit[n - 1] == 0) --n;
  return n;
}

// The number of bits a needs; 0 for zero.
int bit_length(const Wide& a) {
  const int n = used(a);
  if (n == 0) return 0;
  int b = 0;
  for (std::uint32_t top = a.digit[n - 1]; top != 0; top >>= 1) ++b;
  return (n - 1) * 32 + b;
}

bool bit(const Wide& a, int i) { return ((a.digit[i / 32] >> (i % 32)) & 1u) != 0; }

// a = a * 2 + low, giving the bit that falls off the top.
bool shift_in(Wide* a, bool low) {
  std::uint32_t carry = low ? 1u : 0u;
  for (std::uint32_t& d : a->digit) {
    const std::uint32_t next = d >> 31;
    d = (d << 1) | carry;
    carry = next;
  }
  return carry != 0;
}

void halve(Wide* a) {
  std::uint32_t carry = 0;
  for (int i = Wide::kDigits - 1; i >= 0; --i) {
    const std::uint32_t next = a->digit[i] & 1u;
    a->digit[i] = (a->digit[i] >> 1) | (carry << 31);
    carry = next;
  }
}

bool even(const Wide& a) { return (a.digit[0] & 1u) == 0; }

}  // namespace

Wide wide(std::uint64_t v) {
  Wide a{};
  a.digit[0] = static_cast<std::uint32_t>(v);
  a.digit[1] = static_cast<std::uint32_t>(v >> 32);
  return a;
}

bool is_zero(const Wide& a) { return used(a) == 0; }

int compare(const Wide& a, const Wide& b) {
  for (int i = Wide::kDigits - 1; i >= 0; --i) {
    if (a.digit[i] != b.digit[i]) return a.digit[i] < b.digit[i] ? -1 : 1;
  }
  return 0;
}

bool fits64(const Wide& a, std::uint64_t* v) {
  if (used(a) > 2) return false;
  *v = (static_cast<std::uint64_t>(a.digit[1]) << 32) | a.digit[0];
  return true;
}

bool mul_add(Wide* a, std::uint32_t m, std::uint32_t c) {
  std::uint64_t carry = c;
  for (std::uint32_t& d : a->digit) {
    const std::uint64_t t = static_cast<std::uint64_t>(d) * m + carry;
    d = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  return carry == 0;
}

bool mul(Wide* a, const Wide& b) {
  const int na = used(*a);
  const int nb = used(b);
  if (na == 0 || nb == 0) {
    *a = Wide{};
    return true;
  }
  if (na + nb - 1 > Wide::kDigits) return false;
  Wide r{};
  for (int i = 0; i < na; ++i) {
    std::uint64_t carry = 0;
    for (int j = 0; j < nb; ++j) {
      // At most (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1: no overflow.
      const std::uint64_t t =
          static_cast<std::uint64_t>(a->digit[i]) * b.digit[j] + r.digit[i + j] + carry;
      r.digit[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (i + nb < Wide::kDigits) {
      r.digit[i + nb] = static_cast<std::uint32_t>(carry);
    } else if (carry != 0) {
      return false;
    }
  }
  *a = r;
  return true;
}

bool add(Wide* a, const Wide& b) {
  std::uint64_t carry = 0;
  for (int i = 0; i < Wide::kDigits; ++i) {
    const std::uint64_t t = static_cast<std::uint64_t>(a->digit[i]) + b.digit[i] + carry;
    a->digit[i] = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  return carry == 0;
}

void sub(Wide* a, const Wide& b) {
  std::uint32_t borrow = 0;
  for (int i = 0; i < Wide::kDigits; ++i) {
    const std::uint64_t t = static_cast<std::uint64_t>(a->digit[i]) - b.digit[i] - borrow;
    a->digit[i] = static_cast<std::uint32_t>(t);
    borrow = static_cast<std::uint32_t>(t >> 32) & 1u;
  }
}

std::uint32_t div_small(Wide* a, std::uint32_t m) {
  std::uint64_t rem = 0;
  for (int i = Wide::kDigits - 1; i >= 0; --i) {
    const std::uint64_t t = (rem << 32) | a->digit[i];
    a->digit[i] = static_cast<std::uint32_t>(t / m);
    rem = t % m;
  }
  return static_cast<std::uint32_t>(rem);
}

void divmod(const Wide& a, const Wide& b, Wide* q, Wide* r) {
  // Most answers' terms fit in 64 bits, and then the machine divides.
  std::uint64_t x, y;
  if (fits64(a, &x) && fits64(b, &y)) {
    *q = wide(x / y);
    *r = wide(x % y);
    return;
  }
  // Schoolbook division one bit at a time: the numbers here are a few
  // hundred bits at most, and the run divides a handful of times.
  *q = Wide{};
  *r = Wide{};
  for (int i = bit_length(a) - 1; i >= 0; --i) {
    // r < b before, so 2r + 1 < 2b: when a bit falls off, r is above b and
    // the subtraction, taken modulo 2^1280, gives the true difference.
    const bool over = shift_in(r, bit(a, i));
    shift_in(q, false);
    if (over || compare(*r, b) >= 0) {
      sub(r, b);
      q->digit[0] |= 1u;
    }
  }
}

Wide gcd(Wide a, Wide b) {
  std::uint64_t x, y;
  if (fits64(a, &x) && fits64(b, &y)) {
    while (y != 0) {  // Euclid's, on the machine's own numbers
      const std::uint64_t t = x % y;
      x = y;
      y = t;
    }
    return wide(x);
  }
  // Stein's binary algorithm: shifts and subtractions only.
  if (is_zero(a)) return b;
  if (is_zero(b)) return a;
  int twos = 0;
  while (even(a) && even(b)) {
    halve(&a);
    halve(&b);
    ++twos;
  }
  while (even(a)) halve(&a);
  while (!is_zero(b)) {
    while (even(b)) halve(&b);
    if (compare(a, b) > 0) {
      const Wide t = a;
      a = b;
      b = t;
    }
    sub(&b, a);
  }
  while (twos-- > 0) shift_in(&a, false);
  return a;
}

}  // namespace design
