// The synthesiser on espeak-ng's Japanese voice. espeak-ng keeps one global
// state per process, so at most one instance exists at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/speech/synthesiser.h"

namespace vx::speech {

class EspeakSynthesiser final : public Synthesiser {
 public:
  enum class Output {
    Device,  // played on the sound device, in the background
    Buffer,  // collected in memory (tests, and runs without a device)
  };

  // None when espeak-ng or its Japanese voice cannot be loaded, when another
  // instance exists, or (for Device) when no sound device can be opened.
  static std::unique_ptr<EspeakSynthesiser> create(Output output);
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
  EspeakSynthesiser(Output output, int sampleRate);
  void synthesise(std::string_view notation);

  Output output_;
  int sampleRate_;
  std::string lastReading_;
  std::vector<short> samples_;
};

}  // namespace vx::speech
