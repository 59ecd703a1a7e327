/*
 * Each step moves the camera part of the way towards a point ahead of the hero and holds it inside
 * the level's limits. LEVEL_INITIALIZED supplies those limits, the view's size and the hero;
 * SWITCH_DIR changes the side it looks to. CAMERA_ACTION can freeze it, hand it to a tweened
 * focus, shake it or fade the curtain. IsFollowing decides who moves the camera: a focus clears
 * it, so that OnStep does not pull against the tween.
 */
#include "level/controller/level_camera.h"

#include <limits>

#include "data/config/cfg_managers.h"
#include "engine/animation/object_tweens.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/tilemap/map_object.h"
#include "framework/messages/typed_messages.h"
#include "framework/res/res.h"
#include "framework/save/quality.h"
#include "level/controller/camera_zoom.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero.h"

namespace quib {
namespace {

// Shares of half the view's width: how far the camera looks ahead, and the gap it closes lazily.
constexpr float kAheadRight = 0.5f;
constexpr float kAheadLeft = -0.25f;
constexpr float kLazyGap = 0.25f;
constexpr float kLazyPace = 0.1f;

constexpr float kCurtainSeconds = 0.5f;
// Both are -1 but belong to different arguments of FocusOnTarget: kAtOnce to the time, kOwnZoom to
// the zoom.
constexpr float kAtOnce = -1;
constexpr float kOwnZoom = -1;

// The level record's `CameraType`.
constexpr int kOpenSky = 0;
constexpr int kStopAtTop = 1;

}  // namespace

void CameraController::Describe(Fields<CameraController>& fields) {
  fields.Add("Margin", &CameraController::Margin)
      .Add("smoothing", &CameraController::smoothing)
      .Add("loadingMask", &CameraController::loadingMask);
}

void CameraController::OnCreate() {
  Message::AddListener(MsgType::LEVEL_INITIALIZED, {this, &CameraController::OnLevelInited});
  Message::AddListener(MsgType::CAMERA_ACTION, {this, &CameraController::OnCameraActon});
  Message::AddListener(MsgType::SWITCH_DIR, {this, &CameraController::OnHeroSwitchDir});
}

void CameraController::OnDestroy() { Message::RemoveListenersOf(this); }

void CameraController::OnLevelInited() {
  const GameController& controller = GameController::GetSingleton();
  const GameConfigLevel* level = LevelCfgManager::inst().GetLevelConfig(controller.LevelId());
  if (!level) throw MissingObject("the running level's record");
  auto& camera = GetObject().Require<Camera>();

  if (const auto map = controller.GetTiledMap()) {
    const Vec2 topLeft = map->GetObject().Position();
    orthographic_ = camera.HalfHeight();
    // The map's position is its top left corner. A map at y 20 that is 15 high therefore has its
    // lower limit at 5.
    min_ = {topLeft.x, topLeft.y - map->WorldSize().y};
    max_.x = topLeft.x + map->WorldSize().x;
    // Without an upper limit only the lower edge holds the view. A type other than these two
    // leaves max_.y as it was.
    if (level->CameraType == kOpenSky) max_.y = std::numeric_limits<float>::infinity();
    if (level->CameraType == kStopAtTop) max_.y = topLeft.y;
  }
  // This comes after the map's edges, because the record's limits replace them, and before
  // SetOnHero, which already clamps to the result.
  SetCameraLimit(level->CameraMaxXAwake, level->CameraMinXAwake);
  SetOnHero();
  if (Quality::ShowsEffects()) CreateWeather(level->weatherPrefabName);
  IsFollowing = true;
  camera.backgroundColor = {level->CameraColor_r, level->CameraColor_g, level->CameraColor_b, 1};
}

// The weather is made under the camera's object, so it travels with the view. The scale is reset
// on the weather and its direct children, not deeper.
void CameraController::CreateWeather(const std::string& path) {
  const auto unscale = [](const Ref<Object>& weather) {
    if (!weather) return;
    weather->SetLocalScale({1, 1});
    for (Object* child : weather->Children()) child->SetLocalScale({1, 1});
  };
  Res::GetSingleton().CreateEntity(path, GetObject(), false, unscale, Res::GROUP_GAME);
}

void CameraController::SetCameraLimit(float cameraMaxX, float cameraMinX) {
  if (cameraMinX != 0) min_.x = cameraMinX;
  if (cameraMaxX != 0) max_.x = cameraMaxX;
}

float CameraController::cameraHalfWidth() const {
  return orthographic_ * Singleton<Screen>().Aspect();
}

Vec2 CameraController::PointAhead() const {
  // With a half width of 8 the point lies 4 to the right of the hero, or 2 to the left when
  // heroDir_ is negative.
  return player_->Position() +
         kRight * cameraHalfWidth() * (heroDir_ < 0 ? kAheadLeft : kAheadRight);
}

// An area narrower than the view, such as an arena on a wide screen, is shown in the middle.
Vec2 CameraController::WithinLimits(Vec2 centre) const {
  // The limits are for the view's edges, so the centre stays half a view inside them. With limits
  // 0 and 40 and a half width of 8 it stays within 8 and 32; with 0 and 10 the range would be 8 to
  // 2, and the centre becomes 5.
  const auto within = [](float value, float low, float high) {
    return low > high ? (low + high) / 2 : Clamp(value, low, high);
  };
  return {within(centre.x, min_.x + cameraHalfWidth(), max_.x - cameraHalfWidth()),
          within(centre.y, min_.y + orthographic_, max_.y - orthographic_)};
}

void CameraController::SetOnHero() {
  // The hero is looked up only while player_ is empty. If there is none yet, OnStep does nothing
  // until a later call finds one.
  if (!player_ && Hero::This()) player_ = Hero::This()->GetObject();
  if (player_) GetObject().SetPosition(WithinLimits(PointAhead()));
}

void CameraController::OnStep() {
  if (!IsFollowing || !player_) return;
  if (!IsFollowOffect) {
    // This runs every step and places the camera directly, so neither Margin nor smoothing
    // applies.
    FocusOnTarget(player_, orthographic_, kAtOnce, true);
    return;
  }
  Vec2 centre = GetObject().Position();
  const Vec2 gap = PointAhead() - centre;
  const Vec2 distance{std::abs(gap.x), std::abs(gap.y)};
  if (distance.x > Margin.x) {
    const bool lazy = distance.x < cameraHalfWidth() * kLazyGap;
    // The share closed grows with the distance: at a gap of 4, smoothing 1 and a delta of 0.02 it
    // is 0.08, a move of 0.32. Below a quarter of the half width the share is a fixed 0.1 per
    // second. Clamp01 keeps a long frame from overshooting the point.
    centre.x += gap.x * Clamp01(Time().delta * (lazy ? kLazyPace : smoothing.x * distance.x));
  }
  if (distance.y > Margin.y) centre.y += gap.y * Clamp01(Time().delta * smoothing.y * distance.y);
  GetObject().SetPosition(WithinLimits(centre));
}

void CameraController::OnCameraActon(const MsgCameraAction& action) {
  switch (action.m_actionType) {
    case MsgSubType::CAMERA_NO_OFFSET: IsFollowOffect = false; break;
    case MsgSubType::CAMERA_HAS_OFFSET: IsFollowOffect = true; break;
    case MsgSubType::CAMERA_FREEZE: IsFollowing = false; break;
    case MsgSubType::CAMERA_ACTIVE:
      IsFollowing = true;
      // The camera jumps to the hero instead of easing, since the hero may have been moved far
      // away during the freeze.
      SetOnHero();
      break;
    case MsgSubType::CAMERA_LOADING_OPEN: FadeCurtain(true); break;
    case MsgSubType::CAMERA_LOADING_CLOSE: FadeCurtain(false); break;
    case MsgSubType::CAMERA_FOCUS_ON: Focus(action.m_params); break;
    case MsgSubType::CAMERA_FOCUS_OFF:
      // The focus tweens have to stop first, or they would go on moving the camera while it
      // follows.
      KillTweens(GetObject());
      GetObject().SetZ(kCameraFollowZ);
      IsFollowing = true;
      break;
    case MsgSubType::CAMERA_SHAKE:
      TweenShake(GetObject(), action.m_params.Get<float>(0), action.m_params.Get<float>(1));
      break;
    default: break;
  }
}

void CameraController::Focus(const Arguments& params) {
  IsFollowing = false;
  // With any other number of arguments the camera just stays where it is, as following is already
  // off.
  if (params.Count() != 4) return;
  FocusOnTarget(params.Get<std::optional<Ref<Object>>>(0).value_or(nullptr), params.Get<float>(1),
                params.Get<float>(2), params.Get<bool>(3));
}

void CameraController::FadeCurtain(bool closed) {
  if (!loadingMask) return;
  KillTweens(*loadingMask);
  // The mask must be enabled before it fades in to be seen; when fading out it is disabled only
  // once the alpha has reached 0.
  if (closed) loadingMask->SetEnabled(true);
  TweenAlpha(*loadingMask, closed ? 1 : 0, kCurtainSeconds).OnComplete({this, [this, closed] {
                                                                          loadingMask->SetEnabled(
                                                                              closed);
                                                                        }});
}

void CameraController::FocusOnTarget(const Ref<Object>& target, float zoomValue, float time,
                                     bool hasLimit) {
  Object& camera = GetObject();
  if (zoomValue == kOwnZoom) zoomValue = orthographic_;
  if (target) {
    const Vec2 point = hasLimit ? WithinLimits(target->Position()) : target->Position();
    KillTweens(camera);
    if (time == kAtOnce) {
      camera.SetPosition(point);
    } else {
      TweenPosition(camera, point, time);
    }
  }
  // Without a target the tweens above are left alone, so the previous zoom is stopped here before
  // a new one starts.
  zoom_.Kill();
  if (time == kAtOnce) {
    camera.SetZ(zoomValue);
  } else {
    zoom_ = TweenLocalZ(camera, zoomValue, time);
  }
}

REGISTER_COMPONENT(CameraController);

}  // namespace quib
