// outputs: the files a run can write, one row each.
//
// Every rule that is about "the outputs" (the options that name them and
// their --help lines, which may share a file, whether the transcript must
// leave standard output, the order they are written in) reads this one table, so that a new output
// is one row here and the Command field it fills.
#ifndef CLI_OUTPUTS_H
#define CLI_OUTPUTS_H

#include <cstddef>
#include <cstdio>
#include <iterator>

#include "cli/options.h"
#include "draw/draw.h"
#include "draw/layout.h"

namespace cli {

// Writes a whole file of the drawing's one plan to the stream; gives
// draw::kWritten or kNotWritten.
using Writer = int (*)(std::FILE*, const draw::Plan&);

struct Output {
  const char* option;          // its long option, without "--": it takes FILE
  const char* Command::*file;  // where the option keeps FILE ("-": standard output)
  Writer write;                // written in the table's order; null: written by its own run
  bool drawing;                // a drawing (needs a length scale), not the table
  const char* help;            // its line in --help
};

inline constexpr Output kOutputs[] = {
    {"table", &Command::table, draw::write_csv, false,
     "      --table FILE      write the graduation table as CSV (- for standard output)\n"},
    {"svg", &Command::svg, draw::write_svg, true,
     "      --svg FILE, --dxf FILE  draw the scale at 1:1 as SVG, as DXF (R12)\n"},
    {"dxf", &Command::dxf, draw::write_dxf, true, ""},  // on the line of --svg
    // Laid out on the paper of --page besides the plan: written after the
    // others, by the drawings.
    {"pdf", &Command::pdf, nullptr, true,
     "      --pdf FILE        as PDF (--page a4, a3, letter or legal: on that paper)\n"},
    // The worksheet's answer key, written with the worksheet (--quiz says so
    // in --help): never one of the plan's files.
    {"key", &Command::key, nullptr, false, ""},
};
inline constexpr std::size_t kOutputCount = std::size(kOutputs);

// Whether an output goes to "-". Then the transcript, questions and all,
// goes to standard error, and standard output holds that file's bytes only.
//   --table - 10 10 0.02 -> true       --svg s.svg -> false
bool to_standard_output(const Command& c);

// Whether two of the places a run writes are one file, found by what they
// are, not how they are spelt: device and inode of a file that exists (and
// of standard output for "-" or --json, and for the transcript when it is a
// regular file), else the folder's device and inode and the name in it. Gives
// kCarryOut, or status 2 after one line on standard error:
//   --json --table -        "quorvel: --json and a file '-' would both be
//                            standard output: give one"
//   --table x --svg ./x     "quorvel: one file for two outputs: './x' (give each its own)"
//   --table a --svg b (b a hard link or a symlink to a) -> the same, naming 'b'
//   --json --svg /dev/stdout -> the same, naming '/dev/stdout'
//   quorvel --svg out 10 10 0.02 >out -> the same, naming 'out'
int one_file_twice(const Command& c);

}  // namespace cli

#endif  // CLI_OUTPUTS_H
