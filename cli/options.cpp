#include "cli/options.h"

#include <getopt.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "cli/outputs.h"
#include "cli/quote.h"
#include "design/angle.h"
#include "design/frin.h"
#include "draw/draw.h"
#include "draw/pages.h"
#include "exact/rational.h"

namespace cli {

namespace {

// The usage around the outputs' lines, which their table gives.
constexpr char kUsageHead[] =
    "Usage: quorvel [OPTION]... [MAJOR SUBDIVISIONS READING [SPAN]]\n"
    "Designs a vernier scale from the distance one major division of the main\n"
    "scale spans, its number of subdivisions and the reading wanted; without\n"
    "answers it asks for them (\"\" stands for Enter, no SPAN for the proposal).\n"
    "\n"
    "  -h, --help, -V, --version  show this help, or the version, and exit\n"
    "      --json            write the design as one JSON object\n";
constexpr char kUsageTail[] =
    "      --unit UNIT       the unit: mm (the default), cm, in; deg or h for angles\n"
    "      --line-width W, --text strokes  0.1 mm, 0.01 cm, 0.004 in; texts engraved\n"
    "      --radius R, --turn T  draw a circle (30, 30mm, 3cm, 1.2in); T a whole turn\n"
    "      --zero Z, --clockwise, --pair  zero right/top/left/bottom; clockwise; A, B\n"
    "      --double, --unroll  the vernier both ways; the circle drawn straight\n"
    "      --length L        the main scale 0 to L; --main-numbers count: 0, 1, 2\n"
    "      --numbering N, --labels L  up, down, both, quadrants; upright, radial\n"
    "      --parts, --hole D draw the scales apart, in outlines to cut (a hole of D)\n"
    "      --at VALUE, --scale F  the vernier set at VALUE; F times true size (<= 50)\n"
    "      --quiz N          an SVG worksheet of N readings (--seed S, --key FILE)\n"
    "      --modulus K       propose n divisions over K*n - 1 (--retrograde: K*n + 1)\n"
    "      --min-pitch P, --choices  the least K for a division of P; K = 1, 2, 3\n"
    "\n"
    "Answers that begin with '-' follow --: quorvel -- -1 8 -1/32; man quorvel\n";

// One line on standard error naming an argument, safely; gives status 2.
int wrong(const char* before, const char* arg, const char* after) {
  char q[256];
  quote(arg, q, sizeof q);
  std::fprintf(stderr, "quorvel: %s%s%s\n", before, q, after);
  return 2;
}

// One line on standard error; gives status 2.
int refuse(const char* line) {
  std::fprintf(stderr, "quorvel: %s\n", line);
  return 2;
}

// The drawing unit named by text ("mm", "cm", "in", as draw names them), in
// *unit; false for any other text.
bool unit_named(const char* text, draw::Unit* unit) {
  for (const draw::Unit u : {draw::Unit::kMm, draw::Unit::kCm, draw::Unit::kIn}) {
    if (std::strcmp(text, draw::unit_name(u)) == 0) {
      *unit = u;
      return true;
    }
  }
  return false;
}

// A decimal above zero and of modest terms at the start of text, into *g;
// end gets what follows it.
bool positive_at(const char* text, Given* g, const char** end) {
  *end = design::read_exact(text, &g->value);
  std::int64_t num = 0;
  std::uint64_t den = 0;
  if (*end == nullptr || !design::int64_terms(g->value, &num, &den) || num <= 0) return false;
  g->given = true;
  g->typed = text;
  return true;
}

// The same, all of the text.
bool positive_length(const char* text, Given* g) {
  const char* end = nullptr;
  return positive_at(text, g, &end) && *end == '\0';
}

// K of --modulus, 1 to 1000; 0 for anything else.
int modulus_of(const char* text) {
  int k = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9' || k > 1000) return 0;
    k = k * 10 + (*p - '0');
  }
  return k <= 1000 ? k : 0;
}

// A factor of --scale: above 1, up to 50, in hundredths at most, so that
// each unit's sheet sizes stay whole millionths.
bool zoom(const char* text, Given* g) {
  if (!positive_length(text, g)) return false;
  const design::Rational& r = g->value;
  return design::compare(r, design::whole(1)) > 0 && design::compare(r, design::whole(50)) <= 0 &&
         100 % r.den == 0;
}

// A seed: digits, 0 to 2^64 - 1, into *v.
bool seed_of(const char* text, std::uint64_t* v) {
  *v = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9' || p - text > 19) return false;
    const auto d = static_cast<std::uint64_t>(*p - '0');
    if (*v > (UINT64_MAX - d) / 10) return false;
    *v = *v * 10 + d;
  }
  return *text != '\0';
}

