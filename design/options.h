// options: the command line. The design run takes no arguments; two options
// say what the program is, and anything else is refused before the dialogue
// starts, so a mistyped option never leaves a user facing the first question.
#ifndef DESIGN_OPTIONS_H
#define DESIGN_OPTIONS_H

namespace design {

// The result of options() when the command line asks for the design run.
constexpr int kRunDesign = -1;

// Reads the command line. With no arguments the result is kRunDesign;
// otherwise the command line is answered here and the result is the exit
// status. Every argument is checked before any is acted on, and the first
// option wins:
//   quorvel                    -> kRunDesign
//   quorvel --help             the usage on standard output -> 0
//   quorvel --version          "quorvel 1.1.0" on standard output -> 0
//   quorvel --help --version   the usage -> 0
//   quorvel -x                 "quorvel: unknown argument '-x' (try --help)"
//                              on standard error -> 2
//   quorvel --version extra    the same line for 'extra' -> 2
// An answer that cannot be written (a full disk, a closed output) gives one
// line on standard error and 1.
int options(int argc, const char* const* argv);

}  // namespace design

#endif  // DESIGN_OPTIONS_H
