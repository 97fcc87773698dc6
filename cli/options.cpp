#include "cli/options.h"

#include <getopt.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "cli/outputs.h"
#include "cli/quote.h"
#include "draw/draw.h"
#include "exact/rational.h"

namespace cli {

namespace {

// The usage around the outputs' lines, which their table gives.
constexpr char kUsageHead[] =
    "Usage: quorvel [OPTION]... [MAJOR SUBDIVISIONS READING [SPAN]]\n"
    "Designs a vernier scale from the distance spanned by one major division of\n"
    "the main scale, its number of subdivisions and the reading the vernier is to\n"
    "give. Without answers it asks for them; answers on the command line stand\n"
    "for the lines typed (\"\" is Enter, a missing SPAN takes the proposal).\n"
    "\n"
    "  -h, --help            show this help and exit\n"
    "  -V, --version         show the version and exit\n"
    "      --json            write the design as one JSON object\n";
constexpr char kUsageTail[] =
    "      --unit UNIT       the unit: mm (the default), cm, in, or deg for angles\n"
    "      --line-width W    the drawing's line width (0.1 mm, 0.01 cm, 0.004 in)\n"
    "      --radius R        draw a circular scale of angles (30, 30mm, 3cm, 1.2in)\n"
    "      --length L        the main scale 0 to L; --main-numbers count: 0, 1, 2\n"
    "      --parts, --hole D draw the scales apart, in outlines to cut (a hole of D)\n"
    "      --modulus K       propose n divisions over K*n - 1 main divisions\n"
    "      --retrograde      propose K*n + 1 main divisions, read backwards\n"
    "      --min-pitch P     propose the smallest K whose vernier division is P or more\n"
    "      --choices         list the working spans for K = 1, 2 and 3\n"
    "\n"
    "Answers that begin with '-' follow --: quorvel -- -1 8 -1/32\n"
    "The manual: man quorvel\n";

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

int take_unit(const char* arg, Command* c) {
  c->degrees = std::strcmp(arg, "deg") == 0;
  c->unit = draw::Unit::kMm;  // angles too: a table of them is measured in nothing else
  if (c->degrees || unit_named(arg, &c->unit)) return 0;
  return wrong("unknown unit ", arg, " for --unit (mm, cm, in or deg)");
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
// line that says why.
int combination(const Command& c) {
  if (c.radius.given && !c.degrees) {
    return refuse("--radius draws a circular scale of angles: give --unit deg too");
  }
  if (c.hole.given && (!c.parts || !c.radius.given)) {
    return refuse("--hole is the circular vernier's: give --parts and --radius too");
  }
  if (const int twice = one_file_twice(c); twice != kCarryOut) return twice;
  if (c.modulus != 0 && c.min_pitch.given) {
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
  if (const int status = combination(*c)) return status;
  if (const int status = answers(met, argc - optind, argv + optind, c)) return status;
  return kCarryOut;
}

}  // namespace cli
