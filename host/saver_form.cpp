#include "saver_form.h"

#include <windows.h>

#include "application.h"
#include "renderer_arguments.h"
#include "start_mode.h"

namespace host {

const wchar_t kSaverFormTitle[] = L"Zentrope_Main";
const char kRendererWindowTitle[] = "Zentrope_VC";

rt::ProcessHandle StartRenderer(const std::wstring& arguments) {
  return rt::StartProgram(rt::ProgramFolder() + L"\\3D_Zentrope.dll", arguments);
}

Zentrope_S::Zentrope_S(const Settings& settings, Multimedia& device, int32_t& cursor_show_count,
                       SaverOptions options)
    : rt::Form(kSaverFormTitle),
      settings_(settings),
      music_(device, settings.BgmRepeat, settings.BgmFile),
      cursor_show_count_(cursor_show_count),
      options_(std::move(options)),
      watch_(options_.RendererStartLimitMs) {
  Border = rt::BorderStyle::None;
  ControlBox = MinButton = MaxButton = false;
  ShowInTaskbar = false;
  SetBackColor(GetSysColor(COLOR_WINDOW));
  Timer1.Tick = [this] { music_.Mp3Watch(); };
  Timer2.Tick = [this] { WatchCd(); };
  Timer3.Tick = [this] { WatchRenderer(); };
}

// No ignore-errors mode: a renderer that cannot be started ends the event
// before any music starts; the renderer watch then ends the run.
void Zentrope_S::OnLoad() {
  loaded_at_ = GetTickCount();
  renderer_ = options_.StartRenderer(RendererArguments(settings_));
  music_.SetVideoParent(reinterpret_cast<uintptr_t>(hWnd()));
  if (settings_.BgmKind == 1) {
    music_.CdOpen();
    Timer2.SetEnabled(true);
  }
  if (settings_.BgmKind == 2) {
    const std::wstring type = MusicFileType(settings_.BgmFile);
    if (type == L"WAV") music_.WavStart();
    if (type == L"MP3") {
      music_.Mp3Start();
      Timer1.SetEnabled(true);
    }
  }
}

void Zentrope_S::WatchRenderer() {
  const bool found = FindWindowA(nullptr, kRendererWindowTitle) != nullptr;
  const bool running = renderer_ && !renderer_.HasEnded();
  if (!watch_.RunEnds(found, running, GetTickCount() - loaded_at_)) {
    // The handle only serves to tell a slow start from a failed one.
    if (watch_.WindowSeen()) renderer_.Close();
    return;
  }
  renderer_.Close();
  Timer3.SetEnabled(false);
  Unload();
}

void Zentrope_S::WatchCd() {
  music_.CdWatch();
  Timer2.SetEnabled(music_.CdWatchOn());
}

// The same for every reason of unloading: the renderer watch, a close
// request, the end of the Windows session.
void Zentrope_S::OnQueryUnload(bool&, rt::UnloadMode) {
  if (Timer2.Enabled()) {
    Timer2.SetEnabled(false);
    music_.CdClose();
  }
  if (settings_.BgmKind == 2) {
    const std::wstring type = MusicFileType(settings_.BgmFile);
    if (type == L"WAV") music_.WavStop();
    if (type == L"MP3") {
      Timer1.SetEnabled(false);
      music_.Mp3Stop();
    }
  }
  if (ModeLetter(options_.CommandLine) == L'S') cursor_show_count_ = ShowCursor(cursor_show_count_);
}

// NOTE: the three bitmap files "C:\Zentrope1.bmp" to "C:\Zentrope3.bmp" are
// deliberately left alone: nothing in this system writes them, so deleting
// them could only destroy a user's own files of those names.
void Zentrope_S::OnUnload(bool&) { rt::EndProcess(); }

}  // namespace host
