// The graduation table: one row per line drawn, for a spreadsheet or a
// machine's own script. Labels are numbers and the scale names plain words,
// so no field needs quoting.
#include <cstdio>

#include "draw/draw.h"
#include "draw/layout.h"
#include "draw/stream.h"

namespace draw {
namespace {

void row(std::FILE* out, const char* scale, const Mark& m, const Frac& step) {
  char exact[48];
  fraction_text(m.index, step, exact, sizeof exact);
  std::fprintf(out, "%s,%ld,", scale, m.index);
  put_coord(out, m.position);
  std::fprintf(out, ",%s,%s\n", exact, m.label);
}

}  // namespace

int write_csv(std::FILE* out, const Plan& p) {
  put(out, "scale,index,position,exact,label\n");
  for (long j = p.first_main; j <= p.last_main; ++j) row(out, "main", main_mark(p, j), p.mdiv);
  for (long i = 0; i <= p.nvern; ++i) row(out, "vernier", vernier_mark(p, i), p.vdiv);
  return finished(out);
}

}  // namespace draw
