#include "startup.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "ansi.h"
#include "application.h"
#include "environment.h"
#include "errors.h"
#include "language.h"
#include "preview_form.h"
#include "saver_form.h"
#include "settings_dialog.h"
#include "settings_store.h"
#include "start_mode.h"
#include "winmm_multimedia.h"

namespace host {

namespace {

// The cursor display counter returned when a "/s" start hid the cursor;
// the end of the saver run gives it back.
int32_t CursorShowCount = 0;

WinmmMultimedia g_multimedia;
std::unique_ptr<Zentrope_S> g_saver_form;

// A copy of the host with its saver form or its settings dialog open; the
// saver form is hidden, which FindWindowA still finds.
bool AnotherCopyIsOpen() {
  const bool saver = FindWindowA(nullptr, rt::ToAnsi(kSaverFormTitle).c_str()) != nullptr;
  const bool dialog = FindWindowA(nullptr, rt::ToAnsi(kSettingsDialogTitle).c_str()) != nullptr;
  return saver || dialog;
}

}  // namespace

// The forms' own failures (a window that cannot be made, a renderer that
// cannot be started) end their step only: the host then ends as it would.
void Main() {
  if (AnotherCopyIsOpen()) {
    rt::EndProcess();
    return;
  }
  const std::wstring command_line = rt::CommandLineText();
  const StartMode mode = StartModeOf(command_line);
  if (mode == StartMode::Preview) {
    rt::SkipOnError([&] { ShowPreview(command_line); });
    return;
  }
  LoadSettings();
  if (mode == StartMode::Settings) {
    rt::SkipOnError([&] { ShowSettingsDialog(UserLanguage()); });
    rt::EndProcess();
    return;
  }
  if (mode == StartMode::Quit) {
    rt::EndProcess();
    return;
  }
  // Only mode "S" comes this far.
  CursorShowCount = ShowCursor(FALSE);
  SaverOptions options;
  options.CommandLine = command_line;
  g_saver_form = std::make_unique<Zentrope_S>(g_settings, g_multimedia, CursorShowCount, std::move(options));
  rt::SkipOnError([&] { g_saver_form->Load(); });
}

}  // namespace host
