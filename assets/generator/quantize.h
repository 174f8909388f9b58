// Reduces a picture to a palette of at most 256 colours for the icon.
#pragma once

#include "picture_files.h"
#include "raster.h"

// Median cut over the picture's own colours, then each pixel to its nearest
// palette entry. A picture with few enough colours keeps them exactly.
IndexedImage Quantize(const RgbImage& image, int max_colours = 256);
