// A font description as controls and the property store hold it.
#pragma once

#include <string>

namespace rt {

struct Font {
  std::wstring Name = L"MS Sans Serif";
  double Size = 8.25;  // points
  int Weight = 400;    // 400 normal, 700 bold
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
  int Charset = 1;  // DEFAULT_CHARSET; 128 is Shift-JIS

  bool operator==(const Font& other) const {
    return Name == other.Name && Size == other.Size && Weight == other.Weight && Italic == other.Italic &&
           Underline == other.Underline && Strikethrough == other.Strikethrough && Charset == other.Charset;
  }
  bool operator!=(const Font& other) const { return !(*this == other); }
};

}  // namespace rt
