// The cloud computed side by side: each slot holds kVectors vectors of
// neighbouring points of one row, several slots run interleaved as
// independent chains, and a slot whose points are all done is refilled with
// the next ones. Lanes whose point is done are frozen, so their values are
// those the plain loop ends with. Included by the file of each instruction
// set, with that set's Lanes: everything here has internal linkage, so the
// two compilations never mix.
#pragma once

#include "cloud_grid.h"
#include "escape_counter.h"
#include "point_cloud.h"

namespace {

// A c far outside the escape bound: padding lanes are done at the first test.
constexpr double kPaddingCr = 8.0;

template <class Lanes, int kVectors>
struct EscapeSlot {
  typename Lanes::Vec zr[kVectors];
  typename Lanes::Vec zi[kVectors];
  typename Lanes::Vec cr[kVectors];
  typename Lanes::Vec ci;
  typename Lanes::Count n[kVectors];  // iterations done, per lane
  int iterations;
  int row;
  int column;  // of the first lane; -1 when the slot has run out of points
};

template <class Lanes, int kVectors>
struct EscapeRun {
  static constexpr int kWidth = Lanes::kLanes * kVectors;
  static constexpr int kPaddedColumns = (kGridColumnCapacity + kWidth - 1) / kWidth * kWidth;

  const CloudGrid& grid;
  const EscapeCounter& counter;
  CloudPoint* points;
  int next_row = 0;
  int next_column = 0;
  alignas(32) double cr[kPaddedColumns];
  alignas(32) double ci[kGridRowCapacity];

  EscapeRun(const CloudGrid& g, const EscapeCounter& c, CloudPoint* p)
      : grid(g), counter(c), points(p) {
    for (int i = 0; i < kPaddedColumns; ++i) cr[i] = i < grid.columns ? grid.cr[i] : kPaddingCr;
    for (int i = 0; i < grid.rows; ++i) ci[i] = grid.ci[i];
  }

  // Loads the next points of the grid into the slot, or padding when none is left.
  void Start(EscapeSlot<Lanes, kVectors>& slot) {
    slot.iterations = 0;
    if (next_row < grid.rows) {
      slot.row = next_row;
      slot.column = next_column;
      slot.ci = Lanes::Broadcast(ci[next_row]);
      for (int v = 0; v < kVectors; ++v)
        slot.cr[v] = Lanes::Load(cr + next_column + v * Lanes::kLanes);
      next_column += kWidth;
      if (next_column >= grid.columns) {
        next_column = 0;
        ++next_row;
      }
    } else {
      slot.row = 0;
      slot.column = -1;
      slot.ci = Lanes::Broadcast(0.0);
      for (int v = 0; v < kVectors; ++v) slot.cr[v] = Lanes::Broadcast(kPaddingCr);
    }
    for (int v = 0; v < kVectors; ++v) {
      slot.zr[v] = slot.cr[v];
      slot.zi[v] = slot.ci;
      slot.n[v] = Lanes::ZeroCount();
    }
  }

  // Colour and vertex of each real point of the slot, as the plain loop sends them.
  void Finish(const EscapeSlot<Lanes, kVectors>& slot) {
    alignas(32) float red[kWidth];
    alignas(32) float green[kWidth];
    alignas(32) int n[kWidth];
    for (int v = 0; v < kVectors; ++v) {
      Lanes::StoreColour(red + v * Lanes::kLanes, slot.zi[v]);
      Lanes::StoreColour(green + v * Lanes::kLanes, slot.zr[v]);
      Lanes::StoreCount(n + v * Lanes::kLanes, slot.n[v]);
    }
    const int lanes = grid.columns - slot.column < kWidth ? grid.columns - slot.column : kWidth;
    CloudPoint* out = points + slot.row * grid.columns + slot.column;
    const float y = grid.vy[slot.row];
    for (int j = 0; j < lanes; ++j) {
      out[j].red = red[j];
      out[j].green = green[j];
      out[j].blue = counter.blue[n[j]];
      out[j].x = grid.vx[slot.column + j];
      out[j].y = y;
      out[j].z = counter.height[n[j]];
    }
  }

  // One iteration of the escape loop for every lane of the slot; true while
  // the slot still has points to iterate.
  bool Step(EscapeSlot<Lanes, kVectors>& slot) {
    using Vec = typename Lanes::Vec;
    const Vec bound = Lanes::Broadcast(4.0);
    Vec a[kVectors], b[kVectors], go_on[kVectors];
    int any = 0;
    for (int v = 0; v < kVectors; ++v) {
      a[v] = Lanes::Mul(slot.zr[v], slot.zr[v]);
      b[v] = Lanes::Mul(slot.zi[v], slot.zi[v]);
      go_on[v] = Lanes::NotGreater(Lanes::Add(a[v], b[v]), bound);
      any |= Lanes::AnyLane(go_on[v]);
    }
    if (!any) return false;
    for (int v = 0; v < kVectors; ++v) {
      const Vec zr = slot.zr[v];
      const Vec zi = slot.zi[v];
      const Vec next_zi =
          Lanes::RoundToSingle(Lanes::Add(Lanes::Mul(Lanes::Add(zr, zr), zi), slot.ci));
      const Vec next_zr = Lanes::RoundToSingle(Lanes::Add(Lanes::Sub(a[v], b[v]), slot.cr[v]));
      slot.zi[v] = Lanes::Select(go_on[v], next_zi, zi);
      slot.zr[v] = Lanes::Select(go_on[v], next_zr, zr);
      slot.n[v] = Lanes::CountLanes(slot.n[v], go_on[v]);
    }
    return ++slot.iterations < counter.limit;
  }
};

// Returns the number of points written.
template <class Lanes, int kVectors, int kSlots>
int ComputeEscapeLanes(const CloudGrid& grid, const EscapeCounter& counter, CloudPoint* points) {
  EscapeRun<Lanes, kVectors> run(grid, counter, points);
  EscapeSlot<Lanes, kVectors> slots[kSlots];
  int live = 0;
  for (auto& slot : slots) {
    run.Start(slot);
    if (slot.column >= 0) ++live;
  }
  while (live > 0) {
    for (auto& slot : slots) {
      if (run.Step(slot)) continue;
      if (slot.column < 0) continue;
      run.Finish(slot);
      run.Start(slot);
      if (slot.column < 0) --live;
    }
  }
  return grid.rows * grid.columns;
}

}  // namespace
