// Speech read-out of the main window: one synthesiser instance for the run
// (or none), the mute setting, and the say and read-out operations.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/speech/phrases.h"
#include "app/speech/synthesiser.h"

namespace vx::speech {

enum class Wait { No, Yes };

class Speech {
 public:
  // With no synthesiser, speech is skipped for the whole run.
  explicit Speech(std::unique_ptr<Synthesiser> synthesiser);
  // The run's speech on the sound device; without a device or voice it has
  // no synthesiser.
  static std::unique_ptr<Speech> createForDevice();
  // Stops any phrase still being spoken and releases the synthesiser.
  ~Speech();

  bool available() const { return synthesiser_ != nullptr; }
  bool muted() const { return muted_; }
  void setMuted(bool muted) { muted_ = muted; }

  // Holding Shift and Ctrl at the moment of a phrase skips it. The default
  // asks the keyboard; tests put their own question here.
  void setSkipRequested(std::function<bool()> skipRequested) {
    skipRequested_ = std::move(skipRequested);
  }

  // Says a phrase, cutting off one still being spoken. Only the closing
  // phrase waits.
  void say(Phrase phrase, Wait wait = Wait::No);
  void sayNotation(std::string_view notation, Wait wait);
  // Reads out a field's displayed value (the Speak button). The caller
  // checks that a field in display mode is active.
  void readOutValue(std::string_view valueString, bool negative);

 private:
  std::unique_ptr<Synthesiser> synthesiser_;
  bool muted_ = false;
  std::function<bool()> skipRequested_;
};

}  // namespace vx::speech
