// Speed of the value printer, the decimal finder, the fraction readout and
// the tie-aware real formatting, against plain snprintf where it compares.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <random>
#include <vector>

#include "design/nrf.h"
#include "typed/realfmt.h"
#include "typed/tio.h"
#include "typed/typed.h"

namespace {

// Printed text goes to /dev/null through a buffer, as to a redirected file.
class Sink {
 public:
  // The buffer has to be set before anything is written to the stream. The vpr calls below name no
  // stream, so a case that prints through the kit keeps a Sink alive for its whole loop.
  Sink() : out_(std::fopen("/dev/null", "w")) {
    std::setvbuf(out_, buf_, _IOFBF, sizeof buf_);
    quorvel::bind(nullptr, out_);
  }
  // Unbinds first, so the kit is not left holding a closed stream. fclose then flushes from buf_,
  // which as a member outlives this body.
  ~Sink() {
    quorvel::bind(nullptr, nullptr);
    std::fclose(out_);
  }
  // A copy would close the same stream twice, and the stream would still point at the first
  // object's buffer.
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;
  std::FILE* stream() { return out_; }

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
    // The index wraps after the eight lengths, so easy and awkward values are mixed in one
    // average; DoNotOptimize keeps the returned length in use.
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
        quorvel::realfmt(out, sizeof out, "%.4f", kLengths[i++ % std::size(kLengths)]));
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
        quorvel::realfmt(out, sizeof out, "%.2e", kLengths[i++ % std::size(kLengths)]));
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
  // Twelve whole digits and a half: the value is exact in a double, so the case times long output
  // and not a noisy tail.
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

// The table, row by row: the kit's call against printf into the same
// buffered stream, and std::to_chars into memory where it applies (it does
// not round ties away from zero, and the program cannot use it: it would
// load the C++ and maths libraries at every start). bench/run.sh divides.

// 400 values: lengths as the design run meets them (steps of 1/64 and of
// 0.001 up to 12) and random reals up to 1e4.
const std::vector<double>& row_reals() {
  // Built once, on the first call, and shared by reference afterwards. That call is made while the
  // arguments of each are evaluated, before its timed loop. The fixed seed gives every case and
  // every run the same values.
  static const std::vector<double> values = [] {
    std::vector<double> v;
    std::mt19937_64 rng(12);
    // Steps of 1/64 are exact in binary, from 0 to 767/64 = 11.984375. Some are ties at four
    // decimals: 2/64 = 0.03125 lies halfway between 0.0312 and 0.0313.
    for (int i = 0; i < 100; ++i) v.push_back(static_cast<double>(rng() % 768) / 64.0);
    for (int i = 0; i < 100; ++i) v.push_back(static_cast<double>(rng() % 12000) / 1000.0);
    // The shift leaves 53 random bits, which a double holds without rounding; scaling by 2^-53
    // gives a real from 0 up to but not including 1, before the factor 1e4.
    for (int i = 0; i < 200; ++i)
      v.push_back(std::ldexp(static_cast<double>(rng() >> 11), -53) * 1e4);
    return v;
  }();
  return values;
}

// Exponent-form values: the same reals, small and large, and one third.
const std::vector<double>& row_exponents() {
  static const std::vector<double> values = [] {
    std::vector<double> v;
    const double scale[] = {1e-9, 1e-6, 1e-3, 1.0, 1e3, 1e6, 1e9};
    std::size_t i = 0;
    // The seven scales take turns: value 0 gets 1e-9, value 6 gets 1e9 and value 7 gets 1e-9
    // again.
    for (double x : row_reals()) v.push_back(x * scale[i++ % std::size(scale)]);
    // Overwrites indexes 0, 10, ... 390, so a tenth of the values are one third and the count
    // stays 400. It relies on row_reals giving at least 391 values.
    for (int k = 0; k < 40; ++k) v[static_cast<std::size_t>(k) * 10] = 1.0 / 3.0;
    return v;
  }();
  return values;
}

const std::vector<std::int32_t>& row_longs() {
  static const std::vector<std::int32_t> values = [] {
    std::vector<std::int32_t> v;
    std::mt19937_64 rng(32);
    // The cast keeps the low 32 bits, so negative numbers and the full range of lengths occur.
    for (int i = 0; i < 400; ++i) v.push_back(static_cast<std::int32_t>(rng()));
    return v;
  }();
  return values;
}

// Goes round the values in order, one call an iteration, with a compare in place of a division for
// the wrap. The values must not be empty, as values[0] is read before the first check. Call is a
// template parameter, so the compiler can inline the lambda.
template <typename T, typename Call>
void each(benchmark::State& state, const std::vector<T>& values, Call call) {
  std::size_t i = 0;
  for (auto _ : state) {
    call(values[i]);
    if (++i == values.size()) i = 0;
  }
}

void BM_row_lf_vpr(benchmark::State& state) {
  Sink sink;
  // Taken by reference because vpr wants an address: &x is then the element itself, with no copy
  // made for the call.
  each(state, row_reals(), [](const double& x) { vpr("", &x, "lf"); });
}
BENCHMARK(BM_row_lf_vpr);

