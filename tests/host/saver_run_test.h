// A saver run on the hidden form: a stand-in renderer, the music over a
// scripted device, the settings and the cursor counter the form is given.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application.h"
#include "errors.h"
#include "run_time_test.h"
#include "saver_form.h"
#include "scripted_multimedia.h"
#include "stand_in_renderer.h"

class SaverRunTest : public RunTimeTest {
 protected:
  host::SaverOptions Options(const std::wstring& command_line = L"", bool renderer_starts = true) {
    host::SaverOptions options;
    options.CommandLine = command_line;
    if (renderer_starts) {
      options.StartRenderer = [this](const std::wstring& arguments) {
        renderer_arguments_.push_back(arguments);
        return renderer_.Start();
      };
    } else {
      options.StartRenderer = [](const std::wstring&) -> rt::ProcessHandle {
        throw rt::Error(rt::ErrorNumber::FileNotFound, "File not found");
      };
    }
    return options;
  }

  // Pumps messages until the form has gone or the time is up; the time it took.
  static DWORD RunUntilEnded(const host::Zentrope_S& form, DWORD limit_ms) {
    const DWORD start = GetTickCount();
    while (form.Loaded() && GetTickCount() - start < limit_ms) rt::PumpMessagesFor(10);
    return GetTickCount() - start;
  }

  static void Load(host::Zentrope_S& form) {
    rt::SkipOnError([&] { form.Load(); });  // as Main loads it
  }

  // A whole run that lasts about run_ms after the renderer's window appears;
  // the renderer watch must see the window once (it ticks every 500 ms).
  void RunFor(host::Zentrope_S& form, DWORD run_ms) {
    renderer_.OpenWindow();
    rt::PumpMessagesFor(run_ms);
    renderer_.CloseWindow();
    RunUntilEnded(form, 3000);
  }

  bool DeviceUntouched() const { return device_.sent.empty() && device_.played.empty(); }

  host::ScriptedMultimedia device_;
  StandInRenderer renderer_;
  std::vector<std::wstring> renderer_arguments_;  // of each start of the renderer
  host::Settings settings_;
  int32_t cursor_ = 0;
};
