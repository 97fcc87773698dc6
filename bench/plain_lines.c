/* The floor the drawings' text is measured against (bench/lines.sh): the
 * lines of the largest straight and circular designs, their coordinates
 * worked out in doubles and written with fprintf's "%.6f" in the shape each
 * file gives a line, to standard output.
 *
 *   plain_lines svg straight    the <line> elements of 1 / 1 / 1/32767
 *   plain_lines dxf circular    the LINE entities of 0.01 / 1 / 1/3276700
 *                               at a radius of 2000 (degrees)
 *   plain_lines csv straight    the graduation table's rows
 *
 * Both designs have 32,769 main-scale lines and 32,768 vernier lines, the
 * sheet placed as QUORVEL places it (the same numbers to a millionth or
 * two); the tiers and numbers follow the drawings' steps. Only lines: the
 * files' headers, groups and texts are left out, so the C program does less
 * than QUORVEL does. */
#include <math.h>
#include <stdio.h>
#include <string.h>

enum { kMainFirst = -1, kMainLast = 32767, kVernier = 32767 };

typedef struct {
  int circular;
  double step;             /* a main division: 1 mm, 0.01 degree */
  double vstep;            /* a vernier division */
  unsigned long long vnum; /* the vernier division exactly, vnum / vden */
  unsigned long long vden;
  long mnum, mden; /* the main division exactly */
  long every, mid; /* numbered and middle tiers of the main scale (0: none) */
  double x0, edge; /* straight: the zero and the shared edge */
  double cx, cy, radius, height;
} Design;

static const Design kStraight = {
    0, 1.0, 32766.0 / 32767, 32766, 32767, 1, 1, 10, 5, 16.0, 25.0, 0, 0, 0, 72.0};
static const Design kCircular = {
    1,      0.01,  0.01 * 32766 / 32767, 32766, 3276700, 1, 100, 50, 0, 0, 0, 2035.4, 2036.4,
    2000.0, 4080.8};

typedef struct {
  double x1, y1, x2, y2;
} Line;

static Line main_line(const Design* d, long j) {
  const double length = j % d->every == 0 ? 6 : d->mid != 0 && j % d->mid == 0 ? 4.5 : 3;
  Line l;
  if (d->circular) {
    const double a = j * d->step * 0.017453292519943295;
    const double c = cos(a);
    const double s = sin(a);
    l.x1 = d->cx + (d->radius + length) * c;
    l.y1 = d->cy - (d->radius + length) * s;
    l.x2 = d->cx + d->radius * c;
    l.y2 = d->cy - d->radius * s;
  } else {
    l.x1 = l.x2 = d->x0 + j * d->step;
    l.y1 = d->edge - length;
    l.y2 = d->edge;
  }
  return l;
}

static Line vernier_line(const Design* d, long i) {
  const double length = i == 0 || i == kVernier ? 6 : 4;
  Line l;
  if (d->circular) {
    const double a = i * d->vstep * 0.017453292519943295;
    const double c = cos(a);
    const double s = sin(a);
    l.x1 = d->cx + (d->radius - length) * c;
    l.y1 = d->cy - (d->radius - length) * s;
    l.x2 = d->cx + d->radius * c;
    l.y2 = d->cy - d->radius * s;
  } else {
    l.x1 = l.x2 = d->x0 + i * d->vstep;
    l.y1 = d->edge;
    l.y2 = d->edge + length;
  }
  return l;
}

static void svg(const Line* l) {
  printf("<line x1=\"%.6f\" y1=\"%.6f\" x2=\"%.6f\" y2=\"%.6f\"/>\n", l->x1, l->y1, l->x2, l->y2);
}

static void dxf(const Design* d, const char* layer, const Line* l) {
  printf("  0\nLINE\n  8\n%s\n 10\n%.6f\n 20\n%.6f\n 30\n%.6f\n 11\n%.6f\n 21\n%.6f\n 31\n%.6f\n",
         layer, l->x1, d->height - l->y1, 0.0, l->x2, d->height - l->y2, 0.0);
}

static unsigned long long gcd(unsigned long long a, unsigned long long b) {
  while (b != 0) {
    const unsigned long long r = a % b;
    a = b;
    b = r;
  }
  return a;
}

/* k * num / den in lowest terms, whole numbers bare. */
static void fraction(char* out, size_t size, unsigned long long k, unsigned long long num,
                     unsigned long long den, int negative) {
  unsigned long long n = k * num;
  const unsigned long long g = n == 0 ? den : gcd(n, den);
  n /= g;
  if (den / g == 1) {
    snprintf(out, size, "%s%llu", negative && n != 0 ? "-" : "", n);
  } else {
    snprintf(out, size, "%s%llu/%llu", negative ? "-" : "", n, den / g);
  }
}

static void csv(const Design* d) {
  char exact[48];
  fputs("scale,index,position,exact,label\n", stdout);
  for (long j = kMainFirst; j <= kMainLast; ++j) {
    const unsigned long long k = (unsigned long long)(j < 0 ? -j : j);
    fraction(exact, sizeof exact, k, (unsigned long long)d->mnum, (unsigned long long)d->mden,
             j < 0);
    if (j >= 0 && j % d->every == 0) {
      printf("main,%ld,%.6f,%s,%ld\n", j, j * d->step, exact, j / d->every);
    } else {
      printf("main,%ld,%.6f,%s,\n", j, j * d->step, exact);
    }
  }
  for (long i = 0; i <= kVernier; ++i) {
    fraction(exact, sizeof exact, (unsigned long long)i, d->vnum, d->vden, 0);
    if (i == 0 || i == kVernier) {
      printf("vernier,%ld,%.6f,%s,%ld\n", i, i * d->vstep, exact, i / kVernier);
    } else {
      printf("vernier,%ld,%.6f,%s,\n", i, i * d->vstep, exact);
    }
  }
}

int main(int argc, char** argv) {
  if (argc != 3 || (strcmp(argv[2], "straight") != 0 && strcmp(argv[2], "circular") != 0)) {
    fputs("usage: plain_lines svg|dxf|csv straight|circular\n", stderr);
    return 2;
  }
  const Design* d = strcmp(argv[2], "circular") == 0 ? &kCircular : &kStraight;
  if (strcmp(argv[1], "csv") == 0) {
    csv(d);
    return 0;
  }
  const int is_svg = strcmp(argv[1], "svg") == 0;
  for (long j = kMainFirst; j <= kMainLast; ++j) {
    const Line l = main_line(d, j);
    if (is_svg) {
      svg(&l);
    } else {
      dxf(d, "MAIN", &l);
    }
  }
  for (long i = 0; i <= kVernier; ++i) {
    const Line l = vernier_line(d, i);
    if (is_svg) {
      svg(&l);
    } else {
      dxf(d, "VERNIER", &l);
    }
  }
  return 0;
}