// The handlers: each takes its option's argument (null for an option that
// has none) into the command, and gives 0, or the exit status after its
// line on standard error.
int take_help(const char*, Command* c) {
  c->help = true;
  return 0;
}
int take_version(const char*, Command* c) {
  c->version = true;
  return 0;
}
int take_json(const char*, Command* c) {
  c->json = true;
  return 0;
}
int take_retrograde(const char*, Command* c) {
  c->retrograde = true;
  return 0;
}
int take_choices(const char*, Command* c) {
  c->choices = true;
  return 0;
}
int take_parts(const char*, Command* c) {
  c->parts = true;
  return 0;
}

// An angle's unit named by text ("deg", "h", as design names them).
bool angle_unit_named(const char* text, design::AngleUnit* unit) {
  for (const auto u : {design::AngleUnit::kDegrees, design::AngleUnit::kHours}) {
    if (std::strcmp(text, design::angle_unit_name(u)) == 0) {
      *unit = u;
      return true;
    }
  }
  return false;
}

int take_unit(const char* arg, Command* c) {
  c->angle_unit = design::AngleUnit::kDegrees;
  c->degrees = angle_unit_named(arg, &c->angle_unit);
  c->unit = draw::Unit::kMm;  // angles too: a table of them is measured in nothing else
  if (c->degrees || unit_named(arg, &c->unit)) return 0;
  return wrong("unknown unit ", arg, " for --unit (mm, cm, in, deg or h)");
}

int take_line_width(const char* arg, Command* c) {
  if (positive_length(arg, &c->line_width)) return 0;
  return wrong("--line-width needs a positive length, not ", arg, "");
}

// A positive length with an optional unit: 30, 30mm, 3cm, 1.2in.
int take_radius(const char* arg, Command* c) {
  const char* end = nullptr;
  if (positive_at(arg, &c->radius, &end)) {
    c->radius_unit = draw::Unit::kMm;
    if (*end == '\0' || unit_named(end, &c->radius_unit)) return 0;
  }
  c->radius = Given{};
  return wrong("--radius needs a positive length, in mm, cm or in, not ", arg, "");
}

int take_modulus(const char* arg, Command* c) {
  c->modulus = modulus_of(arg);
  if (c->modulus != 0) return 0;
  return wrong("--modulus needs a whole number from 1 to 1000, not ", arg, "");
}

int take_min_pitch(const char* arg, Command* c) {
  if (positive_length(arg, &c->min_pitch)) return 0;
  return wrong("--min-pitch needs a positive length, not ", arg, "");
}

int take_length(const char* arg, Command* c) {
  if (positive_length(arg, &c->length)) return 0;
  return wrong("--length needs a positive length, not ", arg, "");
}

int take_main_numbers(const char* arg, Command* c) {
  if (std::strcmp(arg, "distance") == 0) {
    c->main_numbers = MainNumbers::kDistance;
  } else if (std::strcmp(arg, "count") == 0) {
    c->main_numbers = MainNumbers::kCount;
  } else {
    return wrong("--main-numbers is distance or count, not ", arg, "");
  }
  return 0;
}

