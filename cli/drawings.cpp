#include "cli/drawings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/quote.h"
#include "draw/draw.h"
#include "draw/exact.h"
#include "typed/realfmt.h"
#include "typed/tio.h"

namespace cli {
namespace {

using Writer = int (*)(std::FILE*, const draw::Scale&, const draw::Sheet&);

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

// The sheet the command line asks for: a straight scale in the answers'
// unit, or a circular one in the unit of its radius; the line width given,
// or the unit's own.
draw::Sheet sheet_of(const Command& c) {
  const draw::Unit unit = c.radius.given ? c.radius_unit : c.unit;
  draw::Sheet sheet{unit, draw::default_line_width(unit), c.radius.value};
  if (c.line_width.given) sheet.line_width = c.line_width.value;
  return sheet;
}

// The radius's value, its shortest decimal without its unit: "3cm" -> "3",
// "030" -> "30", "+1.20in" -> "1.2".
void radius_digits(const draw::Sheet& sheet, char* out, std::size_t size) {
  draw::Frac f{false, 0, 1};
  if (!draw::to_frac(sheet.radius, &f)) f = draw::Frac{false, 0, 1};  // checked already
  draw::decimal_text(f, out, size);
}

// The design as the drawings take it, or null when it was not reported.
bool scale_of(const design::Outcome& o, draw::Scale* scale) {
  const design::Values& v = o.values;
  if (!v.reported) return false;
  const bool retrograde = o.modulus != 0 && o.direction == design::Direction::kRetrograde;
  *scale = draw::Scale{o.major,   v.nsub, o.least, v.nvern, o.span, v.warned ? o.warning : nullptr,
                       retrograde};
  return true;
}

// Writes one file ("-": standard output) and gives 0, or 1 after saying why.
int write_file(const char* path, Writer write, const draw::Scale& scale, const draw::Sheet& sheet) {
  if (path == nullptr) return 0;
  const bool to_stdout = std::strcmp(path, "-") == 0;
  std::FILE* out = to_stdout ? quorvel::out_stream() : std::fopen(path, "wb");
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

bool arc_pitch(const Command& c, const design::Outcome& o, double* arc, const char** unit) {
  if (!c.radius.given) return false;
  draw::Scale scale{};
  const draw::Sheet sheet = sheet_of(c);
  *unit = draw::unit_name(sheet.unit);
  *arc = scale_of(o, &scale) && draw::check(scale, sheet) == nullptr ? draw::arc_pitch(scale, sheet)
                                                                     : 0;
  return true;
}

int drawings(const Command& c, const design::Outcome& o) {
  double arc = 0;
  const char* arc_unit = nullptr;
  if (!c.json && arc_pitch(c, o, &arc, &arc_unit) && arc > 0) {
    char digits[80];
    char shown[400];
    radius_digits(sheet_of(c), digits, sizeof digits);
    quorvel::realfmt(shown, sizeof shown, "%.4lf", arc);
    std::fprintf(quorvel::out_stream(), "arc length of the finer pitch at radius %s %s = %s %s\n",
                 digits, arc_unit, shown, arc_unit);
  }
  const bool drawing = c.svg != nullptr || c.dxf != nullptr;
  if (c.table == nullptr && !drawing) return 0;
  // What is refused is everything asked for: nothing is written.
  const char* nothing = c.table != nullptr ? "no table or drawing" : "no drawing";
  draw::Scale scale{};
  if (!scale_of(o, &scale)) {
    std::fprintf(stderr, "quorvel: %s: %s\n", nothing,
                 o.refusal ? o.refusal : "the design was not reported");
    return 1;
  }
  // Angles have no length of their own: only a circle of a given radius
  // gives them one. Their table needs none.
  if (drawing && !c.radius.given && c.degrees) {
    std::fprintf(stderr, "quorvel: %s: a scale of angles is drawn as a circle: give --radius\n",
                 nothing);
    return 1;
  }
  const draw::Sheet sheet = sheet_of(c);
  const draw::Unit unit = sheet.unit;
  if (const char* why = draw::check(scale, sheet)) {
    std::fprintf(stderr, "quorvel: %s: %s\n", nothing, why);
    return 1;
  }
  if (drawing && draw::illegible(scale, sheet)) {
    // The finer pitch as the report shows lengths (on a circle, its arc at
    // the radius), the width as typed.
    const design::Values& v = o.values;
    const double pitch =
        c.radius.given ? draw::arc_pitch(scale, sheet) : (v.mdiv < v.vdiv ? v.mdiv : v.vdiv);
    char shown[400];
    quorvel::realfmt(shown, sizeof shown, "%.4lf", pitch);
    std::fprintf(stderr,
                 "quorvel: the lines would run together: a line width of %s %s is half the "
                 "finer pitch%s (%s %s) or more\n",
                 c.line_width.given ? c.line_width.typed : default_width(unit),
                 draw::unit_name(unit), c.radius.given ? "'s arc length" : "", shown,
                 draw::unit_name(unit));
  }
  int status = write_file(c.table, draw::write_csv, scale, sheet);
  status |= write_file(c.svg, draw::write_svg, scale, sheet);
  status |= write_file(c.dxf, draw::write_dxf, scale, sheet);
  return status;
}

}  // namespace cli
