// Which of the given keys a property store holds: a missing key reads back
// as its default, here a number that no test stores.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "property_bag.h"

inline bool IsStored(const rt::PropertyBag& bag, const std::wstring& key) {
  constexpr int32_t kMissing = -0x5A5A5A5A;
  const rt::PropertyValue value = bag.ReadProperty(key, kMissing);
  const int32_t* number = std::get_if<int32_t>(&value);
  return number == nullptr || *number != kMissing;
}

inline std::vector<std::wstring> StoredKeys(const rt::PropertyBag& bag, const std::vector<std::wstring>& keys) {
  std::vector<std::wstring> stored;
  for (const std::wstring& key : keys)
    if (IsStored(bag, key)) stored.push_back(key);
  return stored;
}
