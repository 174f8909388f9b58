// The saver run's music: the music module over the system's winmm calls,
// reading the shared settings.
#include "music.h"

#include "bgm_music.h"
#include "settings.h"
#include "winmm_multimedia.h"

namespace host {

namespace {

WinmmMultimedia g_winmm;
// Holds references to the settings only; it reads them at every call.
BgmMusic g_music(g_winmm, g_settings);

}  // namespace

Music& SaverMusic() { return g_music; }

}  // namespace host
