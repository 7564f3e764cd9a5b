// espeak-ng behind the synthesiser interface.
#include "app/speech/espeak_synthesiser.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include "app/speech/phonetic_reading.h"

namespace vx::speech {
namespace {

bool instanceAlive = false;

constexpr const char* kVoice = "ja";

int collect(short* wav, int count, espeak_EVENT* events) {
  auto* samples = static_cast<std::vector<short>*>(events ? events->user_data : nullptr);
  if (wav && count > 0 && samples) samples->insert(samples->end(), wav, wav + count);
  return 0;
}

// espeak-ng is loaded once and stays for the run: terminating it right after
// initialising can deadlock on its background queue (espeak-ng 1.51), and an
// instance only switches the output mode.
bool loaded() {
  static const bool ok = [] {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const bool initialised = espeak_ng_Initialize(&context) == ENS_OK;
    espeak_ng_ClearErrorContext(&context);
    return initialised;
  }();
  return ok;
}

bool start(espeak_ng_OUTPUT_MODE mode) {
  return loaded() && espeak_ng_InitializeOutput(mode, 0, nullptr) == ENS_OK &&
         espeak_ng_SetVoiceByName(kVoice) == ENS_OK;
}

// The text goes to espeak-ng with its terminating zero.
espeak_ng_STATUS synthesiseText(const std::string& text, void* userData) {
  return espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                              userData);
}

// espeak-ng opens the sound device only when it first plays, so a missing
// device shows up as an audio error of a (silent) trial phrase.
bool soundDeviceOpens() {
  if (!start(static_cast<espeak_ng_OUTPUT_MODE>(ENOUTPUT_MODE_SYNCHRONOUS | ENOUTPUT_MODE_SPEAK_AUDIO)))
    return false;
  const int volume = espeak_GetParameter(espeakVOLUME, 1);
  espeak_ng_SetParameter(espeakVOLUME, 0, 0);
  const bool opens = synthesiseText("あ", nullptr) == ENS_OK;
  espeak_ng_SetParameter(espeakVOLUME, volume, 0);
  return opens;
}

}  // namespace

std::unique_ptr<EspeakSynthesiser> EspeakSynthesiser::create(Output output) {
  if (instanceAlive) return nullptr;
  if (output == Output::Device && !soundDeviceOpens()) return nullptr;
  const auto mode = output == Output::Device ? ENOUTPUT_MODE_SPEAK_AUDIO : ENOUTPUT_MODE_SYNCHRONOUS;
  if (!start(mode)) return nullptr;
  espeak_SetSynthCallback(collect);
  instanceAlive = true;
  return std::unique_ptr<EspeakSynthesiser>(new EspeakSynthesiser(output, espeak_ng_GetSampleRate()));
}

EspeakSynthesiser::EspeakSynthesiser(Output output, int sampleRate)
    : output_(output), sampleRate_(sampleRate) {}

EspeakSynthesiser::~EspeakSynthesiser() {
  if (isPlaying()) stop();
  instanceAlive = false;
}

void EspeakSynthesiser::synthesise(std::string_view notation) {
  lastReading_ = toReading(notation);
  // Device output plays the sound itself; only the buffer collects samples.
  synthesiseText(lastReading_, output_ == Output::Buffer ? &samples_ : nullptr);
}

void EspeakSynthesiser::play(std::string_view notation) { synthesise(notation); }

void EspeakSynthesiser::playSync(std::string_view notation) {
  synthesise(notation);
  espeak_ng_Synchronize();
}

bool EspeakSynthesiser::isPlaying() const { return output_ == Output::Device && espeak_IsPlaying() != 0; }

// Buffer output is synthesised synchronously, so there is never anything to
// cancel; espeak-ng's cancel would wait for a background queue that this
// mode does not serve.
void EspeakSynthesiser::stop() {
  if (output_ == Output::Device) espeak_ng_Cancel();
}

}  // namespace vx::speech
