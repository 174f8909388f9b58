// A timer of a form or user control. Its ticks are messages of the
// user-interface thread: a tick never interrupts a running handler, and a
// tick that falls due while its own handler still runs is dropped.
#pragma once

#include <windows.h>

#include <functional>

namespace rt {

class Container;

class Timer {
 public:
  Timer(Container& owner, UINT interval_ms = 0, bool enabled = false);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  std::function<void()> Tick;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // A new interval restarts the count.
  void SetInterval(UINT interval_ms);

  // For the owner: its window now exists, or is going.
  void Start();
  void Stop();
  // For the owner: a tick message of this timer arrived.
  void Fire();

 private:
  bool Runs() const { return enabled_ && interval_ > 0; }
  UINT_PTR Id() const { return reinterpret_cast<UINT_PTR>(this); }

  Container& owner_;
  UINT interval_;
  bool enabled_;
  bool in_tick_ = false;
};

}  // namespace rt
