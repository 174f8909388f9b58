// The per-instance property store of a user control: named values that a
// form keeps for each control instance. Keys match without regard to case.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "font.h"

namespace rt {

using PropertyValue = std::variant<bool, int32_t, std::wstring, Font>;

// Conversions of a stored value to the type a property needs; a value that
// does not convert fails with a TypeMismatch (or Overflow) error.
bool ValueToBool(const PropertyValue& value);
int32_t ValueToInt32(const PropertyValue& value);
int16_t ValueToInt16(const PropertyValue& value);
uint8_t ValueToByte(const PropertyValue& value);
std::wstring ValueToText(const PropertyValue& value);
Font ValueToFont(const PropertyValue& value);

// Values compare as the store compares them: a number and a text that reads
// as the same number are equal (1 and "1"), booleans count as -1 and 0.
bool ValuesEqual(const PropertyValue& a, const PropertyValue& b);

class PropertyBag {
 public:
  // The stored value, or read_default when the key is missing.
  PropertyValue ReadProperty(const std::wstring& key, const PropertyValue& read_default) const;
  // Stores the value, or leaves the key out when the value equals
  // write_default.
  void WriteProperty(const std::wstring& key, const PropertyValue& value, const PropertyValue& write_default);

 private:
  struct Entry {
    std::wstring Key;
    PropertyValue Value;
  };
  const Entry* Find(const std::wstring& key) const;
  std::vector<Entry> entries_;
};

}  // namespace rt
