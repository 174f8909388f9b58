// The cloud of one frame computed side by side on the processor's widest
// usable instructions, bit for bit what the plain loop computes.
#pragma once

#include "point_cloud.h"

enum class CloudPath { kSse2, kAvx2 };

// The widest path this processor and system can run, chosen once at start.
CloudPath BestCloudPath();
bool CloudPathAvailable(CloudPath path);

// Writes the grid's points in the order they are sent; returns their number.
// A path this machine cannot run is computed on SSE2.
int ComputeCloudFast(float counter_step, CloudPoint* points, CloudPath path);
int ComputeCloudFast(float counter_step, CloudPoint* points);
