// The row and column values of the cloud's grid, accumulated in single
// precision exactly as the plain loop does, so that the number of rows and
// columns and every plotted coordinate come out the same.
#pragma once

#include "point_cloud.h"

constexpr int kGridColumnCapacity = 302;
constexpr int kGridRowCapacity = kCloudCapacity / 301;

struct CloudGrid {
  int columns = 0;
  int rows = 0;
  float cr[kGridColumnCapacity];  // real part of c, one per column
  float vx[kGridColumnCapacity];  // plotted x of the column
  float ci[kGridRowCapacity];     // imaginary part of c, one per row
  float vy[kGridRowCapacity];     // plotted y of the row
};

void BuildCloudGrid(CloudGrid& grid);
