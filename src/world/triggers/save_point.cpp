/*
 * Records the flag as the hero's place of revival at the first touch, then hoists it and lets it
 * fly. The two animations are chained: the second starts from the callback of the first.
 */
#include "world/triggers/save_point.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/messages/message.h"
#include "framework/save/quality.h"
#include "level/animation/anim_controllor.h"
#include "level/effects/effect_controllor.h"
#include "level/hero/hero_data.h"

namespace quib {
namespace {

constexpr char kHoistAnim[] = "1";
constexpr char kFlyAnim[] = "2";
constexpr float kHoistSpeed = 0.547857f;
constexpr float kEffectHeight = 0.88f;

}  // namespace

void MapItemRecordPoint::Describe(Fields<MapItemRecordPoint>& fields) {
  fields.Add("effectControllor", &MapItemRecordPoint::effectControllor)
      .Add("anim", &MapItemRecordPoint::anim)
      .Add("effect", &MapItemRecordPoint::effect);
}

void MapItemRecordPoint::CheckContent() const {
  if (!effectControllor || !anim || !effect) {
    throw std::invalid_argument("effectControllor, anim and effect must be set");
  }
}

void MapItemRecordPoint::OnTriggerEnter(Collider& other) {
  const Ref<HeroData> hero = other.GetObject().Get<HeroData>();
  // A flag counts once. After touching flag A and then flag B, a hero who walks back to A still
  // revives at B.
  if (isActive || !hero) return;
  hero->heroRevivalInfo.savePoint = GetObject();
  isActive = true;
  // Slows the hoist to about 55 percent of its speed. The callback below sets it back to 1 before
  // the next animation, which would otherwise run slow too.
  anim->SetAnimTimeScale(kHoistSpeed);
  if (Quality::ShowsEffects()) InstantiateAt(*effect, GetObject().Position() + kUp * kEffectHeight);
  const auto fly = [this] {
    anim->SetAnimTimeScale(1);
    Play(kFlyAnim, {});
  };
  Play(kHoistAnim, {this, fly});
  // Sent last, when `savePoint` already holds this flag for whoever listens.
  Message::Send(MsgType::CHECK_POINT_RECORD);
}

void MapItemRecordPoint::Play(const std::string& animation, const Action& complete) const {
  effectControllor->ShowEffect(EffectType::Anim, complete, {animation, false, true, true});
}

REGISTER_COMPONENT(MapItemRecordPoint);

}  // namespace quib
