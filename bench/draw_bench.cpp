// Speed of the drawings of the largest design: 1 / 1 / 1/32767, 32,767
// vernier divisions over 32,766 major divisions (32,769 main lines), each
// file written whole into a buffered /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "draw/draw.h"
#include "draw/layout.h"
#include "exact/rational.h"

namespace {

design::Rational exact(const char* text) {
  design::Rational r;
  design::read_exact(text, &r);
  return r;
}

draw::Scale largest() {
  draw::Scale s{};
  s.major = exact("1");
  s.nsub = 1;
  // The least count stays a ratio of two whole numbers, where dividing doubles would round
  // 1/32767. Each of the 32,767 vernier divisions is then 32766/32767 = 1 - 1/32767 long.
  s.least = design::quotient(exact("1"), exact("32767"));
  s.nvern = 32767;
  s.vspan = exact("32766");
  return s;
}

template <int (*Writer)(std::FILE*, const draw::Plan&)>
void BM_largest(benchmark::State& state) {
  // Static because the stream goes on using this storage until fclose.
  static char buf[1 << 16];
  std::FILE* out = std::fopen("/dev/null", "w");
  std::setvbuf(out, buf, _IOFBF, sizeof buf);
  const draw::Scale s = largest();
  const draw::Sheet sheet{draw::Unit::kMm, draw::default_line_width(draw::Unit::kMm)};
  draw::Plan plan;
  if (draw::plan_drawing(s, sheet, &plan) != nullptr) state.SkipWithError("not planned");
  // The plan is made once, before the timed loop, so only the writing is measured.
  for (auto _ : state) benchmark::DoNotOptimize(Writer(out, plan));
  std::fclose(out);
  // 32,767 divisions need 32,768 lines, both ends counted; with the main lines that makes 65,537.
  state.counters["lines"] = 32768 + 32769;
}
BENCHMARK(BM_largest<draw::write_csv>)->Name("BM_largest_csv")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_largest<draw::write_svg>)->Name("BM_largest_svg")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_largest<draw::write_dxf>)->Name("BM_largest_dxf")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
