// quorvel: designs a vernier scale from three facts typed at the console.
#include "design/design.h"

int main() {
  design::start();
  design::run();
  return design::finish();
}
