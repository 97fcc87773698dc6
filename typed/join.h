// join: a text put together from pieces in a buffer of fixed size, cut
// short as snprintf cuts its text, with no format to read.
//
// A title or an angle is a handful of pieces one after another: "%s%s%s"
// costs snprintf a thousand instructions to parse and copy, a piece here
// costs a few a byte. The buffer always holds the text's first size - 1
// bytes at most and its end, and length() is what snprintf would return:
// the whole text's length, held or not.
//   char t[16];
//   Join j(t, sizeof t);
//   j.add("vernier reading ").add("20\"");
//       -> t "vernier reading" (15 bytes), j.length() 19, j.fits() false
//   j.add("divisions ", 4) adds "divi"    j.add_whole(32767) adds "32767"
#ifndef TYPED_JOIN_H
#define TYPED_JOIN_H

#include <cstddef>
#include <cstdint>

namespace quorvel {

// More digits than a 64-bit number has, and as many zeros in front as
// any text here asks for.
constexpr int kMostDigits = 40;

class Join {
 public:
  // out is "" from the start when size > 0; nothing is written when it is 0.
  Join(char* out, std::size_t size);
  // The text, or its first len bytes (fewer when its end comes first).
  Join& add(const char* text);
  Join& add(const char* text, std::size_t len);
  // The decimal digits of v, at least least of them (typed/digits.h), up
  // to kMostDigits of them.
  Join& add_whole(std::uint64_t v, int least = 1);
  std::size_t length() const { return length_; }
  bool fits() const { return length_ < size_; }

 private:
  Join& bytes(const char* text, std::size_t len);  // len of them, no end among them
  char* out_;
  std::size_t size_;
  std::size_t length_ = 0;
};

}  // namespace quorvel

#endif  // TYPED_JOIN_H
