#include "cli/drawings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/atomic.h"
#include "cli/outputs.h"
#include "cli/quiz.h"
#include "cli/quote.h"
#include "draw/draw.h"
#include "draw/exact.h"
#include "draw/pdf_drawing.h"
#include "typed/join.h"
#include "typed/realfmt.h"
#include "typed/tio.h"

namespace cli {
namespace {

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
// or the unit's own; the length, numbers, parts and hole as given.
draw::Sheet sheet_of(const Command& c) {
  const draw::Unit unit = c.radius.given ? c.radius_unit : c.unit;
  draw::Sheet sheet{unit, draw::default_line_width(unit), c.radius.value};
  if (c.line_width.given) sheet.line_width = c.line_width.value;
  sheet.length = c.length.value;  // zero when not given, as the sheet takes it
  sheet.hole = c.hole.value;
  sheet.count_numbers = c.main_numbers == MainNumbers::kCount;
  sheet.angles = c.degrees;
  sheet.parts = c.parts;
  sheet.zero = c.zero;
  sheet.clockwise = c.clockwise;
  sheet.radial_labels = c.radial_labels;
  sheet.pair = c.pair;
  sheet.twofold = c.twofold;
  sheet.unroll = c.unroll;
  static constexpr draw::Numbering kWays[] = {draw::Numbering::kUp, draw::Numbering::kDown,
                                              draw::Numbering::kQuadrants, draw::Numbering::kBoth};
  sheet.numbering = kWays[c.numbering >= 0 && c.numbering < 4 ? c.numbering : 0];
  if (c.zoom.given) sheet.zoom = c.zoom.value;
  sheet.set = c.at.given;
  sheet.at = c.at.value;
  sheet.text = c.strokes ? draw::TextForm::kStrokes : draw::TextForm::kFont;
  // Degrees are the circle's own measure: a turn of 360 is no turn to give.
  sheet.hours = c.degrees && c.angle_unit == design::AngleUnit::kHours;
  if (c.turn.given) {
    sheet.turn = c.turn.value;
  } else if (sheet.hours) {
    sheet.turn = design::turn_of(design::AngleUnit::kHours);
  }
  sheet.answers_unit = c.unit;
  return sheet;
}

// The radius's value, its shortest decimal without its unit: "3cm" -> "3",
// "030" -> "30", "+1.20in" -> "1.2".
void radius_digits(const draw::Sheet& sheet, char* out, std::size_t size) {
  design::Rational f;
  if (!draw::drawable(sheet.radius, &f)) f = design::whole(0);  // checked already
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

// Standard output in binary for a PDF and back: a Windows stream in text
// would turn each "\n" into "\r\n", and the cross-reference table's
// offsets, counted as written, would miss.
void binary_mode(std::FILE* out, bool on) {
#ifdef _WIN32
  std::fflush(out);
  _setmode(_fileno(out), on ? _O_BINARY : _O_TEXT);
#else
  (void)out;
  (void)on;
#endif
}

}  // namespace

int write_to(const char* path, int (*write)(std::FILE*, const void*), const void* what,
             bool binary) {
  if (path == nullptr) return 0;
  // The transcript so far comes before bytes that share its stream.
  std::fflush(quorvel::out_stream());
  static Written w;  // its buffer is too large for the stack of every caller
  int why = open_output(path, &w);
  if (why == 0) {
    // Only standard output can be in text: a file is opened binary.
    binary = binary && std::strcmp(path, "-") == 0;
    if (binary) binary_mode(w.stream, true);
    errno = 0;
    const bool written = write(w.stream, what) == draw::kWritten;
    const int error = errno;
    if (binary) binary_mode(w.stream, false);
    why = close_output(&w, written, error);
  }
  if (why == 0) return 0;
  char q[512];
  quote(path, q, sizeof q);
  std::fprintf(stderr, "quorvel: cannot write %s%s%s\n", q, why > 0 ? ": " : "",
               why > 0 ? std::strerror(why) : "");
  return 1;
}

namespace {

// One output of the table: its writer and the plan, as write_to takes them.
struct PlanOutput {
  Writer write;
  const draw::Plan* plan;
};

int plan_output(std::FILE* out, const void* what) {
  const auto* o = static_cast<const PlanOutput*>(what);
  return o->write(out, *o->plan);
}

// The PDF, which is laid out on a paper besides the plan.
struct PaperOutput {
  const draw::Plan* plan;
  draw::Paper paper;
};

int paper_output(std::FILE* out, const void* what) {
  const auto* o = static_cast<const PaperOutput*>(what);
  return draw::write_pdf(out, *o->plan, o->paper);
}

// Writes one file ("-": standard output) whole, or leaves the old one as
// it was, and gives 0, or 1 after saying why.
int write_file(const char* path, Writer write, const draw::Plan& plan) {
  const PlanOutput what{write, &plan};
  return write_to(path, plan_output, &what);
}

// A length of the answers as the report writes it: "49 mm", "23 degrees",
// "2 hours".
void length_text(const Command& c, const design::Rational& r, char* out, std::size_t size) {
  char digits[48];
  design::Rational f;
  if (!draw::drawable(r, &f)) f = design::whole(0);  // refused by the plan
  draw::decimal_text(f, digits, sizeof digits);
  const bool hours = c.angle_unit == design::AngleUnit::kHours;
  std::snprintf(out, size, "%s %s", digits,
                c.degrees ? (hours ? "hours" : "degrees") : draw::unit_name(c.unit));
}

// --at with --length: the vernier set there must stay on the main scale.
bool off_the_scale(const Command& c, const design::Outcome& o) {
  if (!c.at.given || !c.length.given || !o.values.reported) return false;
  const draw::Sheet sheet = sheet_of(c);
  const design::Rational end = design::sum(sheet.at, o.span);
  if (!end.known || design::compare(end, sheet.length) <= 0) return false;
  char length[64];
  length_text(c, sheet.length, length, sizeof length);
  std::fprintf(stderr, "quorvel: --at %s leaves the vernier past the main scale's length of %s\n",
               c.at.typed, length);
  return true;
}

// The reading worked out, as report lines, once the drawing is planned.
void worked_reading(const Command& c, const draw::Plan& plan, const char* why) {
  if (!c.at.given || why != nullptr || c.json) return;
  for (int k = 0; k < plan.worked_lines; ++k)
    std::fprintf(quorvel::out_stream(), "%s\n", plan.worked[k]);
}

}  // namespace

bool turn_of(const Command& c, Turn* turn) {
  if (!c.degrees && !c.turn.given) return false;
  turn->value = c.turn.given ? c.turn.value : design::turn_of(c.angle_unit);
  turn->angles = c.degrees;
  turn->unit = c.angle_unit;
  turn->length_unit = draw::unit_name(c.unit);
  return true;
}

const char* plan_for(const Command& c, const design::Outcome& o, draw::Plan* plan) {
  // Planning a drawing costs several times a whole dialogue: a run that
  // asks nothing of it (no file, no circle's arc, no reading set; the JSON
  // takes only those two from it) is not made to pay for one.
  bool written = c.at.given || c.quiz != 0;  // a set reading is drawn or worked out
  for (const Output& out : kOutputs) written |= c.*out.file != nullptr;
  if (!written && !c.radius.given) return "no drawing was asked for";
  draw::Scale scale{};
  if (!scale_of(o, &scale)) return o.refusal ? o.refusal : "the design was not reported";
  draw::Sheet sheet = sheet_of(c);
  // Only the circle's arc is asked for: no file is drawn from the plan.
  sheet.unwritten = !written;
  return draw::plan_drawing(scale, sheet, plan);
}

bool plan_question(const Command& c, const design::Outcome& o, const design::Rational& at, int k,
                   draw::Plan* plan) {
  draw::Scale scale{};
  if (!scale_of(o, &scale)) return false;
  draw::Sheet sheet = sheet_of(c);
  sheet.set = true;
  sheet.at = at;
  sheet.question = k;
  return draw::plan_drawing(scale, sheet, plan) == nullptr;
}

bool arc_pitch(const Command& c, const draw::Plan& plan, const char* why, double* arc,
               const char** unit) {
  if (!c.radius.given) return false;
  *unit = draw::unit_name(sheet_of(c).unit);
  *arc = why == nullptr ? draw::arc_pitch(plan) : 0;
  return true;
}

int drawings(const Command& c, const design::Outcome& o, const draw::Plan& plan, const char* why) {
  if (off_the_scale(c, o)) return 2;
  worked_reading(c, plan, why);
  double arc = 0;
  const char* arc_unit = nullptr;
  if (!c.json && arc_pitch(c, plan, why, &arc, &arc_unit) && arc > 0) {
    char digits[80];
    char shown[400];
    radius_digits(sheet_of(c), digits, sizeof digits);
    quorvel::realfmt(shown, sizeof shown, "%.4lf", arc);
    // Room for both numbers whole and the words about them.
    char line[sizeof digits + sizeof shown + 128];
    quorvel::Join(line, sizeof line)
        .add("arc length of the finer pitch at radius ")
        .add(digits)
        .add(" ")
        .add(arc_unit)
        .add(" = ")
        .add(shown)
        .add(" ")
        .add(arc_unit)
        .add("\n");
    std::fputs(line, quorvel::out_stream());
  }
  bool drawing = false;
  bool table = false;
  for (const Output& out : kOutputs) {
    if (c.*out.file == nullptr) continue;
    drawing |= out.drawing;
    table |= !out.drawing;
  }
  if (!table && !drawing) return 0;
  // What follows on standard error comes after the transcript, as on a
  // terminal, also where both streams go to one file.
  std::fflush(quorvel::out_stream());
  // What is refused is everything asked for: nothing is written.
  const char* nothing = table ? "no table or drawing" : "no drawing";
  if (!o.values.reported) {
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
  if (c.length.given && design::compare(sheet.length, o.span) < 0) {
    char span[64];
    length_text(c, o.span, span, sizeof span);
    std::fprintf(stderr, "quorvel: --length %s is shorter than the vernier's span of %s\n",
                 c.length.typed, span);
    return 2;
  }
  const char* refusal = why;
  if (refusal == nullptr && c.pdf != nullptr) refusal = draw::pdf_refusal(plan, c.paper);
  if (refusal != nullptr) {
    std::fprintf(stderr, "quorvel: %s: %s\n", nothing, refusal);
    return 1;
  }
  const draw::Unit unit = sheet.unit;
  if (drawing && draw::illegible(plan)) {
    // The finer pitch as the report shows lengths (on a circle, its arc at
    // the radius), the width as typed.
    const design::Values& v = o.values;
    const double pitch =
        c.radius.given ? draw::arc_pitch(plan) : (v.mdiv < v.vdiv ? v.mdiv : v.vdiv);
    char shown[400];
    quorvel::realfmt(shown, sizeof shown, "%.4lf", pitch);
    char width[256];
    unquoted(c.line_width.given ? c.line_width.typed : default_width(unit), width, sizeof width);
    std::fprintf(stderr,
                 "quorvel: the lines would run together: a line width of %s %s is half the "
                 "finer pitch%s (%s %s) or more\n",
                 width, draw::unit_name(unit), c.radius.given ? "'s arc length" : "", shown,
                 draw::unit_name(unit));
  }
  if (c.quiz != 0) return worksheet(c, o);
  int status = 0;
  for (const Output& out : kOutputs) {
    if (out.write != nullptr) status |= write_file(c.*out.file, out.write, plan);
  }
  const PaperOutput pdf{&plan, c.paper};
  status |= write_to(c.pdf, paper_output, &pdf, true);
  return status;
}

}  // namespace cli
