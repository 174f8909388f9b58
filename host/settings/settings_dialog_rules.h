// The settings dialog's rules that need no window: the gradient rows, the
// window's place, the repeat box's text and which controls the kind enables.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// Brightness of gradient row y for an inner height of `height` pixels: half a
// sine wave, dark at the top and bottom and 220 in the middle.
int SineGradientLevel(int y, double height);

// The window's left (divisor 2) or top (divisor 3) edge in twips: the free
// space rounded to whole twips, divided and cut towards zero.
double PlaceInScreen(double screen_twips, double window_twips, int divisor);

// The repeat box's text as the track to repeat: the number rounded to the
// nearest whole one; empty text, letters or a number outside 16 bits give 0.
int16_t RepeatFromText(const std::wstring& text);

// The repeat box is for the audio CD only, the file button for the file kind.
bool RepeatBoxEnabledFor(int kind);
bool FileButtonEnabledFor(int kind);

}  // namespace host
