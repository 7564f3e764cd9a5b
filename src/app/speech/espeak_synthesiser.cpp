// espeak-ng behind the synthesiser interface.
#include "app/speech/espeak_synthesiser.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <chrono>
#include <functional>

#include "app/speech/pcaudio_output.h"
#include "app/speech/phonetic_reading.h"

namespace vx::speech {
namespace {

bool instanceAlive = false;

constexpr const char* kVoice = "ja";
// How often a phrase playing out on the device looks for a stop.
constexpr std::chrono::milliseconds kStopCheck{10};

// Takes each block of synthesised samples; false stops the synthesis.
using SampleSink = std::function<bool(const short* samples, int count)>;

int deliver(short* wav, int count, espeak_EVENT* events) {
  auto* sink = static_cast<SampleSink*>(events ? events->user_data : nullptr);
  if (!wav || count <= 0 || !sink) return 0;
  return (*sink)(wav, count) ? 0 : 1;
}

// espeak-ng is loaded once and stays for the run: terminating it right after
// initialising can deadlock on its background queue (espeak-ng 1.51). It
// always synthesises synchronously into our callback and never opens a
// sound device itself: its own device handling keeps a device open across
// re-initialisation and then fails every later phrase.
bool loaded() {
  static const bool ok = [] {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const bool initialised = espeak_ng_Initialize(&context) == ENS_OK;
    espeak_ng_ClearErrorContext(&context);
    return initialised &&
           espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) == ENS_OK;
  }();
  return ok;
}

// The text goes to espeak-ng with its terminating zero.
void synthesise(const std::string& text, SampleSink& sink) {
  espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                       nullptr, &sink);
}

}  // namespace

std::unique_ptr<EspeakSynthesiser> EspeakSynthesiser::create(Output output) {
  if (output == Output::Buffer) return create(std::unique_ptr<AudioOutput>());
  std::unique_ptr<AudioOutput> device = PcaudioOutput::create();
  return device ? create(std::move(device)) : nullptr;
}

std::unique_ptr<EspeakSynthesiser> EspeakSynthesiser::create(std::unique_ptr<AudioOutput> device) {
  if (instanceAlive || !loaded() || espeak_ng_SetVoiceByName(kVoice) != ENS_OK) return nullptr;
  const int rate = espeak_ng_GetSampleRate();
  if (device) {
    if (!device->open(rate)) return nullptr;
    device->close();
  }
  espeak_SetSynthCallback(deliver);
  instanceAlive = true;
  return std::unique_ptr<EspeakSynthesiser>(new EspeakSynthesiser(std::move(device), rate));
}

EspeakSynthesiser::EspeakSynthesiser(std::unique_ptr<AudioOutput> device, int sampleRate)
    : device_(std::move(device)), sampleRate_(sampleRate) {}

EspeakSynthesiser::~EspeakSynthesiser() {
  stop();
  instanceAlive = false;
}

void EspeakSynthesiser::play(std::string_view notation) { speak(notation, false); }

void EspeakSynthesiser::playSync(std::string_view notation) { speak(notation, true); }

void EspeakSynthesiser::speak(std::string_view notation, bool wait) {
  stop();
  lastReading_ = toReading(notation);
  if (!device_) {
    SampleSink keep = [this](const short* s, int n) {
      samples_.insert(samples_.end(), s, s + n);
      return true;
    };
    synthesise(lastReading_, keep);
    return;
  }
  cancel_ = false;
  if (wait) return playOnDevice(lastReading_);
  playing_ = true;
  player_ = std::thread([this, reading = lastReading_] {
    playOnDevice(reading);
    playing_ = false;
  });
}

// One phrase, start to end, on one thread: every call on the device comes
// from here, in the order open, write..., drain or flush, close.
void EspeakSynthesiser::playOnDevice(const std::string& reading) {
  if (!device_->open(sampleRate_)) return;
  const auto start = std::chrono::steady_clock::now();
  std::size_t written = 0;
  SampleSink toDevice = [&](const short* s, int n) {
    if (cancel_) return false;
    device_->write(s, static_cast<std::size_t>(n));
    written += static_cast<std::size_t>(n);
    return true;
  };
  synthesise(reading, toDevice);
  // Synthesis runs ahead of the sound: wait for the sound in small steps,
  // so that a stop can still cut it off.
  const auto heard =
      start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                  std::chrono::duration<double>(static_cast<double>(written) / sampleRate_));
  while (!cancel_ && std::chrono::steady_clock::now() < heard)
    std::this_thread::sleep_for(kStopCheck);
  if (cancel_)
    device_->flush();
  else
    device_->drain();
  device_->close();
}

bool EspeakSynthesiser::isPlaying() const { return playing_; }

void EspeakSynthesiser::stop() {
  if (!player_.joinable()) return;
  cancel_ = true;
  player_.join();
  playing_ = false;
}

}  // namespace vx::speech
