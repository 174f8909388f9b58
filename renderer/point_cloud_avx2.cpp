// The cloud four points to a register. Compiled alone with AVX2 enabled and
// called only when the processor and the system support it.
#include "point_cloud_lanes.h"

#include <immintrin.h>

#include "escape_lanes.h"

namespace {

struct Avx2Lanes {
  using Vec = __m256d;
  using Count = __m256i;
  static constexpr int kLanes = 4;

  static Vec Load(const double* p) { return _mm256_loadu_pd(p); }
  static Vec Broadcast(double x) { return _mm256_set1_pd(x); }
  static Vec Add(Vec x, Vec y) { return _mm256_add_pd(x, y); }
  static Vec Sub(Vec x, Vec y) { return _mm256_sub_pd(x, y); }
  static Vec Mul(Vec x, Vec y) { return _mm256_mul_pd(x, y); }
  static Vec NotGreater(Vec x, Vec bound) { return _mm256_cmp_pd(x, bound, _CMP_LE_OQ); }
  static int AnyLane(Vec mask) { return _mm256_movemask_pd(mask); }
  // NOTE: written out, as the compiler otherwise recomputes the mask's sign
  // with an extra compare before every blend.
  static Vec Select(Vec mask, Vec if_set, Vec if_clear) {
    Vec result;
    __asm__("vblendvpd %3, %2, %1, %0" : "=x"(result) : "x"(if_clear), "x"(if_set), "x"(mask));
    return result;
  }
  static Vec RoundToSingle(Vec x) { return _mm256_cvtps_pd(_mm256_cvtpd_ps(x)); }
  static Count ZeroCount() { return _mm256_setzero_si256(); }
  // A set mask lane is -1.
  static Count CountLanes(Count n, Vec mask) {
    return _mm256_sub_epi64(n, _mm256_castpd_si256(mask));
  }
  // The iteration counts of lanes 4 group to 4 group + 3.
  static void StoreCounts(int* out, const Count* n, int group) {
    const __m256i low = _mm256_permutevar8x32_epi32(n[group], _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6));
    _mm_store_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(low));
  }
  // single(0.5 - value * 10 / 100) of lanes 4 group to 4 group + 3: one
  // colour component.
  static __m128 Colours(const Vec* values, int group) {
    const Vec term = _mm256_div_pd(_mm256_mul_pd(values[group], _mm256_set1_pd(10.0)),
                                   _mm256_set1_pd(100.0));
    return _mm256_cvtpd_ps(_mm256_sub_pd(_mm256_set1_pd(0.5), term));
  }
};

}  // namespace

int ComputeCloudAvx2(const CloudGrid& grid, const EscapeCounter& counter, CloudPoint* points) {
  return ComputeEscapeLanes<Avx2Lanes, 2, 4>(grid, counter, points);
}
