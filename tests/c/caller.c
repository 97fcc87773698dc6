/* A C program using the kit: the header compiles as C99 and the four
   routines link by their C names. Its answers come from the file named by
   its argument (standard input without one); it prints what it got, for the
   test to compare. */
#include <stdio.h>

#include "typed/typed.h"

int main(int argc, char** argv) {
  double span = 0.875;
  int16_t count = 0;
  char name[40] = "vernier";
  const cf_kind kind = cf("d");
  if (argc > 1 && freopen(argv[1], "r", stdin) == NULL) return 1;
  if (kind != CF_INT || cf("lf") != CF_DOUBLE || ndp(&span, "lf") != 3) return 1;
  vpr("span", &span, "lf\n");
  vin("count", &count, "d", 8.0, "");
  vin("name", name, "s", 0.0, "");
  printf("\ncount %d name %s\n", count, name);
  return 0;
}
