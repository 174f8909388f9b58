#include "conversions.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "errors.h"

namespace rt {

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

int DigitValue(wchar_t c) {
  if (IsDigit(c)) return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return 99;
}

// "&H..." or "&O..." (or "&..." octal) from `pos`: the digits as a 16-bit
// value when they fit in 16 bits, otherwise as a 32-bit one. Sets `end` to
// the first character after the digits; no digits or too many give nothing.
std::optional<double> ParseRadixNumber(const std::wstring& text, size_t pos, size_t& end) {
  if (pos >= text.size() || text[pos] != L'&') return std::nullopt;
  size_t i = pos + 1;
  int radix = 8;
  if (i < text.size() && (text[i] == L'H' || text[i] == L'h')) {
    radix = 16;
    ++i;
  } else if (i < text.size() && (text[i] == L'O' || text[i] == L'o')) {
    ++i;
  }
  uint64_t value = 0;
  size_t digits = 0;
  for (; i < text.size() && DigitValue(text[i]) < radix; ++i, ++digits) {
    value = value * radix + DigitValue(text[i]);
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  end = i;
  if (value <= 0xFFFF) return static_cast<double>(static_cast<int16_t>(value));
  return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

bool IsExponentLetter(wchar_t c, bool d_too) {
  return c == L'E' || c == L'e' || (d_too && (c == L'D' || c == L'd'));
}

// The longest decimal number that starts at `pos` (sign, digits, point,
// exponent with E, or also D); sets `end` past it. Nothing when there is not
// a single digit.
std::optional<double> ParseDecimal(const std::wstring& text, size_t pos, size_t& end, bool d_exponent) {
  std::string ascii;
  size_t i = pos;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) ascii += static_cast<char>(text[i++]);
  size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) ascii += static_cast<char>(text[i]);
  if (i < text.size() && text[i] == L'.') {
    ascii += '.';
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits) ascii += static_cast<char>(text[i]);
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && IsExponentLetter(text[i], d_exponent)) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == L'+' || text[j] == L'-')) exponent += static_cast<char>(text[j++]);
    size_t exponent_digits = 0;
    for (; j < text.size() && IsDigit(text[j]); ++j, ++exponent_digits) exponent += static_cast<char>(text[j]);
    if (exponent_digits > 0) {
      ascii += exponent;
      i = j;
    }
  }
  end = i;
  return std::strtod(ascii.c_str(), nullptr);
}

std::optional<double> ParseNumberAt(const std::wstring& text, size_t pos, size_t& end) {
  if (pos < text.size() && text[pos] == L'&') return ParseRadixNumber(text, pos, end);
  return ParseDecimal(text, pos, end, true);
}

// The whole text, blanks around it allowed, as one number of `parse`.
template <class Parse>
std::optional<double> ParseWholeText(const std::wstring& text, Parse parse) {
  size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  size_t end = first;
  std::optional<double> number = parse(text, first, end);
  if (!number) return std::nullopt;
  while (end < text.size() && IsBlank(text[end])) ++end;
  if (end != text.size()) return std::nullopt;
  return number;
}

}  // namespace

double RoundHalfEven(double value) { return std::nearbyint(value); }

int16_t ToInt16(double value) {
  const double whole = RoundHalfEven(value);
  if (!(whole >= -32768.0 && whole <= 32767.0)) throw Error(ErrorNumber::Overflow, "Overflow");
  return static_cast<int16_t>(whole);
}

int32_t ToInt32(double value) {
  const double whole = RoundHalfEven(value);
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) throw Error(ErrorNumber::Overflow, "Overflow");
  return static_cast<int32_t>(whole);
}

uint8_t ToByte(double value) {
  const double whole = RoundHalfEven(value);
  if (!(whole >= 0.0 && whole <= 255.0)) throw Error(ErrorNumber::Overflow, "Overflow");
  return static_cast<uint8_t>(whole);
}

std::optional<double> ParseNumber(const std::wstring& text) { return ParseWholeText(text, ParseNumberAt); }

std::optional<double> ParseDecimalNumber(const std::wstring& text) {
  return ParseWholeText(text, [](const std::wstring& t, size_t pos, size_t& end) {
    return ParseDecimal(t, pos, end, false);
  });
}

double TextToNumber(const std::wstring& text) {
  std::optional<double> number = ParseNumber(text);
  if (!number) throw Error(ErrorNumber::TypeMismatch, "Type mismatch");
  return *number;
}

double LeadingNumber(const std::wstring& text) {
  std::wstring packed;
  for (wchar_t c : text)
    if (c != L' ' && c != L'\t' && c != L'\n') packed += c;
  size_t end = 0;
  return ParseNumberAt(packed, 0, end).value_or(0.0);
}

std::wstring FormatHashHash(int32_t value) { return value == 0 ? std::wstring() : std::to_wstring(value); }

std::wstring NumberText(int32_t value) {
  return value < 0 ? std::to_wstring(value) : L" " + std::to_wstring(value);
}

std::wstring UpperCase(const std::wstring& text) {
  std::wstring upper = text;
  for (wchar_t& c : upper)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  return upper;
}

bool SameTextIgnoringCase(const std::wstring& a, const std::wstring& b) { return UpperCase(a) == UpperCase(b); }

}  // namespace rt
