// The typed prompt for every kind, with arbitrary defaults and answers.
// Input: one byte choosing the conversion text, eight bytes of default,
// then the answer lines.
#include <cmath>
#include <cstring>
#include <iterator>

#include "fuzz/harness.h"
#include "typed/typed.h"

namespace {

const char* const kConvs[] = {"c", "s",  "hd", "hu", "d", "u",  "ld",     "lu",  "f",     "lf",
                              "e", "le", "g",  "lG", "x", "%d", "%8.3lf", "%+e", "lf mm", "%lx"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  const char* conv = kConvs[data[0] % std::size(kConvs)];
  double def;
  std::memcpy(&def, data + 1, sizeof def);
  fuzz::Console console(data + 9, size - 9);
  // A string destination holds 40 characters, the most an answer gives.
  alignas(8) char dest[48];
  std::memset(dest, 0, sizeof dest);
  std::memcpy(dest, "start", 6);
  dest[40] = '#';
  vin("label", dest, conv, def, (data[0] & 0x80) ? "mm" : "");
  fuzz::require(dest[40] == '#', "nothing is written past the destination");
  fuzz::require(std::memchr(dest, '\0', 40) != nullptr, "a text answer stays terminated");
  // Every answer ends its line, so the next question starts fresh.
  vin("again", dest, conv, def, "");
  return 0;
}
