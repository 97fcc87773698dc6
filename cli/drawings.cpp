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

using Writer = int (*)(std::FILE*, const draw::Plan&);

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

// The sheet the command line asks for: a straight scale in the answers'
// unit, or a circular one in the unit of its radius (mm when it has none).
// The options' digits are checked already.
draw::Sheet sheet_of(const Command& c) {
  draw::Sheet sheet{unit_of(c.unit), {}, {}};
  if (c.radius != nullptr) {
    const char* suffix = design::read_exact(c.radius, &sheet.radius);
    sheet.unit = unit_of(suffix != nullptr ? suffix : "mm");
  }
  sheet.line_width = draw::default_line_width(sheet.unit);
  if (c.line_width != nullptr) design::read_exact(c.line_width, &sheet.line_width);
  if (c.length != nullptr) design::read_exact(c.length, &sheet.length);
  if (c.hole != nullptr) design::read_exact(c.hole, &sheet.hole);
  sheet.count_numbers = c.count_numbers;
  sheet.parts = c.parts;
  sheet.zero = c.zero;
  sheet.clockwise = c.clockwise;
  sheet.radial_labels = c.radial_labels;
  sheet.pair = c.pair;
  sheet.twofold = c.twofold;
  static constexpr draw::Numbering kWays[] = {draw::Numbering::kUp, draw::Numbering::kDown,
                                              draw::Numbering::kQuadrants, draw::Numbering::kBoth};
  sheet.numbering = kWays[c.numbering >= 0 && c.numbering < 4 ? c.numbering : 0];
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
bool scale_of(const design::Outcome& o, char* warning, std::size_t size, draw::Scale* scale) {
  const design::Values& v = o.values;
  if (!v.reported) return false;
  std::snprintf(warning, size, "with this span, one division on vernier scale does not measure %s",
                o.reading);
  *scale = draw::Scale{o.major, v.nsub, o.least, v.nvern, o.span, v.warned ? warning : nullptr};
  return true;
}

// Writes one file ("-": standard output) and gives 0, or 1 after saying why.
int write_file(const char* path, Writer write, const draw::Plan& plan) {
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
  const int written = write(out, plan);
  const int why = errno;
  const bool closed = to_stdout ? std::fflush(out) == 0 : std::fclose(out) == 0;
  if (written == draw::kWritten && closed) return 0;
  quote(path, q, sizeof q);
  std::fprintf(stderr, "quorvel: cannot write %s%s%s\n", q, why ? ": " : "",
               why ? std::strerror(why) : "");
  return 1;
}

}  // namespace

const char* plan_for(const Command& c, const design::Outcome& o, draw::Plan* plan) {
  char warning[512];
  draw::Scale scale{};
  if (!scale_of(o, warning, sizeof warning, &scale))
    return o.refusal ? o.refusal : "the design was not reported";
  return draw::plan_drawing(scale, sheet_of(c), plan);
}

bool arc_pitch(const Command& c, const draw::Plan& plan, const char* why, double* arc,
               const char** unit) {
  if (c.radius == nullptr) return false;
  *unit = draw::unit_name(sheet_of(c).unit);
  *arc = why == nullptr ? draw::arc_pitch(plan) : 0;
  return true;
}

int drawings(const Command& c, const design::Outcome& o, const draw::Plan& plan, const char* why) {
  double arc = 0;
  const char* arc_unit = nullptr;
  if (!c.json && arc_pitch(c, plan, why, &arc, &arc_unit) && arc > 0) {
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
  if (!o.values.reported) {
    std::fprintf(stderr, "quorvel: %s: %s\n", nothing,
                 o.refusal ? o.refusal : "the design was not reported");
    return 1;
  }
  // Angles have no length of their own: only a circle of a given radius
  // gives them one. Their table needs none.
  if (drawing && c.radius == nullptr && std::strcmp(c.unit, "deg") == 0) {
    std::fprintf(stderr, "quorvel: %s: a scale of angles is drawn as a circle: give --radius\n",
                 nothing);
    return 1;
  }
  const draw::Sheet sheet = sheet_of(c);
  if (c.length != nullptr && design::compare(sheet.length, o.span) < 0) {
    char span[48];
    draw::Frac f{false, 0, 1};
    if (!draw::to_frac(o.span, &f)) f = draw::Frac{false, 0, 1};  // refused below
    draw::decimal_text(f, span, sizeof span);
    std::fprintf(stderr, "quorvel: --length %s is shorter than the vernier's span of %s %s\n",
                 c.length, span, std::strcmp(c.unit, "deg") == 0 ? "degrees" : c.unit);
    return 2;
  }
  if (why != nullptr) {
    std::fprintf(stderr, "quorvel: %s: %s\n", nothing, why);
    return 1;
  }
  const draw::Unit unit = sheet.unit;
  if (drawing && draw::illegible(plan)) {
    // The finer pitch as the report shows lengths (on a circle, its arc at
    // the radius), the width as typed.
    const design::Values& v = o.values;
    const double pitch =
        c.radius != nullptr ? draw::arc_pitch(plan) : (v.mdiv < v.vdiv ? v.mdiv : v.vdiv);
    char shown[400];
    quorvel::realfmt(shown, sizeof shown, "%.4lf", pitch);
    std::fprintf(stderr,
                 "quorvel: the lines would run together: a line width of %s %s is half the "
                 "finer pitch%s (%s %s) or more\n",
                 c.line_width ? c.line_width : default_width(unit), draw::unit_name(unit),
                 c.radius ? "'s arc length" : "", shown, draw::unit_name(unit));
  }
  int status = write_file(c.table, draw::write_csv, plan);
  status |= write_file(c.svg, draw::write_svg, plan);
  status |= write_file(c.dxf, draw::write_dxf, plan);
  return status;
}

}  // namespace cli
