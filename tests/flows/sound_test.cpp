#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/host/preferences.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/panel.h"
#include "framework/audio/sound_tool.h"
#include "framework/messages/message.h"
#include "level/hero/hero_movement.h"
#include "tests/support/disk_speakers.h"
#include "tests/support/test_game.h"

namespace quib {
namespace {

// Long enough for a piece to fade in or out, and for a short effect to end.
constexpr double kSettle = 0.8;
constexpr double kHearing = 0.4;
// The clouds take longer than this to cover a level that is left, and the next theme starts only
// once they have.
constexpr double kCloudsClosing = 0.25;

// The game from its start, playing through speakers that record it.
class Sound : public testing::Test {
 protected:
  // With the switches so stored at the first start, in level 101.
  void StartLevel(bool musicOff = false, bool soundOff = false) {
    game_.emplace(TestGameOptions{.beforeStart = [=, first = true]() mutable {
      if (!std::exchange(first, false)) return;
      Singleton<Preferences>().SetInt(SoundTool::PREFS_KEY_MUSIC_MUTE, musicOff ? 1 : 0);
      Singleton<Preferences>().SetInt(SoundTool::PREFS_KEY_SOUND_MUTE, soundOff ? 1 : 0);
    }});
    TestGame::CompleteLevelsUpTo(100);
    EnterLevel();
  }

  void EnterLevel() { game_->Run("level 101 \n wait 0.5"); }

  // Plays on at the pace of the clock on the wall, as the mix goes.
  void Hear(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      game_->Driver().RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
  }

  // The loudest of the mix once what was sounding has settled.
  int PeakWhenSettled() {
    Hear(kSettle);
    const std::size_t from = speakers_.Frames();
    Hear(kHearing);
    return speakers_.PeakSince(from);
  }

  // Seconds from the key to the jump's sound, as if the game ran in real time, 60 frames a
  // second; none when there was no sound. The mix must be quiet before.
  std::optional<double> JumpLatency() {
    Hear(kSettle);
    const std::size_t before = speakers_.Frames();
    const int jumps = HeroMovementControllor::This()->jumpCount;
    game_->Run("down jump");
    int frames = 0;
    while (HeroMovementControllor::This()->jumpCount == jumps && frames < 10) {
      game_->Driver().RunFrame();
      ++frames;
    }
    // The jump's sound has started: it is in the mix from the next piece of it on.
    const std::size_t started = speakers_.Frames();
    game_->Run("up jump");
    Hear(kHearing);
    const auto onset = speakers_.OnsetSince(before);
    if (!onset) return std::nullopt;
    const std::size_t late = *onset > started ? *onset - started : 0;
    return static_cast<double>(late) / DiskSpeakers::kRate + frames / 60.0;
  }

  // The pages that the window's music and sound switches show.
  static std::string Switches(WindowId window) {
    std::string pages;
    for (const char* button : {"btnMusic", "btnSound"}) {
      const Ref<Panel> shown = playtest::FindWidget(window, button).As<Panel>();
      pages += shown->FindController("ctrlState")->SelectedPage() + " ";
    }
    return pages;
  }

