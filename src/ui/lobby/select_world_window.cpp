/*
 * Paints each world button as locked or unlocked, keeps the hero's token on the last selected
 * world and turns a tap into a move there followed by the change to the lobby. InitView fills
 * worldNodes_, which placing the token and the hint both read. An unlocked world's tap runs
 * through MoveHero, whose completion calls Enter; a locked one only shows a tip. OnUpdate
 * separately counts idle time and points at a world when it runs out.
 */
#include "ui/lobby/select_world_window.h"

#include "data/config/cfg_managers.h"
#include "data/lang/lang_proxy.h"
#include "data/progress/level_manager.h"
#include "engine/host/input.h"
#include "framework/window/win_tool.h"
#include "level/controller/game_controller.h"
#include "skins/Lobby/UIComHero.h"
#include "ui/level/tutorial/tutorial_manager.h"

namespace quib {
namespace {

constexpr float kTipSeconds = 1;

// A world that has a config is named in the tip; one without gets the general text.
void TellWhyLocked(int world) {
  const GameConfigConstant& texts = GameDefine::CONFIG_CONSTANT();
  const GameConfigWorld* config = LevelCfgManager::inst().GetWorldConfig(world);
  WinTool::ShowTips(
      config ? LangProxy::inst().getText(texts.TXT_LB_World_Lock, "w", config->sWorldName)
             : texts.TXT_LB_Common_Soon,
      kTipSeconds);
}

}  // namespace

SelectWorldWindow::SelectWorldWindow() : lastPressTime_(Time().unscaledNow) {
  fitType = FitScreen::FullScreen;
}

void SelectWorldWindow::OnInit() {
  SkinnedWindow::OnInit();
  InitView();
}

void SelectWorldWindow::InitView() {
  const LevelManager& progress = LevelManager::inst();
  for (int world = 0; world < kWorlds; ++world) {
    const Ref<Panel> button = ui_->FindChild("world" + std::to_string(world)).As<Panel>();
    button->FindController("status")->Select(progress.GetWorldIsUnLock(world) ? 1 : 0);
    button->onClick.Add({this, [this, world] { OnWorldClick(world); }});
    // Stored before SetHeroPos, which looks the button up here.
    worldNodes_[world] = button;
    if (world != progress.m_lastSelectWorld) continue;
    SetHeroPos(world);
    ui_->comHero->aniFade->Play(Transition::kForever, 0);
  }
}

void SelectWorldWindow::SetHeroPos(int world) {
  const Panel& button = *worldNodes_[world];
  // The pivot point goes through stage coordinates, so the button and the token need not share a
  // parent. A 100 by 80 button with pivot (0.5, 0.5) gives its local point (50, 40).
  ui_->comHero->SetPosition(ui_->StageToLocal(button.LocalToStage(button.Size() * button.pivot)));
  heroWorld_ = world;
  LevelManager::inst().m_lastSelectWorld = world;
}

void SelectWorldWindow::OnUpdate() {
  SkinnedWindow::OnUpdate();
  const double now = Time().unscaledNow;
  if (Singleton<Input>().AnyPressed()) lastPressTime_ = now;
  if (WinTool::IsShowing(WindowId::HINT_GUIDE) || now - lastPressTime_ < UNCONTROL_TIME) return;
  // Restarting the count makes the hint return after another UNCONTROL_TIME without a press, not
  // on the next frame.
  lastPressTime_ = now;
  ShowGuideHint();
}

void SelectWorldWindow::ShowGuideHint() const {
  // A count of 8 is cut to 6 and points at index 5; a count of 0 shows no hint. This takes the
  // unlocked worlds to be the first ones in order.
  const int unlocked = std::min(LevelManager::inst().GetUnlockWorldCount(), kWorlds);
  if (unlocked > 0) WinTool::GuideWindowBtn(worldNodes_[unlocked - 1], "", false, true);
}

void SelectWorldWindow::OnWorldClick(int world) {
  if (isMoving_) return;
  // Once true it stays true, so Enter still knows of a tutorial that ended during the move.
  if (!isInTutorial_) isInTutorial_ = TutorialManager::inst().isExcuting();

  if (LevelManager::inst().GetWorldIsUnLock(world)) {
    MoveHero(world, {this, [this, world] { Enter(world); }});
  } else {
    TellWhyLocked(world);
  }
}

void SelectWorldWindow::MoveHero(int world, const Action& onComplete) {
  // The token is already there, so completion runs at once, within the tap.
  if (world == heroWorld_) {
    onComplete();
    return;
  }
  isMoving_ = true;
  // The bobbing would otherwise fight the zoom for the token's scale.
  ui_->comHero->aniFade->Stop();
  ui_->comHero->aniZoomOut->Play({this, [this, world, onComplete] {
                                    SetHeroPos(world);
                                    ui_->comHero->aniZoomIn->Play(onComplete);
                                  }});
}

// The two tutorials that point at a new world lead on into its first level.
void SelectWorldWindow::Enter(int world) {
  using enum GameConfigWorld::WORLD;
  const GameConfigWorld::WORLD kind = LevelCfgManager::inst().GetWorldConfig(world)->World;
  const bool guided = isInTutorial_ && (kind == GREENFIELD || kind == DESERT);
  // Set here too because the path without a move has not set it; further taps are refused while
  // the windows change.
  isMoving_ = true;
  WinTool::ChangeWindow(WindowId::SELECT_WORLD, WindowId::LOBBY, {},
                        {guided ? AUTO_ENTER::CURRENT : AUTO_ENTER::NONE, false});
}

}  // namespace quib
