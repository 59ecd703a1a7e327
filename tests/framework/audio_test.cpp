/*
 * Checks sound by what reaches the speakers: SDL's disk driver writes the mixed output to a file,
 * and the tests look whether that file exists and holds anything but zeros. The fixture provides a
 * hum and points SDL at the file before a test makes a sound. No file at all is a stronger finding
 * than a silent one, as it means that the output was not even opened.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/host/preferences.h"
#include "engine/widgets/stage.h"
#include "framework/audio/audio_unit.h"
#include "framework/audio/sound_tool.h"
#include "framework/wiring.h"
#include "tests/support/hum.h"
#include "tests/support/test_engine.h"

namespace quib {
namespace {

class Audio : public testing::Test {
 protected:
  Audio() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    Singleton<Resources>().Provide("hum", Hum());
  }
  ~Audio() override { unsetenv("SDL_AUDIODRIVER"); }

  // The mixer writes on its own thread, in real time.
  bool SpeakersSound() const {
    // 2000 polls 5 ms apart give the mixer about ten seconds. A file that is not there yet reads
    // as empty and is tried again.
    for (int wait = 0; wait < 2000; ++wait, usleep(5000)) {
      if (ReadFile(recording).value_or("").find_first_not_of('\0') != std::string::npos)
        return true;
    }
    return false;
  }

  // Plays with the switch turned off, then with it on again.
  bool HeardOnlyWhenOn(void (SoundTool::*flip)(), void (*play)(SoundTool&)) {
    // The first flip turns the switch off only if it is on when this is called.
    SoundTool& sound = SoundTool::inst();
    (sound.*flip)();
    play(sound);
    // A name without a clip must not open the output either, or the file would exist below.
    sound.PlaySoundEffect("missing");
    game.RunFrames(4);
    if (ReadFile(recording)) return false;
    (sound.*flip)();
    play(sound);
    game.RunFrames(4);
    return SpeakersSound();
  }

  TestEngine game;
  const std::string recording = DataPath("speakers.raw");
};

TEST_F(Audio, TheSwitchesAreAnnouncedStoredAndReachEveryUnit) {
  auto& unit = Object::Create("torch").Add<AudioUnit>();
  unit.Play(Hum(), true, 1);
  int updates = 0;
  SoundTool::inst().AddListener(SoundEvent::MUTE_UPDATE, {&game, [&] { ++updates; }});
  for (const bool muted : {true, false}) {
    SoundTool::inst().SwitchSoundMute();
    EXPECT_EQ(unit.Mute(), muted);
    auto& late = Object::Create("bell").Add<AudioUnit>();
    late.Play(Hum(), false, 1);
    EXPECT_EQ(late.Mute(), muted) << "a unit that starts playing later obeys the switch too";
    // The default of -1 tells a stored 0 from nothing stored.
    EXPECT_EQ(Singleton<Preferences>().GetInt("sound_mute", -1), muted ? 1 : 0);
  }
  SoundTool::inst().SwitchMusicMute();
  // Two flips of the sound and one of the music.
  EXPECT_EQ(updates, 3);

  game.Restart();
  EXPECT_TRUE(SoundTool::inst().IsMusicMute());
  EXPECT_FALSE(SoundTool::inst().IsSoundMute());
}

TEST_F(Audio, MusicPlaysOnlyWhileItsSwitchIsOn) {
  EXPECT_TRUE(HeardOnlyWhenOn(&SoundTool::SwitchMusicMute,
                              [](SoundTool& sound) { sound.PlayBGM("hum", 0.5f); }));
}

TEST_F(Audio, EffectsPlayOnlyWhileTheSoundIsOn) {
  EXPECT_TRUE(HeardOnlyWhenOn(&SoundTool::SwitchSoundMute,
                              [](SoundTool& sound) { sound.PlaySoundEffect("hum", 0.5f); }));
}

TEST_F(Audio, ButtonsClickOnlyAfterInit) {
  FrameworkWiring::Get().sounds = [] {
    return std::vector<SoundRecord>{{.soundId = 27, .resPath = "hum"}};
  };
  SoundTool& sound = SoundTool::inst();
  Singleton<Stage>().onButtonTap();
  EXPECT_FALSE(ReadFile(recording));
  sound.Init();
  game.RunFrames(4);
  Singleton<Stage>().onButtonTap();
  EXPECT_TRUE(SpeakersSound());
}

TEST_F(Audio, AnEffectListedTwicePlaysItsFirstRow) {
  // Silent, so if the second row won, the recording would hold only zeros.
  Singleton<Resources>().Provide("hush", Tone("hush", 1024, 0));
  FrameworkWiring::Get().sounds = [] {
    return std::vector<SoundRecord>{{.soundId = 5, .resPath = "hum"},
                                    {.soundId = 5, .resPath = "hush"}};
  };
  SoundTool& sound = SoundTool::inst();
  sound.Init();
  game.RunFrames(4);
  sound.PlaySoundEffect(5);
  EXPECT_TRUE(SpeakersSound());
}

TEST_F(Audio, AUnitsVolumeGlidesAndArrives) {
  auto& unit = Object::Create("torch").Add<AudioUnit>();
  unit.Play(Hum(), true, 1);
  const auto& source = unit.GetObject().Require<AudioSource>();
  unit.SetVolume(0.2f, 0.25f);
  // A quarter of the way from 1 to 0.2 is covered at once: 1 - 0.25 * 0.8 = 0.8.
  EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
  game.Run(1);
  // Compared exactly: the glide has to land on the target, not just come near it.
  EXPECT_EQ(source.Volume(), 0.2f);
}

}  // namespace
}  // namespace quib
