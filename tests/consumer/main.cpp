// Asks for a width with the kit's prompt and prints it back with its printer.
#include <typed/typed.h>

#include <cstdio>

// A program's own names beside the kit's: the header takes only its routines,
// its kind type and constants, and the namespace quorvel.
bool typed = true;
namespace design {
int Kind = 4;
}

int main() {
  if (!typed || design::Kind != CF_INT) return 1;
  double width = 0.0;
  quorvel::vin("width", &width, "lf", 1234.5, "mm");
  std::puts("");
  quorvel::vpr("width", &width, "lf");
  std::puts("");
  std::int16_t n = 0;
  quorvel::vin("count", &n, "d", 8.0, "");
  std::puts("");
  vpr("count", &n, "%d\n");
  return 0;
}
