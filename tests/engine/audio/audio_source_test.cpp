#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/scene/object.h"
#include "tests/support/hum.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

// The mixer runs on its own thread, in real time.
bool FallsSilent(const AudioSource& source) {
  for (int wait = 0; wait < 2000 && source.IsPlaying(); ++wait) usleep(5000);
  return !source.IsPlaying();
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
  const std::string recording = DataPath("speakers.raw");
  Ref<AudioSource> source = Object::Create("speaker").Add<AudioSource>();
};

TEST_F(AudioSourceTest, TheSpeakersGetTheClipAtItsVolumeAndPitch) {
  EXPECT_FALSE(ReadFile(recording)) << "the device is opened by the first play";
  source->SetVolume(0.5f);
  source->pitch = 2;
  source->Play();
  ASSERT_TRUE(FallsSilent(*source));
  source->SetMuted(true);
  source->PlayOnce(*Hum());
  ASSERT_TRUE(FallsSilent(*source));
  engine.Restart();

  std::string sound = ReadFile(recording).value();
  std::erase(sound, '\0');
  ASSERT_EQ(sound.size(), 512 * 4) << "half as many frames, of two 16-bit samples each";
  EXPECT_EQ(sound.back(), 0x20);
}

TEST_F(AudioSourceTest, ALoopPausesResumesAndEndsWithItsObjectsActivity) {
  source->loop = true;
  source->Play();
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  usleep(100'000);
  EXPECT_TRUE(source->IsPlaying());
  source->GetObject().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ABrokenClipOrAMissingDeviceOnlyWarns) {
  source->PlayOnce({"noise", "not a sound"});
  EXPECT_TRUE(engine.Logged("Cannot play \"noise\""));

  engine.Restart();
  setenv("SDL_AUDIODRIVER", "nowhere", 1);
  source = Object::Create("speaker").Add<AudioSource>();
  source->PlayOnce(*Hum());
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(engine.Logged("There is no sound"));
}

}  // namespace
}  // namespace engine
