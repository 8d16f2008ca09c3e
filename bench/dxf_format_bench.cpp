// Cost of one coordinate: the fixed-point formatter against plain snprintf,
// and of hatch LINEs appended to a drawing.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "dxf/dxf_writer.h"
#include "platform/code_page_conversion.h"
#include "platform/output_files.h"
#include "dxf/fixed_format.h"

namespace {

// Drawing coordinates of everyday size, with the extended precision of
// computed values.
std::vector<long double> Coordinates() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<long double> spread(-5000.0L, 5000.0L);
  std::vector<long double> values(4096);
  for (long double& value : values) value = spread(random);
  return values;
}

// Values within a few units of the 18th digit of a sixth-decimal half, the
// ones the exact decimal expansion has to decide.
std::vector<long double> NearHalves() {
  std::vector<long double> values = Coordinates();
  for (long double& value : values) value = (static_cast<long long>(value * 1e6L) + 0.5L) / 1e6L;
  return values;
}

void BM_WriteFixed(benchmark::State& state, const std::vector<long double>& values) {
  std::size_t i = 0;
  char text[MaxFixedLength(6)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteFixed(text, values[i++ & 4095], 6));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Snprintf(benchmark::State& state) {
  const std::vector<long double> values = Coordinates();
  std::size_t i = 0;
  char text[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.6Lf", values[i++ & 4095]));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

// A drawing of 10000 hatch LINEs, four coordinates each, written to a file in
// the temporary folder; items are LINEs.
void BM_DrawingOfLines(benchmark::State& state) {
  const std::vector<long double> values = Coordinates();
  const std::filesystem::path target = std::filesystem::temp_directory_path() / "sorvane-bench-lines.dxf";
  constexpr int kLines = 10000;
  const SystemCodePage shiftJis(932);
  for (auto _ : state) {
    DrawingBuffer buffer(shiftJis);
    BeginDrawing(buffer, OpenReplacement(target));
    for (std::size_t i = 0; i < 4 * kLines; i += 4) {
      buffer.AddLine(u"0", {values[i & 4095], values[(i + 1) & 4095], 0},
                     {values[(i + 2) & 4095], values[(i + 3) & 4095], 0});
    }
    EndDrawing(buffer);
  }
  std::filesystem::remove(target);
  state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK_CAPTURE(BM_WriteFixed, Coordinates, Coordinates());
BENCHMARK_CAPTURE(BM_WriteFixed, NearHalves, NearHalves());
BENCHMARK(BM_Snprintf);
BENCHMARK(BM_DrawingOfLines);

}  // namespace
