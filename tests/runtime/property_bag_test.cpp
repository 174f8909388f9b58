#include "errors.h"
#include "property_bag.h"
#include "stored_keys.h"

#include <gtest/gtest.h>

namespace {

using rt::PropertyBag;
using rt::PropertyValue;

TEST(PropertyBag, ReadsDefaultsAndLeavesOutWriteDefaults) {
  PropertyBag bag;
  EXPECT_EQ(rt::ValueToText(bag.ReadProperty(L"Caption", std::wstring(L"Command1"))), L"Command1");

  // A caption equal to its write default is not stored, so it comes back as
  // the different read default.
  bag.WriteProperty(L"Caption", std::wstring(L"Command"), std::wstring(L"Command"));
  EXPECT_FALSE(IsStored(bag, L"Caption"));
  EXPECT_EQ(rt::ValueToText(bag.ReadProperty(L"Caption", std::wstring(L"Command1"))), L"Command1");

  bag.WriteProperty(L"Caption", std::wstring(L"設定"), std::wstring(L"Command"));
  EXPECT_EQ(rt::ValueToText(bag.ReadProperty(L"caption", std::wstring(L"Command1"))), L"設定");

  // A number equals a text that reads as it: FirstRun 1 against "1".
  bag.WriteProperty(L"FirstRun", int32_t{1}, std::wstring(L"1"));
  EXPECT_FALSE(IsStored(bag, L"FirstRun"));
  EXPECT_EQ(rt::ValueToByte(bag.ReadProperty(L"FirstRun", std::wstring(L"1"))), 1);
  bag.WriteProperty(L"FirstRun", int32_t{0}, std::wstring(L"1"));
  EXPECT_EQ(rt::ValueToByte(bag.ReadProperty(L"FIRSTRUN", std::wstring(L"1"))), 0);

  bag.WriteProperty(L"Enabled", false, true);
  EXPECT_FALSE(rt::ValueToBool(bag.ReadProperty(L"enabled", true)));
  // Writing the default again removes the stored value.
  bag.WriteProperty(L"ENABLED", true, true);
  EXPECT_FALSE(IsStored(bag, L"Enabled"));
  EXPECT_TRUE(rt::ValueToBool(bag.ReadProperty(L"Enabled", true)));
}

TEST(PropertyBag, FontsAndConversions) {
  rt::Font ambient;
  rt::Font gothic;
  gothic.Name = L"ＭＳ Ｐゴシック";
  gothic.Size = 9.75;
  gothic.Charset = 128;
  PropertyBag bag;
  bag.WriteProperty(L"Font", ambient, ambient);
  EXPECT_FALSE(IsStored(bag, L"Font"));
  bag.WriteProperty(L"Font", gothic, ambient);
  EXPECT_EQ(rt::ValueToFont(bag.ReadProperty(L"font", ambient)), gothic);

  EXPECT_EQ(rt::ValueToInt16(std::wstring(L"1")), 1);
  EXPECT_EQ(rt::ValueToInt32(std::wstring(L" 255 ")), 255);
  EXPECT_TRUE(rt::ValueToBool(std::wstring(L"True")));
  EXPECT_TRUE(rt::ValueToBool(int32_t{-1}));
  EXPECT_EQ(rt::ValueToInt32(true), -1);
  EXPECT_THROW(rt::ValueToInt16(std::wstring(L"x")), rt::Error);
  EXPECT_THROW(rt::ValueToByte(int32_t{256}), rt::Error);
  EXPECT_THROW(rt::ValueToFont(std::wstring(L"Arial")), rt::Error);
}

}  // namespace
