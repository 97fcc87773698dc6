// quorvel: designs a vernier scale from three facts typed at the console.
#include "design/design.h"
#include "design/options.h"

int main(int argc, char** argv) {
  design::start();
  const int answered = design::options(argc, argv);
  if (answered != design::kRunDesign) return answered;
  design::run();
  return design::finish();
}
