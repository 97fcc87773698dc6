#include "cli/command.h"

#include <cstdio>
#include <cstring>

#include "cli/drawings.h"
#include "cli/json.h"
#include "cli/options.h"
#include "cli/outputs.h"
#include "cli/process.h"
#include "cli/quote.h"
#include "console/codepage.h"
#include "design/modulus.h"
#include "design/run.h"
#include "draw/exact.h"
#include "draw/layout.h"
#include "exact/rational.h"
#include "typed/tio.h"

#ifndef QUORVEL_VERSION
#error "the build names the version: QUORVEL_VERSION"
#endif

namespace cli {
namespace {

constexpr char kVersion[] = "quorvel " QUORVEL_VERSION "\n";

// The dialogue as the options ask for it: the modulus, direction and pitch
// of the proposal, the list of choices, angles.
design::Setup setup_of(const Command& c) {
  design::Setup setup;
  setup.modulus = c.modulus;
  setup.retrograde = c.retrograde;
  setup.pitch = c.min_pitch.given;
  setup.min_pitch = c.min_pitch.value;
  setup.choices = c.choices;
  setup.degrees = c.degrees;
  setup.angle_unit = c.angle_unit;
  return setup;
}

// The words for a run stopped at the count: no modulus meets the pitch.
void beyond_words(const Command& c, char* out, std::size_t size) {
  char pitch[256];
  unquoted(c.min_pitch.given ? c.min_pitch.typed : "", pitch, sizeof pitch);
  std::snprintf(out, size, "no modulus up to %d gives a vernier division of %s or more",
                design::kMostModulus, pitch);
}

// Says why the run stopped at the count, after the transcript or the
// object so far, which are flushed first so that the line comes after them.
int beyond(const char* words) {
  finish();
  std::fprintf(stderr, "quorvel: %s\n", words);
  return 2;
}

// What --json says of the vernier set at a reading.
At at_of(const Command& c, const draw::Plan& plan, const char* why, char* exact, std::size_t size) {
  if (!c.at.given || why != nullptr) return At{false, 0, exact, 0, 0, 0};
  const auto real = [](const design::Rational& f) {
    const double v = static_cast<double>(f.num) / static_cast<double>(f.den);
    return f.negative ? -v : v;
  };
  design::fraction_text(plan.at, exact, size);
  return At{true,
            real(plan.at),
            exact,
            real(plan.reading_main),
            plan.coincide_number,
            real(plan.reading)};
}

// Writes an answer to standard output and gives the exit status.
int answered(const char* text) {
  std::fputs(text, stdout);
  return delivered(stdout, "to standard output");
}

}  // namespace

int command(int argc, char** argv) {
  start();
  Command c;
  const int wrong = parse(argc, argv, &c);
  if (wrong != kCarryOut) return wrong;
  if (c.help) {
    put_usage(stdout);
    return delivered(stdout, "to standard output");
  }
  if (c.version) return answered(kVersion);

  // Standard output then holds a file's bytes and nothing else: the
  // transcript, questions included, is for the one at the terminal.
  if (to_standard_output(c)) quorvel::bind(nullptr, stderr);
  const design::Setup setup = setup_of(c);
  if (c.answer_count > 0) quorvel::script(c.answers, c.answer_count);
  if (c.json) quorvel::mute(true);
  // Angles are marked in UTF-8, which a Windows console shows as such only
  // in its UTF-8 page: set for the run, put back after.
  const unsigned page = setup.degrees ? console::utf8_output() : 0;
  // The screen is cleared for a dialogue typed at it: not for answers from
  // the command line, nor under JSON.
  if (c.answer_count == 0 && !c.json) scrinit();
  const design::Outcome o = design::run(setup);
  quorvel::mute(false);
  // A run stopped by the pitch tells the JSON why, as a refusal does.
  design::Outcome told = o;
  char words[320];  // the words and a pitch shown in at most 255 bytes
  if (o.beyond) {
    beyond_words(c, words, sizeof words);
    told.refusal = words;
  }
  char half[256];
  Turn turn{};
  const bool turns = turn_of(c, &turn);
  if (!o.beyond && turns && half_turn(o, turn, half, sizeof half)) {
    std::fflush(quorvel::out_stream());  // after the report
    std::fprintf(stderr, "quorvel: %s\n", half);
  }
  draw::Plan plan;
  const char* why = plan_for(c, o, &plan);
  if (c.json) {
    Arc arc{0, nullptr};
    const bool circular = arc_pitch(c, plan, why, &arc.length, &arc.unit);
    char exact[48];
    const At at = at_of(c, plan, why, exact, sizeof exact);
    write_json(quorvel::out_stream(), told, circular ? &arc : nullptr, c.at.given ? &at : nullptr,
               turns ? &turn : nullptr);
  }
  if (o.beyond) {
    const int status = beyond(words);
    console::restore_output(page);
    return status;
  }
  const int drawn = drawings(c, o, plan, why);
  const int finished = finish();
  console::restore_output(page);
  return finished != 0 ? finished : drawn;
}

}  // namespace cli
