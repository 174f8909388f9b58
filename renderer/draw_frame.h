// One frame of the cloud: the fixed GL calls around the computed points.
#pragma once

#include "point_cloud.h"

// Draws into the back buffer of the current context, with points of that
// many pixels, and advances the animation; always true.
bool DrawFrame(AnimationState& state, CloudFrame& frame, int point_size);

// Sends an already computed frame with the GL calls of a drawn frame.
void SendFrame(const CloudFrame& frame, int point_size);
