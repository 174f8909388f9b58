// Times the cloud of one whole breathing cycle with the plain loop and with
// each fast path this machine can run, frame by frame, on one thread.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "escape_counter.h"
#include "point_cloud.h"
#include "point_cloud_fast.h"
#include "seconds_now.h"

namespace {

constexpr int kCycleFrames = 128;
constexpr int kRepeats = 5;  // each frame's time is the best of these

struct Timing {
  const char* name;
  std::vector<double> seconds;  // per frame of the cycle
};

// Seconds one computation of the frame's cloud takes.
template <class Compute>
double TimeOnce(Compute compute) {
  const double start = SecondsNow();
  compute();
  return SecondsNow() - start;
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

// Escape iterations of one frame, read off the plain loop's points: a
// point's height is single(1 - k) of the counter after its last iteration.
long long EscapeIterations(float step) {
  auto points = std::make_unique<CloudPoint[]>(kCloudCapacity);
  const int count = ComputeCloudReference(step, points.get());
  auto counter = std::make_unique<EscapeCounter>();
  BuildEscapeCounter(step, *counter);
  long long total = 0;
  for (int i = 0; i < count; ++i) {
    int n = 0;
    while (n < counter->limit && static_cast<float>(1.0 - counter->k[n]) != points[i].z) ++n;
    total += n;
  }
  return total;
}

// Splits a computation's time on the worst frame into what every frame costs
// whatever its step (a step of 1.5 lets no point iterate more than once) and a
// cost for each of the worst frame's further escape iterations.
constexpr float kOneIterationStep = 1.5f;

template <class Compute>
void PrintBreakdown(const char* name, double worst_seconds, long long further_iterations,
                    Compute compute) {
  double per_frame = 1e9;
  for (int r = 0; r < 4 * kRepeats; ++r)
    per_frame = std::min(per_frame, TimeOnce([&] { compute(kOneIterationStep); }));
  std::printf("%-9s %6.3f ms a frame whatever the step, %5.2f ns an escape iteration\n", name,
              per_frame * 1e3, (worst_seconds - per_frame) / static_cast<double>(further_iterations) * 1e9);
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

  const struct {
    CloudPath path;
    const char* name;
  } paths[] = {{CloudPath::kSse2, "sse2"}, {CloudPath::kAvx2, "avx2"}};
  std::vector<Timing> timings{{"reference", std::vector<double>(kCycleFrames, 1e9)}};
  for (const auto& p : paths) {
    if (CloudPathAvailable(p.path))
      timings.push_back({p.name, std::vector<double>(kCycleFrames, 1e9)});
    else
      std::printf("%-9s not available on this processor\n", p.name);
  }
  // The plain loop and the paths take turns on every frame, so that a change
  // in the machine's load falls on all of them alike.
  bool same = true;
  for (int f = 0; f < kCycleFrames; ++f) {
    const float step = steps[f];
    for (int r = 0; r < kRepeats; ++r) {
      int expected = 0, count = 0;
      double& reference = timings[0].seconds[f];
      reference = std::min(reference, TimeOnce([&] { expected = ComputeCloudReference(step, check.get()); }));
      int t = 1;
      for (const auto& p : paths) {
        if (!CloudPathAvailable(p.path)) continue;
        double& fast = timings[t++].seconds[f];
        fast = std::min(fast, TimeOnce([&] { count = ComputeCloudFast(step, points.get(), p.path); }));
        same = same && count == expected &&
               std::memcmp(points.get(), check.get(), count * sizeof(CloudPoint)) == 0;
      }
    }
  }
  std::printf("cloud of one %d-frame cycle, one thread, time per frame the best of %d runs\n",
              kCycleFrames, kRepeats);
  for (const Timing& t : timings) Print(t, timings[0], steps);

  // Where the time goes: the frame with the smallest step against one whose
  // points iterate at most once.
  const int worst = static_cast<int>(std::min_element(steps, steps + kCycleFrames) - steps);
  const long long worst_iterations = EscapeIterations(steps[worst]);
  const long long further = worst_iterations - EscapeIterations(kOneIterationStep);
  std::printf("\nwhere the time goes: frame %d takes %lld escape iterations\n", worst, worst_iterations);
  PrintBreakdown("reference", timings[0].seconds[worst], further,
                 [&](float step) { ComputeCloudReference(step, check.get()); });
  int t = 1;
  for (const auto& p : paths) {
    if (!CloudPathAvailable(p.path)) continue;
    PrintBreakdown(p.name, timings[t++].seconds[worst], further,
                   [&](float step) { ComputeCloudFast(step, points.get(), p.path); });
  }
  std::printf("fast paths %s the plain loop bit for bit\n", same ? "match" : "DO NOT MATCH");
  return same ? 0 : 1;
}
