// Asks for a width with the kit's prompt and prints it back with its printer.
#include <typed/typed.h>

#include <cstdio>

int main() {
  double width = 0.0;
  typed::vin("width", &width, "lf", 1234.5, "mm");
  std::puts("");
  typed::vpr("width", &width, "lf");
  std::puts("");
  std::int16_t n = 0;
  typed::vin("count", &n, "d", 8.0, "");
  std::puts("");
  vpr("count", &n, "%d\n");
  return 0;
}
