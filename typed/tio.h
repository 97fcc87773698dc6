// tio: where the kit writes and where it reads answers.
//
// Everything the kit and the design run print goes through put(), and every
// answer comes through answer(), so a test or a fuzz harness can bind both to
// memory streams and drive a whole dialogue without a terminal.
#ifndef TYPED_TIO_H
#define TYPED_TIO_H

#include <cstddef>
#include <cstdio>

namespace quorvel {

// Rebinds input and output; a null stream means the standard one. The new
// input has not ended early (input_cut below).
void bind(std::FILE* in, std::FILE* out);

std::FILE* out_stream();

// Answers given beforehand, as the command line gives them: answer() takes
// them in order, each as if typed at a terminal, so it echoes the line and
// its line feed after the question (a control byte as a terminal shows it:
// ESC as ^[, DEL as ^?; a C1 control or a byte of no UTF-8 character in
// octal: "\302\233"); once they are used up, every answer is
// Enter, echoed as a line feed. Nothing is read from the input meanwhile.
// The lines are the caller's and must outlive the run; script(nullptr, 0)
// goes back to reading.
//   script({"10", "10", "0.02"}, 3): "... on main scale ? 10\n"
void script(const char* const* lines, int count);

// With off true, put() writes nothing: for a caller that reports the run in
// a form of its own. Answers are still read.
void mute(bool off);

// Whoever keeps the answers as typed (the design run keeps them in its
// outcome) listens: answer() calls begin(context) as it starts each answer,
// then bytes(context, run, count) with the line's bytes as read, a run at a
// time, without its end (a NUL byte and what follows it too), whatever fits
// the caller's line.
// The kit keeps none. (Plain pointers, not virtual functions: the program
// links no C++ runtime, whose start-up takes memory from the heap.)
struct Listener {
  void* context;
  void (*begin)(void* context);
  void (*bytes)(void* context, const char* run, std::size_t count);
};

// The listener from now on; null for none.
void listen(const Listener* listener);

// Writes text as it stands (it is never a format).
void put(const char* text);
void put(const char* text, std::size_t n);

// Reads one answer line into line[size], without its line end ("\n" or
// "\r\n"), and returns its length. End of input ends the line, so a missing
// answer is an empty one. A line that does not fit is read to its end all the
// same, so it never spills into the next question; then line is empty and the
// result is -1. A NUL byte ends the text of the line.
//   "12\n"   -> "12", 2        "\r\n" -> "", 0        <eof> -> "", 0
// End of input typed at a terminal (Ctrl-D) writes a line feed first, so that
// what follows starts a line of its own; from a file or a pipe it writes
// nothing.
//
// Input that cannot be read ends there: a read error (standard input a
// folder, or closed), or a line longer than kLongestLine (read that far and
// no further: /dev/zero is one endless line). That answer and every later
// one is empty, as at the end of input, and the input is not read again;
// input_cut says why, so that the program can say so.
//   <a folder> -> "", 0, and input_cut() is {kReadError, EISDIR}
//   1,048,577 bytes -> "", 0, and input_cut() is {kLongLine, 0}
int answer(char* line, std::size_t size);

// The longest answer line, in bytes before its line end: 1 MiB.
constexpr std::size_t kLongestLine = 1048576;

// Why answer() ended the bound input before its end.
enum class Cutoff : unsigned char {
  kNone,       // it did not: the input reads on, or ended at its end
  kReadError,  // reading failed; error is the errno it gave (0 if none)
  kLongLine,   // a line was longer than kLongestLine
};
struct InputCut {
  Cutoff why = Cutoff::kNone;
  int error = 0;
};

// What ended the input early, since it was last bound. Prints nothing.
InputCut input_cut();

}  // namespace quorvel

#endif  // TYPED_TIO_H
