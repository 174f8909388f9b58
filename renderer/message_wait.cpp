#include "message_wait.h"

// NOTE: not in the Windows 7 headers; Windows before 10 (1803) refuses the
// flag, and the wait then goes by the system's timer tick alone.
constexpr DWORD kHighResolutionTimer = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION

MessageWait::MessageWait() {
  LARGE_INTEGER frequency = {};
  if (QueryPerformanceFrequency(&frequency)) ticks_per_second_ = frequency.QuadPart;
  timer_ = CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS);
}

MessageWait::~MessageWait() {
  if (timer_) CloseHandle(timer_);
  timer_ = nullptr;
}

long long MessageWait::Now() const {
  LARGE_INTEGER now = {};
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

void MessageWait::Wait(long long ticks) const {
  if (ticks <= 0 || ticks_per_second_ <= 0) return;
  const DWORD milliseconds = static_cast<DWORD>((ticks * 1000 + ticks_per_second_ - 1) / ticks_per_second_);
  if (timer_) {
    LARGE_INTEGER due = {};
    due.QuadPart = -(ticks * 10000000 / ticks_per_second_);  // relative, in 100 ns
    // The time-out only bounds a timer that never fires.
    if (SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE)) {
      MsgWaitForMultipleObjectsEx(1, &timer_, milliseconds + 1, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
      return;
    }
  }
  MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}