int take_at(const char* arg, Command* c) {
  c->at.typed = arg;  // read in combination(), under the unit given anywhere
  return 0;
}

int take_turn(const char* arg, Command* c) {
  c->turn.typed = arg;  // read in combination(), as --at is
  return 0;
}

int take_scale(const char* arg, Command* c) {
  if (zoom(arg, &c->zoom)) return 0;
  c->zoom = Given{};
  return wrong("--scale needs a factor above 1 and up to 50, in hundredths at most, not ", arg, "");
}

int take_quiz(const char* arg, Command* c) {
  c->quiz = modulus_of(arg);
  if (c->quiz != 0 && c->quiz <= 100) return 0;
  return wrong("--quiz needs a whole number from 1 to 100, not ", arg, "");
}

int take_seed(const char* arg, Command* c) {
  if (seed_of(arg, &c->seed)) {
    c->seed_typed = arg;
    return 0;
  }
  return wrong("--seed needs a whole number from 0 to 18446744073709551615, not ", arg, "");
}

int take_text(const char* arg, Command* c) {
  c->strokes = std::strcmp(arg, "strokes") == 0;
  if (c->strokes || std::strcmp(arg, "font") == 0) return 0;
  return wrong("unknown text form ", arg, " for --text (font or strokes)");
}

int take_page(const char* arg, Command* c) {
  c->paged = true;
  if (draw::paper_named(arg, &c->paper)) return 0;
  return wrong("unknown paper ", arg, " for --page (fit, a4, a3, letter or legal)");
}

// The quarter turns of --zero from the right, or -1.
int zero_of(const char* text) {
  static constexpr const char* kZeros[] = {"right", "top", "left", "bottom"};
  for (std::size_t q = 0; q < std::size(kZeros); ++q) {
    if (std::strcmp(text, kZeros[q]) == 0) return static_cast<int>(q);
  }
  return -1;
}

// --numbering's way: 0 up, 1 down, 2 quadrants, or -1.
int numbering_of(const char* text) {
  static constexpr const char* kWays[] = {"up", "down", "quadrants", "both"};
  for (std::size_t w = 0; w < std::size(kWays); ++w) {
    if (std::strcmp(text, kWays[w]) == 0) return static_cast<int>(w);
  }
  return -1;
}

int take_zero(const char* arg, Command* c) {
  c->zero = zero_of(arg);
  c->turned = true;
  if (c->zero >= 0) return 0;
  return wrong("--zero is right, top, left or bottom, not ", arg, "");
}

int take_clockwise(const char*, Command* c) {
  c->clockwise = true;
  c->turned = true;
  return 0;
}

int take_numbering(const char* arg, Command* c) {
  c->numbering = numbering_of(arg);
  if (c->numbering >= 0) return 0;
  return wrong("--numbering is up, down, both or quadrants, not ", arg, "");
}

int take_labels(const char* arg, Command* c) {
  c->radial_labels = std::strcmp(arg, "radial") == 0;
  if (c->radial_labels || std::strcmp(arg, "upright") == 0) return 0;
  return wrong("--labels is upright or radial, not ", arg, "");
}

int take_pair(const char*, Command* c) {
  c->pair = true;
  return 0;
}

int take_double(const char*, Command* c) {
  c->twofold = true;
  return 0;
}

int take_unroll(const char*, Command* c) {
  c->unroll = true;
  return 0;
}

int take_hole(const char* arg, Command* c) {
  if (positive_length(arg, &c->hole)) return 0;
  return wrong("--hole needs a positive length, not ", arg, "");
}

