#include <gmock/gmock.h>

#include "data/config/cfg_managers.h"
#include "data/lang/lang_proxy.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "framework/save/prefs_key.h"
#include "framework/save/prefs_manager.h"
#include "framework/window/win_tool.h"
#include "tests/support/test_game.h"
#include "ui/level/tutorial/tutorial_manager.h"

namespace quib {
namespace {

using testing::Contains;
using testing::Not;
using enum WindowId;

constexpr int kNewWorld = 900000;

std::vector<int> SavedAsFinished() {
  return PrefsManager::inst().GetIntArray(PrefsKey::TUTORIAL_FINISH_IDS);
}

// On the stage: the words of a label of the hint, the hint's own, and the button that it points at.
Rect WordsOf(std::string_view path) {
  const Ref<Widget> widget = playtest::FindWidget(HINT_GUIDE, path);
  const auto& words = dynamic_cast<const Label&>(*widget);
  return Rect::Around(words.LocalToStage(words.Size() / 2), words.TextSize());
}
Rect WordsOfHint() { return WordsOf("hintText"); }
Rect StageBox(const Widget& widget) {
  return Rect::Between(widget.LocalToStage({0, 0}), widget.LocalToStage(widget.Size()));
}

void ExpectNoHintFor(TestGame& game, double seconds) {
  game.Wait(seconds);
  EXPECT_FALSE(TestGame::Shows(HINT_GUIDE));
}

TEST(Tutorials, LeadFromTheMapToTheNewWorldOnceItIsOpen) {
  TestGame game;
  TestGame::CompleteLevelsUpTo(5, false);
  game.GoToLobby();
  game.Run("until HINT_GUIDE 3");

  // Quitting in the middle leaves it to be shown again.
  game.Restart();
  game.GoToLobby();
  game.Run("until HINT_GUIDE 3 \n tap HINT_GUIDE btnMap \n until SELECT_WORLD");
  EXPECT_THAT(SavedAsFinished(), Not(Contains(kNewWorld)));
  game.Run("until HINT_GUIDE 3");
  EXPECT_FALSE(WordsOfHint().Overlaps(StageBox(*playtest::FindWidget(HINT_GUIDE, "world1"))))
      << "the words stand clear of the island";
  game.Run("tap HINT_GUIDE world1 \n until ENTER_LEVEL");
  EXPECT_EQ(TestGame::Text(ENTER_LEVEL, "title2"), "2-01") << "the new world's first level";
  EXPECT_THAT(SavedAsFinished(), Contains(kNewWorld));

  game.Restart();
  game.GoToLobby();
  ExpectNoHintFor(game, 2);
  game.Run("tap LOBBY btnMap \n until SELECT_WORLD");
  ExpectNoHintFor(game, 3);
}

// Every level up to the second world's last, and the third world's first.
TestGameOptions ThroughTheSecondWorld() {
  TestGameOptions options;
  for (int id = 1; id <= 5; ++id) options.sketches[id] = TestGame::kShortCourse;
  for (int id = 101; id <= 121; ++id) options.sketches[id] = TestGame::kShortCourse;
  options.sketches[201] = TestGame::kShortCourse;
  return options;
}

TEST(Tutorials, LeadToTheThirdWorldOnceTheSecondIsWon) {
  TestGame game(ThroughTheSecondWorld());
  TestGame::CompleteLevelsUpTo(120, false);
  TutorialManager::inst().FinishTutorial(kNewWorld);
  game.GoToLobby();
  game.Run("until HINT_GUIDE 3 \n tap HINT_GUIDE btnMap \n until SELECT_WORLD");
  game.Run("until HINT_GUIDE 3 \n tap HINT_GUIDE world2 \n until ENTER_LEVEL");
  EXPECT_EQ(TestGame::Text(ENTER_LEVEL, "title2"), "3-01") << "the third world's first level";
  EXPECT_THAT(SavedAsFinished(), Contains(kNewWorld + 1));

  game.Restart();
  game.GoToLobby();
  ExpectNoHintFor(game, 2);
  game.Run("tap LOBBY btnMap \n until SELECT_WORLD");
  ExpectNoHintFor(game, 3);
}

TEST(Tutorials, WaitForTheirLevelAndLeaveEveryoneElseAlone) {
  TestGame game;
  TestGame::CompleteLevelsUpTo(4, false);
  game.GoToLobby();
  ExpectNoHintFor(game, 2);
  game.Run("tap LOBBY btnMap \n until SELECT_WORLD");
  ExpectNoHintFor(game, 2);
  EXPECT_FALSE(TutorialManager::inst().isExcuting());
}

// The hint's own opening chooses the second tutorial while the first still runs.
TEST(Tutorials, SaveTheOneThatRanWhenAnotherIsChosenMeanwhile) {
  TestGame game({.tables = R"(
      tutorials { nId: 1 steps {
          trigger: '{"uiopen": "SETTING"}'
          operate: '{"hl": {"ui": "SETTING", "obj": "btnFpsLow", "hintTxt": "LB_HINT_NEW_WORLD"}}' } }
      tutorials { nId: 2 steps { trigger: '{"uiopen": "HINT_GUIDE"}' operate: '{"delayTime": 1}' } })"});
  WinTool::OpenWindow(SETTING);
  game.Run("until HINT_GUIDE \n tap HINT_GUIDE btnFpsLow \n wait 0.5");
  EXPECT_FALSE(TestGame::Shows(HINT_GUIDE));
  EXPECT_EQ(SavedAsFinished(), std::vector{1});

  game.Restart();
  WinTool::OpenWindow(SETTING);
  game.Run("until SETTING");
  ExpectNoHintFor(game, 1);
}

constexpr char kSettingHint[] = R"(
    tutorials { nId: 1 steps {
        trigger: '{"uiopen": "SETTING"}'
        operate: '{"hl": {"ui": "SETTING", "obj": "btnFpsLow", "hintTxt": "LB_HINT_NEW_WORLD"}}' } })";

// A hint would send the player on past whatever stands in front of its window.
TEST(Tutorials, WaitForTheDialogInFrontToGo) {
  TestGame game({.tables = kSettingHint});
  WinTool::OpenWindow(SETTING);
  WinTool::ShowDialog("Sure?", GameDefine::DialogType::Yes, "LB_Yes", {});
  game.Run("until DIALOG");
  ExpectNoHintFor(game, 1);
  game.Run("tap DIALOG btnYes \n until HINT_GUIDE 2");
}

// A step is never left waiting on a button that nobody can tap.
TEST(Tutorials, GiveUpAHintWhoseButtonCannotBeTapped) {
  TestGame game({.tables = kSettingHint});
  WinTool::OpenWindow(SETTING);
  game.Run("until HINT_GUIDE");
  playtest::FindWidget(HINT_GUIDE, "btnFpsLow")->visible = false;
  game.Wait(0.2);
  EXPECT_FALSE(TestGame::Shows(HINT_GUIDE));
  EXPECT_FALSE(TutorialManager::inst().isExcuting());
  game.Run("tap SETTING btnReturn");
}

TEST(Tutorials, GoOnPastAnOperationThatFails) {
  TestGame game({.tables = R"(
      tutorials { nId: 1 steps {
          trigger: '{"uiopen": "SETTING"}'
          operate: '{"hl": {"ui": "NOWHERE", "obj": "btnFpsLow"}}&'
                   '{"hl": {"ui": "SETTING", "obj": "btnFpsLow", "hintTxt": "LB_HINT_NEW_WORLD"}}' } })"});
  WinTool::OpenWindow(SETTING);
  game.Run("until HINT_GUIDE \n tap HINT_GUIDE btnFpsLow \n wait 0.5");
  EXPECT_EQ(SavedAsFinished(), std::vector{1});
}

// The hint holds the day's button meanwhile, so the window must not look for it among its list.
TEST(Tutorials, PointAtTheFirstDailyGiftAndLetItBeTaken) {
  TestGame game;
  TestGame::CompleteLevelsUpTo(5, false);
  TutorialManager::inst().FinishTutorial(kNewWorld);
  game.GoToLobby();
  const int gemsBefore = TestGame::Count(ItemType::GEM);
  game.Run("tap LOBBY BtnDailyReward \n until HINT_GUIDE 3 \n wait 0.5");
  // The words have a row of their own between the title and the cards, and stay centred there.
  const Rect words = WordsOfHint();
  const Rect window = StageBox(*playtest::FindWidget(LOGIN_REWARD, "frame"));
  EXPECT_NEAR(words.Centre().x, window.Centre().x, 1);
  EXPECT_FALSE(words.Overlaps(StageBox(*playtest::FindWidget(LOGIN_REWARD, "frame/_title"))));
  EXPECT_FALSE(words.Overlaps(StageBox(*playtest::FindWidget(HINT_GUIDE, "btn0"))));
  EXPECT_FALSE(playtest::FindWidget(LOGIN_REWARD, "txtHeading")->Showing()) << "the row is lent";
  // Nor does the hand, at any moment of its way, hide how much the gift is.
  const Rect amount = WordsOf("btn0/txtNo");
  for (int moment = 0; moment < 12; ++moment) {
    game.Wait(0.1);
    EXPECT_FALSE(StageBox(*playtest::FindWidget(HINT_GUIDE, "comHand/_hand")).Overlaps(amount))
        << moment;
  }
  game.Run("tap HINT_GUIDE btn0");
  game.Run("until CLAIM_REWARD \n tap CLAIM_REWARD btnClaim \n wait 1");
  EXPECT_FALSE(TestGame::Shows(HINT_GUIDE));
  // The row keeps words of the window's own once the hint has gone.
  EXPECT_TRUE(playtest::FindWidget(LOGIN_REWARD, "txtHeading")->Showing());
  EXPECT_EQ(TestGame::Text(LOGIN_REWARD, "txtHeading"),
            LangProxy::inst().getText("LB_Daily_ComeBack"));
  const GameConfigDailyReward& first = *DailyRewardCfgManager::inst().GetConfig(0);
  ASSERT_EQ(first.itemType, static_cast<int>(ItemType::GEM));
  EXPECT_EQ(TestGame::Count(ItemType::GEM), gemsBefore + first.count);
  EXPECT_EQ(playtest::FindWidget(LOGIN_REWARD, "listBeforeMax/btn0")
                .As<Panel>()
                ->FindController("state")
                ->SelectedPage(),
            "0");

  game.Restart();
  game.GoToLobby();
  game.Run("tap LOBBY BtnDailyReward \n until LOGIN_REWARD");
  ExpectNoHintFor(game, 2);
}

}  // namespace
}  // namespace quib
