#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Program {
  const char* file;
  const char* description;  // null: the program has none
};

// A program's identity, as Explorer shows it from its version resource.
void ExpectIdentity(const Program& program) {
  const char* bin = std::getenv("ZENTROPE_BIN");
  ASSERT_NE(bin, nullptr);
  const std::string path = std::string("Z:") + bin + "/" + program.file;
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
      {"OriginalFilename", program.file},
      {"CompanyName", "Ostrel"},
      {"LegalCopyright", "Ostrel"},
      {"FileDescription", program.description},
  };
  for (const auto& s : strings) {
    char* value = nullptr;
    const std::string query = std::string("\\StringFileInfo\\041104B0\\") + s.name;
    const bool found = VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &length);
    if (!s.value) {
      EXPECT_FALSE(found) << s.name;
      continue;
    }
    ASSERT_TRUE(found) << s.name;
    EXPECT_STREQ(value, s.value) << s.name;
  }
}

TEST(ProgramIdentity, VersionInformationNamesEachProgram) {
  const Program programs[] = {{"3D_Zentrope.scr", nullptr}, {"3D_Zentrope.dll", "3D_Zentrope renderer"}};
  for (const Program& program : programs) {
    SCOPED_TRACE(program.file);
    ExpectIdentity(program);
  }
}

}  // namespace
