/*
 * Runs the title screen from its opening until the player leaves it. OnInit hides the Play button,
 * sets the two actors walking and applies the frame rate. It then starts a preload routine that is
 * handed AddClickLinstener as its callback, and only that callback shows Play and binds its tap. A
 * tap ends in OnPlayClick, which opens the story or hands the change to the lobby to the ad call.
 */
#include "ui/lobby/home_window.h"

#include "data/config/sounds.h"
#include "data/player/char_model.h"
#include "data/player/rate_model.h"
#include "engine/animation/object_tweens.h"
#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/render/sprite.h"
#include "framework/assets/asset_cache.h"
#include "framework/core/core.h"
#include "framework/save/prefs_manager.h"
#include "framework/save/quality.h"
#include "framework/window/win_tool.h"
#include "level/objects/role_actor.h"
#include "services/ads/ad_tool.h"
#include "services/sdk/device_report.h"
#include "skins/Preload/UILogo.h"
#include "ui/common/logo_effects.h"

namespace quib {
namespace {

using GameDefine::FrameRate;

constexpr std::array kActors{AssetCache::PREFAB_ACTOR_HERO_HOME,
                             AssetCache::PREFAB_ACTOR_YEZHU_HOME};
// One crossing lasts 7 seconds in all: 1 of rest, then 6 of walking at an even pace.
constexpr float kCrossingSeconds = 6;
constexpr float kRestSeconds = 1;

// A device with more than either of these runs at the high frame rate.
constexpr int kModestMegabytes = 4095;
constexpr int kModestMegahertz = 1500;

}  // namespace

void HomeWindow::OnInit() {
  SkinnedWindow::OnInit();
  PlayMusic(SOUNDID::MUSIC_LOBBY);
  InitView();
  InitControl();
  Core::inst().StartRoutine(
      AssetCache::inst().WaitPreloadPrefabsInLobby({this, &HomeWindow::AddClickLinstener}));
}

void HomeWindow::InitView() {
  ui_->btnPlay->visible = false;
  Ani(true);
  PlaceLogoEffects(*ui_->logo.As<UI::Preload::UILogo>());
}

// Only the first two of the three graphs host an actor, one for each entry in kActors. The third
// left graph still matters, because the distance is measured from it. With nPosLeft3 at -100 and
// nPosRight1 at 1100 the distance is 1200, so actors run to local x 1200 rightwards and to -1200
// leftwards.
void HomeWindow::Ani(bool isTowardRight) {
  const std::array graphs = isTowardRight
                                ? std::array{ui_->nPosLeft1, ui_->nPosLeft2, ui_->nPosLeft3}
                                : std::array{ui_->nPosRight1, ui_->nPosRight2, ui_->nPosRight3};
  const float direction = isTowardRight ? 1 : -1;
  // Measured for each crossing, as the window may have been resized.
  const float moveDistance = ui_->nPosRight1->Position().x - ui_->nPosLeft3->Position().x;

  for (std::size_t i = 0; i < kActors.size(); ++i) {
    const Ref<Object> actor = AssetCache::inst().InstantiatePrefab(kActors[i]);
    if (!actor) continue;
    if (const Ref<RoleActor> role = actor->Get<RoleActor>()) role->Forbidden();
    // A negative x scale mirrors the actor, so it faces the way it walks.
    actor->SetLocalScale({direction * kPixelsPerUnit, kPixelsPerUnit});
    // The run starts from the host's origin, so the tween's target x is also the distance covered.
    actor->SetLocalPosition({});
    graphs[i]->Host(actor);
    const Tween run = TweenLocalX(*actor, direction * moveDistance, kCrossingSeconds)
                          .SetEase(Ease::Linear)
                          .SetDelay(kRestSeconds);
    // Only the first actor's run starts the next crossing. If both did, each crossing would start
    // two more.
    if (i == 0) run.OnComplete({this, [this, isTowardRight] { Ani(!isTowardRight); }});
  }
}

void HomeWindow::InitControl() {
  ui_->btnPlay->onTouchBegin.Add({this, [this] { ui_->start->Stop(); }});
  ui_->btnPlay->onTouchEnd.Add({this, [this] { ui_->start->Play(Transition::kForever, 0); }});
  ui_->btnSuperQuib2->onClick.Add([] { RateModel::inst().GotoSuperQuib2("HomeFrame"); });
  AnalyticsTool::CheckSendDeviceInfo();

  // Asked before Quality::Set and used again after it. A stored choice is applied unchanged, while
  // the device's default is reported only when nothing was stored.
  const bool chosenBefore = PrefsManager::inst().HasKeyForInt(PrefsKey::FRAME_RATE);
  const FrameRate frameRate = chosenBefore ? Quality::Get() : GetFPS();
  Quality::Set(frameRate);
  if (!chosenBefore) SendAnalytics(frameRate);
}

// Either figure is enough by itself, and both limits are exclusive: 3000 MB with 1800 MHz gives
// High, while 4095 MB with 1500 MHz gives Low.
FrameRate HomeWindow::GetFPS() {
  const Device& device = Singleton<Device>();
  const bool capable =
      device.memoryMegabytes > kModestMegabytes || device.processorMegahertz > kModestMegahertz;
  return capable ? FrameRate::High : FrameRate::Low;
}

void HomeWindow::SendAnalytics(FrameRate frameRate) {
  AnalyticsTool::EventBuild(AnalyticsDefine::SWITCH_FRAME_RATE,
                            {{"default_frame_rate", GameDefine::FrameRateDic(frameRate)}});
}

void HomeWindow::AddClickLinstener() {
  ui_->btnPlay->visible = true;
  ui_->btnPlay->onClick.Add({this, &HomeWindow::OnPlayClick});
  ui_->UIEffect1->onClick.Add({this, &HomeWindow::OnPlayClick});
  LogInfo(kReadyToPlay);
}

void HomeWindow::OnPlayClick() {
  // Both Play and UIEffect1 lead here, so one flag covers them. The first tap sets it and nothing
  // in this class clears it, so later taps cannot open a second window.
  if (std::exchange(leaving_, true)) return;
  if (!CharModel::inst().IsShowedStory.Get()) {
    WinTool::OpenWindow(WindowId::STORY);
    // The story counts as shown once its window has been opened, not when it ends.
    CharModel::inst().IsShowedStory.Set(true);
    return;
  }
  AdTool::inst().ShowIntAd(EnumName(WindowId::HOME),
                           [] { WinTool::ChangeWindow(WindowId::HOME, WindowId::LOBBY); });
}

}  // namespace quib
