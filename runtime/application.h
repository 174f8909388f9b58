// Start and end of the process: the program's Main is called once, and the
// process lives while at least one form is loaded.
#pragma once

#include <functional>
#include <vector>

namespace rt {

class Form;

// Calls main, then runs the message loop until no form is loaded. The result
// is the process's exit code.
int RunProgram(void (*main)());

// Pumps messages until no form is loaded (returns at once when none is).
void RunMessageLoop();
// Pumps the messages that are due, for about the given time.
void PumpMessagesFor(unsigned milliseconds);

// Ends the process at once: no further form event runs, every loaded form
// is destroyed, and the process exits with code 0.
void EndProcess();
// Tests replace the exit itself, so that EndProcess returns to them once
// every form is gone; an empty handler restores the real exit.
void SetEndProcessHandler(std::function<void()> handler);
// True from EndProcess on (until a test resets it).
bool ProcessEnding();
void ResetProcessEnding();

int LoadedFormCount();

// For forms: joining and leaving the set of loaded forms.
void FormLoaded(Form* form);
void FormUnloaded(Form* form);
std::vector<Form*> LoadedForms();

}  // namespace rt
