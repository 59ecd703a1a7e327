/*
 * Runs the loading screen as a routine that closes the other windows, waits for the scene, then
 * for the map and the bar, and opens the HUD. The bar follows the scene's reported progress up to
 * 70 and covers the rest in random steps run by a second routine.
 */
#include "ui/level/flow/load_game_window.h"

#include <algorithm>

#include "data/running/game_model.h"
#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/core/core.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "level/controller/game_controller.h"
#include "services/ads/ad_tool.h"
#include "ui/level/level_aids.h"

namespace quib {
namespace {

// Percent of the bar.
constexpr float kSceneShare = 70;
constexpr float kFull = 100;
// The last 30 percent take three to five steps of this size, which is between 0.6 and 2.5 seconds
// in all.
constexpr float kShortestStep = 7;
constexpr float kLongestStep = 10;

constexpr float kQuickestStepSeconds = 0.2f;
constexpr float kSlowestStepSeconds = 0.5f;
constexpr float kLastGlideSeconds = 1;

}  // namespace

LoadGameWindow::LoadGameWindow() { fitType = FitScreen::FullScreen; }

void LoadGameWindow::OnInit() {
  SkinnedWindow::OnInit();
  if (LevelAids::IsBossLevel()) ui_->gameInfo->state->Select(1);
  ui_->barProgress->SetValue(0);
  barSteps_ = Engine::Current().StreamFor(static_cast<std::uint64_t>(GameModel::inst().CurLevel()));
  loading_ = Core::inst().StartRoutine(Load());
  AdTool::inst().ShowBannerDefault(EnumName(WindowId::LOADGAME));
}

void LoadGameWindow::Dispose() {
  // Both routines work on the skin, so they stop before the base class disposes of the window.
  loading_.Stop();
  stepping_.Stop();
  AdTool::inst().HideBannerDefault(EnumName(WindowId::LOADGAME));
  SkinnedWindow::Dispose();
}

Routine LoadGameWindow::Load() {
  WindowManager::CloseAllWindowWithout({WindowId::LOADGAME, WindowId::CLOUD_EFFECT});
  co_await LoadScene();
  stepping_ = Core::inst().StartRoutine(StepBar(kFull));
  // Waits for both, whichever ends first: a map built early lets the bar finish, and a slow one
  // holds the screen.
  co_await Until{[] { return GameController::GetSingleton().isLoadMap; }};
  co_await stepping_;
  // The steps already lead to 100, so this mostly holds the full bar for a second.
  const Tween glide = TweenBar(*ui_->barProgress, kFull, kLastGlideSeconds);
  co_await Until{[glide] { return !glide.Active(); }};
  WinTool::OpenWindow(WindowId::GAME);
}

Routine LoadGameWindow::LoadScene() {
  const std::shared_ptr<SceneLoad> loader = Singleton<Scene>().LoadAsync("Game");
  // Keeps the scene from taking over before the bar has been set to its share below.
  loader->allowActivation = false;
  const float start = ui_->barProgress->GetValue();
  while (loader->progress < SceneLoad::kReady && !loader->isDone) {
    // The start is read once, before the loop, so targets do not build on each other: from 0, a
    // progress of 0.5 aims at 35.
    TweenBar(*ui_->barProgress, Lerp(start, kSceneShare, loader->progress), TWEEN_DURATION);
    co_await EndOfFrame{};
  }
  // A scene can be ready before the bar has moved at all.
  ui_->barProgress->SetValue(kSceneShare);
  loader->allowActivation = true;
}

Routine LoadGameWindow::StepBar(float target) {
  for (float value = ui_->barProgress->GetValue(); value < target;) {
    // The cap ends the loop exactly on the target: 97 plus a step of 8 gives 100.
    value = std::min(value + barSteps_.Float(kShortestStep, kLongestStep), target);
    const float seconds = barSteps_.Float(kQuickestStepSeconds, kSlowestStepSeconds);
    TweenBar(*ui_->barProgress, value, seconds);
    co_await Seconds{seconds};
  }
}

}  // namespace quib
