// The six 64 x 25 state pictures of the skinned button. Only their outer
// 4 pixels are ever drawn: a light ring, a 1-pixel border and a 2-pixel
// inner rim, with rounded corners.
#pragma once

#include "raster.h"
#include "state_picture.h"

RgbImage MakeButtonPicture(controls::StatePicture which);
