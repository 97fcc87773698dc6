/* The kit's traps for a C programmer, as the README names them: each
   answer read from the file, each result printed for the test to match.

     c_traps ANSWERS

   "d" is 16 bits: an int of 100000 takes an answer of 5 in its low half
   only. The 'c' of a unit in the conversion text makes it a character's,
   refused; the same with "mm" reads the answer. A text holds 39 characters:
   an answer of 40 is unreadable and keeps the text, one of 39 is taken. */
#include <stdio.h>

#include "typed/typed.h"

int main(int argc, char** argv) {
  int wide = 100000;
  double width = 1.0;
  char name[40] = "scale";
  FILE* answers;
  if (argc != 2 || (answers = fopen(argv[1], "r")) == NULL) return 1;
  cf_bind(answers, NULL);
  vin("count", &wide, "d", 8.0, "");
  printf("\nint after 5: %d\n", wide);
  vin("width", &width, "%.2lf cm", 1.0, "");
  vin("width", &width, "%.2lf mm", 1.0, "");
  printf("\nwidth: %.2f\n", width);
  vin("name", name, "s", 0.0, "");
  printf("\nafter 40: %s\n", name);
  vin("name", name, "s", 0.0, "");
  printf("\nafter 39: %s\n", name);
  cf_bind(NULL, NULL);
  return fclose(answers) != 0;
}
