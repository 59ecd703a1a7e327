/*
 * Stores the win as soon as the window is set up, so the result doesn't depend on which button is
 * pressed later. Setup also starts a routine that counts up the stars; showing the window then
 * reports the finish, plays the sound and may bring an interstitial. Both exits close the window
 * and go through ToLobby, differing only in its flag.
 */
#include "ui/level/result/complete_window.h"

#include <array>

#include "data/config/cfg_managers.h"
#include "data/config/sounds.h"
#include "data/progress/level_manager.h"
#include "data/running/game_model.h"
#include "data/running/level_window_models.h"
#include "framework/assets/asset_cache.h"
#include "framework/defs/game_define.h"
#include "level/controller/game_controller.h"

namespace quib {
namespace {

constexpr char kAdPlace[] = "LevelComplete";
constexpr float kSecondsBetweenStars = 0.2f;

}  // namespace

CompleteWindow::CompleteWindow(const Arguments& values)
    : PausingWindow(kAdPlace), isShowInsAd_(values.Get<bool>(0)) {
  fadeWhenShow = true;
}

void CompleteWindow::OnInit() {
  PausingWindow::OnInit();
  GameModel& model = GameModel::inst();
  const int stars = model.CurLevelStars();
  // Integer division drops the level's part of the id and leaves the world's page.
  ui_->world->Select(model.CurLevel() / GameDefine::LEVEL_ID_MASK);
  LevelManager::inst().SetLevelComplete(model.CurLevel());
  model.SaveLevelModel();

  const std::array<std::pair<const char*, Ref<Graph>>, 3> bursts{{
      {AssetCache::PREFAB_EFF_GAME_WIN_STAR1, ui_->comStar->onePoint},
      {AssetCache::PREFAB_EFF_GAME_WIN_STAR2, ui_->comStar->twoPoint},
      {AssetCache::PREFAB_EFF_GAME_WIN_STAR3, ui_->comStar->therePoint},
  }};
  for (int star = 0; star < stars; ++star) {
    // Two stars create the first two bursts, in the same frame. More than three would make at()
    // throw.
    AssetCache::inst().CreateObjToUI(bursts.at(star).first, *bursts.at(star).second, {1, 1}, true);
  }
  // The handle is kept so that Dispose can stop the routine early.
  reveal_ = Core::inst().StartRoutine(RevealStars(stars));

  ui_->btnNext->SetEnabled(LevelCfgManager::inst().HasNextLevel(
      PauseModel::GetWorldIndex(), PauseModel::GetLevelIndexInWorld()));
  ui_->btnNext->onClick.Add({this, [this] { Leave(true); }});
  ui_->btnWorld->onClick.Add({this, [this] { Leave(false); }});
}

Routine CompleteWindow::RevealStars(int stars) {
  // Page numbers equal the stars shown: three stars select pages 1, 2 and 3 at about 0, 0.2 and
  // 0.4 s. With no stars the page stays as it was.
  for (int shown = 1; shown <= stars; ++shown) {
    ui_->comStar->ctrlState->Select(shown);
    co_await Seconds{kSecondsBetweenStars};
  }
}

void CompleteWindow::OnShown() {
  PausingWindow::OnShown();
  GameController::GetSingleton().SendEventLevelFinish();
  PlaySound(SOUNDID::SOUND_GAME_WIN_EFFECT);
  if (isShowInsAd_) AdTool::inst().ShowIntAd(kAdPlace);
}

void CompleteWindow::Leave(bool toNextLevel) {
  Close();
  GameController::GetSingleton().ToLobby(toNextLevel);
}

void CompleteWindow::Dispose() {
  // The routine works on ui_, so it has to end before the base class disposes of the window.
  reveal_.Stop();
  PausingWindow::Dispose();
}

}  // namespace quib
