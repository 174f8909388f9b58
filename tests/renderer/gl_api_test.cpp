#include "gl_api.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using AnyFunction = void (*)();

// The table's members, which are all function pointers, in order.
std::vector<AnyFunction> Members(const GlApi& api) {
  static_assert(sizeof(GlApi) % sizeof(AnyFunction) == 0, "GlApi holds function pointers only");
  std::vector<AnyFunction> members(sizeof(GlApi) / sizeof(AnyFunction));
  std::memcpy(members.data(), &api, sizeof(GlApi));
  return members;
}

std::wstring LowerCase(std::wstring text) {
  for (wchar_t& c : text) c = towlower(c);
  return text;
}

// The file of the module that holds the code at address.
std::wstring ModuleFileOf(AnyFunction function) {
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(function), &module))
    return L"";
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  return LowerCase(std::wstring(path, length));
}

TEST(GlApi, EveryFunctionComesFromTheSystemFoldersOpenGlOrGlu) {
  GlApi api;
  ASSERT_TRUE(LoadGlApi(api));
  wchar_t folder[MAX_PATH];
  const std::wstring system = LowerCase(std::wstring(folder, GetSystemDirectoryW(folder, MAX_PATH))) + L"\\";
  const std::vector<AnyFunction> members = Members(api);
  for (size_t i = 0; i < members.size(); ++i) {
    ASSERT_NE(members[i], nullptr) << "member " << i << " was not filled";
    const std::wstring file = ModuleFileOf(members[i]);
    EXPECT_TRUE(file == system + L"opengl32.dll" || file == system + L"glu32.dll")
        << "member " << i << " is in " << std::string(file.begin(), file.end());
  }
}

// A DLL or a function that is missing leaves the table as it was.
TEST(GlApi, AMissingModuleOrFunctionLoadsNothing) {
  const HMODULE opengl = GetModuleHandleW(L"opengl32.dll");
  const HMODULE glu = LoadLibraryW(L"glu32.dll");
  const HMODULE other = GetModuleHandleW(L"kernel32.dll");
  ASSERT_TRUE(opengl && glu);
  const struct {
    HMODULE opengl, glu;
  } cases[] = {{nullptr, glu}, {opengl, nullptr}, {other, glu}, {opengl, other}};
  GlApi complete;
  ASSERT_TRUE(LoadGlApiFrom(opengl, glu, complete));
  for (const auto& c : cases) {
    GlApi api = complete;
    api.Viewport = nullptr;
    EXPECT_FALSE(LoadGlApiFrom(c.opengl, c.glu, api));
    EXPECT_EQ(api.Viewport, nullptr);
    EXPECT_EQ(api.DeleteContext, complete.DeleteContext);
  }
}

}  // namespace
