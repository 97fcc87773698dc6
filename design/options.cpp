/*
 * Checks the whole command line in one pass while remembering the first option, then writes that
 * option's text and flushes it, so the exit status reflects the write.
 */
#include "design/options.h"

#include <cstdio>
#include <cstring>

#include "design/design.h"

#ifndef QUORVEL_VERSION
#error "the build names the version: QUORVEL_VERSION"
#endif

namespace design {
namespace {

constexpr char kUsage[] =
    "Usage: quorvel [--help | --version]\n"
    "Designs a vernier scale: asks for the distance spanned by one major division\n"
    "of the main scale, its number of subdivisions and the reading the vernier is\n"
    "to give, then reports the scale. Questions and answers are on standard input\n"
    "and output; an empty answer takes the default shown.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The manual: man quorvel\n";

// Adjacent literals are joined at compile time, so QUORVEL_VERSION must itself be a string
// literal.
constexpr char kVersion[] = "quorvel " QUORVEL_VERSION "\n";

// Writes an answer to standard output and gives the exit status: 0 once it
// has reached its reader, 1 otherwise.
int answer(const char* text) {
  // A failed write sets the stream's error flag, which delivered() tests after flushing.
  std::fputs(text, stdout);
  return delivered(stdout, "to standard output");
}

}  // namespace

int options(int argc, const char* const* argv) {
  const char* first = nullptr;  // the option to act on
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") != 0 && std::strcmp(arg, "--version") != 0) {
      std::fprintf(stderr, "quorvel: unknown argument '%s' (try --help)\n", arg);
      // Returning inside the loop, before any answer, keeps standard output empty for "--version
      // extra".
      return 2;
    }
    if (first == nullptr) first = arg;
  }
  if (first == nullptr) return kRunDesign;
  // The loop admits two spellings, so anything but --help is --version here.
  return answer(std::strcmp(first, "--help") == 0 ? kUsage : kVersion);
}

}  // namespace design
