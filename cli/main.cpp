// quorvel: designs a vernier scale from three facts typed at the console.
#include "cli/command.h"

#ifdef _WIN32
#include "console/codepage.h"

// Windows gives the command line as UTF-16: taken as wide and made UTF-8,
// the arguments read as they do elsewhere.
int wmain(int argc, wchar_t** argv) {
  char** utf8 = console::utf8_arguments(argc, argv);
  return utf8 != nullptr ? cli::command(argc, utf8) : 2;
}
#else
int main(int argc, char** argv) { return cli::command(argc, argv); }
#endif
