/*
 * Draws a set of random readings for one design and writes them out as drawings with their
 * answers. worksheet settles a seed, asks most_readings for the largest multiple allowed, and
 * fills the static sheet through below and splitmix64. The writers then receive that sheet as an
 * untyped context and go back through question for each plan, so it must be filled before any of
 * them runs.
 */
#include "cli/quiz.h"

#include <cstdio>
#include <ctime>

#include "cli/drawings.h"
#include "draw/draw.h"
#include "draw/exact.h"
#include "draw/layout.h"
#include "exact/rational.h"

namespace cli {
namespace {

constexpr int kMostQuestions = 100;

// The two pointers are borrowed and must stay valid until the last write; count may not exceed
// kMostQuestions, the size of at.
struct Sheet {
  const Command* command;
  const design::Outcome* outcome;
  design::Rational at[kMostQuestions];
  int count;
};

// The one worksheet of a run: its 100 readings kept off the stack, in
// memory set aside at build time (a local static would need the run
// time's guard).
Sheet sheet;

bool question(const void* context, int k, draw::Plan* plan) {
  const auto* s = static_cast<const Sheet*>(context);
  // k counts from 1, as in the key's first column, so it is checked before at[k - 1] is read.
  if (k < 1 || k > s->count) return false;
  return plan_question(*s->command, *s->outcome, s->at[k - 1], k, plan);
}

// A seed of the moment: the time and where the stack is, mixed.
std::uint64_t fresh_seed() {
  int here = 0;
  std::uint64_t state = static_cast<std::uint64_t>(std::time(nullptr)) ^
                        static_cast<std::uint64_t>(std::clock()) ^
                        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&here));
  return splitmix64(&state);
}

// How many readings past the zero the vernier may be set at.
bool most_readings(const Command& c, const design::Outcome& o, std::uint64_t* most) {
  using design::Rational;
  Rational room;
  if (c.length.given) {
    room = design::difference(c.length.value, o.span);
  } else {
    // With a span of 39 and majors of 10, 3.9 floors to 3 and the room is 4 majors, 40; a least of
    // 0.05 then gives k = 800.
    const Rational majors = design::quotient(o.span, o.major);
    std::int64_t whole = 0;
    if (!majors.known || !design::floor_of(majors, &whole)) return false;
    room = design::product(design::whole(whole + 1), o.major);
  }
  if (c.radius.given && design::compare(room, design::whole(359)) > 0) {
    room = design::whole(359);
  }
  std::int64_t k = 0;
  const Rational q = design::quotient(room, o.least);
  if (!q.known || q.negative || !design::floor_of(q, &k)) return false;
  *most = static_cast<std::uint64_t>(k);
  return true;
}

// The key as CSV.
int write_key(std::FILE* out, const void* context) {
  const auto* s = static_cast<const Sheet*>(context);
  std::fputs("number,value,exact,main,line\n", out);
  draw::Plan p;
  for (int k = 1; k <= s->count; ++k) {
    if (!question(context, k, &p)) return draw::kNotWritten;
    char value[32];
    char exact[48];
    char main[32];
    std::int64_t micro = 0;
    if (!draw::millionths(1, p.reading, &micro)) return draw::kNotWritten;
    draw::micro_text(micro, true, value, sizeof value);
    if (!draw::millionths(1, p.reading_main, &micro)) return draw::kNotWritten;
    draw::micro_text(micro, true, main, sizeof main);
    design::fraction_text(p.reading, exact, sizeof exact);
    std::fprintf(out, "%d,%s,%s,%s,%ld\n", k, value, exact, main, p.coincide_number);
  }
  // The stream's error mark stays set, so one test here covers every row.
  return std::ferror(out) ? draw::kNotWritten : draw::kWritten;
}

int write_sheet(std::FILE* out, const void* context, bool key) {
  const auto* s = static_cast<const Sheet*>(context);
  return draw::write_quiz_svg(out, s->count, question, s, key);
}

int sheet_with_key(std::FILE* out, const void* context) { return write_sheet(out, context, true); }
int sheet_alone(std::FILE* out, const void* context) { return write_sheet(out, context, false); }

}  // namespace

std::uint64_t splitmix64(std::uint64_t* state) {
  std::uint64_t z = (*state += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

std::uint64_t below(std::uint64_t* state, std::uint64_t bound) {
  // 0 - bound wraps to 2^64 - bound, which leaves the same remainder. For a bound of 10 this is 6:
  // draws 0 to 5 are refused.
  const std::uint64_t short_of = (0 - bound) % bound;  // 2^64 mod bound
  std::uint64_t x = splitmix64(state);
  while (x < short_of) x = splitmix64(state);
  return x % bound;
}

int worksheet(const Command& c, const design::Outcome& o) {
  sheet = Sheet{&c, &o, {}, c.quiz};
  std::uint64_t seed = 0;
  // Tests the typed text, not the number, so a seed of 0 counts as given.
  if (c.seed_typed != nullptr) {
    seed = c.seed;
  } else {
    seed = fresh_seed();
    std::fprintf(stderr, "quorvel: worksheet seed %llu (--seed %llu draws it again)\n",
                 static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
  }
  std::uint64_t most = 0;
  // At UINT64_MAX, most + 1 would wrap to a bound of 0, a division by zero in below.
  if (!most_readings(c, o, &most) || most == UINT64_MAX) {
    std::fprintf(stderr, "quorvel: no worksheet: the design's exact values have too many digits\n");
    return 1;
  }
  std::uint64_t state = seed;
  for (int k = 0; k < sheet.count; ++k) {
    // Draws are independent, so a reading may repeat. The bound depends on the design: a seed
    // repeats its sheet only with the same measures.
    const std::uint64_t n = below(&state, most + 1);
    sheet.at[k] = design::product(design::whole(static_cast<std::int64_t>(n)), o.least);
  }
  if (c.key != nullptr) {
    // A single | runs both writes even if one fails; || could skip the key.
    return write_to(c.svg, sheet_alone, &sheet) | write_to(c.key, write_key, &sheet);
  }
  return write_to(c.svg, sheet_with_key, &sheet);
}

}  // namespace cli
