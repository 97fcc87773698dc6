/*
 * Prepares the output screen for the dialogue: text mode, then colours, then the clear.
 */
#include "console/environment.h"
#include "console/screen.h"
#include "design/design.h"
#include "typed/tio.h"

namespace design {

// Unless both tests pass it returns first, so output that is no screen gets none of these codes.
void scrinit() {
  constexpr int kGreen = 2;
  constexpr int kYellow = 14;
  std::FILE* f = quorvel::out_stream();
  if (!console::is_screen(f) || !console::codes_allowed()) return;
  console::textmode(f);
  console::background(f, kGreen);
  console::textcolour(f, kYellow);
  console::clear(f);
}

}  // namespace design
