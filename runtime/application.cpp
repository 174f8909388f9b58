#include "application.h"

#include <windows.h>

#include <algorithm>

#include "errors.h"
#include "form.h"

namespace rt {

namespace {

struct Application {
  std::vector<Form*> Loaded;
  std::function<void()> EndHandler;
  bool Ending = false;
};

Application g_application;

// Wakes a message loop that waits, so it sees that no form is left.
void WakeMessageLoop() { PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0); }

}  // namespace

int RunProgram(void (*main)()) {
  SkipOnError([&] { main(); });
  RunMessageLoop();
  return 0;
}

void RunMessageLoop() {
  MSG message;
  while (!g_application.Loaded.empty() && !g_application.Ending) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) break;
    if (Form::PreviewKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void PumpMessagesFor(unsigned milliseconds) {
  const DWORD start = GetTickCount();
  MSG message;
  for (;;) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (Form::PreviewKey(message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed >= milliseconds) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
  }
}

void EndProcess() {
  g_application.Ending = true;
  std::vector<Form*> loaded = g_application.Loaded;
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) (*it)->DestroyWithoutEvents();
  if (!g_application.EndHandler) ExitProcess(0);
  g_application.EndHandler();
  WakeMessageLoop();
}

void SetEndProcessHandler(std::function<void()> handler) { g_application.EndHandler = std::move(handler); }

bool ProcessEnding() { return g_application.Ending; }
void ResetProcessEnding() { g_application.Ending = false; }

int LoadedFormCount() { return static_cast<int>(g_application.Loaded.size()); }

std::vector<Form*> LoadedForms() { return g_application.Loaded; }

void FormLoaded(Form* form) {
  if (std::find(g_application.Loaded.begin(), g_application.Loaded.end(), form) == g_application.Loaded.end())
    g_application.Loaded.push_back(form);
}

void FormUnloaded(Form* form) {
  auto& loaded = g_application.Loaded;
  loaded.erase(std::remove(loaded.begin(), loaded.end(), form), loaded.end());
  if (loaded.empty()) WakeMessageLoop();
}

}  // namespace rt
