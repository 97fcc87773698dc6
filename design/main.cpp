// quorvel: designs a vernier scale from three facts typed at the console.
#include "design/design.h"

int main() {
  design::run();
  return design::finish();
}
