// The main of every test program.
//
// On Windows GoogleTest keeps its per-thread state with a watcher thread,
// started the first time a thread uses that state. When a short test ends
// the process while the watcher is still starting, Wine's process exit now
// and then dies of SIGSEGV after every test has passed. So the watcher of
// the main thread is started before the tests, and main waits until it runs.
//
// Run as a batch of many cases (tests/harness/gtest_batch.py), the program
// writes each case's result as the case ends, to the file that
// ZENTROPE_CASE_RESULTS names: what a run that is killed part-way has done
// stays known.

#include <windows.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

HANDLE g_threadStarted = CreateEventW(nullptr, TRUE, FALSE, nullptr);

// Runs in each new thread once the system has set it up, before its own code.
void NTAPI OnThreadEvent(PVOID, DWORD reason, PVOID) {
  if (reason == DLL_THREAD_ATTACH && g_threadStarted) SetEvent(g_threadStarted);
}

// "passed Suite.Name", "failed ..." or "skipped ..." a line, each line
// written and closed as its case ends.
class CaseResultWriter : public testing::EmptyTestEventListener {
 public:
  CaseResultWriter(std::string path, bool own_display) : path_(std::move(path)), own_display_(own_display) {}

  // On a display of its own, each case starts with the pointer where a
  // session of its own has it: at the centre of the screen.
  void OnTestStart(const testing::TestInfo&) override {
    if (!own_display_) return;
    SetCursorPos(GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN) / 2,
                 GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN) / 2);
  }

  void OnTestEnd(const testing::TestInfo& info) override {
    const testing::TestResult& result = *info.result();
    const char* outcome = result.Failed() ? "failed" : result.Skipped() ? "skipped" : "passed";
    if (FILE* file = std::fopen(path_.c_str(), "ab")) {
      std::fprintf(file, "%s %s.%s\n", outcome, info.test_suite_name(), info.name());
      std::fclose(file);
    }
  }

 private:
  std::string path_;
  bool own_display_;
};

}  // namespace

extern "C" __attribute__((section(".CRT$XLT"), used)) const PIMAGE_TLS_CALLBACK zentrope_thread_event =
    OnThreadEvent;

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (const char* results = std::getenv("ZENTROPE_CASE_RESULTS"))
    testing::UnitTest::GetInstance()->listeners().Append(
        new CaseResultWriter(results, std::getenv("ZENTROPE_OWN_SESSION") != nullptr));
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
