#include "cloud_grid.h"

// Every row restarts vx and cr from the same values and repeats the same
// additions, so one row's columns serve all rows.
void BuildCloudGrid(CloudGrid& grid) {
  float vx = -1.5f;
  float cr = -2.0f;
  grid.columns = 0;
  while (cr < 1.0f && grid.columns < kGridColumnCapacity) {
    grid.cr[grid.columns] = cr;
    grid.vx[grid.columns] = vx;
    ++grid.columns;
    vx = static_cast<float>(vx + 0.01);
    cr = static_cast<float>(cr + 0.01);
  }
  float vy = -1.6f;
  float ci = -1.2f;
  grid.rows = 0;
  while (static_cast<double>(ci) <= 1.2 && grid.rows < kGridRowCapacity &&
         (grid.rows + 1) * grid.columns <= kCloudCapacity) {
    grid.ci[grid.rows] = ci;
    grid.vy[grid.rows] = vy;
    ++grid.rows;
    vy = static_cast<float>(vy + 0.01);
    ci = static_cast<float>(ci + 0.01);
  }
}
