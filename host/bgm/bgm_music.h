// The saver run's music: the music module behind the interface the saver
// form calls, reading the shared settings.
#pragma once

#include "multimedia.h"
#include "music.h"
#include "settings.h"
#include "zentrope_bgm.h"

namespace host {

class BgmMusic : public Music {
 public:
  BgmMusic(Multimedia& device, const Settings& settings)
      : bgm_(device, settings.BgmRepeat, settings.BgmFile) {}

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
  Zentrope_BGM bgm_;
};

}  // namespace host
