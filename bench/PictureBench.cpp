// Loading hostile GIFs into the picture control: the time, and the peak
// resident memory of the whole process while it loads (VmHWM, reset before
// each benchmark through /proc/self/clear_refs), which must stay well under
// 100 MiB whatever a downloaded banner claims.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <QByteArrayView>

#include "controls/CPictureEx.h"
#include "tests/picture/GifWriter.h"

namespace {

using wendrup::test::GifWriter;

const std::vector<wendrup::test::Rgb> kPalette = {{255, 0, 0}, {0, 0, 255}};

// `count` frames of `side` x `side` at (0, 0) on a `screen` x `screen` screen,
// each a few bytes that decode to the whole rectangle.
std::vector<std::uint8_t> ManyFrames(int screen, int side, int count) {
  GifWriter gif(screen, screen, kPalette);
  for (int i = 0; i < count; ++i) gif.Control({10, 1, {}}).EmptyImage(0, 0, side, side);
  return gif.Finish();
}

struct Fixture {
  const char* name;
  std::vector<std::uint8_t> bytes;
};

const std::vector<Fixture>& Fixtures() {
  static const std::vector<Fixture> fixtures = {
      {"tiny still", ManyFrames(1, 1, 1)},
      {"1000 frames of 256x256", ManyFrames(256, 256, 1000)},
      {"1000 frames of 4096x4096 on 1x1", ManyFrames(1, 4096, 1000)},
      {"2 frames of 2896x2896", ManyFrames(2896, 2896, 2)},
      {"still of 2896x2896", ManyFrames(2896, 2896, 1)},
      {"4 frames of 4096x4096", ManyFrames(4096, 4096, 4)},
  };
  return fixtures;
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The process's peak resident set since the last reset, in MiB.
double PeakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    long kib = 0;
    if (std::sscanf(line.c_str(), "VmHWM: %ld kB", &kib) == 1) return kib / 1024.0;
  }
  return 0;
}

void BM_LoadHostileGif(benchmark::State& state) {
  const Fixture& fixture = Fixtures().at(static_cast<std::size_t>(state.range(0)));
  state.SetLabel(fixture.name);
  const QByteArrayView bytes(reinterpret_cast<const char*>(fixture.bytes.data()),
                             static_cast<qsizetype>(fixture.bytes.size()));
  std::size_t frames = 0;
  ResetPeakMemory();
  for (auto _ : state) {
    wendrup::CPictureEx picture;
    benchmark::DoNotOptimize(picture.Load(bytes));
    frames = picture.FrameCount();
  }
  state.counters["peak_rss_MiB"] = PeakMemoryMiB();
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["file_bytes"] = static_cast<double>(fixture.bytes.size());
}
BENCHMARK(BM_LoadHostileGif)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
