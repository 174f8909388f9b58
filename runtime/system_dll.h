// The DLLs both programs load themselves, taken from the system folder only,
// so that a DLL of the same name placed beside the programs is never run.
#pragma once

#include <windows.h>

// Tells the loader to look in the system folder alone for every DLL loaded
// by name from now on, system code's own loads included. Windows 7 without
// its loader update lacks the call; the programs then go on without.
void LoadLibrariesFromSystemFolderOnly();

// The DLL of that file name loaded by full path from the system folder, or
// null when it is not there. It stays loaded for the life of the process.
HMODULE LoadSystemDll(const wchar_t* file_name);

// The function of that name in module, as the caller's type; null when the
// module is null or lacks it.
template <typename Function>
Function SystemDllFunction(HMODULE module, const char* name) {
  if (!module) return nullptr;
  // Through the generic function type, which the compiler lets any
  // function pointer be cast to and from.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}
