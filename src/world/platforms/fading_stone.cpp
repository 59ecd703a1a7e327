/*
 * Switches a stone between shown and hidden for as long as it exists. A shown stone waits for the
 * hero to stand on it and goes hideTime_ later; a hidden one returns by itself after showTime_.
 * The map's Init sets the times and the first look, and the other Init starts the endless routine.
 * Waits count time only while isPayState holds.
 */
#include "world/platforms/fading_stone.h"

#include "engine/animation/object_tweens.h"
#include "engine/core/text.h"
#include "engine/physics/collision.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "framework/defs/layer_type.h"

namespace quib {
namespace {

constexpr float kFadeSeconds = 1.5f;
// How far into a fade the stone begins, or ceases, to bear.
constexpr float kSolidAfterSeconds = 0.6f;
constexpr float kGoneAfterSeconds = 0.9f;

}  // namespace

void TriggerFlashStone::Init(TmxObject& mapObject, const MapProperties& props) {
  if (const auto renderer = mapObject.GetObject().GetBelow<Renderer>()) {
    blockImg_ = renderer->GetObject().Parent();
  }
  if (const auto* tile = dynamic_cast<const TileObject*>(&mapObject)) {
    tile->SetBox2d(GetObject().Require<BoxCollider>());
  }
  SetInfo({props.Text("showtime"), props.Text("hidetime"), props.Text("isvisible")});
}

void TriggerFlashStone::SetInfo(const Info& info) {
  // A missing or unreadable time counts as 0, and an unreadable visibility as hidden.
  showTime_ = ParseFloat(info.showtime).value_or(0);
  hideTime_ = ParseFloat(info.hidetime).value_or(0);
  ShowHideObject(ParseBool(info.isvisible).value_or(false), false);
}

void TriggerFlashStone::Init() {
  box2d_ = GetObject().Require<BoxCollider>();
  box2d_->SetTrigger(false);
  StartRoutine(StartShowHide());
}

void TriggerFlashStone::HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) {
  if (side == CONTRACT_DIR::BOTTOM &&
      collision.object->tag == EnumName(GameDefine::ObjectTag::Hero)) {
    isHasRoleAboveMe_ = true;
  }
}

Routine TriggerFlashStone::WaitInPlay(float seconds) {
  // Yields at least one frame even for zero seconds; otherwise the endless loop in StartShowHide
  // could spin without ever returning.
  do {
    co_await NextFrame{};
    if (isPayState) seconds -= Time().delta;
  } while (seconds > 0);
}

Routine TriggerFlashStone::StartShowHide() {
  // This wait comes on top of the one in the loop: a stone hidden at first, with a showtime of 3,
  // begins to appear after about 6 seconds.
  co_await WaitInPlay(isShow_ ? hideTime_ : showTime_);
  while (true) {
    co_await Until{[this] { return !isShow_ || isHasRoleAboveMe_; }};
    co_await WaitInPlay(isShow_ ? hideTime_ : showTime_);
    ShowHideObject(!isShow_, true);
    // Forgets touches made during the wait, so each new showing needs a fresh one.
    isHasRoleAboveMe_ = false;
  }
}

void TriggerFlashStone::ShowHideObject(bool isShow, bool isAnim) {
  isShow_ = isShow;
  std::vector<Ref<Renderer>> renderers;
  if (blockImg_) renderers = blockImg_->GetAllBelow<Renderer>();
  // The block's own renderer, if it has one, is left out; just those below it fade.
  std::erase_if(renderers, [&](const auto& one) { return &one->GetObject() == blockImg_.Get(); });
  if (isAnim) {
    // An older fade still waiting would otherwise switch the box to its own outdated state later
    // on.
    fade_.Stop();
    fade_ = StartRoutine(WaitShowHideImage(std::move(renderers), isShow));
    return;
  }
  for (const Ref<Renderer>& renderer : renderers) {
    renderer->SetEnabled(isShow);
    renderer->color.a = isShow ? 1 : 0;
  }
}

Routine TriggerFlashStone::WaitShowHideImage(std::vector<Ref<Renderer>> renderers, bool isShow) {
  for (const Ref<Renderer>& renderer : renderers) {
    // Needed for hiding as well, since a fade-out has to be drawn.
    renderer->SetEnabled(true);
    KillTweens(*renderer);
    TweenAlpha(*renderer, isShow ? 1 : 0, kFadeSeconds);
  }
  co_await WaitInPlay(isShow ? kSolidAfterSeconds : kGoneAfterSeconds);
  box2d_->SetEnabled(isShow);
}

REGISTER_COMPONENT(TriggerFlashStone);

}  // namespace quib
