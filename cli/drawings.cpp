#include "cli/drawings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/quote.h"
#include "draw/draw.h"
#include "typed/realfmt.h"
#include "typed/tio.h"

namespace cli {
namespace {

using Writer = int (*)(std::FILE*, const draw::Scale&, const draw::Sheet&);

draw::Unit unit_of(const char* name) {
  if (std::strcmp(name, "cm") == 0) return draw::Unit::kCm;
  if (std::strcmp(name, "in") == 0) return draw::Unit::kIn;
  return draw::Unit::kMm;
}

// The default line width as the help and the manual give it.
const char* default_width(draw::Unit unit) {
  switch (unit) {
    case draw::Unit::kCm:
      return "0.01";
    case draw::Unit::kIn:
      return "0.004";
    case draw::Unit::kMm:
      break;
  }
  return "0.1";
}

// Writes one file ("-": standard output) and gives 0, or 1 after saying why.
int write_file(const char* path, Writer write, const draw::Scale& scale, const draw::Sheet& sheet) {
  if (path == nullptr) return 0;
  const bool to_stdout = std::strcmp(path, "-") == 0;
  std::FILE* out = to_stdout ? typed::out_stream() : std::fopen(path, "wb");
  char q[512];
  if (out == nullptr) {
    quote(path, q, sizeof q);
    std::fprintf(stderr, "quorvel: cannot write %s: %s\n", q, std::strerror(errno));
    return 1;
  }
  if (to_stdout) std::fflush(out);
  errno = 0;
  const int written = write(out, scale, sheet);
  const int why = errno;
  const bool closed = to_stdout ? std::fflush(out) == 0 : std::fclose(out) == 0;
  if (written == draw::kWritten && closed) return 0;
  quote(path, q, sizeof q);
  std::fprintf(stderr, "quorvel: cannot write %s%s%s\n", q, why ? ": " : "",
               why ? std::strerror(why) : "");
  return 1;
}

}  // namespace

int drawings(const Command& c, const design::Outcome& o) {
  if (c.table == nullptr && c.svg == nullptr && c.dxf == nullptr) return 0;
  const design::Values& v = o.values;
  if (!v.reported) {
    std::fprintf(stderr, "quorvel: no drawing: %s\n",
                 o.refusal ? o.refusal : "the design was not reported");
    return 1;
  }
  char warning[512];
  std::snprintf(warning, sizeof warning,
                "with this span, one division on vernier scale does not measure %s", o.reading);
  const draw::Scale scale{o.major, v.nsub, o.least, v.nvern, o.span, v.warned ? warning : nullptr};
  const draw::Unit unit = unit_of(c.unit);
  draw::Sheet sheet{unit, draw::default_line_width(unit)};
  if (c.line_width != nullptr) design::read_exact(c.line_width, &sheet.line_width);
  if (const char* why = draw::check(scale, sheet)) {
    std::fprintf(stderr, "quorvel: no drawing: %s\n", why);
    return 1;
  }
  if (draw::illegible(scale, sheet)) {
    // The finer pitch as the report shows lengths, the width as typed.
    const double pitch = v.mdiv < v.vdiv ? v.mdiv : v.vdiv;
    char shown[400];
    typed::realfmt(shown, sizeof shown, "%.4lf", pitch);
    std::fprintf(stderr,
                 "quorvel: the lines would run together: a line width of %s %s is half the "
                 "finer pitch (%s %s) or more\n",
                 c.line_width ? c.line_width : default_width(unit), draw::unit_name(unit), shown,
                 draw::unit_name(unit));
  }
  int status = write_file(c.table, draw::write_csv, scale, sheet);
  status |= write_file(c.svg, draw::write_svg, scale, sheet);
  status |= write_file(c.dxf, draw::write_dxf, scale, sheet);
  return status;
}

}  // namespace cli
