#include "web/entry.h"

#include <emscripten/emscripten.h>
#include <getopt.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "cli/command.h"

namespace {

// The run's two streams, started afresh. The folder is made at the first
// call; the page only ever reads it.
bool fresh_streams() {
  if (mkdir("/run", 0700) != 0 && errno != EEXIST) return false;
  return std::freopen(web::kReport, "w", stdout) != nullptr &&
         std::freopen(web::kErrors, "w", stderr) != nullptr;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int quorvel_web(int argc, char** argv) {
  if (!fresh_streams()) return 3;
  // The native program parses one command line in its life; here every call
  // is a new one, and getopt's place within a cluster of short options
  // ("-hV") must not carry over from the last.
  optreset = 1;
  const int status = cli::command(argc, argv);
  std::fflush(stdout);
  std::fflush(stderr);
  return status;
}
