#include "property_bag.h"

#include "conversions.h"
#include "errors.h"

namespace rt {

namespace {

[[noreturn]] void Mismatch() { throw Error(ErrorNumber::TypeMismatch, "Type mismatch"); }

// The value as a number when it is one or reads as one.
std::optional<double> AsNumber(const PropertyValue& value) {
  if (auto* b = std::get_if<bool>(&value)) return *b ? -1.0 : 0.0;
  if (auto* i = std::get_if<int32_t>(&value)) return static_cast<double>(*i);
  if (auto* t = std::get_if<std::wstring>(&value)) return ParseNumber(*t);
  return std::nullopt;
}

}  // namespace

bool ValueToBool(const PropertyValue& value) {
  if (auto* t = std::get_if<std::wstring>(&value)) {
    if (SameTextIgnoringCase(*t, L"True")) return true;
    if (SameTextIgnoringCase(*t, L"False")) return false;
  }
  std::optional<double> number = AsNumber(value);
  if (!number) Mismatch();
  return *number != 0.0;
}

int32_t ValueToInt32(const PropertyValue& value) {
  std::optional<double> number = AsNumber(value);
  if (!number) Mismatch();
  return ToInt32(*number);
}

int16_t ValueToInt16(const PropertyValue& value) {
  std::optional<double> number = AsNumber(value);
  if (!number) Mismatch();
  return ToInt16(*number);
}

uint8_t ValueToByte(const PropertyValue& value) {
  std::optional<double> number = AsNumber(value);
  if (!number) Mismatch();
  return ToByte(*number);
}

std::wstring ValueToText(const PropertyValue& value) {
  if (auto* t = std::get_if<std::wstring>(&value)) return *t;
  if (auto* b = std::get_if<bool>(&value)) return *b ? L"True" : L"False";
  if (auto* i = std::get_if<int32_t>(&value)) return std::to_wstring(*i);
  Mismatch();
}

Font ValueToFont(const PropertyValue& value) {
  if (auto* f = std::get_if<Font>(&value)) return *f;
  Mismatch();
}

bool ValuesEqual(const PropertyValue& a, const PropertyValue& b) {
  if (a.index() == b.index()) return a == b;
  if (std::holds_alternative<Font>(a) || std::holds_alternative<Font>(b)) return false;
  std::optional<double> x = AsNumber(a), y = AsNumber(b);
  if (x && y) return *x == *y;
  return false;
}

const PropertyBag::Entry* PropertyBag::Find(const std::wstring& key) const {
  for (const Entry& entry : entries_)
    if (SameTextIgnoringCase(entry.Key, key)) return &entry;
  return nullptr;
}

PropertyValue PropertyBag::ReadProperty(const std::wstring& key, const PropertyValue& read_default) const {
  const Entry* entry = Find(key);
  return entry ? entry->Value : read_default;
}

void PropertyBag::WriteProperty(const std::wstring& key, const PropertyValue& value,
                                const PropertyValue& write_default) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (SameTextIgnoringCase(it->Key, key)) {
      entries_.erase(it);
      break;
    }
  }
  if (!ValuesEqual(value, write_default)) entries_.push_back({key, value});
}


}  // namespace rt
