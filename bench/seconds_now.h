// The performance counter read as seconds, for the benchmarks' timings.
#pragma once

#include <windows.h>

inline double SecondsNow() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}
