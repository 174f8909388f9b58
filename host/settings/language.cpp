#include "language.h"

#include <windows.h>

namespace host {

namespace {

struct TextInBoth {
  Text text;
  const wchar_t* japanese;
  const wchar_t* english;
};

const TextInBoth kTexts[] = {
    {Text::MusicHeading, L"BGM", L"Music"},
    {Text::AudioCd, L"音楽CD", L"Audio CD"},
    {Text::RepeatTrack, L"曲目をﾘﾋﾟｰﾄ", L"Repeat track"},
    {Text::NoMusic, L"なし", L"None"},
    {Text::MusicFile, L"MP3、WAV", L"MP3, WAV"},
    {Text::Set, L"設定", L"OK"},
    {Text::Cancel, L"ｷｬﾝｾﾙ", L"Cancel"},
    {Text::FileDialogTitle, L"ﾌｧｲﾙを開く", L"Choose the music file"},
    {Text::FileFilterName, L"BGMﾌｧｲﾙ (MP3 WAV)", L"Music files (MP3, WAV)"},
    {Text::FileNameNotKept, L"このﾌｧｲﾙ名はこのｼｽﾃﾑでは保存できません。\nﾌｧｲﾙ名を変えるか、別のﾌｧｲﾙを選んでください。",
     L"This file's name cannot be kept on this system.\nRename the file, or choose another one."},
    {Text::ShortNameKept, L"このﾌｧｲﾙ名はこのｼｽﾃﾑでは保存できないため、短い名前で保存します:\n",
     L"This file's name cannot be kept on this system, so it is kept under its short name:\n"},
    {Text::DisplayHeading, L"画面", L"Display"},
    {Text::PressAction, L"押す", L"Press"},
    {Text::CheckAction, L"チェックする", L"Check"},
    {Text::UncheckAction, L"チェックを外す", L"Uncheck"},
    {Text::JumpAction, L"ジャンプ", L"Jump"},
};

}  // namespace

Language LanguageForUi(uint16_t ui_language) {
  return PRIMARYLANGID(ui_language) == LANG_JAPANESE ? Language::Japanese : Language::English;
}

Language UserLanguage() { return LanguageForUi(GetUserDefaultUILanguage()); }

const wchar_t* TextOf(Text text, Language language) {
  for (const TextInBoth& row : kTexts)
    if (row.text == text) return language == Language::Japanese ? row.japanese : row.english;
  return L"";
}

// Tahoma, on every Windows since long before 7, at the size of the system's
// own dialogs: at 8 points its lines fit the design's 195-twip labels at 96
// and at 120 dots per inch, where the Japanese face's 9.75 points would not.
rt::Font DialogFont(Language language) {
  if (language == Language::Japanese) return rt::JapaneseGothicFont();
  rt::Font font;
  font.Name = L"Tahoma";
  font.Size = 8;
  return font;
}

}  // namespace host
