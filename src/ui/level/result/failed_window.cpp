/*
 * Shows which level was lost and offers a restart or the way back to the map; either way the
 * window closes, the choice is reported with the place of death, and then the controller moves on.
 */
#include "ui/level/result/failed_window.h"

#include "data/config/cfg_managers.h"
#include "data/config/sounds.h"
#include "data/running/game_model.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero_die.h"

namespace quib {

// The window id's name doubles as the banner's place, so a banner shows with this window.
FailedWindow::FailedWindow() : PausingWindow(EnumName(WindowId::FAILED)) { fadeWhenShow = true; }

void FailedWindow::OnInit() {
  PausingWindow::OnInit();
  const std::string level =
      LevelCfgManager::inst().GetWorldAndLevelStr(GameModel::inst().CurLevel());
  ui_->txtWorld->SetText(level);
  ui_->txtWorld2->SetText(level);
  ui_->btnRestart->onClick.Add({this, &FailedWindow::Restart});
  ui_->btnWorld->onClick.Add({this, &FailedWindow::GiveUp});
  PlayJingle(SOUNDID::SOUND_GAME_FAIL);
}

void FailedWindow::Restart() {
  Close();
  GameController& controller = GameController::GetSingleton();
  // Reported before EnterLevel, while the hero that holds crimePlace is still the one that died.
  controller.SendEventLevelRestart(HeroDie::This()->crimePlace, "revive");
  controller.EnterLevel(GameModel::inst().CurLevel(), true);
}

void FailedWindow::GiveUp() {
  Close();
  GameController& controller = GameController::GetSingleton();
  controller.SendEventLevelGiveup(HeroDie::This()->crimePlace);
  controller.ToLobby(false);
}

}  // namespace quib
