// The graduation table: one row per line drawn, for a spreadsheet or a
// machine's own script. Labels are numbers and the scale names plain words,
// so no field needs quoting.
#include <cstdio>
#include <cstring>

#include "draw/draw.h"
#include "draw/layout.h"
#include "draw/reading.h"
#include "draw/stream.h"

namespace draw {
namespace {

void row(Text* out, const char* scale, const Mark& m, long k, const design::Rational& step) {
  put(out, scale);
  put_char(out, ',');
  put_whole(out, m.index);
  put_char(out, ',');
  put_coord(out, m.position);
  put_char(out, ',');
  char* exact = room(out, design::kMultipleSize);
  design::fraction_text(k, step, exact, design::kMultipleSize);
  out->len += std::strlen(exact);
  put_char(out, ',');
  put(out, m.label);
  put_char(out, '\n');
}

}  // namespace

int write_csv(std::FILE* stream, const Plan& p) {
  Text text(stream);
  Text* out = &text;
  put(out, "scale,index,position,exact,label\n");
  for (long j = p.first_main; j <= p.last_main; ++j) row(out, "main", main_mark(p, j), j, p.mdiv);
  for (long i = 0; i <= p.nvern; ++i) {
    design::Rational at;
    if (!vernier_at(p, i, &at)) at = design::whole(0);  // the plan tried every line
    row(out, "vernier", vernier_mark(p, i), 1, at);
  }
  // A twofold vernier's other side, its lines indexed -1 .. -n.
  for (long i = 1; p.twofold && i <= p.nvern; ++i) {
    design::Rational at;
    if (!vernier_at(p, i, &at, true)) at = design::whole(0);  // the plan tried every line
    Mark m = vernier_mark(p, i, false, true);
    m.index = -i;
    row(out, "vernier", m, 1, at);
  }
  return finished(out);
}

}  // namespace draw
