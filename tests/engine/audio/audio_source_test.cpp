/*
 * Plays sounds through SDL's disk driver, which writes to a file what the speakers would get, and
 * checks the samples in it. Playback goes on in real time, so tests sleep or poll instead of
 * stepping the engine. The environment must be set before the first play, which opens the device,
 * and the recording is read after a restart has closed it.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/sound_mix.h"
#include "engine/scene/object.h"
#include "tests/support/hum.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

// The mixer runs on its own thread, in real time.
bool FallsSilent(const AudioSource& source) {
  // Gives up after 2000 waits of 5 ms, about ten seconds, so a sound that never ends fails the
  // test and does not hang it.
  for (int wait = 0; wait < 2000 && source.IsPlaying(); ++wait) usleep(5000);
  return !source.IsPlaying();
}

// Reads the recording once the device has closed.
std::vector<std::int16_t> Recorded(TestEngine& engine, const std::string& recording) {
  engine.Restart();
  const std::string bytes = ReadFile(recording).value_or("");
  // Two bytes make a sample. A missing recording reads as an empty string and gives no samples.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    source->clip = Hum();
  }
  ~AudioSourceTest() override { unsetenv("SDL_AUDIODRIVER"); }

  TestEngine engine;
  // Declared after the engine because DataPath needs its data folder, and before the constructor's
  // body hands the path to SDL.
  const std::string recording = DataPath("speakers.raw");
  Ref<AudioSource> source = Object::Create("speaker").Add<AudioSource>();
};

TEST_F(AudioSourceTest, TheSpeakersGetTheClipAtItsVolumeAndPitch) {
  EXPECT_FALSE(ReadFile(recording)) << "the device is opened by the first play";
  source->SetVolume(0.5f);
  source->pitch = 2;
  source->Play();
  ASSERT_TRUE(FallsSilent(*source));
  // The muted play must add nothing but zeros, or the count of sounding bytes below would grow.
  source->SetMuted(true);
  source->PlayOnce(*Hum());
  ASSERT_TRUE(FallsSilent(*source));
  engine.Restart();

  std::string sound = ReadFile(recording).value();
  // Silence is written as zeros, so what is left are the bytes that sounded. This works because
  // neither byte of a sounding sample is zero here.
  std::erase(sound, '\0');
  ASSERT_EQ(sound.size(), 512 * 4) << "half as many frames, of two 16-bit samples each";
  EXPECT_EQ(sound.back(), 0x10) << "0x40 at half its volume and the effects' half";
}

TEST_F(AudioSourceTest, ALoopPausesResumesAndEndsWithItsObjectsActivity) {
  source->loop = true;
  source->Play();
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  // One pass of the clip is 1024 frames, about 23 ms, so a source still playing after 100 ms must
  // have looped.
  usleep(100'000);
  EXPECT_TRUE(source->IsPlaying());
  source->GetObject().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ABrokenClipOrAMissingDeviceOnlyWarns) {
  source->PlayOnce({"noise", "not a sound"});
  EXPECT_TRUE(engine.Logged("Cannot play \"noise\""));

  engine.Restart();
  // Set after the restart and before the next play, so that opening the device fails. The source
  // is made anew because the old one belonged to the engine's earlier run.
  setenv("SDL_AUDIODRIVER", "nowhere", 1);
  source = Object::Create("speaker").Add<AudioSource>();
  source->PlayOnce(*Hum());
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(engine.Logged("There is no sound"));
}

TEST_F(AudioSourceTest, AnEffectStartsOnceAFrameAndSoundsAtMostThreeTimesOver) {
  const auto bell = Tone("bell", 44100, 0x1000);
  EXPECT_GT(source->PlayOnce(*bell), 0.99);
  EXPECT_EQ(source->PlayOnce(*bell), 0) << "again in the same frame";
  EXPECT_GT(source->PlayOnce(*Hum()), 0) << "another clip in the same frame";
  // The first bell is still sounding. Two more make three, and the fourth is turned away.
  for (const bool starts : {true, true, false}) {
    engine.RunFrames(1);
    EXPECT_EQ(source->PlayOnce(*bell) > 0, starts);
  }
}

TEST_F(AudioSourceTest, EffectsPilingUpAtFullVolumeAreHeldUnderTheCeilingNotClipped) {
  // Five loud effects at once would add up to twice full scale.
  for (const char* name : {"a", "b", "c", "d", "e"}) source->PlayOnce(*Tone(name, 8820, 0x7000));
  // Each tone peaks at 28672 and effects play at half volume, so five add up to 71680 against a
  // full scale of 32768.
  ASSERT_TRUE(FallsSilent(*source));
  const std::vector<std::int16_t> samples = Recorded(engine, recording);

  const int ceiling = static_cast<int>(std::lround(32768 * std::pow(10, kMixCeiling / 20)));
  // The projection only guides the comparison: max returns the sample itself, which may be
  // negative, hence the abs in the checks.
  const auto peak = std::ranges::max(samples, {}, [](std::int16_t s) { return std::abs(s); });
  EXPECT_LE(std::abs(peak), ceiling);
  EXPECT_GT(std::abs(peak), ceiling * 9 / 10) << "held, not silenced";
}

TEST_F(AudioSourceTest, StreamedMusicLoopsAndCrossFadesOverItsWholeFadeTimeAtAnyVolume) {
  // At half volume, as the game's music plays: a fade still takes its whole time.
  constexpr int kLow = 0x1000;
  // The tones are made at twice these levels, since the volume of 0.5 halves them again on the way
  // to the recording.
  constexpr int kHigh = 0x3000;
  source->streamed = source->loop = true;
  source->fadeSeconds = 0.1f;
  source->SetVolume(0.5f);
  // Shorter than it is heard for, so that it loops.
  source->clip = Tone("low", 2205, 2 * kLow);
  source->Play();
  usleep(300'000);
  source->clip = Tone("high", 2205, 2 * kHigh);
  source->Play();
  usleep(400'000);
  const std::vector<std::int16_t> samples = Recorded(engine, recording);

  // Decoding and mixing may round a level by a little.
  constexpr int kNear = 16;
  // Accepts a sample less than 4 away from the level, to allow for rounding.
  const auto at = [](int level) { return [=](std::int16_t s) { return std::abs(s - level) < 4; }; };
  const auto first = std::ranges::find_if(samples, [](std::int16_t s) { return s != 0; });
  const auto low = std::find_if(first, samples.end(), at(kLow));
  // Until the device closed, when it had begun to fade out.
  const auto end = std::find_if(samples.rbegin(), samples.rend(), at(kHigh)).base();
  // If the low level was never reached, low is the end of the samples, and if the high one was
  // not, end is their beginning. Both stop the test here, before the range is counted.
  ASSERT_LT(low, end);
  const auto count = [low, end](int above, int below) {
    return std::count_if(low, end, [=](std::int16_t s) { return s > above && s < below; });
  };
  // Two speakers: 88.2 samples a millisecond.
  EXPECT_NEAR(static_cast<double>(low - first), 8820, 300) << "it fades in over 0.1 s";
  EXPECT_EQ(count(-1, kLow - kNear), 0) << "no gap at a loop or in the change";
  EXPECT_NEAR(static_cast<double>(count(kLow + kNear, kHigh - kNear)), 8820, 300)
      << "it fades over 0.1 s to the next piece";
  // One pass of the tone is 2205 frames, or 4410 samples, so more than 8820 at full level takes
  // over two passes.
  EXPECT_GT(std::count_if(low, end, at(kHigh)), 8820) << "and goes on looping";
}

}  // namespace
}  // namespace engine
