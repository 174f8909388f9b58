// The settings dialog's small pictures: the two 12 x 12 option boxes and the
// hand cursor over the web page address.
#pragma once

#include "picture_files.h"
#include "raster.h"

constexpr int kOptionSize = 12;

// Unselected: a dark grey frame shaded inside from light grey at the top
// left to white. Selected: the same frame, a light inner ring and a glossy
// blue centre, lighter at the top left.
RgbImage MakeOptionPicture(bool selected);

// A 32 x 32 monochrome hand with the index finger raised; its tip is the hot
// spot at 12, 10.
MonoCursor MakeHandCursor();
