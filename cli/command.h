// command: what the program does with its command line.
#ifndef CLI_COMMAND_H
#define CLI_COMMAND_H

namespace cli {

// Carries out the command line and gives the exit status: the usage or the
// version; else the design run, its answers typed or given as arguments,
// then its JSON, table and drawings as asked.
//   quorvel --version   -> "quorvel 1.1.0", 0
//   quorvel 10 10 0.02  -> the transcript as a terminal shows it, 0
//   quorvel -x          -> one line on standard error, 2
// The status is 1 when something asked for could not be written (or
// drawn), or the input could not be read.
int command(int argc, char** argv);

}  // namespace cli

#endif  // CLI_COMMAND_H
