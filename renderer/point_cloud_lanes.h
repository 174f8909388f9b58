// The escape loop of every point of the grid, side by side, one entry per
// instruction set. Each writes the points in the order they are sent and
// returns their number.
#pragma once

#include "cloud_grid.h"
#include "escape_counter.h"
#include "point_cloud.h"

int ComputeCloudSse2(const CloudGrid& grid, const EscapeCounter& counter, CloudPoint* points);
// Only where CpuHasAvx2().
int ComputeCloudAvx2(const CloudGrid& grid, const EscapeCounter& counter, CloudPoint* points);