// The options: a new one is a row here and a field in Command (a new
// output, a row of kOutputs instead). getopt_long gets each as the value
// kFirstLong + its row, or its letter when it has one; an output as
// kFirstOutput + its row.
struct Row {
  const char* name;
  int has_arg;  // no_argument or required_argument
  char letter;  // the short form, or 0
  int (*take)(const char* arg, Command* c);
};
constexpr Row kRows[] = {
    {"help", no_argument, 'h', take_help},
    {"version", no_argument, 'V', take_version},
    {"json", no_argument, 0, take_json},
    {"unit", required_argument, 0, take_unit},
    {"line-width", required_argument, 0, take_line_width},
    {"modulus", required_argument, 0, take_modulus},
    {"retrograde", no_argument, 0, take_retrograde},
    {"min-pitch", required_argument, 0, take_min_pitch},
    {"choices", no_argument, 0, take_choices},
    {"radius", required_argument, 0, take_radius},
    {"length", required_argument, 0, take_length},
    {"main-numbers", required_argument, 0, take_main_numbers},
    {"parts", no_argument, 0, take_parts},
    {"hole", required_argument, 0, take_hole},
    {"zero", required_argument, 0, take_zero},
    {"clockwise", no_argument, 0, take_clockwise},
    {"numbering", required_argument, 0, take_numbering},
    {"labels", required_argument, 0, take_labels},
    {"pair", no_argument, 0, take_pair},
    {"double", no_argument, 0, take_double},
    {"unroll", no_argument, 0, take_unroll},
    {"at", required_argument, 0, take_at},
    {"turn", required_argument, 0, take_turn},
    {"scale", required_argument, 0, take_scale},
    {"quiz", required_argument, 0, take_quiz},
    {"seed", required_argument, 0, take_seed},
    {"text", required_argument, 0, take_text},
    {"page", required_argument, 0, take_page},
};
constexpr int kRowCount = static_cast<int>(std::size(kRows));
constexpr int kOutputRows = static_cast<int>(kOutputCount);
constexpr int kFirstLong = 256;  // above every letter
constexpr int kFirstOutput = kFirstLong + kRowCount;

constexpr int value_of(int row) {
  return kRows[row].letter != 0 ? kRows[row].letter : kFirstLong + row;
}

// getopt_long's tables, built from the rows: the long options, the
// outputs' after the rest (ending in a row of zeros), and the short ones.
// Those begin "-", which has each answer returned in its place (as 1)
// rather than permuted to the end, which POSIXLY_CORRECT would turn off:
// the options after the answers stay options with it set or not; then ":",
// which has a missing argument reported as such (two characters a letter,
// at most).
struct Getopt {
  option longs[kRowCount + kOutputRows + 1] = {};
  char shorts[2 + 2 * kRowCount + 1] = "-:";
};
constexpr Getopt getopt_tables() {
  Getopt g;
  std::size_t n = 2;
  for (int i = 0; i < kRowCount; ++i) {
    g.longs[i] = option{kRows[i].name, kRows[i].has_arg, nullptr, value_of(i)};
    if (kRows[i].letter == 0) continue;
    g.shorts[n++] = kRows[i].letter;
    if (kRows[i].has_arg == required_argument) g.shorts[n++] = ':';
  }
  for (int i = 0; i < kOutputRows; ++i) {
    g.longs[kRowCount + i] =
        option{kOutputs[i].option, required_argument, nullptr, kFirstOutput + i};
  }
  return g;
}
constexpr Getopt kTables = getopt_tables();

// The row getopt_long gave as got, or null (an output's value among them).
const Row* row_of(int got) {
  for (int i = 0; i < kRowCount; ++i) {
    if (value_of(i) == got) return &kRows[i];
  }
  return nullptr;
}

// The long option arg names ("--name" or "--name=value"), or null.
const option* long_option(const char* arg) {
  if (std::strncmp(arg, "--", 2) != 0) return nullptr;
  const char* name = arg + 2;
  const std::size_t len = std::strcspn(name, "=");
  for (const option& o : kTables.longs) {
    if (o.name != nullptr && std::strlen(o.name) == len && std::strncmp(o.name, name, len) == 0) {
      return &o;
    }
  }
  return nullptr;
}

