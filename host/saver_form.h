// The hidden saver form "Zentrope_Main": it starts the renderer and the
// music, keeps the music going and watches for the renderer's window, and
// ends the host once that window has gone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "environment.h"
#include "form.h"
#include "multimedia.h"
#include "music.h"
#include "renderer_watch.h"
#include "settings_store.h"
#include "timer.h"

namespace host {

extern const wchar_t kSaverFormTitle[];  // "Zentrope_Main"
extern const char kRendererWindowTitle[];  // "Zentrope_VC"

// The renderer as the saver run starts it: the file "3D_Zentrope.dll" in
// the host's folder, as a new process with those arguments.
rt::ProcessHandle StartRenderer(const std::wstring& arguments);

struct SaverOptions {
  // The host's command line; its mode letter is read again at the end.
  std::wstring CommandLine;
  std::function<rt::ProcessHandle(const std::wstring& arguments)> StartRenderer = host::StartRenderer;
  uint32_t RendererStartLimitMs = RendererWatch::kStartLimitMs;
};

class Zentrope_S : public rt::Form {
 public:
  // Plays the settings' music on `device` and gives `cursor_show_count`
  // back at the end of a "/s" run.
  Zentrope_S(const Settings& settings, Multimedia& device, int32_t& cursor_show_count, SaverOptions options);

  rt::Timer Timer1{*this, 1000, false};  // MP3 watch
  rt::Timer Timer2{*this, 200, false};   // audio-CD watch
  rt::Timer Timer3{*this, 500, true};    // renderer watch

 protected:
  void OnLoad() override;
  void OnQueryUnload(bool& cancel, rt::UnloadMode mode) override;
  void OnUnload(bool& cancel) override;

 private:
  void WatchRenderer();
  void WatchCd();

  const Settings& settings_;
  Zentrope_BGM music_;
  int32_t& cursor_show_count_;
  SaverOptions options_;
  RendererWatch watch_;
  rt::ProcessHandle renderer_;  // only until its window has been seen
  uint32_t loaded_at_ = 0;
};

}  // namespace host
