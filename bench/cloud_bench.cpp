// Times the cloud of one whole breathing cycle with the plain loop and with
// each fast path this machine can run, frame by frame, on one thread.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "point_cloud.h"
#include "point_cloud_fast.h"

namespace {

constexpr int kCycleFrames = 128;
constexpr int kRepeats = 5;  // each frame's time is the best of these

double Now() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Timing {
  const char* name;
  std::vector<double> seconds;  // per frame of the cycle
};

template <class Compute>
Timing TimeCycle(const char* name, const float* steps, CloudPoint* points, Compute compute) {
  Timing timing{name, std::vector<double>(kCycleFrames)};
  for (int f = 0; f < kCycleFrames; ++f) {
    double best = 1e9;
    for (int r = 0; r < kRepeats; ++r) {
      const double start = Now();
      compute(steps[f], points);
      best = std::min(best, Now() - start);
    }
    timing.seconds[f] = best;
  }
  return timing;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return (v[v.size() / 2] + v[(v.size() - 1) / 2]) / 2;
}

double Total(const std::vector<double>& v) {
  double sum = 0;
  for (double s : v) sum += s;
  return sum;
}

void Print(const Timing& t, const Timing& reference, const float* steps) {
  const int worst = static_cast<int>(std::max_element(t.seconds.begin(), t.seconds.end()) - t.seconds.begin());
  std::printf("%-9s median %8.3f ms  worst %8.3f ms (frame %3d, step %.3f)  cycle %8.2f ms",
              t.name, Median(t.seconds) * 1e3, t.seconds[worst] * 1e3, worst, steps[worst],
              Total(t.seconds) * 1e3);
  if (&t != &reference)
    std::printf("  x%.1f cycle, x%.1f median, x%.1f worst", Total(reference.seconds) / Total(t.seconds),
                Median(reference.seconds) / Median(t.seconds),
                *std::max_element(reference.seconds.begin(), reference.seconds.end()) / t.seconds[worst]);
  std::printf("\n");
}

}  // namespace

int main() {
  float steps[kCycleFrames];
  AnimationState state;
  for (float& step : steps) {
    step = state.CounterStep;
    AdvanceCounterStep(state);
  }
  auto points = std::make_unique<CloudPoint[]>(kCloudCapacity);
  auto check = std::make_unique<CloudPoint[]>(kCloudCapacity);

  std::vector<Timing> timings;
  timings.push_back(TimeCycle("reference", steps, points.get(),
                              [](float s, CloudPoint* p) { ComputeCloudReference(s, p); }));
  const struct {
    CloudPath path;
    const char* name;
  } paths[] = {{CloudPath::kSse2, "sse2"}, {CloudPath::kAvx2, "avx2"}};
  bool same = true;
  for (const auto& p : paths) {
    if (!CloudPathAvailable(p.path)) {
      std::printf("%-9s not available on this processor\n", p.name);
      continue;
    }
    const CloudPath path = p.path;
    timings.push_back(TimeCycle(p.name, steps, points.get(),
                                [path](float s, CloudPoint* q) { ComputeCloudFast(s, q, path); }));
    for (int f = 0; f < kCycleFrames; ++f) {
      const int n = ComputeCloudReference(steps[f], check.get());
      same = same && ComputeCloudFast(steps[f], points.get(), path) == n &&
             std::memcmp(points.get(), check.get(), n * sizeof(CloudPoint)) == 0;
    }
  }
  std::printf("cloud of one %d-frame cycle, one thread, best of %d runs per frame\n", kCycleFrames, kRepeats);
  for (const Timing& t : timings) Print(t, timings[0], steps);
  std::printf("fast paths %s the plain loop bit for bit\n", same ? "match" : "DO NOT MATCH");
  return same ? 0 : 1;
}
