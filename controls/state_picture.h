// The skinned button's six state pictures and their size: what the button
// paints from and what the picture generator draws.
#pragma once

#include <cstdint>

namespace controls {

enum class StatePicture : uint8_t { Normal, HighLight, HighLightSelect, Selected, Pressed, Disable };
constexpr int kStatePictureCount = 6;
constexpr int kStatePictureWidth = 64;   // pixels
constexpr int kStatePictureHeight = 25;  // pixels

}  // namespace controls
