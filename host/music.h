// The music routines a saver run calls: started from the saver form's load
// event, watched from its timers, stopped from its query-unload event.
#pragma once

namespace host {

class Music {
 public:
  virtual ~Music() = default;
  virtual void CdOpen() = 0;
  virtual void CdWatch() = 0;
  virtual void CdClose() = 0;
  // Whether the CD watch is to keep running, read after every CdWatch.
  virtual bool CdWatchOn() const = 0;
  virtual void Mp3Start() = 0;
  virtual void Mp3Watch() = 0;
  virtual void Mp3Stop() = 0;
  virtual void WavStart() = 0;
  virtual void WavStop() = 0;
};

// The music of this program's saver runs.
Music& SaverMusic();

}  // namespace host
