/*
 * Puts a pcaudiolib audio object behind AudioOutput. create() first looks for a PulseAudio socket
 * or an ALSA card and only then builds the library object; after that, open, write, drain and
 * flush pass straight to the library. open_ records whether open() succeeded, so close() and the
 * destructor close only an object that is actually open.
 */
#include "app/speech/pcaudio_output.h"

#include <pcaudiolib/audio.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vx::speech {
namespace {

bool pulseAudioServerRuns() {
  // A set, non-empty PULSE_SERVER counts as a running server without any look for the socket.
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  return runtime && *runtime &&
         std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", ec);
}

bool alsaHasACard() {
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  // A missing or empty card list counts as having no card.
  return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

}  // namespace

std::unique_ptr<PcaudioOutput> PcaudioOutput::create() {
  if (!pulseAudioServerRuns() && !alsaHasACard()) return nullptr;
  audio_object* device = create_audio_device_object(nullptr, "Vantrix", "Speech read-out");
  if (!device) return nullptr;
  return std::unique_ptr<PcaudioOutput>(new PcaudioOutput(device));
}

PcaudioOutput::~PcaudioOutput() {
  close();
  audio_object_destroy(device_);
}

bool PcaudioOutput::open(int sampleRate) {
  open_ = audio_object_open(device_, AUDIO_OBJECT_FORMAT_S16LE, static_cast<uint32_t>(sampleRate),
                            1) == 0;
  return open_;
}

void PcaudioOutput::write(const short* samples, std::size_t count) {
  // The count is in samples; the library takes bytes, two per 16-bit sample.
  audio_object_write(device_, samples, count * sizeof(short));
}

void PcaudioOutput::drain() { audio_object_drain(device_); }

void PcaudioOutput::flush() { audio_object_flush(device_); }

void PcaudioOutput::close() {
  if (!open_) return;
  audio_object_close(device_);
  open_ = false;
}

}  // namespace vx::speech
