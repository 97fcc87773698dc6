// environment: whether the user lets the program drive the screen.
//
// Being a terminal is not enough: a user who sets NO_COLOR, or a terminal
// that says it is dumb, wants plain text, the title and the dialogue only.
#ifndef CONSOLE_ENVIRONMENT_H
#define CONSOLE_ENVIRONMENT_H

namespace console {

// False when colour and screen codes are not wanted, from the environment:
//   NO_COLOR set to any text but the empty one   -> false (NO_COLOR=1, NO_COLOR=0)
//   TERM=dumb                                   -> false
//   TERM unset or empty                         -> false: no terminal type to
//                                                  drive (except on Windows, whose
//                                                  console sets no TERM)
//   NO_COLOR= (empty) and TERM=xterm-256color   -> true
bool codes_allowed();

}  // namespace console

#endif  // CONSOLE_ENVIRONMENT_H
