/*
 * Runs a two-flap trapdoor through one timed cycle. The hero's touch makes HandleCollisionEnter
 * disarm the floor and schedule Open, which lets both flaps turn once. The right flap's end action
 * then starts WaitEndEffect: it fades the pictures, switches the flaps off and, with a positive
 * resetTime, brings them back and re-arms the floor through Refresh. isTrigger_ stays true from
 * the touch until that Refresh, so contacts in between are ignored.
 */
#include "world/platforms/flaps.h"

#include "engine/animation/object_tweens.h"
#include "engine/physics/collision.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "framework/core/time_manager.h"
#include "level/behaviours/rotate_controller.h"
#include "level/hero/hero.h"

namespace quib {
namespace {

using Flaps = TriggerBreakElevator;
using RotateType = RotateController::RotateType;

constexpr float kDefaultHoldSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

// False when the key does not have the tag.
bool AddUntagged(MapProperties& to, MapProperty property, std::string_view tag) {
  // The tag is matched anywhere in the key and its first occurrence is cut out: with "L_", the key
  // "L_angle" becomes "angle". The property comes by value, so the map's own list keeps its key.
  const std::size_t at = property.key.find(tag);
  if (at == std::string::npos) return false;
  property.key.erase(at, tag.size());
  to.push_back(std::move(property));
  return true;
}

}  // namespace

void Flaps::Describe(Fields<Flaps>& fields) {
  fields.Inherit<EnvActor>()
      .Add("triggerRotateL", &Flaps::triggerRotateL)
      .Add("triggerRotateR", &Flaps::triggerRotateR)
      .Add("leftBox2D", &Flaps::leftBox2D)
      .Add("rightBox2d", &Flaps::rightBox2d)
      .Add("roleDuration", &Flaps::roleDuration)
      .Add("hideDuration", &Flaps::hideDuration)
      .Add("resetTime", &Flaps::resetTime);
}

void Flaps::Init(TmxObject&, const MapProperties& props) {
  hideDuration = props.Float("hideDuration", hideDuration);
  roleDuration = props.Float("roleDuration", roleDuration);
  resetTime = props.Float("resetTime", resetTime);
  MapProperties left;
  MapProperties right;
  for (const MapProperty& property : props) {
    // A key with both tags goes to the left flap alone, and one with neither reaches no flap.
    if (!AddUntagged(left, property, LTag)) AddUntagged(right, property, RTag);
  }
  triggerRotateL->DisposeConfig(left);
  triggerRotateR->DisposeConfig(right);
}

void Flaps::Init() {
  box2D_ = GetObject().Require<BoxCollider>();
  // Zero counts as unset, so a map that asks for no delay still gets one second before the flaps
  // open.
  if (roleDuration == 0) roleDuration = kDefaultHoldSeconds;
  if (hideDuration == 0) hideDuration = kFadeSeconds;
  leftBox2D->SetTrigger(false);
  rightBox2d->SetTrigger(false);
  Refresh();
}

void Flaps::Refresh() {
  for (const auto& box : {box2D_, leftBox2D, rightBox2d}) box->SetEnabled(true);
  triggerRotateL->rotateType = triggerRotateR->rotateType = RotateType::None;
  triggerRotateL->endAction = nullptr;
  // One flap carries the action, so the fade starts once per opening and not twice.
  triggerRotateR->endAction = {this, [this] { StartRoutine(WaitEndEffect(GetRendererList())); }};
  isTrigger_ = false;
}

Flaps::Renderers Flaps::GetRendererList() const {
  Renderers renderers;
  for (const auto& flap : {triggerRotateL, triggerRotateR}) {
    for (const Ref<Renderer>& renderer : flap->GetObject().GetAllBelow<Renderer>()) {
      if (&renderer->GetObject() != &flap->GetObject()) renderers.push_back(renderer);
    }
  }
  return renderers;
}

void Flaps::HandleCollisionEnter(const Collision& collision, CONTRACT_DIR) {
  if (isTrigger_ || !collision.object->Get<Hero>()) return;
  // With the spanning box off, the hero rests on the two flap boxes until Open disables them.
  box2D_->SetEnabled(false);
  isTrigger_ = true;
  TimeManager::Add(roleDuration, {this, &Flaps::Open}, false, this);
}

void Flaps::Open() {
  leftBox2D->SetEnabled(false);
  rightBox2d->SetEnabled(false);
  triggerRotateL->rotateType = triggerRotateR->rotateType = RotateType::Once;
}

Routine Flaps::WaitEndEffect(Renderers renderers) {
  for (const auto& renderer : renderers) DoFade(*renderer, false, hideDuration);
  co_await Seconds{hideDuration};
  SetActive(false);
  if (resetTime <= 0) co_return;

  co_await Seconds{resetTime};
  SetActive(true);
  triggerRotateL->Refresh();
  triggerRotateR->Refresh();
  // The boxes are solid and the floor is armed before the fade-in starts, so touching the still
  // transparent flaps begins a new cycle.
  Refresh();
  for (const auto& renderer : renderers) DoFade(*renderer, true, kFadeSeconds);
}

void Flaps::DoFade(Renderer& renderer, bool shown, float seconds) {
  TweenAlpha(renderer, shown ? 1 : 0, seconds);
}

void Flaps::SetActive(bool active) {
  triggerRotateL->GetObject().SetActive(active);
  triggerRotateR->GetObject().SetActive(active);
}

REGISTER_COMPONENT(TriggerBreakElevator);

}  // namespace quib
