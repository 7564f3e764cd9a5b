// The system's sound output through pcaudiolib (the library espeak-ng plays
// with): PulseAudio when a server runs, else ALSA.
#pragma once

#include <memory>

#include "app/speech/audio_output.h"

struct audio_object;

namespace vx::speech {

class PcaudioOutput final : public AudioOutput {
 public:
  // None when the machine has no sound output. That is decided from
  // PulseAudio's socket and ALSA's card list before any library is asked,
  // since asking ALSA without a card prints its complaints on every start.
  static std::unique_ptr<PcaudioOutput> create();
  ~PcaudioOutput() override;
  PcaudioOutput(const PcaudioOutput&) = delete;
  PcaudioOutput& operator=(const PcaudioOutput&) = delete;

  bool open(int sampleRate) override;
  void write(const short* samples, std::size_t count) override;
  void drain() override;
  void flush() override;
  void close() override;

 private:
  explicit PcaudioOutput(audio_object* device) : device_(device) {}

  audio_object* device_;
  bool open_ = false;
};

}  // namespace vx::speech
