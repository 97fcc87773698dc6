// The kit's calls against printf in instructions: each case runs N calls on
// 400 values into one buffered /dev/null stream, inside run_case, which
// bench/calls.sh counts with callgrind (--toggle-collect=run_case). Counts,
// unlike times, do not move with the load of a shared machine.
// usage: kit_calls CASE N
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "typed/typed.h"

namespace {

std::int32_t longs[400];
std::int16_t ints[400];
double reals[400];  // 0 to 12, scaled by 1e-9 to 1e9 in turn

}  // namespace

extern "C" __attribute__((noinline)) void run_case(int which, long n, std::FILE* out) {
  for (long i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i % 400);
    switch (which) {
      case 0:
        vpr("", &reals[k], "%le");
        break;
      case 1:
        std::fprintf(out, "%e", reals[k]);
        break;
      case 2:
        vpr("", &ints[k], "d");
        break;
      case 3:
        std::fprintf(out, "%d", static_cast<int>(ints[k]));
        break;
      case 4:
        vpr("", &longs[k], "ld");
        break;
      case 5:
        std::fprintf(out, "%ld", static_cast<long>(longs[k]));
        break;
      default:
        break;
    }
  }
}

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::mt19937_64 rng(32);
  const double scale[] = {1e-9, 1e-6, 1e-3, 1.0, 1e3, 1e6, 1e9};
  for (std::size_t i = 0; i < 400; ++i) {
    longs[i] = static_cast<std::int32_t>(rng());
    ints[i] = static_cast<std::int16_t>(rng());
    reals[i] = static_cast<double>(rng() % 12000) / 1000.0 * scale[i % 7];
  }
  std::FILE* out = std::fopen("/dev/null", "w");
  if (out == nullptr) return 1;
  static char buffer[1 << 16];
  std::setvbuf(out, buffer, _IOFBF, sizeof buffer);
  cf_bind(stdin, out);
  run_case(std::atoi(argv[1]), std::atol(argv[2]), out);
  std::fclose(out);
  return 0;
}
