/*
 * Plays short scripted levels and checks how the HUD, the pause menu, the star finder and the
 * guide signs answer. Each test builds a LevelFlow first, because the widgets, the hero and the
 * model are then reached through singletons and window lookups that need a running level. Input
 * goes in as a script line, a posted touch or a sent message, the game is given time to run, and
 * the result is read back as widget text, item counts or distance travelled. Whether play goes on
 * is asked of LevelFlow::Playing, which several tests use as the sign that a pause began or ended.
 */
#include "data/lang/lang_proxy.h"
#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/progress_bar.h"
#include "framework/core/core.h"
#include "framework/messages/typed_messages.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_extend.h"
#include "level/controller/game_controller.h"
#include "level/objects/roles.h"
#include "tests/flows/level_flow.h"

namespace quib {
namespace {

Ref<Widget> Hud(std::string_view path) { return playtest::FindWidget(WindowId::GAME, path); }
std::string HudText(std::string_view path) { return TestGame::Text(WindowId::GAME, path); }

// Posts a raw touch at the button's centre as it lies at the moment of the call. The id tells
// fingers apart, so a test can keep one down while another comes and goes. The button is
// dereferenced unchecked, so it must exist.
void Finger(int id, TouchPhase phase, std::string_view button) {
  Singleton<Input>().PostTouch({id, phase, playtest::CentreOf(*Hud(button))});
}

TEST(Hud, TakesTwoFingersAndTurnsWhenOneSlides) {
  LevelFlow game;
  // The height at rest is the baseline for the jump check; it has to be read before the second
  // finger goes down.
  const float ground = HeroData::This()->GetObject().Position().y;
  Finger(1, TouchPhase::Began, "btnRight");
  Finger(2, TouchPhase::Began, "btnJump");
  EXPECT_GT(game.Travel("wait 0.4"), 0.5f);
  EXPECT_GT(HeroData::This()->GetObject().Position().y, ground + 1);

  // The jump finger leaves first, and the second that follows lets the jump end, so that the next
  // distance comes from the first finger alone.
  Finger(2, TouchPhase::Ended, "btnJump");
  game.Wait(1);
  // Finger 1 never lifts: it slides from one button to the other, so the turn must come from the
  // Moved phase. Travel is signed, hence the negative bound for a run to the left.
  Finger(1, TouchPhase::Moved, "btnLeft");
  EXPECT_LT(game.Travel("wait 0.8"), -1);
  Finger(1, TouchPhase::Ended, "btnLeft");
  // Half a second to come to rest; without it the run's last steps would count as travel.
  game.Wait(0.5);
  EXPECT_NEAR(game.Travel("wait 0.5"), 0, 0.01f);
}

TEST(Hud, KeysAreDeadInAPauseAndOnlyThoseStillHeldCountAfterIt) {
  LevelFlow game;
  // The right key goes down here and is not released before the game continues, while the attack
  // key is pressed and let go wholly inside the pause. The apples must therefore stay at 10, and
  // the hero must run on afterwards without a new press.
  game.Run(
      "down right \n wait 0.2 \n tap GAME btnPause \n until PAUSE \n down attack \n up attack");
  EXPECT_NEAR(game.Travel("wait 0.5"), 0, 0.01f);
  EXPECT_EQ(HudText("txtBullet"), "010/015");
  EXPECT_GT(game.Travel("tap PAUSE btnContinue \n wait 0.5"), 1);

  // This time the release falls inside the pause. A game that restored the keys as they were when
  // the pause began would run on here.
  game.Run("tap GAME btnPause \n until PAUSE \n up right \n tap PAUSE btnContinue \n wait 0.5");
  EXPECT_NEAR(game.Travel("wait 0.5"), 0, 0.01f);
}

TEST(Hud, AKeyHeldWhileAPipeHasThePadRunsOnAfterIt) {
  LevelFlow game;
  game.Run("down right");
  // The key stays down across both messages and is not pressed again, so the run after ACTIVE
  // shows that the held state outlived the time without the pad.
  Message::Send(MsgType::GAME_PAD_STATUS, MsgSubType::INACTIVE);
  EXPECT_NEAR(game.Travel("wait 0.3"), 0, 0.01f);
  Message::Send(MsgType::GAME_PAD_STATUS, MsgSubType::ACTIVE);
  EXPECT_GT(game.Travel("wait 0.3"), 0.5f);
}

TEST(Hud, ThrowsOneAppleACoolDownAndHidesTheButtonWithoutAny) {
  LevelFlow game;
  // Two throws with no wait between them cost one apple, 10 to 9, because the second falls within
  // the cool down.
  game.Run("down attack \n up attack \n down attack \n up attack \n wait 0.1");
  EXPECT_EQ(HudText("txtBullet"), "009/015");
  // With one apple left, the next throw empties the stock, which is what must hide the button.
  GameModel::inst().SetCurLevelApples(1);
  playtest::TapAt(game.Driver(), {640, 300});  // the pad, faded for the keys, comes back
  game.Run("wait 0.4 \n tap GAME btnAttack");
  EXPECT_EQ(HudText("txtBullet"), "000/015");
  EXPECT_FALSE(Hud("btnAttack")->Showing());
}

TEST(Hud, CountsWhatIsCollected) {
  LevelFlow game;
  // The HUD shows the spare lives plus the one in play, so 0 in the model reads as 001.
  GameModel::inst().SetCurCharLife(0);
  game.Wait(0.1);
  EXPECT_EQ(HudText("txtLife"), "001") << "no spare life, yet a heart to play on";
  struct Case {
    int held, capacity;
    ItemType type;
    int count;
    const char* shown;
  };
  // In turn: a full stock of 15 stays at 15; 3 and 1 make 4; 40 of 40 reads 030/030 after a
  // pick-up, as 30 is the ceiling for both numbers; and a bag lifts stock and capacity together
  // from 0/15 to 30/30.
  for (const Case& c :
       {Case{15, 15, ItemType::BULLET, 1, "015/015"}, Case{3, 15, ItemType::BULLET, 1, "004/015"},
        Case{40, 40, ItemType::BULLET, 5, "030/030"},
        Case{0, 15, ItemType::BULLET_BAG, 1, "030/030"}}) {
    GameModel::inst().SetCurLevelMaxApples(c.capacity);
    GameModel::inst().SetCurLevelApples(c.held);
    LevelFlow::Collect(c.type, c.count);
    EXPECT_EQ(HudText("txtBullet"), c.shown);
  }

  // The last argument says which star it is. Star 0 is collected twice and counts once, so three
  // pick-ups give 2.
  for (const int star : {0, 2, 0}) LevelFlow::Collect(ItemType::STAR, 1, star);
  EXPECT_EQ(GameModel::inst().CurLevelStars(), 2);

  // The coins go from 99 to 101, of which 100 turn into a gem and 1 stays. The coin counter
  // changes at once, but the gem counter holds at 7 until the gem has flown to it.
  TestGame::SetCount(ItemType::GEM, 7);
  TestGame::SetCount(ItemType::COIN, 99);
  LevelFlow::Collect(ItemType::COIN, 2);
  EXPECT_EQ(HudText("txtCoin"), "001");
  EXPECT_EQ(HudText("comGEM/txtCnt"), "7") << "the gem is still in flight";
  game.Wait(0.8);
  EXPECT_TRUE(Hud("txtCoinToGem")->Showing()) << "why the coins went back to nothing";
  // The expected words come from the language table with the same argument, so a change of wording
  // there doesn't break the test.
  EXPECT_EQ(HudText("txtCoinToGem"), LangProxy::inst().getText("LB_Coins_To_Gem", "n", "100"));
  // By now 2.5 seconds have passed since the pick-up: the gem has landed and the note about the
  // exchange is gone.
  game.Wait(1.7);
  EXPECT_EQ(HudText("comGEM/txtCnt"), "8");
  EXPECT_FALSE(Hud("txtCoinToGem")->Showing());
}

TEST(Hud, SpendsABoostOrACheckPointOnlyWhereItIsOfUse) {
  LevelFlow game;
  TestGame::SetCount(ItemType::BULLET_BAG, 2);
  TestGame::SetCount(ItemType::CHECK_POINT, 2);
  // The first bag brings the apples to 30/30. The second tap finds nothing left to gain and must
  // not use up a bag, so one of the two remains.
  game.Run("tap GAME gameItemList/2 \n tap GAME gameItemList/2");
  EXPECT_EQ(HudText("txtBullet"), "030/030");
  EXPECT_EQ(TestGame::Count(ItemType::BULLET_BAG), 1);

  // The jump key is still down after 0.2 seconds, so the tap comes while the hero is in the air
  // and the check point is kept. Once he has had 1.5 seconds to land, the same tap spends one.
  game.Run("down jump \n wait 0.2 \n tap GAME btnCheckPoint");
  EXPECT_EQ(TestGame::Count(ItemType::CHECK_POINT), 2);
  game.Run("up jump \n wait 1.5 \n tap GAME btnCheckPoint");
  EXPECT_EQ(TestGame::Count(ItemType::CHECK_POINT), 1);
}

TEST(Hud, BossBarFollowsHitsOnTheBossAlone) {
  // The least a hit needs for a victim: a component that answers whether it is a boss.
  struct Creature : Component, IMonster {
    explicit Creature(bool boss) : boss(boss) {}
    bool IsBoss() const override { return boss; }
    bool boss;
  };
  LevelFlow game;
  MsgBossAppear::inst().Send(20, 4);
  game.Wait(1.3);
  // Both creatures take a hit of 5, the ordinary one first. Against the boss's 20, one counted hit
  // leaves 15, or 75 percent; if the other counted too, the bar would stand at 50.
  for (const bool boss : {false, true}) {
    Object& creature = Object::Create("creature");
    creature.Add<Creature>(boss);
    MsgKillSomeOne::inst().Send(nullptr, creature, DeathType::bullet, 5);
  }
  game.Wait(0.2);
  EXPECT_TRUE(Hud("boss")->Showing());
  EXPECT_FLOAT_EQ(Hud("boss").As<ProgressBar>()->GetValue(), 75);
  MsgBossDead::inst().Send();
  EXPECT_FALSE(Hud("boss")->Showing());
}

TEST(Hud, AFallCostsALifeAndPlayGoesOn) {
  LevelFlow game;
  // Setting the death type brings on the fall without a gap in the course.
  HeroData::This()->heroRevivalInfo.SetDeathType(DeathType::fall);
  // Play has to be seen stopping before it is awaited again; the second wait alone could return at
  // once, before the death had begun.
  game.WaitUntil([] { return !LevelFlow::Playing(); });
  game.WaitUntil(&LevelFlow::Playing);
  EXPECT_EQ(HudText("txtLife"), "003") << "two spare lives and the one in play";
  EXPECT_GT(game.Travel("down right \n wait 0.6"), 1);
}

// The ready sign pauses play; the hero is back at the start, and in sight, before it fades.
TEST(Hud, AfterAFallTheCameraIsOnTheHeroBeforeTheReadySignFades) {
  LevelFlow game(
      "|   H                                             \n"
      "|##################################      #########");
  game.Run("down right");
  game.WaitUntil([] { return !LevelFlow::Playing(); });
  game.Run("up right \n wait 1.3");
  // Makes sure the ready sign is still up. Were play already on, the two checks below would say
  // nothing about what the player sees before it fades.
  ASSERT_FALSE(LevelFlow::Playing());
  EXPECT_LT(LevelFlow::HeroX(), 6);
  EXPECT_NEAR(Camera::Main()->GetObject().Position().x, LevelFlow::HeroX(), 8);
}

// A click as the mouse gives it, straight to the real hit test, with no wait for the button to be
// uncovered.
void Click(std::string_view button) {
  Finger(Touch::kMouse, TouchPhase::Began, button);
  Finger(Touch::kMouse, TouchPhase::Ended, button);
}

// From the fall to the end of the ready sign a death is under way: the button lets it be, and the
// first click after it pauses.
TEST(Hud, ThePauseButtonWaitsOutAFall) {
  LevelFlow game(
      "|   H                                             \n"
      "|##################################      #########");
  game.Run("down right");
  // The first click comes as soon as the hero is lost, the second once play has stopped. They meet
  // different stages of the same death, and neither may open the menu.
  game.WaitUntil([] { return HeroData::This()->heroState() == HeroState::GAMEOVER; });
  game.Run("up right");
  Click("btnPause");
  game.Wait(0.1);
  EXPECT_FALSE(WinTool::IsShowing(WindowId::PAUSE));
  game.WaitUntil([] { return !LevelFlow::Playing(); });
  Click("btnPause");
  game.Wait(0.1);
  EXPECT_FALSE(WinTool::IsShowing(WindowId::PAUSE));
  game.WaitUntil(&LevelFlow::Playing);
  game.Wait(0.1);
  Click("btnPause");
  game.Wait(0.1);
  EXPECT_TRUE(WinTool::IsShowing(WindowId::PAUSE));
}

TEST(PauseMenu, StopsTheClockAndSpendsTheChosenBoostsWhenItCloses) {
  LevelFlow game;
  TestGame::SetCount(ItemType::LIFE, 2);
  TestGame::SetCount(ItemType::INVINCIBLE, 1);
  // Sending the application to the background is enough to open the pause menu. The clock is read
  // after that, as the value to hold.
  game.Run("suspend 60 \n until PAUSE");
  const std::string time = HudText("txtTime");
  // The life is tapped once and stays chosen; the invincibility is tapped twice, which takes the
  // choice back. Nothing is spent while the menu is open.
  game.Run("tap PAUSE gameItemList/0 \n tap PAUSE gameItemList/1 \n tap PAUSE gameItemList/1");
  game.Wait(3);
  EXPECT_EQ(HudText("txtTime"), time);
  EXPECT_EQ(TestGame::Count(ItemType::LIFE), 2);

  game.Run("tap PAUSE btnContinue \n wait 1.1");
  EXPECT_EQ(TestGame::Count(ItemType::LIFE), 1);
  EXPECT_EQ(TestGame::Count(ItemType::INVINCIBLE), 1);
  // A level starts at 004, as the fall that leaves 003 shows, and the chosen life makes it 005.
  EXPECT_EQ(HudText("txtLife"), "005");
  EXPECT_EQ(std::stoi(HudText("txtTime")), std::stoi(time) - 1);
}

// The application may go to the background while the clouds close over a level being left.
TEST(PauseMenu, IsNotOpenedAgainOnTheWayToTheMap) {
  LevelFlow game;
  game.Run("tap GAME btnPause \n tap PAUSE btnWorldMap \n suspend 5 \n until LOBBY \n wait 1");
  EXPECT_FALSE(TestGame::Shows(WindowId::PAUSE));
}

TEST(StarFinder, NeedsThirtyGemsAndKeepsThePauseItWasOpenedIn) {
  LevelFlow game;
  // One gem short of the price, so the button leads to the exchange window. Closing that returns
  // to the star finder with play still stopped, and closing the finder, which was opened from
  // play, resumes it.
  TestGame::SetCount(ItemType::GEM, 29);
  game.Run("tap GAME btnFindingStar \n tap FINDING_STAR BtnGem \n tap EXCHANGE_ITEM btnClose");
  game.Wait(1);
  EXPECT_FALSE(LevelFlow::Playing()) << "the offer is still up";
  game.Run("tap FINDING_STAR btnClose");
  EXPECT_TRUE(LevelFlow::Playing());

  TestGame::SetCount(ItemType::GEM, 31);
  // Opened from the pause menu this time: 31 gems less 30 leave 1, and the purchase must not set
  // the level running.
  game.Run("tap GAME btnPause \n tap PAUSE btnFindingStar \n tap FINDING_STAR BtnGem");
  EXPECT_EQ(TestGame::Count(ItemType::GEM), 1);
  EXPECT_TRUE(HeroData::This()->isFindingStar);
  EXPECT_FALSE(Hud("btnFindingStar")->Enabled());
  EXPECT_FALSE(LevelFlow::Playing());
}

TEST(Guides, ASignSpeaksWhileTheHeroIsNearAndTheControlPagesTurnByTaps) {
  LevelFlow game(
      "g = Guide page=MSG text=JUMP\n"
      "|   H       g                            D     \n"
      "|##############################################");
  game.Run("down right \n until GAME_GUIDE");
  EXPECT_NE(TestGame::Text(WindowId::GAME_GUIDE, "txtContent").find("Space"), std::string::npos);
  // The right key is still down, so the hero walks out of the sign's range and the hint closes
  // without a tap.
  game.WaitUntil([] { return !TestGame::Shows(WindowId::GAME_GUIDE); }, 3);

  WinTool::OpenWindow(WindowId::TUTORIAL_CONTROL);
  game.Wait(0.1);
  // Three pages take three taps. Play must be stopped before each one, and the third tap closes
  // the window and lets it go on.
  for (int page = 0; page < 3; ++page) {
    EXPECT_FALSE(LevelFlow::Playing()) << page;
    playtest::TapAt(game.Driver(), {640, 360});
  }
  EXPECT_FALSE(TestGame::Shows(WindowId::TUTORIAL_CONTROL));
  EXPECT_TRUE(LevelFlow::Playing());
}

// The bubble stays within the screen while the hero runs away from its sign; its tail stays on the
// sign.
TEST(Guides, ABubbleSlidesAlongTheScreensSideWithItsTailOnTheSign) {
  LevelFlow game(
      "g = Guide page=MSG text=JUMP\n"
      "|   H       g                                              D     \n"
      "|############################################################");
  // Horizontal positions, all in stage coordinates, so that parts of different widgets can be
  // compared.
  struct Look {
    float left, right, tail, sign;
  };
  const auto look = [] {
    const auto middle = [](const Widget& widget) {
      return (widget.LocalToStage({0, 0}).x + widget.LocalToStage(widget.Size()).x) / 2;
    };
    const Ref<Widget> bubble = playtest::FindWidget(WindowId::GAME_GUIDE, "bubble");
    const Ref<WindowExtend> window = playtest::ShownWindow(WindowId::GAME_GUIDE);
    // The window's pivot marks the sign's place. It stays with the sign when the bubble inside the
    // window is shifted.
    return Look{.left = bubble->LocalToStage({0, 0}).x,
                .right = bubble->LocalToStage(bubble->Size()).x,
                .tail = middle(*playtest::FindWidget(WindowId::GAME_GUIDE, "bubbleBody/_tail")),
                .sign = window->LocalToStage(window->Size() * window->pivot).x};
  };
  game.Run("down right \n until GAME_GUIDE \n wait 0.3");
  const Look inView = look();
  EXPECT_NEAR((inView.left + inView.right) / 2, inView.sign, 1) << "a bubble in view is centred";
  EXPECT_NEAR(inView.tail, inView.sign, 1);

  game.Wait(0.9);
  // The sign must not have closed its hint yet, or there would be no bubble left to measure.
  ASSERT_TRUE(TestGame::Shows(WindowId::GAME_GUIDE));
  const Look nearSide = look();
  EXPECT_GE(nearSide.left, 0);
  // The bubble's middle is now over 50 units to the right of the sign, while the tail is still
  // within 1 of it.
  EXPECT_GT((nearSide.left + nearSide.right) / 2, nearSide.sign + 50) << "it slid";
  EXPECT_NEAR(nearSide.tail, nearSide.sign, 1);
}

// Over deep ground the camera keeps the hero in the middle of the screen, where the bubble would
// reach up under the HUD's counters.
TEST(Guides, ABubbleComesDownOutFromUnderTheHudsTopBand) {
  std::string ground;
  for (int row = 0; row < 9; ++row) ground += "\n|##############################################";
  const std::string course =
      "g = Guide page=MSG text=JUMP\n|   H       g                            D     " + ground;
  LevelFlow game(course.c_str());
  game.Run("down right \n until GAME_GUIDE \n wait 0.3");
  // Stage y grows downwards, so a widget's far corner gives its lower edge, and the bubble's top
  // must be at least as large as the lower of the two bands.
  const auto bottom = [](std::string_view name) {
    const Ref<Widget> widget = playtest::FindWidget(WindowId::GAME, name);
    return widget->LocalToStage(widget->Size()).y;
  };
  const Ref<Widget> bubble = playtest::FindWidget(WindowId::GAME_GUIDE, "bubble");
  EXPECT_GE(bubble->LocalToStage({0, 0}).y, std::max(bottom("left_top"), bottom("right_top")));
  EXPECT_LT(bubble->LocalToStage(bubble->Size()).y, 360) << "it stays above the hero";
}

// The sign's own timer stands still with play, so the level must take the hint with it.
TEST(Guides, ASignsHintGoesWithItsLevel) {
  LevelFlow game(
      "g = Guide page=MSG text=JUMP\n"
      "|   H       g                            D     \n"
      "|##############################################");
  game.Run("down right \n until GAME_GUIDE \n wait 0.6 \n up right");
  Core::inst().Pause(false);
  GameController::GetSingleton().ToLobby(false);
  game.Run("until LOBBY \n wait 2");
  EXPECT_FALSE(WinTool::HasWindowOpened(WindowId::GAME_GUIDE));
}

}  // namespace
}  // namespace quib
