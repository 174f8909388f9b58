// The renderer's command line: the switches by which the host hands on the
// display settings that are on.
#pragma once

struct RendererOptions {
  bool KeepResolution = false;  // "/KeepResolution": no display switch, the screen's own mode
  bool AnyInputEnds = false;    // "/AnyInputEnds": any key or the mouse ends the run
  bool SteadySpeed = false;     // "/SteadySpeed": at most 60 frames a second, swaps wait for the display
  bool EveryMonitor = false;    // "/EveryMonitor": the cloud on every monitor in place of the covers
};

// The switches among the blank-separated words of the whole command line
// after the program's path, in any mix of upper and lower case. Every other
// word is ignored, so a renderer started by hand, with no arguments or with
// others, runs as it always has. Wide text, so that no character of a folder
// name is folded into a quote or a slash on the way.
RendererOptions ParseRendererOptions(const wchar_t* command_line);
