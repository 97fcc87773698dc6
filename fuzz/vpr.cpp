// The classifier, the value printer and the decimal finder with arbitrary
// conversion texts and value bit patterns; a real under a text without a '%',
// and any integer kind, must print as the reference prints it. Input: 16 bytes of value, then the
// conversion text.
#include <cstring>
#include <string>

#include "fuzz/harness.h"
#include "fuzz/reference.h"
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
  const cf_kind k = cf(conv);
  fuzz::require(k >= CF_BAD && k <= CF_DOUBLE, "a kind is in its range");
  vpr("v", value, conv);
  const int places = ndp(value, conv);
  fuzz::require(places >= 0 && places <= 10, "decimal places are 0 to 10");
  const char* t = console.text();
  fuzz::require(std::strlen(t) > 0, "vpr always prints something");

  // Reals printed with the decimals they need, against the reference (texts
  // short enough never to reach the printer's limit).
  if ((k == CF_FLOAT || k == CF_DOUBLE) && std::strchr(conv, '%') == nullptr &&
      std::strlen(conv) < 1000) {
    float f;
    double d;
    std::memcpy(&f, value, sizeof f);
    std::memcpy(&d, value, sizeof d);
    const bool is_float = k == CF_FLOAT;
    std::string want = "v = " + reference::vpr_real(is_float, is_float ? f : d, conv);
    if (std::strchr(conv, '\n') != nullptr && want.find('\n') == std::string::npos) want += '\n';
    fuzz::require(want == t, "a real prints as the reference prints it");
    fuzz::require(
        places == reference::ndp(is_float, is_float ? f : d, *std::strpbrk(conv, "eEfFgG")),
        "ndp finds the reference's places");
  }

  // Integers: printf's text of the value as passed, then grouped (again for
  // texts that cannot reach the printer's limit).
  std::string integer;
  if (k >= CF_HINT && k <= CF_ULONG && std::strlen(conv) < 1000) {
    std::string want = "vpr ERROR\n";
    if (reference::vpr_integer(k, value, conv, &integer)) want = "v = " + integer;
    fuzz::require(want == t, "an integer prints as the reference prints it");
  }
  return 0;
}
