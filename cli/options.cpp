#include "cli/options.h"

#include <getopt.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "cli/quote.h"
#include "design/rational.h"

namespace cli {

const char kUsage[] =
    "Usage: quorvel [OPTION]... [MAJOR SUBDIVISIONS READING [SPAN]]\n"
    "Designs a vernier scale from the distance spanned by one major division of\n"
    "the main scale, its number of subdivisions and the reading the vernier is to\n"
    "give. Without answers it asks for them; answers on the command line stand\n"
    "for the lines typed (\"\" is Enter, a missing SPAN takes the proposal).\n"
    "\n"
    "  -h, --help            show this help and exit\n"
    "  -V, --version         show the version and exit\n"
    "      --json            write the design as one JSON object\n"
    "      --table FILE      write the graduation table as CSV (- for standard output)\n"
    "      --svg FILE        draw the scale at 1:1 as SVG\n"
    "      --dxf FILE        draw the scale at 1:1 as DXF (R12)\n"
    "      --unit UNIT       the drawing's unit: mm (the default), cm or in\n"
    "      --line-width W    the drawing's line width (0.1 mm, 0.01 cm, 0.004 in)\n"
    "\n"
    "Answers that begin with '-' follow --: quorvel -- -1 8 -1/32\n"
    "The manual: man quorvel\n";

namespace {

enum : int { kJson = 256, kTable, kSvg, kDxf, kUnit, kLineWidth };

constexpr option kLong[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"json", no_argument, nullptr, kJson},
    {"table", required_argument, nullptr, kTable},
    {"svg", required_argument, nullptr, kSvg},
    {"dxf", required_argument, nullptr, kDxf},
    {"unit", required_argument, nullptr, kUnit},
    {"line-width", required_argument, nullptr, kLineWidth},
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

// A decimal that is all of the text, above zero and of modest terms.
bool positive_length(const char* text) {
  design::Rational r;
  const char* end = design::read_exact(text, &r);
  std::int64_t num = 0;
  std::uint64_t den = 0;
  return end != nullptr && *end == '\0' && design::small(r, &num, &den) && num > 0;
}

}  // namespace

int parse(int argc, char** argv, Command* c) {
  *c = Command{};
  opterr = 0;  // its messages would print the argument raw
  optind = 1;
  int got = 0;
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
        if (std::strcmp(optarg, "mm") != 0 && std::strcmp(optarg, "cm") != 0 &&
            std::strcmp(optarg, "in") != 0) {
          return wrong("unknown unit ", optarg, " for --unit (mm, cm or in)");
        }
        c->unit = optarg;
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
  }
  c->answer_count = given;
  return kCarryOut;
}

}  // namespace cli
