// design: the process around the design run: its streams, its exit status
// and its screen. The run is design/run.h, the length prompt design/frin.h,
// the fraction readout design/nrf.h.
#ifndef DESIGN_DESIGN_H
#define DESIGN_DESIGN_H

#include <cstdio>

#include "design/run.h"

namespace design {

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

}  // namespace design

#endif  // DESIGN_DESIGN_H
