#include "cli/options.h"

#include <getopt.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "cli/outputs.h"
#include "cli/quote.h"
#include "design/angle.h"
#include "design/frin.h"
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
    "      --unit UNIT       the unit: mm (the default), cm, in, or deg for angles\n"
    "      --line-width W, --text strokes  0.1 mm, 0.01 cm, 0.004 in; texts engraved\n"
    "      --radius R        draw a circular scale of angles (30, 30mm, 3cm, 1.2in)\n"
    "      --zero Z, --clockwise, --pair  zero right/top/left/bottom; clockwise; A, B\n"
    "      --double          draw the vernier both ways from its index\n"
    "      --length L        the main scale 0 to L; --main-numbers count: 0, 1, 2\n"
    "      --numbering N, --labels L  up, down, both, quadrants; upright, radial\n"
    "      --parts, --hole D draw the scales apart, in outlines to cut (a hole of D)\n"
    "      --at VALUE, --scale F  the vernier set at VALUE; F times true size (<= 50)\n"
    "      --quiz N          an SVG worksheet of N readings (--seed S, --key FILE)\n"
    "      --modulus K       propose n divisions over K*n - 1 (--retrograde: K*n + 1)\n"
    "      --min-pitch P, --choices  the least K for a division of P; K = 1, 2, 3\n"
    "\n"
    "Answers that begin with '-' follow --: quorvel -- -1 8 -1/32; man quorvel\n";

enum : int {
  kJson = 256,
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
  kDouble,
  kAt,
  kScale,
  kQuiz,
  kSeed,
  kText,
  kPage,
  kFirstOutput  // then one value for each row of kOutputs
};

constexpr option kOwn[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"json", no_argument, nullptr, kJson},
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
    {"at", required_argument, nullptr, kAt},
    {"scale", required_argument, nullptr, kScale},
    {"quiz", required_argument, nullptr, kQuiz},
    {"seed", required_argument, nullptr, kSeed},
    {"text", required_argument, nullptr, kText},
    {"page", required_argument, nullptr, kPage},
};

// The options as getopt_long takes them: the program's own, one for each
// output (its FILE the argument), and the zeros that end the list.
constexpr std::array<option, std::size(kOwn) + kOutputCount + 1> long_options() {
  std::array<option, std::size(kOwn) + kOutputCount + 1> all{};
  std::size_t n = 0;
  for (const option& o : kOwn) all[n++] = o;
  for (std::size_t i = 0; i < kOutputCount; ++i) {
    all[n++] =
        option{kOutputs[i].option, required_argument, nullptr, kFirstOutput + static_cast<int>(i)};
  }
  all[n] = option{nullptr, 0, nullptr, 0};
  return all;
}
constexpr auto kLong = long_options();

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

// A factor of --scale: above 1, up to 50, in hundredths at most, so that
// each unit's sheet sizes stay whole millionths.
bool zoom(const char* text) {
  design::Rational r;
  if (!positive_length(text) || design::read_exact(text, &r) == nullptr) return false;
  return design::compare(r, design::whole(1)) > 0 && design::compare(r, design::whole(50)) <= 0 &&
         100 % r.den == 0;
}

// A seed: digits, 0 to 2^64 - 1.
bool seed(const char* text) {
  std::uint64_t v = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9' || p - text > 19) return false;
    const auto d = static_cast<std::uint64_t>(*p - '0');
    if (v > (UINT64_MAX - d) / 10) return false;
    v = v * 10 + d;
  }
  return *text != '\0';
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

void put_usage(std::FILE* out) {
  std::fputs(kUsageHead, out);
  for (const Output& o : kOutputs) std::fputs(o.help, out);
  std::fputs(kUsageTail, out);
}

