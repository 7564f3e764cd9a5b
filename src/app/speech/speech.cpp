// Say and read-out.
#include "app/speech/speech.h"

#include <QGuiApplication>

#include "app/speech/espeak_synthesiser.h"

namespace vx::speech {
namespace {

// Asks for the modifiers held right now, not those of the last input event, so the test is made as
// each phrase starts.
bool shiftAndCtrlHeld() {
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  return held.testFlag(Qt::ShiftModifier) && held.testFlag(Qt::ControlModifier);
}

}  // namespace

// The keyboard test is the default skip question; setSkipRequested replaces it.
Speech::Speech(std::unique_ptr<Synthesiser> synthesiser)
    : synthesiser_(std::move(synthesiser)), skipRequested_(shiftAndCtrlHeld) {}

std::unique_ptr<Speech> Speech::createForDevice() {
  return std::make_unique<Speech>(EspeakSynthesiser::create(EspeakSynthesiser::Output::Device));
}

Speech::~Speech() {
  if (synthesiser_ && synthesiser_->isPlaying()) synthesiser_->stop();
}

void Speech::say(Phrase phrase, Wait wait) { sayNotation(phraseText(phrase), wait); }

void Speech::sayNotation(std::string_view notation, Wait wait) {
  // An empty skip function counts as no request to skip.
  if (muted_ || !synthesiser_ || (skipRequested_ && skipRequested_())) return;
  // Stopping first makes a new phrase cut off the old one instead of waiting behind it.
  if (synthesiser_->isPlaying()) synthesiser_->stop();
  if (wait == Wait::Yes)
    synthesiser_->playSync(notation);
  else
    synthesiser_->play(notation);
}

void Speech::readOutValue(std::string_view valueString, bool negative) {
  sayNotation(valuePhrase(valueString, negative), Wait::No);
}

}  // namespace vx::speech
