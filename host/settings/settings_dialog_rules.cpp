#include "settings_dialog_rules.h"

#include <cmath>

#include "conversions.h"

namespace host {

int SineGradientLevel(int y, double height) {
  const double level = std::fabs(220.0 * std::sin(y / (height / 3.142)));
  return static_cast<int>(rt::RoundHalfEven(level));
}

double PlaceInScreen(double screen_twips, double window_twips, int divisor) {
  return std::trunc(rt::RoundHalfEven(screen_twips - window_twips) / divisor);
}

int16_t RepeatFromText(const std::wstring& text) {
  const std::optional<double> number = rt::ParseNumber(text);
  if (!number) return 0;
  const double whole = rt::RoundHalfEven(*number);
  // A track number beyond 16 bits cannot be stored: it counts as no track.
  if (!(whole >= -32768.0 && whole <= 32767.0)) return 0;
  return static_cast<int16_t>(whole);
}

bool RepeatBoxEnabledFor(int kind) { return kind == 1; }
bool FileButtonEnabledFor(int kind) { return kind == 2; }

}  // namespace host
