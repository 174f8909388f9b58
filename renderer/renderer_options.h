// The renderer's command line: the switches by which the host hands on the
// display settings that are on.
#pragma once

struct RendererOptions {
  bool KeepResolution = false;  // "/KeepResolution": no display switch, the screen's own mode
  bool AnyInputEnds = false;    // "/AnyInputEnds": any key or the mouse ends the run
};

// The switches among the blank-separated words of the command line, in any
// mix of upper and lower case. Every other word is ignored, so a renderer
// started by hand, with no arguments or with others, runs as it always has.
RendererOptions ParseRendererOptions(const char* command_line);
