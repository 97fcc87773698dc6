/* The all-defaults dialogue's exact bytes, and nothing else: the floor a
   whole run is timed against. */
#include <stdio.h>

int main(void) {
  /* The adjacent literals join into one string at compile time, so a single call writes
     everything. fputs parses no format and adds no newline. The figures agree: 1/8 over 1/32 is 4,
     and 7/8 over 4 is 7/32 = 0.21875, shown as 0.2188. */
  fputs(
      "QUORVEL\n"
      "\n"
      "default = 1.000000\n"
      "{[d].dd or [d-]d/d (e.g. 1.5 or 1-1/2)}\n"
      "distance spanned by one major division on main scale ? number of subdivisions of one major "
      "division on main scale [8] ? \n"
      "default = 0.031250\n"
      "{[d].dd or [d-]d/d (e.g. 1.5 or 1-1/2)}\n"
      "distance measured by one division on vernier scale ? Nearest Rational Fraction = 1/32\n"
      "\n"
      "distance spanned by one division on main scale = 0.1250\n"
      "Nearest Rational Fraction = 1/8\n"
      "number of subdivisions required on vernier scale = 4\n"
      "\n"
      "a typical vernier scale would span a distance of 0.8750\n"
      "distance spanned by vernier scale [0.875] ? \n"
      "distance spanned by one division on vernier scale = 0.2188\n"
      "Nearest Rational Fraction = 7/32\n",
      stdout);
  /* Returning from main flushes stdout. */
  return 0;
}
