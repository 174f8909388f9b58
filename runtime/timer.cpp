#include "timer.h"

#include "container.h"

namespace rt {

Timer::Timer(Container& owner, UINT interval_ms, bool enabled)
    : owner_(owner), interval_(interval_ms), enabled_(enabled) {
  owner_.AddTimer(this);
}

Timer::~Timer() {
  Stop();
  owner_.RemoveTimer(this);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) {
    Start();
  } else {
    Stop();
  }
}

void Timer::SetInterval(UINT interval_ms) {
  interval_ = interval_ms;
  Stop();
  Start();
}

void Timer::Start() {
  if (Runs() && owner_.hWnd()) SetTimer(owner_.hWnd(), Id(), interval_, nullptr);
}

void Timer::Stop() {
  if (owner_.hWnd()) KillTimer(owner_.hWnd(), Id());
}

void Timer::Fire() {
  // NOTE: a tick message may still be queued after the timer was disabled.
  if (!Runs() || in_tick_ || !Tick) return;
  in_tick_ = true;
  try {
    Tick();
  } catch (...) {
    in_tick_ = false;
    throw;
  }
  in_tick_ = false;
}

}  // namespace rt
