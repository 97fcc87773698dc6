// The classifier, the value printer and the decimal finder with arbitrary
// conversion texts and value bit patterns. Input: 16 bytes of value, then
// the conversion text.
#include <cstring>

#include "fuzz/harness.h"
#include "typed/typed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 16) return 0;
  // The value location, long enough for every kind; as a text it is
  // terminated within its bytes.
  alignas(8) unsigned char value[24] = {};
  std::memcpy(value, data, 16);
  static char conv[1 << 16];
  const std::size_t n = size - 16 < sizeof conv - 1 ? size - 16 : sizeof conv - 1;
  std::memcpy(conv, data + 16, n);
  conv[n] = '\0';

  fuzz::Console console(nullptr, 0);
  const Kind k = cf(conv);
  fuzz::require(k >= CF_BAD && k <= CF_DOUBLE, "a kind is in its range");
  vpr("v", value, conv);
  const int places = ndp(value, conv);
  fuzz::require(places >= 0 && places <= 10, "decimal places are 0 to 10");
  const char* t = console.text();
  fuzz::require(std::strlen(t) > 0, "vpr always prints something");
  return 0;
}
