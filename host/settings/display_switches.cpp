#include "display_switches.h"

namespace host {

const DisplaySwitch kDisplaySwitches[kDisplaySwitchCount] = {
    {&Settings::KeepResolution, L"KeepResolution", L"画面の解像度を変えない", L"Keep the screen's resolution",
     DialogStop::KeepResolution, L"/KeepResolution"},
    {&Settings::AnyInputEnds, L"AnyInputEnds", L"キーやマウスで終了", L"Any key or the mouse ends it",
     DialogStop::AnyInputEnds, L"/AnyInputEnds"},
    {&Settings::SteadySpeed, L"SteadySpeed", L"速い画面でも同じ速さ", L"Steady speed on fast displays",
     DialogStop::SteadySpeed, L"/SteadySpeed"},
    {&Settings::EveryMonitor, L"EveryMonitor", L"すべてのモニターに表示", L"The cloud on every monitor",
     DialogStop::EveryMonitor, L"/EveryMonitor"},
};

int SwitchAt(DialogStop stop) {
  for (int i = 0; i < kDisplaySwitchCount; ++i)
    if (kDisplaySwitches[i].stop == stop) return i;
  return -1;
}

}  // namespace host
