// The two pictures made from the cloud: the preview still and the program
// icon's images.
#pragma once

#include "raster.h"

constexpr int kPreviewWidth = 152;
constexpr int kPreviewHeight = 112;

// The saver's first frame as the preview shows it: drawn at seven times the
// preview's size (about the full screen's scale, so the points have the
// renderer's size) with the preview's own aspect, then shrunk by averaging.
RgbImage MakePreviewStill();

// The cloud turned a little, cut square around itself from a full-screen
// frame and shrunk to size x size.
RgbImage MakeIconPicture(int size);
