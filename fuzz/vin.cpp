// The typed prompt with arbitrary conversion texts, defaults and answers.
// Input: a flags byte (bit 0: show units), eight bytes of default, the
// conversion text up to its line feed (at most 32 characters), then the
// answer lines.
//
// Each call gets a destination of exactly the size its caller would hand
// over, with guard bytes right after it and the end of the buffer after
// those. When the text's one conversion fits the kind, that is the kind's own
// value (1, 2, 4 or 8 bytes; 40 for a text). Otherwise it is what printf
// makes of the conversion ("lx": a 4-byte long), and vin must refuse the
// text: print "VIN ERROR", read nothing and leave the destination alone.
#include <cstring>
#include <initializer_list>

#include "fuzz/harness.h"
#include "typed/typed.h"

namespace {

// A text destination holds 40 characters, the most an answer gives.
constexpr std::size_t kTextSize = 40;
constexpr std::size_t kWidest = kTextSize;
constexpr unsigned char kGuard[8] = {0xfe, 0xed, 0xfa, 0xce, 0xca, 0xfe, 0xbe, 0xef};
constexpr unsigned char kFill = 0xa5;

enum Family { kNoFit, kChar, kText, kInteger, kReal };

Family family_of_letter(char letter) {
  if (letter == 'c') return kChar;
  if (letter == 's') return kText;
  if (letter != '\0' && std::strchr("diuoxX", letter) != nullptr) return kInteger;
  if (letter != '\0' && std::strchr("eEfFgG", letter) != nullptr) return kReal;
  return kNoFit;
}

Family family_of_kind(cf_kind kind) {
  switch (kind) {
    case CF_CHAR:
      return kChar;
    case CF_STRING:
      return kText;
    case CF_FLOAT:
    case CF_DOUBLE:
      return kReal;
    case CF_BAD:
      return kNoFit;
    default:
      return kInteger;
  }
}

std::size_t size_of_kind(cf_kind kind) {
  switch (kind) {
    case CF_STRING:
      return kTextSize;
    case CF_INT:
    case CF_UINT:
      return 2;
    case CF_LONG:
    case CF_ULONG:
    case CF_FLOAT:
      return 4;
    case CF_DOUBLE:
      return 8;
    default:
      return 1;
  }
}

// What printf makes of a format, told independently of the kit: how many
// conversions it holds and, for the last, the letter's family and the size
// of the argument it takes in the kit's vocabulary ('h' 8 bits, none 16,
// 'l' 32, anything longer 64; a real 32 bits, 64 with 'l' or 'L').
struct Reading {
  int conversions = 0;
  Family family = kNoFit;
  std::size_t size = 1;
};

Reading read_format(const char* f) {
  Reading r;
  for (const char* p = f; *p != '\0'; ++p) {
    if (*p != '%') continue;
    if (p[1] == '%') {
      ++p;
      continue;
    }
    ++r.conversions;
    ++p;
    bool star = false;
    while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr) ++p;
    for (; (*p >= '0' && *p <= '9') || *p == '*' || *p == '.'; ++p) star = star || *p == '*';
    int h = 0, l = 0, other = 0;
    for (; *p != '\0' && std::strchr("hlLjztq", *p) != nullptr; ++p) {
      if (*p == 'h') ++h;
      if (*p == 'l') ++l;
      if (*p != 'h' && *p != 'l') ++other;
    }
    r.family = star ? kNoFit : family_of_letter(*p);
    if (r.family == kChar) r.size = 1;
    if (r.family == kText) r.size = kTextSize;
    if (r.family == kInteger) r.size = other > 0 || l > 1 ? 8 : l == 1 ? 4 : h > 0 ? 1 : 2;
    if (r.family == kReal) r.size = l > 0 || other > 0 ? 8 : 4;
    if (*p == '\0') break;
  }
  return r;
}

// The caller's destination for conv, and whether vin must refuse the text.
struct Expected {
  std::size_t size;
  bool refused;
};

Expected expected(const char* conv) {
  cf_kind kind;
  {
    fuzz::Console quiet(nullptr, 0);
    kind = cf(conv);
  }
  const bool percent = std::strchr(conv, '%') != nullptr;
  // A real's text without a '%' is rebuilt around its first real letter.
  if (!percent && family_of_kind(kind) == kReal) return {size_of_kind(kind), false};
  char fmt[64];
  std::snprintf(fmt, sizeof fmt, "%s%s", percent ? "" : "%", conv);
  const Reading r = read_format(fmt);
  if (r.conversions != 1 || r.family == kNoFit) return {size_of_kind(kind), true};
  if (r.family == family_of_kind(kind)) return {size_of_kind(kind), false};
  return {r.size, true};
}

// What vin printed when it refused the text, after its label and bracket.
bool printed_refusal(const char* shown, const char* label) {
  const std::size_t n = std::strlen(label);
  if (std::strncmp(shown, label, n) != 0 || std::strncmp(shown + n, " [", 2) != 0) return false;
  const char* rest = shown + n + 2;
  return std::strcmp(rest, "VIN ERROR\n") == 0 || std::strcmp(rest, "cf ERROR\nVIN ERROR\n") == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  double def;
  std::memcpy(&def, data + 1, sizeof def);
  const auto* text = reinterpret_cast<const char*>(data + 9);
  const auto* end =
      static_cast<const char*>(std::memchr(text, '\n', size - 9 < 33 ? size - 9 : 33));
  if (end == nullptr) return 0;
  char conv[33] = {};
  std::memcpy(conv, text, static_cast<std::size_t>(end - text));
  const char* units = (data[0] & 1) != 0 ? "mm" : "";
  const Expected want = expected(conv);

  // The destination ends where its guard begins, and the guard where the
  // buffer ends, so a write past either is seen.
  alignas(8) unsigned char buffer[kWidest + sizeof kGuard];
  std::memset(buffer, kFill, kWidest);
  std::memcpy(buffer + kWidest, kGuard, sizeof kGuard);
  unsigned char* dest = buffer + kWidest - want.size;
  if (want.size == kTextSize) std::memcpy(dest, "start", 6);
  unsigned char before[kWidest];
  std::memcpy(before, dest, want.size);

  const auto* answers = reinterpret_cast<const std::uint8_t*>(end + 1);
  fuzz::Console console(answers, size - static_cast<std::size_t>(answers - data));
  for (const char* label : {"label", "again"}) {
    const std::size_t mark = std::strlen(console.text());
    vin(label, dest, conv, def, units);
    fuzz::require(std::memcmp(buffer + kWidest, kGuard, sizeof kGuard) == 0,
                  "nothing is written past the destination");
    const bool refused = printed_refusal(console.text() + mark, label);
    fuzz::require(refused || !want.refused, "vin refuses a text whose conversion does not fit");
    if (refused) {
      fuzz::require(std::memcmp(dest, before, want.size) == 0, "a refused text writes nothing");
      fuzz::require(console.consumed() == 0, "a refused text reads nothing");
    } else if (want.size == kTextSize) {
      fuzz::require(std::memchr(dest, '\0', kTextSize) != nullptr,
                    "a text answer stays terminated");
    }
    std::memcpy(before, dest, want.size);
  }
  return 0;
}
