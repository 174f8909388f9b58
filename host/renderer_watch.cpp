#include "renderer_watch.h"

namespace host {

bool RendererWatch::RunEnds(bool window_found, bool renderer_running, uint32_t elapsed_ms) {
  if (window_found) {
    window_seen_ = true;
    return false;
  }
  if (window_seen_) return true;
  // Switching the display mode can take a while before the window comes.
  return !renderer_running || elapsed_ms >= start_limit_ms_;
}

}  // namespace host
