// tio: where the kit writes and where it reads answers.
//
// Everything the kit and the design run print goes through put(), and every
// answer comes through answer(), so a test or a fuzz harness can bind both to
// memory streams and drive a whole dialogue without a terminal.
#ifndef TYPED_TIO_H
#define TYPED_TIO_H

#include <cstddef>
#include <cstdio>

namespace typed {

// Rebinds input and output; a null stream means the standard one.
void bind(std::FILE* in, std::FILE* out);

std::FILE* out_stream();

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
int answer(char* line, std::size_t size);

}  // namespace typed

#endif  // TYPED_TIO_H
