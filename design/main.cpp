// quorvel: designs a vernier scale from three facts typed at the console.
#include <cstdio>

#include "design/design.h"

int main() {
  design::run();
  std::fflush(stdout);
  return 0;
}