bool read_at(const char* text, bool degrees, design::Rational* value) {
  design::Angle a;
  const design::AngleEntry e = design::read_angle(text, &a);
  if (e != design::AngleEntry::kNotAngle && !degrees) return false;  // a length has no marks
  if (e == design::AngleEntry::kMalformed) return false;
  if (e == design::AngleEntry::kAngle) {
    *value = a.degrees;
    return a.degrees.known && !a.degrees.negative;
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
  bool turned = false;  // --zero or --clockwise given
  int given = 0;        // the answers met among the options, kept in order
  // A leading '-' has each answer returned in its place (as 1) rather than
  // permuted to the end, which POSIXLY_CORRECT would turn off: the options
  // after the answers stay options with it set or not.
  while ((got = getopt_long(argc, argv, "-:hV", kLong.data(), nullptr)) != -1) {
    switch (got) {
      case 1:
        if (given < static_cast<int>(std::size(c->answers))) c->answers[given] = optarg;
        ++given;
        break;
      case 'h':
        c->help = true;
        break;
      case 'V':
        c->version = true;
        break;
      case kJson:
        c->json = true;
        break;
      case kPage: {
        draw::Paper paper = draw::Paper::kFit;
        if (!draw::paper_named(optarg, &paper)) {
          return wrong("unknown paper ", optarg, " for --page (fit, a4, a3, letter or legal)");
        }
        c->page = optarg;
        break;
      }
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
      case kAt:
        c->at = optarg;
        break;
      case kScale:
        if (!zoom(optarg)) {
          return wrong("--scale needs a factor above 1 and up to 50, in hundredths at most, not ",
                       optarg, "");
        }
        c->zoom = optarg;
        break;
      case kQuiz:
        c->quiz = modulus(optarg);
        if (c->quiz == 0 || c->quiz > 100) {
          return wrong("--quiz needs a whole number from 1 to 100, not ", optarg, "");
        }
        break;
      case kSeed:
        if (!seed(optarg)) {
          return wrong("--seed needs a whole number from 0 to 18446744073709551615, not ", optarg,
                       "");
        }
        c->seed = optarg;
        break;
      case kText:
        if (std::strcmp(optarg, "font") != 0 && std::strcmp(optarg, "strokes") != 0) {
          return wrong("unknown text form ", optarg, " for --text (font or strokes)");
        }
        c->strokes = std::strcmp(optarg, "strokes") == 0;
        break;
      case kLineWidth:
        if (!positive_length(optarg)) {
          return wrong("--line-width needs a positive length, not ", optarg, "");
        }
        c->line_width = optarg;
        break;
      default:
        if (got < kFirstOutput || got >= kFirstOutput + static_cast<int>(kOutputCount)) {
          return refused(got, argv);
        }
        c->*kOutputs[got - kFirstOutput].file = optarg;
        break;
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
  if (c->page != nullptr && c->pdf == nullptr) {
    std::fprintf(stderr, "quorvel: --page lays out the PDF: give --pdf too\n");
    return 2;
  }
  design::Rational at;
  if (c->at != nullptr && !read_at(c->at, std::strcmp(c->unit, "deg") == 0, &at)) {
    return wrong("--at needs a reading of 0 or more, not ", c->at, "");
  }
  if (c->quiz != 0 && (c->svg == nullptr || c->dxf || c->table || c->pdf || c->at)) {
    std::fprintf(stderr,
                 "quorvel: --quiz draws an SVG worksheet: give --svg and none of --dxf, --pdf, "
                 "--table and --at\n");
    return 2;
  }
  if (c->quiz == 0 && (c->seed != nullptr || c->key != nullptr)) {
    std::fprintf(stderr, "quorvel: --seed and --key are the worksheet's: give --quiz too\n");
    return 2;
  }
  if (const int twice = one_file_twice(*c); twice != kCarryOut) return twice;
  if (c->modulus != 0 && c->min_pitch != nullptr) {
    std::fprintf(stderr, "quorvel: --modulus and --min-pitch each choose the modulus: give one\n");
    return 2;
  }
  const int met = given;
  given += argc - optind;  // and those after "--"
  if (given != 0 && given != 3 && given != 4) {
    char n[16];
    std::snprintf(n, sizeof n, "%d", given);
    std::fprintf(
        stderr, "quorvel: %s answer%s given: give MAJOR SUBDIVISIONS READING [SPAN] (try --help)\n",
        n, given == 1 ? "" : "s");
    return 2;
  }
  for (int i = met; i < given; ++i) c->answers[i] = argv[optind + i - met];
  for (int i = 0; i < given; ++i) {
    const char* a = c->answers[i];
    if (std::strchr(a, '\n') != nullptr) return wrong("an answer is one line, not ", a, "");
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
