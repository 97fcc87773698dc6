// quorvel: designs a vernier scale from three facts typed at the console.
#include "cli/command.h"

int main(int argc, char** argv) { return cli::command(argc, argv); }
