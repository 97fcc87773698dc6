#include "cli/command.h"

#include <cstdio>

#include "cli/drawings.h"
#include "cli/json.h"
#include "cli/options.h"
#include "design/design.h"
#include "design/run.h"
#include "typed/tio.h"

#ifndef QUORVEL_VERSION
#error "the build names the version: QUORVEL_VERSION"
#endif

namespace cli {
namespace {

constexpr char kVersion[] = "quorvel " QUORVEL_VERSION "\n";

// Writes an answer to standard output and gives the exit status.
int answered(const char* text) {
  std::fputs(text, stdout);
  return design::delivered(stdout, "to standard output");
}

}  // namespace

int command(int argc, char** argv) {
  design::start();
  Command c;
  const int wrong = parse(argc, argv, &c);
  if (wrong != kCarryOut) return wrong;
  if (c.help) return answered(kUsage);
  if (c.version) return answered(kVersion);

  design::Setup setup;
  if (c.answer_count > 0) {
    typed::script(c.answers, c.answer_count);
    setup.screen = false;
  }
  if (c.json) {
    typed::mute(true);
    setup.screen = false;
  }
  typed::forget_answers();
  const design::Outcome o = design::run(setup);
  typed::mute(false);
  if (c.json) {
    Arc arc{0, nullptr};
    const bool circular = arc_pitch(c, o, &arc.length, &arc.unit);
    write_json(typed::out_stream(), o, circular ? &arc : nullptr);
  }
  const int drawn = drawings(c, o);
  const int finished = design::finish();
  return finished != 0 ? finished : drawn;
}

}  // namespace cli
