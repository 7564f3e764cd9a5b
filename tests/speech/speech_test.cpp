// The say operations over a recording synthesiser, and espeak-ng's Japanese
// voice synthesising into memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/speech/espeak_synthesiser.h"
#include "app/speech/speech.h"

namespace vx::speech {
namespace {

// Records what the read-out asks of its synthesiser.
class RecordingSynthesiser : public Synthesiser {
 public:
  // The synthesiser keeps a reference to the log, so the log must outlive it; the fixture ensures
  // this by declaring `log` before `speech`.
  explicit RecordingSynthesiser(std::vector<std::string>& log) : log_(log) {}
  // Marking the phrase as playing makes the next `say` see `isPlaying()` and log a "stop" before
  // its own entry.
  void play(std::string_view notation) override {
    log_.push_back("play " + std::string(notation));
    playing_ = true;
  }
  // A waited phrase leaves `playing_` false, so nothing after it is cut off.
  void playSync(std::string_view notation) override {
    log_.push_back("wait " + std::string(notation));
  }
  bool isPlaying() const override { return playing_; }
  void stop() override {
    log_.push_back("stop");
    playing_ = false;
  }

 private:
  std::vector<std::string>& log_;
  bool playing_ = false;
};

class SpeechTest : public ::testing::Test {
 protected:
  SpeechTest() : speech(std::make_unique<RecordingSynthesiser>(log)) {
    // The skip check reads the fixture's flag at each call, so a test can flip `shiftAndCtrl`
    // between calls.
    speech.setSkipRequested([this] { return shiftAndCtrl; });
  }
  // Members are built in declaration order and destroyed in reverse, so `speech` is released while
  // `log` still exists.
  std::vector<std::string> log;
  bool shiftAndCtrl = false;
  Speech speech;
};

// The expected trace is the startup phrase played, then stopped by the closing phrase, which alone
// arrives as a waited "wait" entry.
TEST_F(SpeechTest, ANewPhraseCutsOffTheOneBeingSpokenAndOnlyTheClosingWaits) {
  speech.say(Phrase::Startup);
  speech.say(Phrase::Closing, Wait::Yes);
  EXPECT_EQ(log, (std::vector<std::string>{"play ばんとりっくす,きどう/か'ん';りよー。", "stop",
                                           "wait しゅうりよー/しま_ス。"}));
}

// Each condition on its own must keep the synthesiser untouched, so nothing at all reaches the
// log.
TEST_F(SpeechTest, MutedOrShiftCtrlHeldSaysNothing) {
  speech.setMuted(true);
  speech.say(Phrase::Startup);
  speech.setMuted(false);
  shiftAndCtrl = true;
  speech.say(Phrase::Closing, Wait::Yes);
  EXPECT_TRUE(log.empty());
}

TEST_F(SpeechTest, ReadsOutTheDisplayedValue) {
  speech.readOutValue("-1,234.5", true);
  speech.readOutValue("Error! ( 3 文字目 )", false);
  EXPECT_EQ(log, (std::vector<std::string>{"play まいなす<NUMK VAL=1234.5>+で_ス。", "stop",
                                           "play え'らー+で_ス。"}));
}

TEST_F(SpeechTest, ReleasingStopsAPhraseStillBeingSpoken) {
  {
    // This object shares the fixture's log, so its destruction at the closing brace is recorded
    // there.
    Speech local(std::make_unique<RecordingSynthesiser>(log));
    local.setSkipRequested({});
    local.say(Phrase::ScriptMode);
  }
  EXPECT_EQ(log.back(), "stop");
}

TEST(SpeechWithoutSynthesiser, SkipsEverything) {
  // With no synthesiser, `say` and `readOutValue` must simply do nothing.
  Speech speech(nullptr);
  EXPECT_FALSE(speech.available());
  speech.say(Phrase::Startup);
  speech.readOutValue("1", false);
}

TEST(EspeakSynthesiser, SynthesisesThePhrasesIntoMemory) {
  auto synth = EspeakSynthesiser::create(EspeakSynthesiser::Output::Buffer);
  ASSERT_NE(synth, nullptr) << "espeak-ng with its Japanese voice is installed";
  EXPECT_GT(synth->sampleRate(), 0);
  // A second instance is refused while the first is still held.
  EXPECT_EQ(EspeakSynthesiser::create(EspeakSynthesiser::Output::Buffer), nullptr)
      << "one instance at a time";

  auto* raw = synth.get();
  Speech speech(std::move(synth));
  speech.setSkipRequested({});
  speech.say(Phrase::Startup);
  EXPECT_EQ(raw->lastReading(), "ばんとりっくす、きどう かんりよー。");
  const std::size_t startup = raw->samples().size();
  // Half a second is `sampleRate() / 2` samples.
  EXPECT_GT(startup, static_cast<std::size_t>(raw->sampleRate() / 2))
      << "at least half a second of sound";

  speech.readOutValue("-1,234.5", true);
  EXPECT_EQ(raw->lastReading(), "まいなすせんにひゃくさんじゅうよんてんごです。");
  EXPECT_GT(raw->samples().size(), startup);
  bool audible = false;
  // Only samples after `startup` belong to the value read-out.
  for (std::size_t i = startup; i < raw->samples().size(); ++i) audible |= raw->samples()[i] > 1000;
  EXPECT_TRUE(audible);
}

TEST(EspeakSynthesiser, ANewInstanceCanFollowAReleasedOne) {
  // Each temporary is released at the end of its statement, so the second creation follows a
  // released instance.
  EXPECT_NE(EspeakSynthesiser::create(EspeakSynthesiser::Output::Buffer), nullptr);
  EXPECT_NE(EspeakSynthesiser::create(EspeakSynthesiser::Output::Buffer), nullptr);
}

// Whether a sound device exists depends on the machine; either way the run
// gets a read-out object, and without a device it stays silent.
TEST(EspeakSynthesiser, DeviceOutputIsNoneWithoutASoundDevice) {
  auto speech = Speech::createForDevice();
  ASSERT_NE(speech, nullptr);
  if (!speech->available()) return;
  // Muting keeps a real device silent during the test.
  speech->setMuted(true);
  speech->say(Phrase::Startup);
}

}  // namespace
}  // namespace vx::speech