void BM_row_4f_printf(benchmark::State& state) {
  Sink sink;
  std::FILE* out = sink.stream();
  each(state, row_reals(), [out](double x) { std::fprintf(out, "%.4f", x); });
}
BENCHMARK(BM_row_4f_printf);

void BM_row_4f_to_chars(benchmark::State& state) {
  char out[64];
  each(state, row_reals(), [&out](double x) {
    // 64 characters are ample: a value below 1e4 needs at most ten at four decimals. to_chars adds
    // no terminating null, and none is needed here.
    benchmark::DoNotOptimize(std::to_chars(out, out + sizeof out, x, std::chars_format::fixed, 4));
  });
}
BENCHMARK(BM_row_4f_to_chars);

void BM_row_4lf_vpr(benchmark::State& state) {
  Sink sink;
  each(state, row_reals(), [](const double& x) { vpr("", &x, "%.4lf"); });
}
BENCHMARK(BM_row_4lf_vpr);

void BM_row_le_vpr(benchmark::State& state) {
  Sink sink;
  each(state, row_exponents(), [](const double& x) { vpr("", &x, "le"); });
}
BENCHMARK(BM_row_le_vpr);

void BM_row_e_printf(benchmark::State& state) {
  Sink sink;
  std::FILE* out = sink.stream();
  each(state, row_exponents(), [out](double x) { std::fprintf(out, "%e", x); });
}
BENCHMARK(BM_row_e_printf);

void BM_row_e_to_chars(benchmark::State& state) {
  char out[64];
  each(state, row_exponents(), [&out](double x) {
    // The precision 6 matches what "%e" uses by default, so both rows produce the same number of
    // digits.
    benchmark::DoNotOptimize(
        std::to_chars(out, out + sizeof out, x, std::chars_format::scientific, 6));
  });
}
BENCHMARK(BM_row_e_to_chars);

void BM_row_third_le_vpr(benchmark::State& state) {
  Sink sink;
  const double third = 1.0 / 3.0;
  for (auto _ : state) vpr("", &third, "le");
}
BENCHMARK(BM_row_third_le_vpr);

void BM_row_third_e_printf(benchmark::State& state) {
  Sink sink;
  std::FILE* out = sink.stream();
  double third = 1.0 / 3.0;
  for (auto _ : state) {
    // Tells the compiler that third may have changed, so it cannot treat the argument as a known
    // constant. This is why third is not const here.
    benchmark::DoNotOptimize(third);
    std::fprintf(out, "%e", third);
  }
}
BENCHMARK(BM_row_third_e_printf);

void BM_row_pct_le_vpr(benchmark::State& state) {
  Sink sink;
  // The same values as the "le" row, so the two differ only in the format text handed to vpr.
  each(state, row_exponents(), [](const double& x) { vpr("", &x, "%le"); });
}
BENCHMARK(BM_row_pct_le_vpr);

const std::vector<std::int16_t>& row_ints() {
  static const std::vector<std::int16_t> values = [] {
    std::vector<std::int16_t> v;
    std::mt19937_64 rng(16);
    // Sixteen-bit values, since the "d" calls here pass the address of an int16_t, as the "ld"
    // calls pass that of an int32_t; the width of the pointed-to object has to go with the code.
    for (int i = 0; i < 400; ++i) v.push_back(static_cast<std::int16_t>(rng()));
    return v;
  }();
  return values;
}

void BM_row_d_vpr(benchmark::State& state) {
  Sink sink;
  each(state, row_ints(), [](const std::int16_t& n) { vpr("", &n, "d"); });
}
BENCHMARK(BM_row_d_vpr);

void BM_row_d_printf(benchmark::State& state) {
  Sink sink;
  std::FILE* out = sink.stream();
  each(state, row_ints(), [out](std::int16_t n) { std::fprintf(out, "%d", static_cast<int>(n)); });
}
BENCHMARK(BM_row_d_printf);

void BM_row_ld_vpr(benchmark::State& state) {
  Sink sink;
  each(state, row_longs(), [](const std::int32_t& n) { vpr("", &n, "ld"); });
}
BENCHMARK(BM_row_ld_vpr);

void BM_row_ld_printf(benchmark::State& state) {
  Sink sink;
  std::FILE* out = sink.stream();
  each(state, row_longs(),
       [out](std::int32_t n) { std::fprintf(out, "%ld", static_cast<long>(n)); });
}
BENCHMARK(BM_row_ld_printf);

void BM_row_ld_to_chars(benchmark::State& state) {
  // The longest value, -2147483648, takes 11 characters, so 16 are enough.
  char out[16];
  each(state, row_longs(), [&out](std::int32_t n) {
    benchmark::DoNotOptimize(std::to_chars(out, out + sizeof out, n));
  });
}
BENCHMARK(BM_row_ld_to_chars);

}  // namespace

BENCHMARK_MAIN();
