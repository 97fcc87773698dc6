/* A C program using the kit: the header compiles as C99 and the five
   routines link by their C names.

     c_caller ANSWERS TRANSCRIPT

   The kit is bound to the answer file and to a transcript file of the
   program's own for the questions, then back to the standard streams. The
   program prints the transcript, what it got and one value printed after the
   kit is bound back, for the test to compare. */
#include <stdio.h>

#include "typed/typed.h"

/* Copies the file at path to standard output. */
static int show(const char* path) {
  FILE* f = fopen(path, "r");
  int c;
  if (f == NULL) return 1;
  while ((c = getc(f)) != EOF) putchar(c);
  return fclose(f) != 0;
}

int main(int argc, char** argv) {
  double span = 0.875;
  int16_t count = 0;
  char name[40] = "vernier";
  const cf_kind kind = cf("d");
  FILE* answers;
  FILE* transcript;
  if (argc != 3) return 1;
  if (kind != CF_INT || cf("lf") != CF_DOUBLE || ndp(&span, "lf") != 3) return 1;
  answers = fopen(argv[1], "r");
  transcript = fopen(argv[2], "w");
  if (answers == NULL || transcript == NULL) return 1;
  cf_bind(answers, transcript);
  vpr("span", &span, "lf\n");
  vin("count", &count, "d", 8.0, "");
  vin("name", name, "s", 0.0, "");
  cf_bind(NULL, NULL);
  if (fclose(answers) != 0 || fclose(transcript) != 0) return 1;
  printf("[");
  if (show(argv[2]) != 0) return 1;
  printf("]\ncount %d name %s\n", count, name);
  vpr("back", &count, "d\n");
  return 0;
}
