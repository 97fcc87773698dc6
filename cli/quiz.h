// quiz: a worksheet of readings to practise on (--quiz N): N drawings of
// the design, each set at a reading drawn at random on the reading's grid,
// and their answers.
//
// The readings are whole multiples k of the reading, k from 0 to the most
// that keeps the vernier on the main scale: (L - span) / reading with
// --length L, else the main scale's usual whole major divisions past the
// span (and below 360 degrees on a circle). k comes from the project's own
// generator, splitmix64, so that a seed makes the same sheet on every
// platform and compiler:
//   splitmix64(&state) with state 0 -> 0xE220A8397B1DCDAF, then
//   0x6E789E6AA1B965F4, 0x06C45D188009454F
// and k below a bound by rejection (no modulo bias): draws under
// 2^64 mod bound are drawn again, the rest taken mod bound.
#ifndef CLI_QUIZ_H
#define CLI_QUIZ_H

#include <cstdint>

#include "cli/options.h"
#include "design/run.h"

namespace cli {

// The next number of the sequence, the state moved on.
std::uint64_t splitmix64(std::uint64_t* state);

// A number from 0 to bound - 1 (bound >= 1), evenly.
std::uint64_t below(std::uint64_t* state, std::uint64_t bound);

// Writes the worksheet to --svg, and its key to --key (CSV:
// number,value,exact,main,line) or under the drawings; without --seed the
// seed chosen goes to standard error first:
//   "quorvel: worksheet seed 1234 (--seed 1234 draws it again)"
// Gives 0, or 1 after one line on standard error.
int worksheet(const Command& c, const design::Outcome& o);

}  // namespace cli

#endif  // CLI_QUIZ_H
