// The system's clock and a wait that any message ends, for steady speed.
#pragma once

#include <windows.h>

class MessageWait {
 public:
  MessageWait();
  ~MessageWait();
  MessageWait(const MessageWait&) = delete;
  MessageWait& operator=(const MessageWait&) = delete;

  // The clock's ticks a second, 0 where there is no clock.
  long long TicksPerSecond() const { return ticks_per_second_; }
  long long Now() const;
  // Returns after that many ticks, or at once when a message comes for the
  // thread: input, a posted or a sent message. Never spins.
  void Wait(long long ticks) const;

 private:
  long long ticks_per_second_ = 0;
  HANDLE timer_ = nullptr;  // precise, where the system has one
};
