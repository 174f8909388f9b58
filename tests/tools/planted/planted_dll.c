/* A DLL planted beside a program under the name of a system DLL that is not
 * a KnownDLL. When loaded it appends "NAME loaded by PROGRAM" to planted.log
 * in its own folder, and each of its exports jumps on to the function of the
 * same name in the system folder's DLL, so that whatever loaded it runs on as
 * usual. The exports and their jumps come from the build (planted_exports.c). */
#include <windows.h>

extern const wchar_t planted_dll_name[];
extern const char* const planted_export_names[];
extern const int planted_export_count;
extern void* planted_targets[];

static void AppendMarker(HINSTANCE self) {
  wchar_t log[MAX_PATH + 16];
  DWORD length = GetModuleFileNameW(self, log, MAX_PATH);
  while (length > 0 && log[length - 1] != L'\\') --length;
  lstrcpyW(log + length, L"planted.log");

  wchar_t program[MAX_PATH];
  const DWORD program_length = GetModuleFileNameW(NULL, program, MAX_PATH);
  char line[2 * MAX_PATH + 64];
  int used = WideCharToMultiByte(CP_UTF8, 0, planted_dll_name, -1, line, 64, NULL, NULL) - 1;
  lstrcpyA(line + used, " loaded by ");
  used += lstrlenA(" loaded by ");
  used += WideCharToMultiByte(CP_UTF8, 0, program, (int)program_length, line + used, 2 * MAX_PATH, NULL, NULL);
  line[used++] = '\r';
  line[used++] = '\n';

  const HANDLE file = CreateFileW(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, NULL);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line, (DWORD)used, &written, NULL);
  CloseHandle(file);
}

static void FindTargets(HINSTANCE self) {
  wchar_t path[MAX_PATH + 32];
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  lstrcpyW(path + length, L"\\");
  lstrcatW(path, planted_dll_name);
  const HMODULE system = LoadLibraryExW(path, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!system || system == self) return;
  for (int i = 0; i < planted_export_count; ++i)
    planted_targets[i] = (void*)GetProcAddress(system, planted_export_names[i]);
}

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) {
    AppendMarker(self);
    FindTargets(self);
  }
  return TRUE;
}
