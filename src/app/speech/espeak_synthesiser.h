// The synthesiser on espeak-ng's Japanese voice. espeak-ng keeps one global
// state per process, so at most one instance exists at a time. espeak-ng
// only synthesises here; the samples go to memory or to an audio output
// that this class opens and closes itself, one phrase at a time.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/speech/audio_output.h"
#include "app/speech/synthesiser.h"

namespace vx::speech {

class EspeakSynthesiser final : public Synthesiser {
 public:
  enum class Output {
    Device,  // the system's sound output, played in the background
    Buffer,  // collected in memory (tests, and runs without a device)
  };

  // None when espeak-ng or its Japanese voice cannot be loaded, when another
  // instance exists, or (for Device) when the machine has no sound output
  // or it cannot be opened.
  static std::unique_ptr<EspeakSynthesiser> create(Output output);
  // Plays on `device`. It is opened once here, to see that it works, and
  // closed again; none when it does not open.
  static std::unique_ptr<EspeakSynthesiser> create(std::unique_ptr<AudioOutput> device);
  ~EspeakSynthesiser() override;

  void play(std::string_view notation) override;
  void playSync(std::string_view notation) override;
  bool isPlaying() const override;
  void stop() override;

  // What was handed to espeak-ng last (the reading text of the phrase).
  const std::string& lastReading() const { return lastReading_; }
  // Samples produced in Buffer output since the instance was created.
  const std::vector<short>& samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }

 private:
  EspeakSynthesiser(std::unique_ptr<AudioOutput> device, int sampleRate);
  // Synthesises the notation's reading: into memory, or on the device.
  void speak(std::string_view notation, bool wait);
  void playOnDevice(const std::string& reading);

  std::unique_ptr<AudioOutput> device_;  // null: Buffer output
  int sampleRate_;
  std::string lastReading_;
  std::vector<short> samples_;
  // The background phrase on the device; `cancel_` cuts it off.
  std::thread player_;
  std::atomic<bool> playing_{false};
  std::atomic<bool> cancel_{false};
};

}  // namespace vx::speech
