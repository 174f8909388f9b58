// A multimedia device played from a script: every command is recorded in
// order, and each command gets the reply and result code scripted for it.
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "multimedia.h"

namespace host {

// A WAV file as a test builds it: 1 s of 16-bit mono PCM at 22050 Hz
// unless a field is set otherwise. Chunks holds the chunks after "WAVE";
// Bytes() gives the whole file.
struct WavFixture {
  uint16_t tag = 1, channels = 1, blockAlign = 2, bitsPerSample = 16;
  uint32_t rate = 22050, byteRate = 44100;
  uint32_t dataBytes = 44100;  // the bytes that follow the "data" header
  std::string fmtExtension;    // bytes of "fmt " after its 16 bytes of fields
  std::optional<uint32_t> dataSize, riffSize, fmtSize;  // claimed sizes, when not the true ones

  static std::string Le16(uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }
  static std::string Le32(uint32_t v) { return Le16(uint16_t(v & 0xFFFF)) + Le16(uint16_t(v >> 16)); }
  static std::string Chunk(const std::string& id, uint32_t size, const std::string& body) {
    return id + Le32(size) + body;
  }

  std::string Fmt() const {
    const std::string fields = Le16(tag) + Le16(channels) + Le32(rate) + Le32(byteRate) + Le16(blockAlign) +
                               Le16(bitsPerSample) + fmtExtension;
    return Chunk("fmt ", fmtSize.value_or(uint32_t(fields.size())), fields);
  }
  std::string Data() const {
    return Chunk("data", dataSize.value_or(dataBytes), std::string(dataBytes, '\x40'));
  }
  std::string Riff(const std::string& chunks) const {
    return "RIFF" + Le32(riffSize.value_or(uint32_t(4 + chunks.size()))) + "WAVE" + chunks;
  }
  std::string Bytes() const { return Riff(Fmt() + Data()); }
};

// A file held in memory.
class StringSource : public WavSource {
 public:
  explicit StringSource(std::string bytes) : bytes_(std::move(bytes)) {}
  uint64_t Size() const override { return bytes_.size(); }
  bool ReadAt(uint64_t offset, char* buffer, uint32_t length) override {
    if (offset > bytes_.size() || length > bytes_.size() - offset) return false;
    std::memcpy(buffer, bytes_.data() + offset, length);
    return true;
  }

 private:
  std::string bytes_;
};

// A file held in memory that counts itself among the open ones while it
// lives.
class CountedSource : public StringSource {
 public:
  CountedSource(std::string bytes, int& open) : StringSource(std::move(bytes)), open_(open) { ++open_; }
  ~CountedSource() override { --open_; }
  CountedSource(const CountedSource&) = delete;
  CountedSource& operator=(const CountedSource&) = delete;

 private:
  int& open_;
};

struct MciReply {
  MciReply(int32_t code = 0, const char* text = "", bool leavesBuffer = false)
      : code(code), text(text), leavesBuffer(leavesBuffer) {}
  int32_t code;
  std::string text;   // written into the caller's buffer on success
  bool leavesBuffer;  // succeeds without touching the buffer
};

struct SentCommand {
  std::string command;
  uint32_t replyLength;
  bool operator==(const SentCommand& o) const {
    return command == o.command && replyLength == o.replyLength;
  }
};

struct PlayedSound {
  std::optional<std::string> sound;  // nullopt: the null sound
  uint32_t flags;
  bool operator==(const PlayedSound& o) const { return sound == o.sound && flags == o.flags; }
};

class ScriptedMultimedia : public Multimedia {
 public:
  // Replies by command; a command not scripted succeeds with an empty reply.
  std::map<std::string, MciReply> replies;
  // Error texts by code; a code not listed has no text.
  std::map<int32_t, std::string> errorTexts;
  uint32_t waveOutDevices = 1;
  // Files by name, nullopt for one that cannot be opened; a file not listed
  // is a playable WAV.
  std::map<std::string, std::optional<std::string>> files;
  // Names of files that another program has open for writing.
  std::vector<std::string> beingWritten;
  // How many of the files opened are open now.
  int openFiles = 0;

  std::vector<SentCommand> sent;
  std::vector<PlayedSound> played;

  int32_t MciSendString(const char* command, char* reply, uint32_t replyLength) override {
    sent.push_back({command, replyLength});
    const auto it = replies.find(command);
    const MciReply r = it == replies.end() ? MciReply{} : it->second;
    if (r.code == 0 && !r.leavesBuffer && reply && replyLength > 0) Fill(r.text, reply, replyLength);
    return r.code;
  }

  bool MciGetErrorString(int32_t code, char* text, uint32_t textLength) override {
    const auto it = errorTexts.find(code);
    if (it == errorTexts.end()) return false;
    Fill(it->second, text, textLength);
    return true;
  }

  bool PlayWaveSound(const char* sound, uint32_t flags) override {
    played.push_back({sound ? std::optional<std::string>(sound) : std::nullopt, flags});
    return true;
  }

  uint32_t WaveOutDeviceCount() override { return waveOutDevices; }

  SoundFile OpenSoundFile(const char* path) override {
    SoundFile opened;
    if (std::find(beingWritten.begin(), beingWritten.end(), path) != beingWritten.end()) {
      opened.beingWritten = true;
      return opened;
    }
    const auto it = files.find(path);
    const std::optional<std::string> file = it == files.end() ? WavFixture().Bytes() : it->second;
    if (file) opened.source = std::make_unique<CountedSource>(*file, openFiles);
    return opened;
  }

  // The commands sent so far, without their buffer lengths.
  std::vector<std::string> Commands() const {
    std::vector<std::string> out;
    for (const SentCommand& s : sent) out.push_back(s.command);
    return out;
  }

 private:
  // As the system does: the text and a zero, cut to the buffer.
  static void Fill(const std::string& text, char* buffer, uint32_t length) {
    const size_t n = std::min<size_t>(text.size(), length - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
  }
};

}  // namespace host