// What getopt_long refused: an unknown option, a missing argument, or one
// given to an option that takes none. A long option's error leaves it at
// argv[optind - 1] and optopt 0 (unknown) or its value; a short one is named
// by its letter in optopt.
int refused(int got, char** argv) {
  const char* last = argv[optind - 1];
  const option* named = long_option(last);
  const bool is_long =
      optopt == 0 || optopt >= kFirstLong || (named != nullptr && named->val == optopt);
  char name[64];  // "--" and the longest name a user can type that fits a line
  if (is_long) {
    const int len = static_cast<int>(std::strcspn(last, "="));
    std::snprintf(name, sizeof name, "%.*s", len < 63 ? len : 63, last);
  } else {
    std::snprintf(name, sizeof name, "-%c", static_cast<char>(optopt));
  }
  // Some getopt_longs return ':' for an argument given to an option that
  // takes none, as for one missing: the option itself tells them apart.
  if (is_long && named != nullptr && named->has_arg == no_argument) {
    return wrong("option ", name, " takes no argument (try --help)");
  }
  if (got == ':') return wrong("option ", name, " needs an argument (try --help)");
  return wrong("unknown option ", name, " (try --help)");
}

// The options that cannot go together: 0, or the exit status after the
// line that says why. It reads --at, whose marks depend on the unit.
int combination(Command* c) {
  if (c->turn.typed != nullptr && !c->radius.given) {
    return refuse("--turn sets what a circle's whole turn is worth: give --radius too");
  }
  if (c->turn.typed != nullptr) {
    // A length's turn has no unit: the answers' is its.
    char words[80];
    const bool marked =
        !c->degrees &&
        (design::read_angle(c->turn.typed, nullptr, design::AngleUnit::kHours) !=
             design::AngleEntry::kNotAngle ||
         design::unknown_mark(c->turn.typed, words, sizeof words, design::AngleUnit::kHours));
    if (marked || !read_at(c->turn.typed, c->degrees, &c->turn.value, c->angle_unit) ||
        c->turn.value.num == 0) {
      return wrong("--turn needs a value above zero, not ", c->turn.typed, "");
    }
    c->turn.given = true;
  }
  if (c->radius.given && !c->degrees && !c->turn.given) {
    return refuse("--radius draws a circular scale of angles: give --unit deg too");
  }
  if (c->unroll && !c->radius.given) {
    return refuse("--unroll draws a circle's band: give --radius too");
  }
  if (c->unroll && (c->turned || c->radial_labels || c->pair || c->at.typed || c->quiz)) {
    return refuse(
        "--unroll draws the circle straight: --zero, --clockwise, --labels radial, --pair, --at "
        "and --quiz do not apply");
  }
  if (c->turned && !c->radius.given) {
    return refuse("--zero and --clockwise turn a circular scale: give --radius too");
  }
  if (c->pair && !c->radius.given) {
    return refuse("--pair sets a circle's second vernier: give --radius too");
  }
  if (c->radial_labels && !c->radius.given) {
    return refuse("--labels radial turns a circle's numbers: give --radius too");
  }
  if (c->numbering == 2 && !c->radius.given) {
    return refuse("--numbering quadrants numbers a circle: give --radius too");
  }
  if (c->hole.given && (!c->parts || !c->radius.given)) {
    return refuse("--hole is the circular vernier's: give --parts and --radius too");
  }
  if (c->paged && c->pdf == nullptr) return refuse("--page lays out the PDF: give --pdf too");
  if (c->at.typed != nullptr) {
    if (!read_at(c->at.typed, c->degrees, &c->at.value, c->angle_unit)) {
      return wrong("--at needs a reading of 0 or more, not ", c->at.typed, "");
    }
    c->at.given = true;
  }
  if (c->quiz != 0 && (c->svg == nullptr || c->dxf || c->table || c->pdf || c->at.given)) {
    return refuse(
        "--quiz draws an SVG worksheet: give --svg and none of --dxf, --pdf, --table and --at");
  }
  if (c->quiz == 0 && (c->seed_typed != nullptr || c->key != nullptr)) {
    return refuse("--seed and --key are the worksheet's: give --quiz too");
  }
  if (const int twice = one_file_twice(*c); twice != kCarryOut) return twice;
  if (c->modulus != 0 && c->min_pitch.given) {
    return refuse("--modulus and --min-pitch each choose the modulus: give one");
  }
  return 0;
}

