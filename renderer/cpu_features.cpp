#include "cpu_features.h"

#include <cpuid.h>

#include <cstdint>

namespace {

// XCR0: which register states the system saves on a task switch.
uint64_t SavedRegisterStates() {
  uint32_t low, high;
  __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return (static_cast<uint64_t>(high) << 32) | low;
}

}  // namespace

bool CpuHasAvx2() {
  unsigned eax, ebx, ecx, edx;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  const bool os_saves = (ecx & bit_OSXSAVE) != 0;
  if (!os_saves || (ecx & bit_AVX) == 0) return false;
  // SSE and AVX register halves.
  if ((SavedRegisterStates() & 0x6) != 0x6) return false;
  if (__get_cpuid_max(0, nullptr) < 7) return false;
  __cpuid_count(7, 0, eax, ebx, ecx, edx);
  return (ebx & bit_AVX2) != 0;
}
