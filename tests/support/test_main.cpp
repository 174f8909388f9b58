// The main of every test program.
//
// On Windows GoogleTest keeps its per-thread state with a watcher thread,
// started the first time a thread uses that state. When a short test ends
// the process while the watcher is still starting, Wine's process exit now
// and then dies of SIGSEGV after every test has passed. So the watcher of
// the main thread is started before the tests, and main waits until it runs.

#include <windows.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

HANDLE g_threadStarted = CreateEventW(nullptr, TRUE, FALSE, nullptr);

// Runs in each new thread once the system has set it up, before its own code.
void NTAPI OnThreadEvent(PVOID, DWORD reason, PVOID) {
  if (reason == DLL_THREAD_ATTACH && g_threadStarted) SetEvent(g_threadStarted);
}

}  // namespace

extern "C" __attribute__((section(".CRT$XLT"), used)) const PIMAGE_TLS_CALLBACK zentrope_thread_event =
    OnThreadEvent;

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  {
    // Taking the main thread's result reporter makes its per-thread state.
    testing::TestPartResultArray unused;
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &unused);
  }
  if (WaitForSingleObject(g_threadStarted, 30000) != WAIT_OBJECT_0)
    std::fprintf(stderr, "the test framework's watcher thread did not start\n");
  return RUN_ALL_TESTS();
}
