#include "conversions.h"
#include "errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

TEST(Rounding, HalvesGoToEvenAndNarrowingOverflows) {
  const struct {
    double value;
    double rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {1.4999, 1}, {2.51, 3}};
  for (const auto& c : cases) EXPECT_EQ(rt::RoundHalfEven(c.value), c.rounded) << c.value;

  EXPECT_EQ(rt::ToInt16(32767.4), 32767);
  EXPECT_EQ(rt::ToInt16(-32768.5), -32768);  // rounds to even, inside the range
  EXPECT_THROW(rt::ToInt16(32767.5), rt::Error);
  EXPECT_THROW(rt::ToInt16(40000), rt::Error);
  EXPECT_THROW(rt::ToInt16(-32769), rt::Error);
  EXPECT_THROW(rt::ToInt16(std::nan("")), rt::Error);
  try {
    rt::ToInt16(1e6);
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.Number(), rt::ErrorNumber::Overflow);
  }
  EXPECT_EQ(rt::ToInt32(2147483647.0), 2147483647);
  EXPECT_THROW(rt::ToInt32(2147483648.0), rt::Error);
  EXPECT_EQ(rt::ToByte(255.4), 255);
  EXPECT_THROW(rt::ToByte(-1), rt::Error);
}

TEST(ParseNumber, TheWholeTextMustBeANumber) {
  const struct {
    const wchar_t* text;
    std::optional<double> number;
  } cases[] = {
      {L"5", 5},          {L" 2", 2},           {L"1.7", 1.7},    {L"-1.5", -1.5}, {L"  12  ", 12},
      {L"\t3\t", 3},      {L"+4", 4},           {L".5", 0.5},     {L"5.", 5},      {L"1e3", 1000},
      {L"1D2", 100},      {L"2.5E-1", 0.25},    {L"&H10", 16},    {L"&HFFFF", -1}, {L"&O17", 15},
      {L"&H10000", 65536}, {L"", std::nullopt}, {L" ", std::nullopt}, {L"abc", std::nullopt},
      {L"12abc", std::nullopt}, {L"1 2", std::nullopt}, {L"-", std::nullopt}, {L".", std::nullopt},
      {L"1e", std::nullopt}, {L"&H", std::nullopt}, {L"１２", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::ParseNumber(c.text), c.number) << "'" << testing::PrintToString(std::wstring(c.text)) << "'";
  }
  EXPECT_THROW(rt::TextToNumber(L"letters"), rt::Error);
  EXPECT_EQ(rt::TextToNumber(L" 40000 "), 40000);
}

TEST(LeadingNumber, ReadsAsFarAsTheNumberGoes) {
  const struct {
    const wchar_t* text;
    double number;
  } cases[] = {
      {L"1234", 1234},       {L" 1234", 1234},  {L"12 34", 1234},   {L"\t\n56", 56},  {L"78abc", 78},
      {L"abc", 0},           {L"", 0},          {L"-12", -12},      {L"3.75x", 3.75}, {L"1e2", 100},
      {L"1e", 1},            {L"2.5.1", 2.5},   {L"&H1F", 31},      {L"&HG", 0},      {L"\r5", 0},
      {L"65536 junk", 65536},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::LeadingNumber(c.text), c.number) << testing::PrintToString(std::wstring(c.text));
}

TEST(NumberFormats, HashHashAndNumberText) {
  EXPECT_EQ(rt::FormatHashHash(0), L"");
  EXPECT_EQ(rt::FormatHashHash(7), L"7");
  EXPECT_EQ(rt::FormatHashHash(30), L"30");
  EXPECT_EQ(rt::FormatHashHash(-5), L"-5");
  EXPECT_EQ(rt::FormatHashHash(12345), L"12345");
  EXPECT_EQ(rt::NumberText(0), L" 0");
  EXPECT_EQ(rt::NumberText(2), L" 2");
  EXPECT_EQ(rt::NumberText(-15), L"-15");
  EXPECT_EQ(rt::UpperCase(L"/s xyz.Wav"), L"/S XYZ.WAV");
}

TEST(IgnoreErrors, AFailingStepIsSkippedAndTheNextRuns) {
  int steps = 0;
  rt::SkipOnError([&] { ++steps; });
  rt::SkipOnError([&] {
    rt::ToInt16(1e9);
    steps += 100;  // never reached
  });
  rt::SkipOnError([&] { ++steps; });
  EXPECT_EQ(steps, 2);
}

}  // namespace
