#include "command_state.h"

namespace controls {

namespace {

using S = ButtonState;
using P = StatePicture;

Reaction Paint(P picture) { return Reaction{picture, false}; }

Reaction OnMouseMove(CommandState& s) {
  if (s.State == S::Idle) {
    s.State = S::Hover;
    return Paint(P::HighLight);
  }
  // Coming back while the left button is still held after leaving keeps
  // Focused, so the release raises no Click: dragging off cancels.
  if (s.State == S::Focused && !s.LeftButtonDown) {
    s.State = S::FocusedHover;
    return Paint(P::HighLightSelect);
  }
  return {};
}

Reaction OnRelease(CommandState& s, bool left) {
  Reaction reaction;
  if (left) {
    s.LeftButtonDown = false;
    if (s.State == S::Hover) reaction.Paint = P::Normal;
    if (s.State == S::FocusedHover) reaction.Paint = P::HighLightSelect;
  }
  reaction.Click = s.State != S::Focused;
  return reaction;
}

Reaction OnFocusGained(CommandState& s) {
  if (s.State == S::Hover) {
    s.State = S::FocusedHover;
    return Paint(P::Pressed);
  }
  s.State = S::Focused;
  return Paint(P::Selected);
}

// The look a state shows when nothing is pressed.
P RestingLook(S state) {
  switch (state) {
    case S::Hover: return P::HighLight;
    case S::Focused: return P::Selected;
    case S::FocusedHover: return P::HighLightSelect;
    default: return P::Normal;
  }
}

// Space clicks as the system's buttons do: pressed on the way down, a click
// on the way up, none when the focus has gone in between.
Reaction OnSpaceUp(CommandState& s) {
  if (!s.SpacePressed) return {};
  s.SpacePressed = false;
  return Reaction{RestingLook(s.State), true};
}

Reaction OnFocusLost(CommandState& s) {
  s.SpacePressed = false;
  if (s.State == S::Idle) return {};
  s.State = S::Idle;
  return Paint(P::Normal);
}

Reaction OnPollElsewhere(CommandState& s) {
  if (s.State == S::Hover) {
    s.State = S::Idle;
    return Paint(P::Normal);
  }
  if (s.State == S::FocusedHover) {
    s.State = S::Focused;
    return Paint(P::Selected);
  }
  return {};
}

}  // namespace

Reaction HandleButtonEvent(CommandState& state, ButtonEvent event) {
  if (!state.Enabled) return {};
  switch (event) {
    case ButtonEvent::MouseMove:
      return OnMouseMove(state);
    case ButtonEvent::LeftPress:
      state.LeftButtonDown = true;
      return Paint(P::Pressed);
    case ButtonEvent::OtherPress:
      return {};
    case ButtonEvent::LeftRelease:
      return OnRelease(state, true);
    case ButtonEvent::OtherRelease:
      return OnRelease(state, false);
    case ButtonEvent::FocusGained:
      return OnFocusGained(state);
    case ButtonEvent::FocusLost:
      return OnFocusLost(state);
    case ButtonEvent::PollElsewhere:
      return OnPollElsewhere(state);
    case ButtonEvent::ClickKey:
      // A click as the mouse's, with the look the focus already gives.
      return Reaction{std::nullopt, true};
    case ButtonEvent::SpaceDown:
      state.SpacePressed = true;
      return Paint(P::Pressed);
    case ButtonEvent::SpaceUp:
      return OnSpaceUp(state);
  }
  return {};
}

void InitializeState(CommandState& state) { state.State = S::Idle; }

StatePicture EnabledLookPicture(const CommandState& state) {
  return state.Enabled ? P::Normal : P::Disable;
}

void UpdateGradientDirection(CommandState& state) {
  if (state.State == S::Idle || state.State == S::Focused) state.GradientInverted = false;
  if (state.State == S::Hover) state.GradientInverted = true;
}

}  // namespace controls
