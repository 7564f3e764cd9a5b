// The synthesiser on a sound device: what it asks of the device, in which
// order, for the probe at start, a phrase, a phrase cut off by the next, and
// a device that will not open. A fake device refuses to open twice, as
// PulseAudio ("Entity exists") and ALSA ("File exists") do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/speech/espeak_synthesiser.h"
#include "app/speech/pcaudio_output.h"

namespace vx::speech {
namespace {

// What the device was asked, shared with the test (the phrases play on the
// synthesiser's own thread). Runs of writes are one "write" entry.
struct DeviceLog {
  std::vector<std::string> calls() {
    std::lock_guard lock(mutex);
    return entries;
  }
  void add(const std::string& call) {
    std::lock_guard lock(mutex);
    if (call != "write" || entries.empty() || entries.back() != "write") entries.push_back(call);
  }
  std::mutex mutex;
  std::vector<std::string> entries;
};

class FakeDevice : public AudioOutput {
 public:
  FakeDevice(DeviceLog& log, bool opens = true) : log_(log), opens_(opens) {}
  bool open(int sampleRate) override {
    if (open_) {
      log_.add("open while open");
      return false;
    }
    log_.add("open " + std::to_string(sampleRate));
    open_ = opens_;
    return opens_;
  }
  void write(const short*, std::size_t count) override {
    log_.add(open_ && count > 0 ? "write" : "write while closed");
  }
  void drain() override { log_.add("drain"); }
  void flush() override { log_.add("flush"); }
  void close() override {
    log_.add(open_ ? "close" : "close while closed");
    open_ = false;
  }

 private:
  DeviceLog& log_;
  bool opens_;
  bool open_ = false;
};

void waitUntilSilent(const EspeakSynthesiser& synth) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (synth.isPlaying() && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

using Calls = std::vector<std::string>;

TEST(SpeechDevice, IsProbedByOneOpenAndCloseAndEveryPhraseFindsItClosed) {
  DeviceLog log;
  auto synth = EspeakSynthesiser::create(std::make_unique<FakeDevice>(log));
  ASSERT_NE(synth, nullptr) << "espeak-ng with its Japanese voice is installed";
  const std::string open = "open " + std::to_string(synth->sampleRate());
  EXPECT_EQ(log.calls(), (Calls{open, "close"})) << "the probe leaves the device closed";

  synth->play("あ");
  waitUntilSilent(*synth);
  synth->playSync("い");
  EXPECT_EQ(log.calls(), (Calls{open, "close", open, "write", "drain", "close", open, "write",
                                "drain", "close"}));
}

TEST(SpeechDevice, ANewPhraseCutsOffTheOneBeingSpoken) {
  DeviceLog log;
  auto synth = EspeakSynthesiser::create(std::make_unique<FakeDevice>(log));
  ASSERT_NE(synth, nullptr);
  const std::string open = "open " + std::to_string(synth->sampleRate());
  synth->play("ばんとりっくす,きどう/か'ん';りよー。");
  // Cut off once sound has reached the device, well before its two seconds are over.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (log.calls().size() < 4 && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(synth->isPlaying()) << "the start-up phrase lasts longer than this";
  synth->stop();
  EXPECT_FALSE(synth->isPlaying());
  synth->play("あ");
  waitUntilSilent(*synth);
  EXPECT_EQ(log.calls(), (Calls{open, "close", open, "write", "flush", "close", open, "write",
                                "drain", "close"}));
}

TEST(SpeechDevice, ADeviceThatWillNotOpenGivesNoSynthesiser) {
  DeviceLog log;
  EXPECT_EQ(EspeakSynthesiser::create(std::make_unique<FakeDevice>(log, false)), nullptr);
  EXPECT_NE(EspeakSynthesiser::create(std::make_unique<FakeDevice>(log)), nullptr)
      << "the refused instance is not left alive";
}

// A machine without sound: no output, and not a word from the sound
// libraries on the standard error.
TEST(SpeechDevice, NoSoundOutputIsFoundQuietly) {
  std::error_code ec;
  if (std::filesystem::exists("/proc/asound/cards", ec)) GTEST_SKIP() << "this machine has ALSA";
  unsetenv("PULSE_SERVER");
  unsetenv("XDG_RUNTIME_DIR");
  std::fflush(stderr);
  const int saved = dup(2);
  std::FILE* captured = std::tmpfile();
  dup2(fileno(captured), 2);
  const bool none = PcaudioOutput::create() == nullptr &&
                    EspeakSynthesiser::create(EspeakSynthesiser::Output::Device) == nullptr;
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  const long printed = std::ftell(captured);
  std::fclose(captured);
  EXPECT_TRUE(none);
  EXPECT_EQ(printed, 0);
}

}  // namespace
}  // namespace vx::speech
