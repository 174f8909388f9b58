// The wait of a steady-speed frame: any message ends it at once, and with
// none it runs its time without spinning.
#include "message_wait.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

double Seconds(const MessageWait& wait, long long ticks) { return double(ticks) / double(wait.TicksPerSecond()); }

double ThreadCpuSeconds() {
  FILETIME creation, exit, kernel, user;
  GetThreadTimes(GetCurrentThread(), &creation, &exit, &kernel, &user);
  const auto value = [](FILETIME t) { return (ULONGLONG(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 1e7; };
  return value(kernel) + value(user);
}

void EmptyQueue() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
}

TEST(MessageWait, WithNoMessageItRunsItsTimeWithoutSpinning) {
  MessageWait wait;
  ASSERT_GT(wait.TicksPerSecond(), 0);
  EmptyQueue();
  const double cpu_before = ThreadCpuSeconds();
  const long long start = wait.Now();
  wait.Wait(wait.TicksPerSecond() / 5);
  const double waited = Seconds(wait, wait.Now() - start);
  EXPECT_GE(waited, 0.19);
  EXPECT_LT(ThreadCpuSeconds() - cpu_before, 0.05) << "busy while waiting " << waited << " s";
}

// A window of this thread that another thread sends a message to.
LRESULT CALLBACK CountSent(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_APP) return 42;
  return DefWindowProcA(window, message, wparam, lparam);
}

TEST(MessageWait, AMessageFromAnotherThreadEndsAOneMinuteWaitAtOnce) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = CountSent;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "MessageWaitTest";
  RegisterClassA(&wc);
  const HWND window = CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                                      nullptr);
  ASSERT_TRUE(window);
  const DWORD thread = GetCurrentThreadId();
  const struct {
    const char* what;
    void (*send)(DWORD thread, HWND window);
  } cases[] = {
      {"posted", [](DWORD to, HWND) { PostThreadMessageA(to, WM_APP, 0, 0); }},
      {"sent", [](DWORD, HWND to) { SendMessageA(to, WM_APP, 0, 0); }},
  };
  MessageWait wait;
  for (const auto& c : cases) {
    EmptyQueue();
    std::thread other([&] {
      Sleep(100);
      c.send(thread, window);
    });
    const long long start = wait.Now();
    wait.Wait(60 * wait.TicksPerSecond());
    const double waited = Seconds(wait, wait.Now() - start);
    EmptyQueue();  // hands the sent message to the window, so the other thread ends
    other.join();
    EXPECT_LT(waited, 20.0) << c.what;
  }
  DestroyWindow(window);
  UnregisterClassA(wc.lpszClassName, wc.hInstance);
}

}  // namespace
