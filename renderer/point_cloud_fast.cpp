#include "point_cloud_fast.h"

#include "cloud_grid.h"
#include "cpu_features.h"
#include "escape_counter.h"
#include "point_cloud_lanes.h"

namespace {

const bool g_has_avx2 = CpuHasAvx2();

}  // namespace

CloudPath BestCloudPath() { return g_has_avx2 ? CloudPath::kAvx2 : CloudPath::kSse2; }

bool CloudPathAvailable(CloudPath path) { return path == CloudPath::kSse2 || g_has_avx2; }

int ComputeCloudFast(float counter_step, CloudPoint* points, CloudPath path) {
  CloudGrid grid;
  BuildCloudGrid(grid);
  EscapeCounter counter;
  // A step too small for the table: only the plain loop can follow it.
  if (!BuildEscapeCounter(counter_step, counter)) return ComputeCloudReference(counter_step, points);
  if (path == CloudPath::kAvx2 && g_has_avx2) return ComputeCloudAvx2(grid, counter, points);
  return ComputeCloudSse2(grid, counter, points);
}

int ComputeCloudFast(float counter_step, CloudPoint* points) {
  return ComputeCloudFast(counter_step, points, BestCloudPath());
}
