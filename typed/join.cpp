#include "typed/join.h"

#include <cstring>

#include "typed/digits.h"

namespace quorvel {
namespace {

// The bytes of text before its end or len, whichever comes first.
std::size_t bounded_length(const char* text, std::size_t len) {
  std::size_t k = 0;
  while (k < len && text[k] != '\0') ++k;
  return k;
}

}  // namespace

Join::Join(char* out, std::size_t size) : out_(out), size_(size) {
  if (size_ > 0) out_[0] = '\0';
}

Join& Join::add(const char* text, std::size_t len) {
  return bytes(text, bounded_length(text, len));
}

Join& Join::add(const char* text) {
  // One pass while there is room (most pieces are a few bytes, shorter than
  // a call to measure them), the length of the rest measured apart.
  std::size_t k = 0;
  if (length_ + 1 < size_) {
    char* to = out_ + length_;
    const std::size_t room = size_ - 1 - length_;
    for (; k < room && text[k] != '\0'; ++k) to[k] = text[k];
    to[k] = '\0';
  }
  if (text[k] != '\0') k += std::strlen(text + k);
  length_ += k;
  return *this;
}

Join& Join::bytes(const char* text, std::size_t len) {
  // What does not fit is counted, not written; the end follows what does.
  if (length_ + 1 < size_) {
    const std::size_t room = size_ - 1 - length_;
    const std::size_t n = len < room ? len : room;
    std::memcpy(out_ + length_, text, n);
    out_[length_ + n] = '\0';
  }
  length_ += len;
  return *this;
}

Join& Join::add_whole(std::uint64_t v, int least) {
  least = least < kMostDigits ? least : kMostDigits;
  // Straight into the text when the most digits fit, else through a copy cut short.
  if (length_ + kMostDigits < size_) {
    length_ += static_cast<std::size_t>(whole_digits(v, least, out_ + length_, size_ - length_));
    return *this;
  }
  char digits[kMostDigits + 1];
  whole_digits(v, least, digits, sizeof digits);
  return add(digits);
}

}  // namespace quorvel
