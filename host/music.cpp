// The saver run's music: the music module over the system's winmm calls,
// reading the shared settings.
#include "music.h"

#include "settings.h"
#include "winmm_multimedia.h"
#include "zentrope_bgm.h"

namespace host {

namespace {

class BgmMusic : public Music {
 public:
  void CdOpen() override { bgm_.CdOpen(); }
  void CdWatch() override { bgm_.CdWatch(); }
  void CdClose() override { bgm_.CdClose(); }
  bool CdWatchOn() const override { return bgm_.CdWatchOn(); }
  void Mp3Start() override { bgm_.Mp3Start(); }
  void Mp3Watch() override { bgm_.Mp3Watch(); }
  void Mp3Stop() override { bgm_.Mp3Stop(); }
  void WavStart() override { bgm_.WavStart(); }
  void WavStop() override { bgm_.WavStop(); }

 private:
  WinmmMultimedia device_;
  Zentrope_BGM bgm_{device_, g_settings.BgmRepeat, g_settings.BgmFile};
};

BgmMusic g_music;

}  // namespace

Music& SaverMusic() { return g_music; }

}  // namespace host
