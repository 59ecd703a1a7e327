/*
 * Runs the loading screen as a chain in which each step passes the next one on as a callback, so
 * the callbacks alone fix the order. resProgress_ and sceneProgress_, each from 0 to 1, feed one
 * bar that ends at 100. The last link is a coroutine that loads the scene, waits for
 * GAME_INITIALIZED and opens HOME.
 */
#include "app/startup/preload_window.h"

#include <algorithm>

#include "app/startup/template_loader.h"
#include "engine/render/compositor.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/assets/asset_cache.h"
#include "framework/core/core.h"
#include "framework/defs/analytics_place.h"
#include "framework/messages/message.h"
#include "framework/res/scene_object_pool.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "services/ads/ad_tool.h"
#include "skins/Preload/UILogo.h"
#include "ui/common/logo_effects.h"

namespace quib {
namespace {

// The resources and the scene have half of the bar each; these are shares of the resources' half.
constexpr float kPercentOfAHalf = 50;
constexpr float kCacheShare = 0.2f;
// The remaining 0.6 is the Common package's and is added in one go: the bar stands at 0.4 * 50 =
// 20 after the templates and at 50 after the package.
constexpr float kTemplateShare = 0.2f;
// What the home window shows first: read while this screen runs, so that it opens on time.
const std::vector<std::string> kHomeArt = {"ui/icons", "actors/fennec"};

void LetThePoolCopyFromTheCache() {
  SceneObjectPool::GetSingleton().getPrefab = [](const std::string& key) {
    return AssetCache::inst().GetPrefabs(key);
  };
}

}  // namespace

void PreloadWindow::OnInit() {
  SkinnedWindow::OnInit();
  // Registered before the scene is loaded, since GameStart sends the message on its first frame
  // there; the flag holds the news until WaitForMainScene looks.
  Message::AddListener(MsgType::GAME_INITIALIZED, {this, [this] { isLoadingFinish_ = true; }});
}

void PreloadWindow::OnShown() {
  SkinnedWindow::OnShown();
  WindowManager::CloseAllWindowWithout({WindowId::PRELOAD});
  ui_->logo->visible = false;
  Singleton<Compositor>().Foresee(kHomeArt);
  SetProgressBar(0, false);
  // Counted before the cache is read: the bar first moves to 0.2 * 50 = 10, and the end of that
  // tween starts PreloadCache.
  resProgress_ = kCacheShare;
  CheckProgress(true, {this, &PreloadWindow::PreloadCache});
}

void PreloadWindow::SetProgressBar(float progress, bool isAnim, const Action& onComplete) {
  if (isAnim) {
    TweenBar(*ui_->barProgress, progress, TWEEN_DURATION).OnComplete(onComplete);
  } else {
    ui_->barProgress->SetValue(progress);
    // Runs before SetProgressBar returns, also with the empty default Action.
    onComplete();
  }
}

void PreloadWindow::CheckProgress(bool isAnim, const Action& onComplete) {
  SetProgressBar((sceneProgress_ + resProgress_) * kPercentOfAHalf, isAnim, onComplete);
}

void PreloadWindow::PreloadCache() {
  AssetCache::inst().Preload({this, &PreloadWindow::OnPreloadCache}, &LetThePoolCopyFromTheCache);
}

void PreloadWindow::OnPreloadCache() { CheckProgress(true, {this, &PreloadWindow::PreloadLogo}); }

void PreloadWindow::PreloadLogo() {
  ui_->logo->visible = true;
  ui_->logo->show->Play({this, [this] {
                           PlaceLogoEffects(*ui_->logo);
                           PreloadTemplate();
                           AdTool::inst().RequestDefault(EnumName(AnalyticsPlace::Init));
                           AdTool::inst().RequestBannerDefault(EnumName(AnalyticsPlace::Init));
                         }});
}

void PreloadWindow::PreloadTemplate() {
  // With half of the templates done this gives 0.2 + 0.2 * 0.5 = 0.3, or 15 on the bar. No tween,
  // because several reports can come within one frame.
  const auto report = [this](float done) {
    resProgress_ = kCacheShare + kTemplateShare * std::clamp(done, 0.0f, 1.0f);
    CheckProgress(false);
  };
  Core::inst().StartRoutine(
      LoadMapTemplates({this, report}, {this, &PreloadWindow::OnTemplateLoadComplete}));
}

void PreloadWindow::OnTemplateLoadComplete() {
  CheckProgress(true, {this, &PreloadWindow::PreLoadCommonPackage});
}

void PreloadWindow::PreLoadCommonPackage() {
  UITool::LoadUIPackage("Common", {this, &PreloadWindow::LoadUIResComplete}, true);
}

void PreloadWindow::LoadUIResComplete() {
  resProgress_ = 1;
  CheckProgress(true, {this, &PreloadWindow::LoadScence});
}

void PreloadWindow::LoadScence() {
  sceneProgress_ = 0;
  Core::inst().StartRoutine(WaitForMainScene(this));
}

// Static and given a Ref, because the window may be gone when the coroutine resumes: the Ref is
// tested after each wait, before a member is touched.
Routine PreloadWindow::WaitForMainScene(Ref<PreloadWindow> window) {
  Singleton<Scene>().Load("Main");
  co_await EndOfFrame{};
  if (!window) co_return;
  window->sceneProgress_ = 1;
  window->CheckProgress(true);
  while (window && !window->isLoadingFinish_) co_await NextFrame{};
  if (window) window->EnterGame();
}

void PreloadWindow::EnterGame() {
  // The flag is set as it is read, so a second call opens nothing.
  if (!std::exchange(isStartingGame_, true)) WinTool::OpenWindow(WindowId::HOME);
}

}  // namespace quib
