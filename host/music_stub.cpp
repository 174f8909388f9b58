// Silence, until the music module is linked in its place.
#include "music.h"

namespace host {

namespace {

class SilentMusic : public Music {
 public:
  void CdOpen() override {}
  void CdWatch() override {}
  void CdClose() override {}
  bool CdWatchOn() const override { return false; }
  void Mp3Start() override {}
  void Mp3Watch() override {}
  void Mp3Stop() override {}
  void WavStart() override {}
  void WavStop() override {}
};

SilentMusic g_silent_music;

}  // namespace

Music& SaverMusic() { return g_silent_music; }

}  // namespace host
