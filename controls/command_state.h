// The skinned button's state table: which look a mouse, focus or poll event
// leads to, and whether it raises Click. No window is needed to run it.
#pragma once

#include <cstdint>
#include <optional>

#include "state_picture.h"

namespace controls {

enum class ButtonState : uint8_t {
  Unset = 0,         // before Initialize
  Idle = 1,          // no focus, cursor elsewhere
  Hover = 2,         // no focus, cursor over the button
  Focused = 3,       // focus, cursor elsewhere
  FocusedHover = 4,  // focus, cursor over the button
};

enum class ButtonEvent : uint8_t {
  MouseMove,      // over the button or its caption
  LeftPress,      // left button pressed over the button or its caption
  OtherPress,     // right or middle button pressed
  LeftRelease,
  OtherRelease,
  FocusGained,
  FocusLost,
  PollElsewhere,  // the mouse-leave poll found another window under the cursor
  ClickKey,       // Enter pressed on the focused button
  SpaceDown,      // Space pressed on the focused button (not a repeat)
  SpaceUp,        // Space released on the focused button
};

struct CommandState {
  ButtonState State = ButtonState::Unset;
  bool LeftButtonDown = false;
  bool GradientInverted = false;
  bool Enabled = false;
  bool SpacePressed = false;  // Space went down here and has not come up
};

struct Reaction {
  std::optional<StatePicture> Paint;  // the picture to paint, if any
  bool Click = false;                 // raise Click as the last step
};

// Applies one event to the state. A disabled button does nothing.
Reaction HandleButtonEvent(CommandState& state, ButtonEvent event);

// Initialize: Idle whatever the state was; paints nothing.
void InitializeState(CommandState& state);

// The picture ShowEnabledLook paints (a resize or a change of Enabled).
StatePicture EnabledLookPicture(const CommandState& state);

// Step one of every paint: Hover puts the shade colour at the top, Idle and
// Focused the light colour; Unset and FocusedHover keep the last direction.
void UpdateGradientDirection(CommandState& state);

}  // namespace controls
