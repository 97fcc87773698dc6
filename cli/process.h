// process: what surrounds the design run: the streams, the exit status and
// the screen. The run itself (design/run.h) only asks and reports, through
// the kit's output; whoever runs it readies the streams, the screen, and
// gives the status.
//   cli::start();  cli::scrinit();  design::run(setup);  return cli::finish();
#ifndef CLI_PROCESS_H
#define CLI_PROCESS_H

#include <cstdio>

namespace cli {

// Readies standard input and output; before any other call. Their buffers
// are static, so that a run takes no memory from the heap.
void start();

// Flushes the output and gives the exit status: 0, or 1 after one line on
// standard error when the output could not be written (a full disk, a
// closed descriptor), and after one more when the input ended early
// (typed/tio.h), the remaining questions taking their defaults:
//   "quorvel: cannot read standard input: Is a directory"   (quorvel <.)
//   "quorvel: an answer line is longer than 1 MiB"          (quorvel </dev/zero)
int finish();

// Flushes out and gives the exit status as finish does, the line on standard
// error saying what could not be written:
//   delivered(stdout, "to standard output") into a full disk prints
//   "quorvel: cannot write to standard output: No space left on device", 1
int delivered(std::FILE* out, const char* what);

// Clears the screen to yellow on green with the cursor at the top left, when
// the output is a terminal and the user allows screen codes (no NO_COLOR, a
// TERM that is not dumb: console/environment.h); otherwise does nothing.
void scrinit();

}  // namespace cli

#endif  // CLI_PROCESS_H
