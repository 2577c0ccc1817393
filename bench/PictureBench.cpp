// Loading hostile GIFs into the picture control: the time, and the peak
// resident memory of the whole process while it loads (VmHWM, reset before
// each benchmark through /proc/self/clear_refs), which must stay well under
// 100 MiB whatever a downloaded banner claims.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
      {"still of 2048x2048, the largest accepted", ManyFrames(2048, 2048, 1)},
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

// The whole window process with the picture in its banner, run for two
// seconds: its peak resident set (ru_maxrss of the child), which must stay
// under 100 MiB. The last still is the largest square the decoder accepts.
void BM_WindowPeakWithPicture(benchmark::State& state) {
  const Fixture& fixture = Fixtures().at(static_cast<std::size_t>(state.range(0)));
  state.SetLabel(fixture.name);
  char name[] = "/tmp/wendrup-picture-XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) return state.SkipWithError("no scratch file");
  const bool written = write(fd, fixture.bytes.data(), fixture.bytes.size()) ==
                       static_cast<ssize_t>(fixture.bytes.size());
  close(fd);
  for (auto _ : state) {
    if (!written) break;
    const pid_t pid = fork();
    if (pid == 0) {
      execl(WENDRUP_WINDOW_WITH_PICTURE, WENDRUP_WINDOW_WITH_PICTURE, name, nullptr);
      _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 3))
      state.SkipWithError("the window failed");
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["loaded"] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  unlink(name);
}
BENCHMARK(BM_WindowPeakWithPicture)
    ->DenseRange(0, 6)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
