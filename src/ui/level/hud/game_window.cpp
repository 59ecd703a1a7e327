// The HUD's set-up, clock and announcements.
#include "ui/level/hud/game_window.h"

#include "data/config/sounds.h"
#include "data/player/char_model.h"
#include "data/running/game_model.h"
#include "framework/core/core.h"
#include "framework/defs/game_define.h"
#include "framework/messages/message.h"
#include "framework/messages/typed_messages.h"
#include "framework/window/win_tool.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_die.h"
#include "services/ads/ad_tool.h"

namespace quib {
namespace {

// Does nothing without a hero, after game over or while the level is not running, so the pause
// button has no effect then.
void PauseRunningLevel() {
  const Ref<HeroData> hero = HeroData::This();
  if (!hero || hero->heroState() == HeroState::GAMEOVER) return;
  if (GameController::GetSingleton().isGameRunning()) Core::inst().Pause(true);
}

}  // namespace

GameWindow::GameWindow() { fitType = FitScreen::FullScreen; }

void GameWindow::OnInit() {
  SkinnedWindow::OnInit();
  WinTool::OpenWindow(WindowId::ACHIEVEMENT_TIPS);
  // Read before InitView, which writes it on the clock.
  time_ = GameModel::inst().CurLevelTime();
  InitView();
  InitControl();
}

void GameWindow::InitView() {
  ui_->btnCheckPoint->visible = ui_->btnFindingStar->visible = LevelAids::HasFieldTools();
  LevelAids::SetItem(*ui_->btnCheckPoint, ItemType::CHECK_POINT);
  ui_->txtTime->SetText(std::to_string(static_cast<int>(time_)));
  ui_->barProgress->SetValue(0);
  const float checkPoint = LevelAids::GetCheckPointProgress().progress;
  ui_->barCheckPoint->SetValue(checkPoint);
  ui_->barCheckPoint->visible = checkPoint != 0;
  LevelAids::FitToSafeArea(*ui_->leftEdge);
  LevelAids::FitToSafeArea(*ui_->rightEdge);
  // An empty argument means that no single item changed: the counters are refreshed and no coin
  // exchange is started.
  UpDataUI({});
  OfferFindingStar(LevelAids::CanFindStar());
}

void GameWindow::InitControl() {
  // All three are given the skin, so they are built once it exists, and RemoveController drops
  // them before the base class disposes of it.
  touchPad_.emplace(*ui_);
  keyboardPad_.emplace(*ui_);
  bossBar_.emplace(*ui_);

  Message::AddListener(MsgType::GAME_UI_ACTION, {this, &GameWindow::HandleGamePadStatus});
  Message::AddListener(MsgType::GAME_PLAY_STATE, {this, &GameWindow::OnGamePlayStateChange});
  Message::AddListener(MsgType::ITEM_COLLECT, {this, &GameWindow::OnCollectItem});
  Message::AddListener(MsgType::ITEM_USE, {this, &GameWindow::OnUseItem});
  Message::AddListener(MsgType::LEVEL_INITIALIZED, {this, &GameWindow::StartGameCountDown});
  Message::AddListener(MsgType::APP_RESUME, {this, &GameWindow::OnAppResume});
  Message::AddListener(MsgType::ITEM_CHANGE, {this, &GameWindow::UpDataUI});
  Message::AddListener(MsgType::CHECK_POINT_RECORD, {this, &GameWindow::CheckPointRecord});
  Message::AddListener(MsgType::FINDING_STAR, {this, &GameWindow::FindingStar});
  Message::AddListener(MsgType::PASS_NORMAL_LEVEL,
                       {this, [this] { ui_->btnSkip->visible = false; }});
  CharModel::inst().AddListener(CharEvent::ITEM_UPDATE, {this, &GameWindow::UpDataUI});

  ui_->btnPause->onClick.Add(&PauseRunningLevel);
  ui_->btnFindingStar->onClick.Add([] { WinTool::OpenWindow(WindowId::FINDING_STAR); });
  ui_->btnCheckPoint->onClick.Add({this, &GameWindow::OnBtnCheckPointClick});
  ui_->comGEM->btnAdd->onClick.Add([] { MsgExchangeItemAction::inst().Send(ItemType::GEM); });
  ui_->btnSkip->onClick.Add([] { GameController::GetSingleton().GameWin(); });

  // Comes after the listeners above, so that what the start of the level announces can reach this
  // window.
  GameController::GetSingleton().CheckGameStart();
  itemList_ = LevelAids::FillItemList(*ui_->gameItemList, {this, &GameWindow::OnItemClick});
}

void GameWindow::OnUpdate() {
  // The pad is absent before InitControl and again after RemoveController.
  if (keyboardPad_) keyboardPad_->Update();
}

void GameWindow::Dispose() {
  RemoveController();
  SkinnedWindow::Dispose();
}

void GameWindow::RemoveController() {
  CharModel::inst().RemoveListener(CharEvent::ITEM_UPDATE, {this, &GameWindow::UpDataUI});
  StopGameCountDown();
  touchPad_.reset();
  keyboardPad_.reset();
  bossBar_.reset();
}

void GameWindow::StartGameCountDown() {
  // A start can come from LEVEL_INITIALIZED and from GAME_PLAY_STATE. Stopping first keeps a
  // single timer; with two, the clock would lose two seconds every second.
  StopGameCountDown();
  gameCountDownId_ = TimeManager::Add(1, {this, &GameWindow::GameCountDown}, true, this);
}

void GameWindow::StopGameCountDown() {
  // Taking the id out as it is read makes a second stop harmless, since no old id is left to
  // remove.
  if (const auto id = std::exchange(gameCountDownId_, {})) TimeManager::Remove(*id);
}

void GameWindow::OnGamePlayStateChange(bool playing) {
  // With no time left, a return to play does not restart the clock and so does not set off the
  // timeout again.
  if (time_ > 0) playing ? StartGameCountDown() : StopGameCountDown();
}

void GameWindow::GameCountDown() {
  // The timeout comes one tick after the display reaches zero: at 1, this tick shows 0 and
  // returns, and the next one goes on to the death below.
  if (time_ > 0) {
    --time_;
    RefreshTime();
    // Each second of the last ones ticks.
    if (time_ > 0 && time_ < GameDefine::GAME_WARNING_TIME) PlaySound(SOUNDID::SOUND_REMING_TIME);
    return;
  }
  StopGameCountDown();
  time_ = 0;
  RefreshTime();
  // Has to follow RefreshTime, which turns the warning on for any time under the limit, 0
  // included.
  ui_->warningFrame->visible = false;
  // Running out of time has no killer, so one left from earlier is cleared before the death type
  // is set.
  HeroDie::This()->whoKillme = nullptr;
  HeroData::This()->heroRevivalInfo.SetDeathType(DeathType::timeOut);
}

void GameWindow::RefreshTime() {
  GameModel& model = GameModel::inst();
  // The model gets the exact float, while the label is cut to whole seconds: 12.7 shows as 12.
  // Progress is taken on the same occasion and stored in the model, where the pause menu reads it.
  model.SetCurLevelTime(time_);
  ui_->txtTime->SetText(std::to_string(static_cast<int>(time_)));
  model.CurLevelProgress = LevelAids::GetLevelProgress();
  ui_->barProgress->SetValue(model.CurLevelProgress);
  ui_->warningFrame->visible = time_ < GameDefine::GAME_WARNING_TIME;
  ui_->warningFrame->txtTime->SetText(ui_->txtTime->Text());
}

void GameWindow::OnAppResume() {
  const Ref<HeroData> hero = HeroData::This();
  // Coming back to the app pauses only a hero with no death set; a death under way is left to run
  // on.
  if (hero && hero->heroRevivalInfo.deathType() == DeathType::none) PauseRunningLevel();
}

void GameWindow::HandleGamePadStatus(std::optional<MsgSubType> action) {
  if (!action) return;
  switch (*action) {
    case MsgSubType::ACTIVE:
    case MsgSubType::SHOW_LOBBY:
      // Showing and hiding each stop the other first, so a quick change does not leave both
      // animations playing.
      ui_->aniHide->Stop();
      ui_->aniShow->Play();
      break;
    case MsgSubType::INACTIVE:
    case MsgSubType::HIDE_LOBBY:
      ui_->aniShow->Stop();
      // Whether the level is won is asked when the hiding ends, not when it starts, so a win in
      // between still brings up the button.
      ui_->aniHide->Play(
          {this, [this] { ui_->btnSkip->visible = GameController::GetSingleton().isGameWin(); }});
      break;
    case MsgSubType::CAUTION_LEFT: ui_->cautionLeft->Play(); break;
    case MsgSubType::CAUTION_RIGHT: ui_->cautionRight->Play(); break;
    case MsgSubType::SHOW_GAME_READY: PlayReadyAnim(); break;
    default: break;
  }
}

void GameWindow::PlayReadyAnim() {
  // The pause, the banner and the native banner window all last until the animation's callback,
  // which has to undo each of them.
  Core::inst().Pause(false);
  UpDataUI({});
  AdTool::inst().ShowBannerDefault(EnumName(WindowId::GAME));
  WinTool::OpenWindow(WindowId::NATIVE_BANNER);
  ui_->aniReady->Play([] {
    AdTool::inst().HideBannerDefault(EnumName(WindowId::GAME));
    WinTool::CloseWindow(WindowId::NATIVE_BANNER);
    Core::inst().Resume();
  });
}

void GameWindow::CheckPointRecord() {
  ui_->barCheckPoint->visible = true;
  // State 1 is the active mark, the same one that the pause menu selects.
  ui_->barCheckPoint->checkPoint->state->Select(1);
  ui_->barCheckPoint->SetValue(LevelAids::GetCheckPointProgress().progress);
}

}  // namespace quib
