/*
 * Lights a sign and opens the guide window when the hero comes near, and closes the window a
 * little after the contact ends. The delayed close is kept in `pendingClose_`, so that a new touch
 * or the sign's end can call it off.
 */
#include "world/triggers/guide_zone.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "framework/core/core.h"
#include "framework/defs/game_define.h"
#include "framework/window/win_tool.h"
#include "level/hero/hero.h"
#include "level/objects/roles.h"

namespace quib {
namespace {

constexpr float kHintHeight = 2 * GameDefine::TileBite;

void CloseGuide() { WinTool::CloseWindow(WindowId::GAME_GUIDE); }

}  // namespace

void TriggerGuide::Describe(Fields<TriggerGuide>& fields) {
  fields.Inherit<ITrigger>()
      .Add("popupId", &TriggerGuide::popupId)
      .Add("contentType", &TriggerGuide::contentType)
      .Add("content", &TriggerGuide::content);
}

void TriggerGuide::Init() {
  GetObject().GetOrAdd<IgnoreHitByBullet>();
  // The dark picture is on the sign itself and the lit one on its first child, so the child order
  // in the prefab matters.
  darkSprite_ = GetObject().Require<SpriteRenderer>();
  lightSprite_ = GetObject().ChildAt(0).Require<SpriteRenderer>();
  darkSprite_->SetSortingLayer("Map");
  lightSprite_->SetSortingLayer("Map");
  ShowLit(false);
}

void TriggerGuide::ShowLit(bool lit) const {
  darkSprite_->SetEnabled(!lit);
  lightSprite_->SetEnabled(lit);
}

// The type's name replaces the text only on the page MSG, which is 7, and only if `content` is
// empty. With LB_GUIDE_JUMP set, page 7 gets "LB_GUIDE_JUMP", while page 2 gets the empty text.
GameGuideParame TriggerGuide::Hint() const {
  const bool usesType = contentType != ContentType::None && content.empty() &&
                        popupId == static_cast<int>(GuideId::MSG);
  return {popupId, GetObject().Position() + kUp * kHintHeight,
          usesType ? EnumName(contentType) : content};
}

void TriggerGuide::HandleTriggerEnter(Collider& other) {
  if (!other.GetObject().Get<Hero>()) return;
  ShowLit(true);
  if (popupId == kNoPopup) return;
  if (!WinTool::IsShowing(WindowId::GAME_GUIDE)) {
    CloseGuide();
    WinTool::OpenWindow(WindowId::GAME_GUIDE, {Hint()});
  }
  showing_ = true;
  // A hero that leaves and is back 0.6 seconds later keeps the hint, since the close due after 1
  // second is dropped.
  pendingClose_.Stop();
}

void TriggerGuide::HandleTriggerExit(Collider&) {
  Core& core = Core::inst();
  pendingClose_ = core.Wait(WAIT_TIME, {&core, [] { CloseGuide(); }});
}

// The hint belongs to the level: it goes with the sign, whenever the level is left or begun again.
void TriggerGuide::CustomOnDestroy() {
  pendingClose_.Stop();
  if (std::exchange(showing_, false)) CloseGuide();
}

REGISTER_COMPONENT(TriggerGuide);

}  // namespace quib
