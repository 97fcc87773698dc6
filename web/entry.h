// entry: the page's one way into the program, compiled to WebAssembly.
//
// The page hands over a command line as the shell hands one to main; the
// program runs it as the native one does, its standard output and standard
// error written to two files of Emscripten's in-memory file system, and its
// tables and drawings to the files the command line names there. The page
// then reads those files back: the same bytes the native program writes.
//   quorvel_web(4, {"quorvel", "10", "10", "0.02"}) -> 0,
//       kReport holds the transcript, ending "Nearest Rational Fraction = 49/50\n"
//   quorvel_web(5, {"quorvel", "--svg", "/run/q.svg", "10", "10", "0.02"}) -> 0,
//       /run/q.svg holds the drawing `quorvel --svg q.svg 10 10 0.02` writes
//   quorvel_web(3, {"quorvel", "--modulus", "0"}) -> 2,
//       kErrors holds "quorvel: --modulus needs a whole number from 1 to 1000, not '0'\n"
// Each call starts both files afresh. The result is the exit status; 3 when
// the two files cannot be opened (nothing was run).
#ifndef WEB_ENTRY_H
#define WEB_ENTRY_H

namespace web {

// Where a run's standard output and standard error go.
constexpr char kReport[] = "/run/report";
constexpr char kErrors[] = "/run/errors";

}  // namespace web

extern "C" int quorvel_web(int argc, char** argv);

#endif  // WEB_ENTRY_H
