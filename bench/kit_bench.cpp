// Speed of the value printer, the decimal finder, the fraction readout and
// the tie-aware real formatting, against plain snprintf where it compares.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "design/design.h"
#include "typed/realfmt.h"
#include "typed/tio.h"
#include "typed/typed.h"

namespace {

// Printed text goes to /dev/null through a buffer, as to a redirected file.
class Sink {
 public:
  Sink() : out_(std::fopen("/dev/null", "w")) {
    std::setvbuf(out_, buf_, _IOFBF, sizeof buf_);
    typed::bind(nullptr, out_);
  }
  ~Sink() {
    typed::bind(nullptr, nullptr);
    std::fclose(out_);
  }

 private:
  std::FILE* out_;
  char buf_[1 << 16];
};

// Lengths as the design run meets them: ties (1/32 steps) and plain values.
constexpr double kLengths[] = {0.03125, 0.875, 0.21875, 0.1, 1.0 / 3.0, 12.5, 0.96875, 2.675};

void BM_snprintf_4f(benchmark::State& state) {
  char out[64];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        std::snprintf(out, sizeof out, "%.4f", kLengths[i++ % std::size(kLengths)]));
  }
}
BENCHMARK(BM_snprintf_4f);

void BM_realfmt_4f(benchmark::State& state) {
  char out[64];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        typed::realfmt(out, sizeof out, "%.4f", kLengths[i++ % std::size(kLengths)]));
  }
}
BENCHMARK(BM_realfmt_4f);

void BM_snprintf_2e(benchmark::State& state) {
  char out[64];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        std::snprintf(out, sizeof out, "%.2e", kLengths[i++ % std::size(kLengths)]));
  }
}
BENCHMARK(BM_snprintf_2e);

void BM_realfmt_2e(benchmark::State& state) {
  char out[64];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        typed::realfmt(out, sizeof out, "%.2e", kLengths[i++ % std::size(kLengths)]));
  }
}
BENCHMARK(BM_realfmt_2e);

void BM_vpr_d(benchmark::State& state) {
  Sink sink;
  const std::int16_t n = 1234;
  for (auto _ : state) vpr("", &n, "d");
}
BENCHMARK(BM_vpr_d);

void BM_vpr_lf(benchmark::State& state) {
  Sink sink;
  std::size_t i = 0;
  for (auto _ : state) vpr("", &kLengths[i++ % std::size(kLengths)], "lf");
}
BENCHMARK(BM_vpr_lf);

void BM_vpr_le(benchmark::State& state) {
  Sink sink;
  const double v = 12345.678;
  for (auto _ : state) vpr("", &v, "le");
}
BENCHMARK(BM_vpr_le);

void BM_vpr_grouped_large(benchmark::State& state) {
  Sink sink;
  const double v = 123456789012.5;
  for (auto _ : state) vpr("", &v, "lf");
}
BENCHMARK(BM_vpr_grouped_large);

void BM_ndp(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ndp(&kLengths[i++ % std::size(kLengths)], "lf"));
}
BENCHMARK(BM_ndp);

void BM_nrf(benchmark::State& state) {
  Sink sink;
  // Easy lengths and awkward values: noise digits, extremes, non-finite.
  const double values[] = {0.03125, 0.875, 1.5,   0.1,    0.333333,    M_PI,
                           1e-300,  1e6,   1e300, -0.375, 0.123456789, INFINITY};
  std::size_t i = 0;
  for (auto _ : state) design::nrf(values[i++ % std::size(values)]);
}
BENCHMARK(BM_nrf);

}  // namespace

BENCHMARK_MAIN();
