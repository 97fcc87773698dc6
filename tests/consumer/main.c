/* A C program of its own that uses the installed kit, built with the C
   compiler and `pkg-config --cflags --libs quorvel`: the same dialogue as
   main.cpp, so that both print the same text. */
#include <stdint.h>
#include <stdio.h>
#include <typed/typed.h>

int main(void) {
  double width = 0.0;
  int16_t n = 0;
  if (cf("lf") != CF_DOUBLE) return 1;
  vin("width", &width, "lf", 1234.5, "mm");
  puts("");
  vpr("width", &width, "lf");
  puts("");
  vin("count", &n, "d", 8.0, "");
  puts("");
  vpr("count", &n, "%d\n");
  return 0;
}
