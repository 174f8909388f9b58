// When a saver run ends: the renderer watch's decision at each tick.
#pragma once

#include <cstdint>

namespace host {

class RendererWatch {
 public:
  // How long a renderer may take to show its window before it is given up.
  static constexpr uint32_t kStartLimitMs = 30000;

  explicit RendererWatch(uint32_t start_limit_ms = kStartLimitMs) : start_limit_ms_(start_limit_ms) {}

  // One tick: whether the renderer's window exists now, whether the
  // renderer process is still running (false when it could not be started
  // or has ended), and the time since the run began. True when the run
  // ends: the window has gone after it was seen, or it never came and the
  // renderer has ended or had its time.
  bool RunEnds(bool window_found, bool renderer_running, uint32_t elapsed_ms);

  bool WindowSeen() const { return window_seen_; }

 private:
  uint32_t start_limit_ms_;
  bool window_seen_ = false;
};

}  // namespace host
