// Value conversions the host relies on: rounding, reading numbers from text,
// checked narrowing to the integer types, and number formats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rt {

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -1.5 -> -2).
double RoundHalfEven(double value);

// Whole-number conversions: round halves to even, then fail with an Overflow
// error when the result does not fit the type.
int16_t ToInt16(double value);
int32_t ToInt32(double value);
uint8_t ToByte(double value);

// The whole text as a number: blanks around it are allowed, then an optional
// sign, digits with an optional decimal point and exponent (E or D), or &H
// hexadecimal / &O octal. Empty text or anything else gives no number.
std::optional<double> ParseNumber(const std::wstring& text);
// The whole text as a decimal number only: blanks around it, an optional
// sign, digits with an optional decimal point and an optional exponent with
// E. No hexadecimal, octal or D exponent.
std::optional<double> ParseDecimalNumber(const std::wstring& text);
// ParseNumber, failing with a TypeMismatch error when there is no number.
double TextToNumber(const std::wstring& text);

// The leading number of a text: blanks, tabs and line feeds are skipped
// anywhere, reading stops at the first character that cannot continue the
// number, and a text without one gives 0.
double LeadingNumber(const std::wstring& text);

// A whole number in the "##" format: its digits without leading zeros, a
// minus sign when negative, and the empty text for 0.
std::wstring FormatHashHash(int32_t value);

// A whole number as number text: a blank before a zero or positive value,
// a minus sign before a negative one (" 2", "-15").
std::wstring NumberText(int32_t value);

// Case-insensitive comparison of two names (keys, file types), ASCII letters.
bool SameTextIgnoringCase(const std::wstring& a, const std::wstring& b);
std::wstring UpperCase(const std::wstring& text);

}  // namespace rt
