// Run-time errors and the ignore-errors mode of the host's routines.
#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// Numbers of the run-time errors the host can meet.
enum class ErrorNumber : int {
  InvalidCall = 5,
  Overflow = 6,
  TypeMismatch = 13,
  FileNotFound = 53,
};

// A failing statement: a conversion that cannot be made, a platform call that
// the run time reports as failed.
class Error : public std::runtime_error {
 public:
  Error(ErrorNumber number, const std::string& what) : std::runtime_error(what), number_(number) {}
  ErrorNumber Number() const { return number_; }

 private:
  ErrorNumber number_;
};

// Runs one step of a routine in the ignore-errors mode: when the step fails,
// the failure is dropped and the caller goes on with its next step. Write a
// routine in this mode as a sequence of SkipOnError calls, one per statement.
template <class Step>
void SkipOnError(Step&& step) noexcept {
  try {
    step();
  } catch (...) {
  }
}

}  // namespace rt