  DiskSpeakers speakers_;
  std::optional<TestGame> game_;
};

TEST_F(Sound, MusicPlaysInTheLobbyAndInALevelAndStopsForAPauseOrAnAd) {
  game_.emplace();
  EXPECT_GT(PeakWhenSettled(), DiskSpeakers::kHeard) << "at home";
  TestGame::CompleteLevelsUpTo(100);
  EnterLevel();
  EXPECT_GT(PeakWhenSettled(), DiskSpeakers::kHeard) << "in the level";

  game_->Run("tap GAME btnPause \n until PAUSE");
  EXPECT_LE(PeakWhenSettled(), DiskSpeakers::kSilent) << "in the pause";
  game_->Run("tap PAUSE btnContinue \n wait 0.5");
  EXPECT_GT(PeakWhenSettled(), DiskSpeakers::kHeard) << "after the pause";

  Engine::Current().SetPaused(true);
  EXPECT_LE(PeakWhenSettled(), DiskSpeakers::kSilent) << "in the background";
  Engine::Current().SetPaused(false);
  EXPECT_GT(PeakWhenSettled(), DiskSpeakers::kHeard) << "back from the background";

  Message::Send(MsgType::ADS_WATCH_CHANGE, true);
  EXPECT_LE(PeakWhenSettled(), DiskSpeakers::kSilent) << "while an ad shows";
  Message::Send(MsgType::ADS_WATCH_CHANGE, false);
  EXPECT_GT(PeakWhenSettled(), DiskSpeakers::kHeard) << "after the ad";
}

TEST_F(Sound, AJumpIsHeardWithin60MillisecondsOfItsKey) {
  StartLevel(/*musicOff=*/true);
  EXPECT_LE(PeakWhenSettled(), DiskSpeakers::kSilent);
  const auto latency = JumpLatency();
  ASSERT_TRUE(latency);
  EXPECT_LE(*latency, 0.06);
}

TEST_F(Sound, EachSwitchSilencesItsOwnAtOnceAndStaysSoAfterARestart) {
  StartLevel();
  SoundTool::inst().SwitchSoundMute();
  EXPECT_GT(PeakWhenSettled(), DiskSpeakers::kHeard) << "the music goes on without the sound";

  SoundTool::inst().SwitchMusicMute();
  EXPECT_LE(PeakWhenSettled(), DiskSpeakers::kSilent) << "both off";
  EXPECT_FALSE(JumpLatency()) << "both off";

  SoundTool::inst().SwitchSoundMute();
  EXPECT_LE(PeakWhenSettled(), DiskSpeakers::kSilent) << "the music stays off";
  EXPECT_TRUE(JumpLatency()) << "the sound is back";

  game_->Restart();
  EXPECT_LE(PeakWhenSettled(), DiskSpeakers::kSilent) << "the music stays off at home";
  EnterLevel();
  EXPECT_TRUE(JumpLatency()) << "the sound stays on in a level";
  SoundTool::inst().SwitchMusicMute();
  EXPECT_GT(PeakWhenSettled(), DiskSpeakers::kHeard) << "the level's music starts at once";
}

TEST_F(Sound, ThePauseAndSettingsSwitchesSilenceAndRestoreAtOnceAndAreKeptForTheNextStart) {
  StartLevel();
  game_->Run("tap GAME btnPause \n until PAUSE");
  EXPECT_EQ(Switches(WindowId::PAUSE), "on on ");
  game_->Run("tap PAUSE btnMusic \n tap PAUSE btnSound");
  EXPECT_EQ(Switches(WindowId::PAUSE), "muted muted ");
  game_->Run("tap PAUSE btnContinue \n wait 0.2");
  EXPECT_LE(PeakWhenSettled(), DiskSpeakers::kSilent) << "both off in the level";
  EXPECT_FALSE(JumpLatency()) << "both off in the level";

  game_->Restart();
  EXPECT_LE(PeakWhenSettled(), DiskSpeakers::kSilent) << "the music stays off at home";
  game_->GoToLobby();
  game_->Run("tap LOBBY btnSetting \n until SETTING");
  EXPECT_EQ(Switches(WindowId::SETTING), "muted muted ");
  game_->Run("tap SETTING btnMusic");
  EXPECT_GT(PeakWhenSettled(), DiskSpeakers::kHeard) << "the lobby's music starts at once";
  game_->Run("tap SETTING btnMusic");
  EXPECT_LE(PeakWhenSettled(), DiskSpeakers::kSilent) << "and stops at once";
  game_->Run("tap SETTING btnMusic \n tap SETTING btnSound");
  EXPECT_EQ(Switches(WindowId::SETTING), "on on ");

  game_->Restart();
  EnterLevel();
  EXPECT_GT(PeakWhenSettled(), DiskSpeakers::kHeard) << "the music is back on in a level";
  game_->Run("tap GAME btnPause \n until PAUSE");
  EXPECT_EQ(Switches(WindowId::PAUSE), "on on ");
  game_->Run("tap PAUSE btnContinue \n wait 0.2");
  EXPECT_TRUE(JumpLatency()) << "and so is the sound";
}

TEST_F(Sound, LeavingALevelForTheMapFadesItsThemeOutInsteadOfPlayingItAgain) {
  // Without effects, so that only the music is heard.
  StartLevel(/*musicOff=*/false, /*soundOff=*/true);
  const int playing = PeakWhenSettled();
  ASSERT_GT(playing, DiskSpeakers::kHeard);
  game_->Run("tap GAME btnPause \n until PAUSE");
  Hear(kSettle);
  const std::size_t left = speakers_.Frames();
  game_->Run("tap PAUSE btnWorldMap");
  Hear(kCloudsClosing);
  EXPECT_LT(speakers_.PeakSince(left), playing / 4) << "no burst of the level's theme";
  game_->Run("until LOBBY");
  EXPECT_GT(PeakWhenSettled(), DiskSpeakers::kHeard) << "the lobby's theme";
}

}  // namespace
}  // namespace quib
