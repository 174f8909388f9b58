/*
 * Checks that LoadSystemDll returns null for a DLL an ordinary load finds beside the program, yet
 * loads winmm.dll from the system directory.
 */
#include "system_dll.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <string>

namespace {

// Built into the test programs' own folder (tests/runtime/CMakeLists.txt).
constexpr wchar_t kBesideOnly[] = L"zentrope_beside_only.dll";

// Drops the last backslash and what follows, so C:\a\b.dll gives C:\a; a path with no backslash
// comes back whole.
std::wstring Folder(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

// Windows paths may differ in case alone, so both sides are lowered before comparing.
std::wstring Lower(std::wstring text) {
  for (auto& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// A null module gives the path of the running program itself.
std::wstring ModuleFile(HMODULE module) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  return std::wstring(path, length);
}

TEST(LoadSystemDll, ANameFoundOnlyBesideTheProgramLoadsNothing) {
  // The name is found by an ordinary load, from the program's folder.
  const HMODULE beside = LoadLibraryExW(kBesideOnly, nullptr, 0);
  ASSERT_NE(beside, nullptr) << "the test's DLL is not beside the program";
  EXPECT_EQ(Lower(Folder(ModuleFile(beside))), Lower(Folder(ModuleFile(nullptr))));
  // Released before the next call, as a module still loaded could be matched by its name whatever
  // its folder.
  FreeLibrary(beside);

  EXPECT_EQ(LoadSystemDll(kBesideOnly), nullptr);
}

TEST(LoadSystemDll, ASystemDllComesFromTheSystemFolder) {
  wchar_t system[MAX_PATH];
  const UINT length = GetSystemDirectoryW(system, MAX_PATH);
  ASSERT_GT(length, 0u);
  const HMODULE winmm = LoadSystemDll(L"winmm.dll");
  ASSERT_NE(winmm, nullptr);
  EXPECT_EQ(Lower(Folder(ModuleFile(winmm))), Lower(std::wstring(system, length)));
}

}  // namespace
