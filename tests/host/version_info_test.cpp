#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The host program's identity, as Explorer shows it from its version resource.
TEST(HostIdentity, VersionInformationNamesTheProgram) {
  const char* bin = std::getenv("ZENTROPE_BIN");
  ASSERT_NE(bin, nullptr);
  const std::string path = std::string("Z:") + bin + "/3D_Zentrope.scr";
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  ASSERT_GT(size, 0u) << path;
  std::vector<char> data(size);
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, data.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                             &length));
  EXPECT_EQ(translation[0], 0x0411);
  EXPECT_EQ(translation[1], 1200);

  const struct {
    const char* name;
    const char* value;
  } strings[] = {
      {"FileVersion", "1.00"},
      {"ProductVersion", "1.00"},
      {"ProductName", "3D_Zentrope (ScreenSaver)"},
      {"LegalTrademarks", "3D_Zentrope (ScreenSaver)"},
      {"InternalName", "3D_Zentrope"},
      {"OriginalFilename", "3D_Zentrope.scr"},
      {"CompanyName", "Ostrel"},
      {"LegalCopyright", "Ostrel"},
  };
  for (const auto& s : strings) {
    char* value = nullptr;
    const std::string query = std::string("\\StringFileInfo\\041104B0\\") + s.name;
    ASSERT_TRUE(VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &length)) << s.name;
    EXPECT_STREQ(value, s.value) << s.name;
  }
}

}  // namespace
