/*
 * Runs the whole game through start-up, pauses and restarts, and checks that it reaches the home
 * screen with the player's progress intact. Most tests build a TestGame, set some progress,
 * disturb the game or its data folder, and then start it again with Restart. Code that has to act
 * ahead of the first scene goes in through beforeStart, which runs at each start. The tests that
 * touch files call Quit first, so that the running game does not write over what they put there.
 * Progress is judged by two values kept in different files: level 3 in LevelManager and the gem
 * count in prefsData.txt.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "data/config/template_data.h"
#include "data/progress/level_manager.h"
#include "engine/host/device.h"
#include "engine/host/preferences.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "framework/messages/message.h"
#include "tests/support/full_disk.h"
#include "tests/support/immutable.h"
#include "tests/support/test_game.h"

namespace quib {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Differs from the 5 that later tests set while saving is blocked, so the count after a restart
// tells which save was read.
constexpr int kGems = 321;

// The save of a player who has won the first three levels and holds kGems gems.
void PlayTheFirstLevels() {
  TestGame::CompleteLevelsUpTo(3);
  TestGame::SetCount(ItemType::GEM, kGems);
}

TEST(StartUp, LoadsEachSceneOnceAndEndsAtHome) {
  std::string scenes;
  TestGame game({.beforeStart = [&] {
    // Added before the start because a listener added afterwards would miss the scenes that the
    // start itself loads.
    Singleton<Scene>().onLoaded.Add(Unowned([&](const std::string& s) { scenes += s + " "; }));
  }});
  game.Wait(3);
  EXPECT_EQ(scenes, "Start Preload Main ");
  EXPECT_EQ(playtest::GameState().At("windows").ToJson(), R"(["HOME"])");
  EXPECT_TRUE(WorldMapTemplateData::inst().GetData(1));
}

TEST(StartUp, GetsPastMissingAndDamagedTemplates) {
  // The text "[{" breaks off inside its first object, so the template cannot be parsed. The start
  // must still finish, and the lookup of entry 1, which succeeds in the test above, then finds
  // nothing.
  TestGame game({.beforeStart = [] {
    Singleton<Resources>().Provide<TextAsset>("Templates/WorldMapTemplate",
                                              std::make_shared<TextAsset>("[{"));
  }});
  EXPECT_FALSE(WorldMapTemplateData::inst().GetData(1));
}

TEST(StartUp, RunsOnlyTheLoadingScreenASecondTime) {
  TestGame game;
  TestGame::SetCount(ItemType::GEM, 77);
  // Counted before Preload is loaded again: a second set of the objects that live across scenes
  // would raise the number of roots. The 77 gems do the same for the player's data, which a
  // repeated set-up could reset.
  const std::size_t objects = Singleton<Scene>().Roots().size();
  Singleton<Scene>().Load("Preload");
  game.Run("until PRELOAD \n until HOME \n wait 0.1");
  EXPECT_EQ(Singleton<Scene>().Roots().size(), objects);
  EXPECT_EQ(TestGame::Count(ItemType::GEM), 77);
}

TEST(StartUp, KeepsAPlayersLastException) {
  TestGame game;
  Log(LogLevel::Exception, "the door is missing");
  // The dots stand for the minutes, seconds and whatever ends the time stamp, which depend on how
  // long the start took. MatchesRegex has to match the whole string, so LastError holds this one
  // exception and nothing before or after it.
  EXPECT_THAT(Singleton<Preferences>().GetString("LastError"),
              testing::MatchesRegex("2027-01-15 12:00:..:... \nthe door is missing\n"));
  EXPECT_FALSE(TestGame::Shows(WindowId::DIALOG));
}

TEST(StartUp, ShowsTheResumeAdOnReturningButAnnouncesOnlyAfterFiveSecondsAway) {
  TestGame game;
  game.UnlockAds();
  int resumes = 0;
  Message::AddListener(MsgType::APP_RESUME, {&game, [&] { ++resumes; }});
  // The first two cases lie on either side of the five seconds: 4.9 shows the ad without an
  // announcement, 5.1 brings both. With -60 the time away is negative, and neither may happen.
  for (const auto& [away, expected] : {std::pair{4.9, 0}, {5.1, 1}, {-60.0, 0}}) {
    game.Driver().Suspend(away);
    game.Wait(0.1);
    EXPECT_EQ(TestGame::ShowsAd(), away >= 0) << away;
    // Reads the count and sets it back to zero, so that each case counts its own announcements.
    EXPECT_EQ(std::exchange(resumes, 0), expected) << away;
    // The back key closes the ad. Left open after the 5.1 case, it would still be showing in the
    // -60 case, which expects none.
    if (TestGame::ShowsAd()) game.Run("down back \n up back");
    game.Wait(1);
  }
}

TEST(StartUp, SavesAtAPauseAndIgnoresOneThatAnAdCaused) {
  TestGame game;
  game.UnlockAds();
  TestGame::CompleteLevelsUpTo(1);
  int resumes = 0;
  Message::AddListener(MsgType::APP_RESUME, {&game, [&] { ++resumes; }});
  game.Run("tap HOME btnPlay \n wait 0.2");
  ASSERT_TRUE(TestGame::ShowsAd());
  // Sixty seconds is well past the five that announce a return, so a count of zero here is due to
  // the ad that is showing and not to a short absence.
  game.Run("suspend 60");
  EXPECT_EQ(resumes, 0);
  game.Run("down back \n up back \n wait 1 \n suspend 6");
  EXPECT_EQ(resumes, 1) << "the next pause is the player's again";
  // Read while the game is still running, so the key reached the file without the help of a Quit.
  EXPECT_THAT(ReadFile(DataPath("prefsData.txt")).value_or(""), HasSubstr("is_showed_story"));
}

// An exception before the home screen ends the run with it, rather than leave an empty window; one
// after it does not.
TEST(StartUp, EndsWithTheReasonWhenAnExceptionKeepsItFromHome) {
  // The same exception is scheduled twice, once before the start and once at home. Run throws
  // Failure both times, so it is AbortReason that tells a start that was given up from a game that
  // goes on.
  const auto door = [] { throw MissingObject("the door"); };
  {
    playtest::Playtest game(
        {.beforeStart = [&] { Engine::Current().Schedule(Phase::FrameHooks, door); }});
    EXPECT_THROW(game.Run("wait 1"), playtest::Failure);
    EXPECT_EQ(Engine::Current().AbortReason(), "the game cannot start: missing object: the door");
  }
  playtest::Playtest game;
  game.Run("until HOME");
  Engine::Current().Schedule(Phase::FrameHooks, door);
  EXPECT_THROW(game.Run("wait 1"), playtest::Failure);
  EXPECT_FALSE(Engine::Current().AbortReason());
}

// The player's own files, and what may have become of one of them.
TEST(StartUp, ReachesHomeWhateverHasBecomeOfAFileInTheDataFolder) {
  namespace fs = std::filesystem;
  TestGame game;
  PlayTheFirstLevels();
  game.Restart();
  const fs::path folder = game.Driver().DataFolder();
  // A sibling of the data folder and not a part of it, so the copy outlives the remove_all that
  // begins each round.
  const fs::path played = folder.string() + ".played";
  fs::copy(folder, played, fs::copy_options::recursive);

  // The fixed seed gives the same bytes in every run, so a failure can be repeated. The generator
  // moves on with each call, so the files do not all get the same noise.
  std::mt19937 random(7);
  const auto noise = [&](std::size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
  };
  std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> damages = {
      {"noise", [&](const fs::path& file) { ReplaceFile(file, noise(4096)); }},
      {"empty", [](const fs::path& file) { ReplaceFile(file, ""); }},
      {"half",
       [](const fs::path& file) {
         // Cuts the file off in the middle: 101 bytes become the first 50. A file that cannot be
         // read, or is empty, ends up empty.
         const std::string bytes = ReadFile(file).value_or("");
         ReplaceFile(file, bytes.substr(0, bytes.size() / 2));
       }},
      {"huge", [&](const fs::path& file) { ReplaceFile(file, noise(8 << 20)); }},
      {"folder",
       [](const fs::path& file) {
         // The name must be free before a folder can take it. The folder inside keeps it from
         // being empty, so a plain remove of it fails.
         fs::remove(file);
         fs::create_directories(file / "inside");
       }},
      {"fifo",
       [](const fs::path& file) {
         // mkfifo fails if the name exists. A plain open of a fifo for reading blocks until
         // someone writes to it, so a game that opened this one that way would hang.
         fs::remove(file);
         ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
       }},
      {"endless",
       [](const fs::path& file) {
         // Reading /dev/zero never comes to an end, so a reader that goes on to the end of the
         // file would not return.
         fs::remove(file);
         fs::create_symlink("/dev/zero", file);
       }},
      {"noise, with a folder where its first copy would go",
       [&](const fs::path& file) {
         // Takes the name with ".damaged" added, and with a folder that is not empty, so the bad
         // file cannot simply be renamed to it.
         ReplaceFile(file, noise(100));
         fs::create_directories(file.string() + ".damaged/inside");
       }},
  };
  // Nothing is unreadable to the superuser.
  if (geteuid() != 0) {
    damages.emplace_back("unreadable",
                         [](const fs::path& file) { fs::permissions(file, fs::perms::none); });
  }
  for (const std::string name : {"LevelManager", "prefsData.txt", "preferences.json", "alarms.json",
                                 "remote-config.json", "analytics.jsonl", "player.log"}) {
    for (const auto& [damage, apply] : damages) {
      SCOPED_TRACE(name + " " + damage);
      // Each round stops the game, puts the played folder back and damages one file in it, so no
      // damage carries over into the next round.
      game.Driver().Quit();
      fs::remove_all(folder);
      fs::copy(played, folder, fs::copy_options::recursive);
      // Some of the names may not be in the played folder; those get a small file first, so that
      // there is something to damage.
      if (!fs::exists(folder / name)) ReplaceFile(folder / name, "{}");
      apply(folder / name);
      EXPECT_NO_THROW(game.Restart());
      // Damage to one file may cost what that file holds and no more: level 3 is lost with
      // LevelManager alone, and the gems are left unchecked when prefsData.txt is the one hit.
      EXPECT_EQ(LevelManager::inst().IsLevelComplete(3), name != "LevelManager");
      if (name != "prefsData.txt") EXPECT_EQ(TestGame::Count(ItemType::GEM), kGems);
      // symlink_status looks at the link itself, so the link to /dev/zero counts as a symlink here
      // and fails the check for a regular file if it is still in place.
      const fs::file_type type = fs::symlink_status(folder / name).type();
      if (name == "remote-config.json") {
        if (damage == "fifo" || damage == "endless") {
          EXPECT_THAT(ReadFile(folder / "player.log").value_or(""),
                      HasSubstr("remote-config.json is not a plain file, and is ignored"));
        }
      } else {
        // Whatever the game writes is a plain file again, or not there yet.
        EXPECT_TRUE(type == fs::file_type::regular || type == fs::file_type::not_found) << name;
      }
      EXPECT_FALSE(TestGame::Shows(WindowId::DIALOG)) << "nothing stands in the way of saving";
      std::error_code gone;
      // The file may not exist by now, so an error goes into gone instead of being thrown.
      fs::permissions(folder / name, fs::perms::owner_all, fs::perm_options::add, gone);
    }
  }
  fs::remove_all(played);
}

// A save that finds the disk full tells the player once, and leaves the files as they were. So does
// a file-size limit, for which the system would otherwise end the game in the middle of a write.
TEST(StartUp, AFullDiskLosesNothingThatWasSaved) {
  for (const bool limitOnly : {false, true}) {
    SCOPED_TRACE(limitOnly ? "a file-size limit" : "a full disk");
    TestGame game;
    PlayTheFirstLevels();
    game.Restart();
    {
      // Just one of the two is filled in each pass, and both end with this block. Quit comes
      // before its end, so the last save also meets the full disk, while the Restart below has
      // room again.
      std::optional<FullDisk> full;
      std::optional<FileSizeLimit> limit;
      if (limitOnly) {
        limit.emplace(0);
      } else {
        full.emplace(0);
      }
      TestGame::SetCount(ItemType::GEM, 5);
      game.Run("suspend 6 \n until DIALOG");
      EXPECT_THAT(TestGame::Text(WindowId::DIALOG, "info"),
                  HasSubstr("Your progress cannot be saved: the disk is full."));
      game.Run("tap DIALOG btnYes \n wait 1 \n suspend 6 \n wait 1");
      EXPECT_FALSE(TestGame::Shows(WindowId::DIALOG)) << "once";
      game.Driver().Quit();
    }
    for (const auto& entry : std::filesystem::directory_iterator(game.Driver().DataFolder())) {
      EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
    game.Restart();
    EXPECT_TRUE(LevelManager::inst().IsLevelComplete(3));
    // Either count is accepted, the one saved before the disk filled or the one set since; a lost
    // or garbled save would give neither.
    EXPECT_THAT(TestGame::Count(ItemType::GEM), testing::AnyOf(kGems, 5));
  }
}

// A damaged file that cannot be set aside is left as it stands; the game plays on without saving,
// and says why.
TEST(StartUp, PlaysOnWithoutSavingOverADamagedFileThatCannotBeSetAside) {
  for (const std::string name : {"prefsData.txt", "LevelManager"}) {
    TestGame game;
    TestGame::CompleteLevelsUpTo(3);
    const std::string path = game.Driver().DataFolder() + "/" + name;
    game.Driver().Quit();
    ReplaceFile(path, "{}");
    // Lives until the end of the loop body, so the file is still held when the game starts, tries
    // to save, quits and is compared.
    const Immutable fixed(path);
    if (!fixed.Held()) GTEST_SKIP() << "files cannot be made immutable here";
    EXPECT_NO_THROW(game.Restart());
    EXPECT_EQ(LevelManager::inst().IsLevelComplete(3), name != "LevelManager") << name;
    game.Run("until DIALOG");
    EXPECT_THAT(TestGame::Text(WindowId::DIALOG, "info"),
                HasSubstr("a damaged save file cannot be moved out of the way"));
    EXPECT_THAT(TestGame::Text(WindowId::DIALOG, "info"), HasSubstr(name));
    game.Run("tap DIALOG btnYes \n suspend 6 \n wait 1");
    game.Driver().Quit();
    EXPECT_EQ(ReadFile(path), "{}") << name;
  }
}

// A folder that is only read, as when it is mounted read-only, is played from as it stands and
// nothing in it changes; the player is told once why nothing is saved.
TEST(StartUp, PlaysFromAFolderThatIsOnlyReadAndChangesNothingInIt) {
  namespace fs = std::filesystem;
  TestGame game;
  PlayTheFirstLevels();
  game.Driver().Quit();
  const fs::path folder = game.Driver().DataFolder();
  // Maps each name to its bytes, so comparing two of these maps shows a file that was added,
  // removed or changed.
  const auto contents = [&] {
    std::map<std::string, std::optional<std::string>> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      files[entry.path().filename()] = ReadFile(entry.path());
    }
    return files;
  };
  const auto before = contents();
  // A folder that cannot be changed takes no new files, so the lock file has to be there already
  // for the start below.
  ASSERT_TRUE(before.contains(".lock"));
  // Each file as well as the folder, as on a read-only mount.
  std::vector<std::unique_ptr<Immutable>> fixed;
  for (const auto& [name, bytes] : before) {
    fixed.push_back(std::make_unique<Immutable>(folder / name));
  }
  fixed.push_back(std::make_unique<Immutable>(folder));
  if (!fixed.back()->Held()) GTEST_SKIP() << "files cannot be made immutable here";

  EXPECT_NO_THROW(game.Restart());
  EXPECT_TRUE(LevelManager::inst().IsLevelComplete(3));
  EXPECT_EQ(TestGame::Count(ItemType::GEM), kGems);
  game.Run("until DIALOG");
  EXPECT_THAT(TestGame::Text(WindowId::DIALOG, "info"),
              HasSubstr("Your progress cannot be saved: the game's files cannot be written."));
  game.Run("tap DIALOG btnYes \n wait 1");
  TestGame::SetCount(ItemType::GEM, 5);
  game.Run("suspend 6 \n wait 1");
  EXPECT_FALSE(TestGame::Shows(WindowId::DIALOG)) << "once";
  game.Driver().Quit();
  EXPECT_EQ(contents(), before);
}

TEST(Home, ChoosesTheFrameRateForTheDeviceOnce) {
  struct Case {
    int megabytes, megahertz, rate;
  };
  // Either 4096 megabytes or more than 1500 megahertz is enough for 45 frames. The third case
  // misses both by the smallest step and gets 25.
  for (Case device : {Case{4096, 1500, 45}, Case{4095, 1501, 45}, Case{4095, 1500, 25}}) {
    TestGame game({.realLevels = true, .beforeStart = [&] {
                     Singleton<Device>().memoryMegabytes = device.megabytes;
                     Singleton<Device>().processorMegahertz = device.megahertz;
                   }});
    const std::string report =
        "Frame_Rate_Switch default_frame_rate=" + std::to_string(device.rate);
    EXPECT_THAT(game.events, Contains(report));

    // The lambda holds device by reference, so the restart sees 16384 megabytes. That would earn
    // the third case 45, yet it must stay at the 25 chosen on the first start.
    device.megabytes = 16384;
    game.Restart();
    EXPECT_EQ(Engine::Current().targetFrameRate, device.rate);
    EXPECT_THAT(game.events, Not(Contains(HasSubstr("Frame_Rate_Switch"))));
  }
}

}  // namespace
}  // namespace quib
