#include "cli/quote.h"

#include <cstring>

#include "typed/escape.h"

namespace cli {
namespace {

// The length of the text's pieces from p to its end, as messages show them.
std::size_t shown_length(const unsigned char* p) {
  std::size_t length = 0;
  while (*p != '\0') {
    char piece[8];
    int used = 0;
    length +=
        static_cast<std::size_t>(quorvel::shown_piece(p, quorvel::Shown::kMessage, piece, &used));
    p += used;
  }
  return length;
}

// The text's pieces as messages show them, between the quotes given (none,
// or one each side), cut short with "..." to fit out[size]. Room for the
// "..." is kept only once the rest would not fit whole, so a text that fits
// exactly is shown whole.
void escaped(const char* text, const char* mark, char* out, std::size_t size) {
  const std::size_t marks = std::strlen(mark);
  std::size_t k = 0;
  std::memcpy(out, mark, marks);
  k += marks;
  const auto* p = reinterpret_cast<const unsigned char*>(text ? text : "");
  bool whole = false;  // the rest is known to fit with the closing mark
  while (*p != '\0') {
    char piece[8];
    int used = 0;
    const auto n =
        static_cast<std::size_t>(quorvel::shown_piece(p, quorvel::Shown::kMessage, piece, &used));
    // Room for the piece, "...", the closing mark and the terminator; or,
    // when the rest fits whole, for the rest, the mark and the terminator.
    if (!whole && k + n + 4 + marks > size) {
      whole = k + shown_length(p) + marks + 1 <= size;
      if (!whole) {
        std::memcpy(out + k, "...", 3);
        k += 3;
        break;
      }
    }
    std::memcpy(out + k, piece, n);
    k += n;
    p += used;
  }
  std::memcpy(out + k, mark, marks);
  k += marks;
  out[k] = '\0';
}

}  // namespace

void quote(const char* text, char* out, std::size_t size) { escaped(text, "'", out, size); }

void unquoted(const char* text, char* out, std::size_t size) { escaped(text, "", out, size); }

}  // namespace cli
