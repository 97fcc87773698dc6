#include "cli/options.h"

#include <getopt.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "cli/quote.h"
#include "design/angle.h"
#include "design/rational.h"

namespace cli {

const char kUsage[] =
    "Usage: quorvel [OPTION]... [MAJOR SUBDIVISIONS READING [SPAN]]\n"
    "Designs a vernier scale from the distance spanned by one major division of\n"
    "the main scale, its number of subdivisions and the reading the vernier is to\n"
    "give. Without answers it asks for them; answers on the command line stand\n"
    "for the lines typed (\"\" is Enter, a missing SPAN takes the proposal).\n"
    "\n"
    "  -h, --help, -V, --version  show this help, or the version, and exit\n"
    "      --json            write the design as one JSON object\n"
    "      --table FILE      write the graduation table as CSV (- for standard output)\n"
    "      --svg FILE, --dxf FILE  draw the scale at 1:1 as SVG, or as DXF (R12)\n"
    "      --unit UNIT       the unit: mm (the default), cm, in, or deg for angles\n"
    "      --line-width W    the drawing's line width (0.1 mm, 0.01 cm, 0.004 in)\n"
    "      --radius R        draw a circular scale of angles (30, 30mm, 3cm, 1.2in)\n"
    "      --zero Z, --clockwise, --pair  zero right/top/left/bottom; clockwise; A, B\n"
    "      --double          draw the vernier both ways from its index\n"
    "      --length L        the main scale 0 to L; --main-numbers count: 0, 1, 2\n"
    "      --numbering N, --labels L  up, down, both, quadrants; upright, radial\n"
    "      --parts, --hole D draw the scales apart, in outlines to cut (a hole of D)\n"
    "      --modulus K, --retrograde  propose n over K*n - 1 main divisions, or K*n + 1\n"
    "      --min-pitch P     propose the smallest K whose vernier division is P or more\n"
    "      --choices         list the working spans for K = 1, 2 and 3\n"
    "\n"
    "Answers that begin with '-' follow --: quorvel -- -1 8 -1/32\n"
    "The manual: man quorvel\n";

namespace {

enum : int {
  kJson = 256,
  kTable,
  kSvg,
  kDxf,
  kUnit,
  kLineWidth,
  kModulus,
  kRetrograde,
  kMinPitch,
  kChoices,
  kRadius,
  kLength,
  kMainNumbers,
  kParts,
  kHole,
  kZero,
  kClockwise,
  kNumbering,
  kLabels,
  kPair,
  kDouble
};

constexpr option kLong[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"json", no_argument, nullptr, kJson},
    {"table", required_argument, nullptr, kTable},
    {"svg", required_argument, nullptr, kSvg},
    {"dxf", required_argument, nullptr, kDxf},
    {"unit", required_argument, nullptr, kUnit},
    {"line-width", required_argument, nullptr, kLineWidth},
    {"modulus", required_argument, nullptr, kModulus},
    {"retrograde", no_argument, nullptr, kRetrograde},
    {"min-pitch", required_argument, nullptr, kMinPitch},
    {"choices", no_argument, nullptr, kChoices},
    {"radius", required_argument, nullptr, kRadius},
    {"length", required_argument, nullptr, kLength},
    {"main-numbers", required_argument, nullptr, kMainNumbers},
    {"parts", no_argument, nullptr, kParts},
    {"hole", required_argument, nullptr, kHole},
    {"zero", required_argument, nullptr, kZero},
    {"clockwise", no_argument, nullptr, kClockwise},
    {"numbering", required_argument, nullptr, kNumbering},
    {"labels", required_argument, nullptr, kLabels},
    {"pair", no_argument, nullptr, kPair},
    {"double", no_argument, nullptr, kDouble},
    {nullptr, 0, nullptr, 0},
};

// One line on standard error naming an argument, safely; gives status 2.
int wrong(const char* before, const char* arg, const char* after) {
  char q[256];
  quote(arg, q, sizeof q);
  std::fprintf(stderr, "quorvel: %s%s%s\n", before, q, after);
  return 2;
}

// The long option named by arg ("--name" or "--name=value"), or null.
const option* long_option(const char* arg) {
  if (std::strncmp(arg, "--", 2) != 0) return nullptr;
  const char* name = arg + 2;
  const std::size_t len = std::strcspn(name, "=");
  for (const option& o : kLong) {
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
  const bool is_long = optopt == 0 || optopt >= 256 || (named != nullptr && named->val == optopt);
  char name[64];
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

bool one_of(const char* text, const char* a, const char* b, const char* c) {
  return std::strcmp(text, a) == 0 || std::strcmp(text, b) == 0 || std::strcmp(text, c) == 0;
}

// A decimal above zero and of modest terms at the start of text; end gets
// what follows it.
bool positive_at(const char* text, const char** end) {
  design::Rational r;
  *end = design::read_exact(text, &r);
  std::int64_t num = 0;
  std::uint64_t den = 0;
  return *end != nullptr && design::int64_terms(r, &num, &den) && num > 0;
}

// The same, all of the text.
bool positive_length(const char* text) {
  const char* end = nullptr;
  return positive_at(text, &end) && *end == '\0';
}

// A positive length with an optional unit: 30, 30mm, 3cm, 1.2in.
bool radius(const char* text) {
  const char* end = nullptr;
  return positive_at(text, &end) && (*end == '\0' || one_of(end, "mm", "cm", "in"));
}

// Whether a table or drawing goes to standard output.
bool standard_output(const Command* c) {
  const char* const files[] = {c->table, c->svg, c->dxf};
  for (const char* f : files) {
    if (f != nullptr && std::strcmp(f, "-") == 0) return true;
  }
  return false;
}

// A file named by two of --table, --svg and --dxf ("-" included: standard
// output would mix them), or null.
const char* named_twice(const Command* c) {
  const char* const files[] = {c->table, c->svg, c->dxf};
  for (std::size_t i = 0; i < std::size(files); ++i) {
    for (std::size_t j = i + 1; j < std::size(files); ++j) {
      if (files[i] && files[j] && std::strcmp(files[i], files[j]) == 0) return files[i];
    }
  }
  return nullptr;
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

// K of --modulus, 1 to 1000; 0 for anything else.
int modulus(const char* text) {
  int k = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9' || k > 1000) return 0;
    k = k * 10 + (*p - '0');
  }
  return k <= 1000 ? k : 0;
}

}  // namespace

int parse(int argc, char** argv, Command* c) {
  *c = Command{};
  opterr = 0;  // its messages would print the argument raw
  optind = 1;
  int got = 0;
  bool turned = false;  // --zero or --clockwise given
  while ((got = getopt_long(argc, argv, ":hV", kLong, nullptr)) != -1) {
    switch (got) {
      case 'h':
        c->help = true;
        break;
      case 'V':
        c->version = true;
        break;
      case kJson:
        c->json = true;
        break;
      case kTable:
        c->table = optarg;
        break;
      case kSvg:
        c->svg = optarg;
        break;
      case kDxf:
        c->dxf = optarg;
        break;
      case kUnit:
        if (!one_of(optarg, "mm", "cm", "in") && std::strcmp(optarg, "deg") != 0) {
          return wrong("unknown unit ", optarg, " for --unit (mm, cm, in or deg)");
        }
        c->unit = optarg;
        break;
      case kModulus:
        c->modulus = modulus(optarg);
        if (c->modulus == 0) {
          return wrong("--modulus needs a whole number from 1 to 1000, not ", optarg, "");
        }
        break;
      case kRetrograde:
        c->retrograde = true;
        break;
      case kMinPitch:
        if (!positive_length(optarg)) {
          return wrong("--min-pitch needs a positive length, not ", optarg, "");
        }
        c->min_pitch = optarg;
        break;
      case kChoices:
        c->choices = true;
        break;
      case kRadius:
        if (!radius(optarg)) {
          return wrong("--radius needs a positive length, in mm, cm or in, not ", optarg, "");
        }
        c->radius = optarg;
        break;
      case kLength:
        if (!positive_length(optarg)) {
          return wrong("--length needs a positive length, not ", optarg, "");
        }
        c->length = optarg;
        break;
      case kMainNumbers:
        if (std::strcmp(optarg, "count") != 0 && std::strcmp(optarg, "distance") != 0) {
          return wrong("--main-numbers is distance or count, not ", optarg, "");
        }
        c->count_numbers = std::strcmp(optarg, "count") == 0;
        break;
      case kParts:
        c->parts = true;
        break;
      case kHole:
        if (!positive_length(optarg)) {
          return wrong("--hole needs a positive length, not ", optarg, "");
        }
        c->hole = optarg;
        break;
      case kZero:
        c->zero = zero_of(optarg);
        if (c->zero < 0) return wrong("--zero is right, top, left or bottom, not ", optarg, "");
        turned = true;
        break;
      case kNumbering:
        c->numbering = numbering_of(optarg);
        if (c->numbering < 0) {
          return wrong("--numbering is up, down, both or quadrants, not ", optarg, "");
        }
        break;
      case kLabels:
        if (std::strcmp(optarg, "upright") != 0 && std::strcmp(optarg, "radial") != 0) {
          return wrong("--labels is upright or radial, not ", optarg, "");
        }
        c->radial_labels = std::strcmp(optarg, "radial") == 0;
        break;
      case kPair:
        c->pair = true;
        break;
      case kDouble:
        c->twofold = true;
        break;
      case kClockwise:
        c->clockwise = true;
        turned = true;
        break;
      case kLineWidth:
        if (!positive_length(optarg)) {
          return wrong("--line-width needs a positive length, not ", optarg, "");
        }
        c->line_width = optarg;
        break;
      default:
        return refused(got, argv);
    }
  }
  if (c->radius != nullptr && std::strcmp(c->unit, "deg") != 0) {
    std::fprintf(stderr,
                 "quorvel: --radius draws a circular scale of angles: give --unit deg too\n");
    return 2;
  }
  if (turned && c->radius == nullptr) {
    std::fprintf(stderr,
                 "quorvel: --zero and --clockwise turn a circular scale: give --radius too\n");
    return 2;
  }
  if (c->pair && c->radius == nullptr) {
    std::fprintf(stderr, "quorvel: --pair sets a circle's second vernier: give --radius too\n");
    return 2;
  }
  if (c->radial_labels && c->radius == nullptr) {
    std::fprintf(stderr, "quorvel: --labels radial turns a circle's numbers: give --radius too\n");
    return 2;
  }
  if (c->numbering == 2 && c->radius == nullptr) {
    std::fprintf(stderr, "quorvel: --numbering quadrants numbers a circle: give --radius too\n");
    return 2;
  }
  if (c->hole != nullptr && (!c->parts || c->radius == nullptr)) {
    std::fprintf(stderr,
                 "quorvel: --hole is the circular vernier's: give --parts and --radius too\n");
    return 2;
  }
  if (c->json && standard_output(c)) {
    std::fprintf(stderr,
                 "quorvel: --json and a file '-' would both be standard output: give one\n");
    return 2;
  }
  if (const char* twice = named_twice(c)) {
    return wrong("one file for two outputs: ", twice, " (give each its own)");
  }
  if (c->modulus != 0 && c->min_pitch != nullptr) {
    std::fprintf(stderr, "quorvel: --modulus and --min-pitch each choose the modulus: give one\n");
    return 2;
  }
  const int given = argc - optind;
  if (given != 0 && given != 3 && given != 4) {
    char n[16];
    std::snprintf(n, sizeof n, "%d", given);
    std::fprintf(
        stderr, "quorvel: %s answer%s given: give MAJOR SUBDIVISIONS READING [SPAN] (try --help)\n",
        n, given == 1 ? "" : "s");
    return 2;
  }
  for (int i = 0; i < given; ++i) {
    const char* a = argv[optind + i];
    if (std::strchr(a, '\n') != nullptr) return wrong("an answer is one line, not ", a, "");
    c->answers[i] = a;
    char words[64];
    const bool length = i != 1;  // the subdivisions are a count
    if (length && std::strcmp(c->unit, "deg") == 0 &&
        design::unknown_mark(a, words, sizeof words)) {
      char after[80];
      std::snprintf(after, sizeof after, ": %s", words);
      return wrong("", a, after);
    }
  }
  c->answer_count = given;
  return kCarryOut;
}

}  // namespace cli
