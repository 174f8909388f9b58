// The skinned button's drawing: the two-colour vertical gradient and the
// frame copied from a state picture, each into a device context.
#pragma once

#include <windows.h>

#include "command_layout.h"

namespace controls {

constexpr COLORREF kGradientLight = RGB(255, 255, 255);
constexpr COLORREF kGradientShade = RGB(198, 197, 215);

// Fills width x height pixels from the top colour at the top edge to the
// bottom colour at the bottom edge: light over shade, or shade over light
// when inverted. Returns the result of GradientFill.
bool PaintGradient(HDC dc, int width_px, int height_px, bool inverted);

// Copies the eight frame pieces of a 64 x 25 state picture (selected into
// picture_dc) onto a button of the given size in twips, leaving the middle.
void CopyFramePieces(HDC dc, int width_twips, int height_twips, TwipsPerPixel scale, HDC picture_dc);

}  // namespace controls