// The answers: those met among the options (in c->answers already, as
// many as fit), then those after them: none, three or four in all, each
// one line.
int answers(int met, int after, char** argv, Command* c) {
  const int given = met + after;
  if (given != 0 && given != 3 && given != 4) {
    char n[16];  // any int
    std::snprintf(n, sizeof n, "%d", given);
    std::fprintf(
        stderr, "quorvel: %s answer%s given: give MAJOR SUBDIVISIONS READING [SPAN] (try --help)\n",
        n, given == 1 ? "" : "s");
    return 2;
  }
  for (int i = met; i < given; ++i) c->answers[i] = argv[i - met];
  for (int i = 0; i < given; ++i) {
    const char* a = c->answers[i];
    if (std::strchr(a, '\n') != nullptr) return wrong("an answer is one line, not ", a, "");
    char words[80];
    const bool length = i != 1;  // the subdivisions are a count
    if (length && c->degrees && design::unknown_mark(a, words, sizeof words, c->angle_unit)) {
      char after[96];
      std::snprintf(after, sizeof after, ": %s", words);
      return wrong("", a, after);
    }
  }
  c->answer_count = given;
  return 0;
}

}  // namespace

void put_usage(std::FILE* out) {
  std::fputs(kUsageHead, out);
  for (const Output& o : kOutputs) std::fputs(o.help, out);
  std::fputs(kUsageTail, out);
}

bool read_at(const char* text, bool degrees, design::Rational* value, design::AngleUnit unit) {
  design::Angle a;
  const design::AngleEntry e = design::read_angle(text, &a, unit);
  if (e != design::AngleEntry::kNotAngle && !degrees) return false;  // a length has no marks
  if (e == design::AngleEntry::kMalformed) return false;
  if (e == design::AngleEntry::kAngle) {
    *value = a.value;
    return a.value.known && !a.value.negative;
  }
  // The entry reader takes a line of its own, and reads what is not a
  // number as 0: a 0 must be typed as one.
  char line[80];
  design::Rational first;
  if (std::strlen(text) >= sizeof line || design::read_exact(text, &first) == nullptr) return false;
  std::snprintf(line, sizeof line, "%s", text);
  const double v = design::entry_value(line, value);
  if (!value->known || value->negative || v < 0) return false;
  return value->num != 0 || (first.known && first.num == 0);
}

int parse(int argc, char** argv, Command* c) {
  *c = Command{};
  opterr = 0;  // its messages would print the argument raw
  optind = 1;
  int got = 0;
  int met = 0;  // the answers met among the options, kept in order
  while ((got = getopt_long(argc, argv, kTables.shorts, kTables.longs, nullptr)) != -1) {
    if (got == 1) {
      if (met < static_cast<int>(std::size(c->answers))) c->answers[met] = optarg;
      ++met;
      continue;
    }
    if (got >= kFirstOutput && got < kFirstOutput + kOutputRows) {
      c->*kOutputs[got - kFirstOutput].file = optarg;
      continue;
    }
    const Row* row = row_of(got);
    if (row == nullptr) return refused(got, argv);
    if (const int status = row->take(optarg, c)) return status;
  }
  if (const int status = combination(c)) return status;
  if (const int status = answers(met, argc - optind, argv + optind, c)) return status;
  return kCarryOut;
}

}  // namespace cli
